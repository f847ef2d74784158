#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/companion_list.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class UpgradeComponent;
struct DCMonster;
struct DCMonsterEx;
struct DCNumericalEx;

/// Whether a next row may stand where the current level has no attribute of that place.
enum class NextRows : u8 { OfTheirOwn, BesideCurrent };

/// Row i of each grid shows attribute i of its level; the rows past them are hidden, so that no line of another god or
/// level stays. Without `cur`, the current rows name the next level's attributes.
void ShowAttrPairs(ui::View curGrid, ui::View nextGrid, const DCNumericalEx* cur, const DCNumericalEx* next,
                   bool curZero, NextRows nextRows = NextRows::OfTheirOwn);

/// A companion skill's tips, or the notice that it is still locked; nothing for an unknown skill.
void ShowCompanionSkillTips(u32 skillID);

/// The sky gods: every one of the game in a list, and for the chosen one its activation, level, skills and battle
/// slot, its breakthroughs and its holy beast; and the treasure vessels that all gods share, with their resonance.
/// Arguments: none; the panel always opens on the upgrade tab.
class GodPanel final : public OmbrixUIPanel<GodPanel> {
private:
    // The frame, the list, the upgrade page and the events (god_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;

    static bool IsActivated(u16 id);
    void OnChangeTab(GodTabType tab);
    void ShowTabToggles();
    void ShowTab();
    void ShowTitle();
    /// Stops the automatic modes of the tab that is left.
    void ResetAutoUpgrade(GodTabType leftTab);
    /// The breakthrough tab: its page and title for an owned god, the upgrade page for another. True for an owned god.
    bool ShowBreakThroughView();

    void InitPetItemGroup();
    void ShowPetItem(Row row, u16 id);
    void OnSelectPet(u16 id);
    /// The battle marks of every row.
    void UpdataSkyGodFight();
    void ShowTianShenInfo();
    void ShowModel();

    void InitUpgradePanel();
    void ShowUpgradePanel(bool isUpdate);
    void ShowSkill(Row widget, u32 skillID);
    void ShowUpgradePrompts();
    void ShowGodFight();
    void OnGodFight();
    void OnActvieTianShen();

    /// The not-owned view of a page: the god's activation cost and its source. False without the cost's item row.
    static bool ShowActivationCost(ui::View inactive, const DCMonsterEx& god);

    void UpdateNumerical(NumericalType type, u32 subType);
    void UpdateItem(ItemUpdateType type, u32 sn);

    // The breakthrough page (god_panel_breakthrough.cpp)

    void InitBreakThroughPanel();
    void ShowBreakThroughPanel();
    void ShowBreakThroughSkill(const DCMonsterEx& ex);
    void OnBreakThrough();

    // The treasure vessel page and its resonance (god_panel_baoqi.cpp)

    void InitBaoQiPanel();
    void ShowBaoQiPanel(bool isUpdate);
    void OnSelectBaoQi(Row widget, u16 type);
    void OnOpenQiLingTipsPanel();
    void ShowQiLingTips();
    void OnCloseQiLingTips();

    // The holy beast page (god_panel_beast.cpp)

    void InitShengShouPanel();
    void ShowShengShouPanel();
    void ShowShenShouMaterial();
    /// The row of the beast's next level, with its experience and what that level asks; false at the last level.
    bool BeastNext(const DCNumericalEx*& next, u32& exp, u32& need) const;
    bool CanUpgrade() const;
    void OnUpgradeShengShou();
    /// A step of the automatic mode: it ends the mode once the experience is full. False then.
    bool AutoUpgradeShengShou();
    void OnAutoUpgrade();
    void ShowBeastAutoLabel(bool on);
    static void OnAutoBuy();

    GodTabType _tabType = GodTabType::Upgrade;
    CompanionList _petList{MonsterType::TianShen, NumericalType::TianShenLevel};
    Ref<UpgradeComponent> _upgradeComponent;
    bool _initUpgradeComponent = false;
    ui::View _curUpgradePanel;
    ModelPreview _model;
    ui::View _upgradePanel;  // each page is empty until first shown
    ui::View _breakThroughPanel;

    u16 _selectBaoQiType = 1;
    ui::View _selectBaoQiItem;
    ui::View _baoQiPanel;
    ui::View _qiLingTips;
    Ref<UpgradeComponent> _baoQiUpgradeComponent;
    bool _initBaoQiUpgrade = false;

    ui::View _shengShouPanel;
    AutoUpgrade _beastAuto{this, [this] { return AutoUpgradeShengShou(); },
                           [this](bool on) { ShowBeastAutoLabel(on); }};
};

}  // namespace ombrix
