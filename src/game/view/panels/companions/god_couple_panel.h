#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/companion_list.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class UpgradeComponent;
struct DCMonsterEx;

/// The immortal companions: every one of them in a list above the chosen one's model, level, stars and power; its
/// activation or level, skill and battle slot, or its stars on the second tab; and the magic circle and the immortal
/// rank, which grow in stages. The suit tiers of all companions open over the header.
/// Arguments: the `GodCoupleTabType` to open at, else the companion page.
class GodCouplePanel final : public OmbrixUIPanel<GodCouplePanel> {
private:
    // The frame, the header, the list, the companion page and the events (god_couple_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;

    /// The two stage lines have functions of their own; the refusal says why when `broadcast`.
    static bool CheckOpenFunc(GodCoupleTabType tab, bool broadcast);
    static bool IsActivated(u16 id);
    GodCoupleTabType tab() const { return _tabs.current(); }
    void OnChangeTab();
    /// Stops the automatic modes of the tab that is left.
    void ResetAutoUpgrade(GodCoupleTabType leftTab);
    void ShowTab();
    /// The star tab: the stars of an activated companion, else its companion page. True for the stars.
    bool ShowStarView();
    void OnShowRuleTips();
    void OnOpenAttrPanel();
    /// The attributes of a stage line; no control of this panel is bound to it, since the pages bind their own.
    void OnOpenTwoAttrPanel();

    void InitCoupleItemGroup();
    void ShowPetItem(Row row, u16 id);
    void UpdatePetItem(u16 id);
    /// Every live row, or those of activated companions only.
    void UpdatePetItems(bool activatedOnly);
    void OnSelectPet(u16 id);

    void ShowGodCoupleInfo();
    void UpdateCurXianlvFightPower();

    void InitGodCouplePanel();
    void ShowGodCouplePanel();
    /// The power of all companions, on the group of the page that is shown.
    void UpdateTotalPower();
    void ShowActiveGroup(const DCMonsterEx& ex);
    void ShowUpgradeGroup();
    void ShowSkillItem(const DCMonsterEx& ex);
    void UpdateXianlvFightCount();
    void OnGodCoupleFight();
    void OnPetShow();
    void OnActive();

    void UpdateNumerical(NumericalType type, u32 subType);
    void UpdateItem(ItemUpdateType type, u32 sn);

    // The star page and the suit tiers (god_couple_panel_star.cpp)

    void ShowStarPanel();
    void ShowStarAttr();
    void ShowStarMaterial();
    void OnAscendingStar();
    void OnShowQiyuanTips();
    void ShowQiyuanTips();

    TabBar<GodCoupleTabType> _tabs;
    CompanionList _xianlvList{MonsterType::XianLv, NumericalType::XianLvLevel, kXianLvSlots, kXianLvSlots};
    NumericalType _numType = NumericalType::XianLvLevel;  // what the header's view button shows
    ModelPreview _showModel;

    // Each page is empty until it is first needed.
    ui::View _godCouplePanel;
    ui::View _starPanel;
    ui::View _tipsPanel;
    Ref<UpgradeComponent> _upgradeComp;
    ui::View _curUpgradePanel;
    ui::View _curAdvancePanel;

    /// Immortal companions fight from the first two companion slots, both of them fighting ones.
    static constexpr int kXianLvSlots = 2;
};

}  // namespace ombrix
