#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/game_constant.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCMonster;
struct DCNumericalEx;

/// The pets: every pet of the game in a list, and for the chosen one its level, its battle slot, its skills and its
/// spirit lines. Arguments: the `PetTabType` to open at.
class PetPanel final : public OmbrixUIPanel<PetPanel> {
public:
    /// Redraws the pet's card.
    void ShowUpgradePanel() { ShowPetInfo(); }

private:
    /// Grades above this are god pets.
    static constexpr u32 kGodPetGrade = 3;
    /// The guide step that points at the automatic level-up.
    static constexpr u32 kAutoGuide = 42;

    // The frame, the list and the events (pet_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;
    void OnClosePanel() override;

    static bool IsOwnedPet(u32 petID);
    /// Whether the tab's function is open; the refusal says why when `broadcast`.
    static bool CheckOpenFunc(PetTabType tab, bool broadcast);
    void OnChangeTab();
    void ShowTab();
    void ResetAutoUpgrade(PetTabType oldTab);
    void OnShowRuleTips();

    void ShowPetList();
    void ShowPetItem(Row row, u16 petID);
    /// Every row that shows the pet, as the list recycles its rows.
    void UpdatePetItem(u16 petID);
    void OnSelectPet(u16 petID);
    /// The skill page for a pet that is activated, else how to activate it.
    void ShowSkillTab();
    /// The chosen pet's row: null without one.
    const DCMonster* SelectedPet() const;

    void UpdateNumerical(NumericalType type, u32 subType);
    void BuyGoods(u16 goodsID);
    void OnPetChangeName(u16 petID, const std::string& name);

    // The level page (pet_panel_upgrade.cpp)

    void InitUpgradePanel();
    void ShowPetInfo();
    void ShowModel();
    void ShowPetUnActiveGroup();
    void ShowMaterial();
    void ShowPetPower();
    void ShowTotalPower();
    void ShowActivatedCount();
    /// The next level's row of the chosen pet: null at the top and for a pet without a row.
    const DCNumericalEx* NextLevelRow() const;
    bool CanUpgrade() const;
    /// Whether the player has asked not to be reminded before diamonds are spent on pets.
    bool IsReminderOff() const;
    /// True when the request may go out now; else it asks the player, and sends it on confirmation.
    bool IsTips(NumericalType key);
    void OnUpgrade();
    bool OnAutoUpgradeStep();
    void OnAutoUpgrade();
    void ShowAutoLabel(bool on);
    void OnActive();
    void SendUpgrade() const;

    // Battle slots, showing and renaming (pet_panel_slots.cpp)

    /// The slot from 1 to 4 that holds the pet, or 0.
    static int SlotOfPet(u16 petID);
    void ShowPetUpgrade();
    void UpdataPetFight(Row row, u16 petID);
    void OnPetFight();
    void OnOpenPetChangeName();

    // The skill page and the spirit pages (pet_panel_skills.cpp)

    void InitSkillPanel();
    void ShowPetSkillPanel();
    void ShowBatpizeSkill();
    void ShowBaptizeCount();
    void ShowSpiritPage(PetTabType tab);

    TabBar<PetTabType> _tabs;
    u16 _selectPetID = 0;
    std::optional<std::vector<const DCMonster*>> _petList;  // built by the first draw that needs it
    NumericalType _numType = NumericalType::PetLevel;
    u32 _materialID = 0;
    ModelPreview _showModel;
    AutoUpgrade _autoUpgrade{this, [this] { return OnAutoUpgradeStep(); }, [this](bool on) { ShowAutoLabel(on); }};

    // Each page is empty until its tab is first drawn.
    ui::View _upgradePanel;
    ui::View _skillPanel;
    ui::View _petWuXingPanel;
    ui::View _tonglingPanel;
    ui::View _shouhunPanel;
    ui::View _zhenwenPanel;
    ui::View _curAdvancePanel;  // the spirit page shown last
};

}  // namespace ombrix
