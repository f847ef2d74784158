#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The main player's own screen: role and equipment, skills, mount and wings.
/// Arguments: the `PlayerTabType`, and a slot (`EquipType`) of the set to show, plain or red.
class PlayerPanel final : public OmbrixUIPanel<PlayerPanel> {
private:
    // Tabs and events (player_panel.cpp)

    void OnStart(const Args& args) override;
    void OnClosePanel() override;

    void ShowTab();
    void OnChangeTab();
    void ResetAutoUpgrade(PlayerTabType leftTab);
    void AddGuides();
    /// If `step` is the guide's current one, moves its pointer on to the way out.
    void FinishGuideStep(u32 step);

    // The role tab (player_panel_role.cpp)

    void BuildRolePanel();
    void BindLinks();
    void OnOpenJinMaiPanel();
    void ShowRolePanel();
    void ShowFightPower();
    void ShowSpirit();
    void ShowExpLabel();
    void ShowRoleExp();
    void ShowTitle();

    // Its equipment (player_panel_equips.cpp)

    ui::View equipGrid() const { return _rolePanel["TopGroup/EquipGrid"]; }
    bool showsRedSet() const { return _redType >= EquipType::RedWeapon; }
    EquipType SlotAt(int index) const;
    bool IsInShownSet(EquipType type) const;

    void ShowEquips();
    void ShowOneKeyButton();
    void ChangeRedEquip();
    void OnEquip();
    void UpdateEquipItem(EquipType type, bool);
    void UpdateItem(ItemUpdateType, u32 sn);

    // Its overlays (player_panel_overlays.cpp)

    void ShowAttributes();
    void ShowSuitTips();

    // The skill tab (player_panel_skills.cpp)

    ui::View skillGrid() const { return _skillPanel["SkillBg/SkillGroup"]; }

    void BuildSkillPanel();
    void ShowSkillPanel();
    void ShowSkillItem(Row row, u16 id) const;
    void ShowSelectSkill();
    void ShowUpgrade();
    void ShowMaterial(u32 nextLevel);
    void ShowAllUpgardeMaterials();
    void OnSelectSkill(Row row, u16 id);
    void OnUpgradeAll();
    void OnSkillSetting();
    void SkillLeveUp(u16 id);

    TabBar<PlayerTabType> _tabs;
    EquipType _redType = EquipType::Weapon;  // a slot of the set on show
    u64 _needExp = 0;
    u16 _selectSkillID = 0;
    Row _selectSkillItem;
    // The pages are empty until first shown.
    ui::View _rolePanel;
    ui::View _skillPanel;
    ui::View _curAdvancePanel;  // the group of the mount or wing page that was left last
    ModelPreview _showModel;
    ModelPreview _showSpirit;
};

}  // namespace ombrix
