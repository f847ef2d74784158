#pragma once

#include "engine/core/singleton.h"
#include "game/player/pet_unit.h"
#include "host/base/ordered_map.h"

namespace ombrix {

struct StPetData;

/// Keeps the pets on the map by their unit id.
class PetManager : public OmbrixSingleton<PetManager> {
public:
    /// The pet has no owner yet. Empty for a template that the monster table lacks.
    Ref<PetUnit> OnCreatePet(const StPetData& stPet);
    Ref<PetUnit> GetPet(u32 petID) const { return _petPool.Get(petID); }
    void RemovePet(u32 petID);
    void RemoveAllPet();
    /// Redraws the pets of other players, whatever the flag.
    void SetAllPetVisible(bool visble);

    Ref<PetUnit> GetMainPet() const { return _mainPet; }
    void SetMainPet(Ref<PetUnit> value);
    bool IsMainPet(u32 id) const { return _mainPet && _mainPet->templateID() == id; }

private:
    OrderedMap<u32, Ref<PetUnit>> _petPool;
    Ref<PetUnit> _mainPet;
};

}  // namespace ombrix
