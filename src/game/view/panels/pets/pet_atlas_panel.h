#pragma once

#include <optional>
#include <vector>

#include "game/types/tab_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCMonster;

/// The pets of the game: all of them by where they are found, and the god pets one by one with their model, power
/// and skills. Arguments: the `PetAtlasTabType` to open at.
class PetAtlasPanel final : public OmbrixUIPanel<PetAtlasPanel> {
private:
    /// Grades above this are god pets.
    static constexpr u32 kGodPetGrade = 3;

    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void InitTujianPanel();
    void InitShenchongPanel();
    void ShowPetItem(Row row, u16 petID);
    void OnSelectPet(u16 petID);
    void ShowPetInfo();

    TabBar<PetAtlasTabType> _tabs;
    ui::View _tujianPanel;
    ui::View _shenchongPanel;
    std::vector<const DCMonster*> _petList;  // the god pets, in the table's order
    u16 _selectPetID = 0;
    ModelPreview _showModel;
};

}  // namespace ombrix
