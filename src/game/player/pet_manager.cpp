/*
 * Builds pets as battle units and keeps them in a pool by unit id until they are removed. Removal
 * undoes the ties in turn: the pool entry, the owner's follower slot, the movement and finally the
 * battle unit. The main pet is held apart from the pool, and removing a pet doesn't reset it.
 */
#include "game/player/pet_manager.h"

#include "engine/event/event_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/model_paths.h"
#include "game/data/data_config_factory.h"
#include "game/net/records/scene_records.h"
#include "game/player/player_unit.h"
#include "game/types/event_types.h"

namespace ombrix {

Ref<PetUnit> PetManager::OnCreatePet(const StPetData& stPet) {
    const DCMonster* monster = DataConfigFactory::GetMonster(stPet.templateID);
    if (!monster) return {};

    const Ref<PetUnit> pet = BattleUnitManager::Inst().CreateBattleUnit<PetUnit>(
        BattleUnitType::Pet, stPet.battleUnitID, stPet.id, stPet.templateID, Format(kAttackerModel, monster->shape));
    if (pet) _petPool[pet->id()] = pet;
    return pet;
}

void PetManager::RemovePet(u32 petID) {
    const Ref<PetUnit> pet = GetPet(petID);
    // Erased even when the pet itself is already gone; `RemoveAllPet` relies on this to reach an
    // empty pool.
    _petPool.erase(petID);
    if (!pet) return;

    if (pet->owner()) pet->owner()->RemoveFollower(pet->follType());
    pet->Stop(0);
    pet->StopMove(false);
    BattleUnitManager::Inst().RemoveBattleUnit(pet->battleUnitID());  // the scene's entry goes with it
}

void PetManager::RemoveAllPet() {
    while (!_petPool.empty()) RemovePet(_petPool.begin()->first);
}

void PetManager::SetAllPetVisible(bool /*visble*/) {
    for (const Ref<PetUnit>& pet : _petPool.Values()) {
        const Ref<PlayerUnit> owner = pet ? pet->owner().As<PlayerUnit>() : nullptr;
        if (owner && !owner->isMainPlayer()) pet->UpdateShape();
    }
}

void PetManager::SetMainPet(Ref<PetUnit> value) {
    // Stored before the event goes out, so listeners that call `GetMainPet` get the new pet.
    _mainPet = value;
    Dispatch<EventTypes::SetMainPet>();
}

}  // namespace ombrix
