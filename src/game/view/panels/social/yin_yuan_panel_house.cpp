// The house page of the marriage hub: its level, experience and intimacy, one upgrade after another, and the way to
// decorating it.

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/social/marriage_parts.h"
#include "game/view/panels/social/yin_yuan_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kStyleNames{149};
constexpr TextId kConditionUnmet{843};

constexpr std::string_view kShortColor = TextColor::kLacking;
constexpr std::string_view kEnoughColor = TextColor::kEnough;

// A missing row comes back as null, and that is how the page learns that a level or a style has no
// successor.
const DCNumericalEx* HouseRow(MarriageSubtype line, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::MarriageData, line, static_cast<u16>(level));
}

// Only the first entry of the list counts. Without one the result is 0, so a row that lists no
// materials costs no intimacy.
u32 FirstCountOf(const OmbrixDataFunc& list) {
    const ConfigCapital* first = list.GetCapital();
    return first ? first->count.value : 0;
}

}  // namespace

ui::View YinYuanPanel::BuildHousePage() {
    // Each refresh comes through here. Reusing the page keeps the handlers bound once and leaves a
    // running auto upgrade alone.
    if (_housePanel) return _housePanel;
    _housePanel = LoadPage(panel()["HouseGroup"], "FangWuPanelComponent");
    _autoUpgrade.Stop();
    // Works only because `_housePanel` is already set; before that the label call does nothing.
    ShowAutoLabel(false);
    _housePanel.OnClick("UpgradeGroup/UpgradeBtn", this, [this] {
        // A tap that achieves no step also ends an automatic run, while a successful one lets it
        // go on.
        if (!OnUpgrade()) _autoUpgrade.Stop();
    });
    _housePanel.OnClick("UpgradeGroup/AutoBtn", this, [this] { _autoUpgrade.Toggle(); });
    _housePanel.OnClick("ZhuangxiuBtn", this, [this] { OnOpenZhuangxiuPanel(); });
    _housePanel.OnClick("PowerBtn", this, [] {
        OpenPanel(PanelEnum::GodCoupleAttributePanel, {NumericalType::MarriageData, static_cast<u16>(1)});
    });
    return _housePanel;
}

void YinYuanPanel::ShowHousePanel() {
    const ui::View page = BuildHousePage();
    const u32 level = Marriage(MarriageSubtype::HouseLevel);
    const u32 style = Marriage(MarriageSubtype::HouseQuality);
    const u32 exp = Marriage(MarriageSubtype::HouseExp);
    const u32 intimacy = Marriage(MarriageSubtype::Intimacy);

    page.Text("TitleLab", TextPart(kStyleNames, style)).Text("LevelLab", TextOf(CommonText::kStage, level));
    ShowTexture(page["HouseTex"], Format("ImgFangwu{0}", style), PanelEnum::YinYuanPanel);

    const DCNumericalEx* cur = HouseRow(MarriageSubtype::HouseLevel, level);
    // Title, level and picture are already up to date here; the power and the upgrade group keep
    // what they showed.
    if (!cur) return;
    const DCNumericalEx* next = HouseRow(MarriageSubtype::HouseLevel, level + 1);
    // The power adds two separate lines, the row of the level and the row of the style.
    const i64 power = PowerOf(cur) + PowerOf(HouseRow(MarriageSubtype::HouseQuality, style));
    page.Text("PowerLab", Format("z{0}", power));

    page.Show("UpgradeGroup", next != nullptr).Show("MaxLab", next == nullptr);
    if (!next) return;
    const ui::View upgrade = page["UpgradeGroup"];
    // The bar fills towards the experience listed in the next level's row, not in the current one.
    ShowExpBar(upgrade["ExpBar"], upgrade["ExpLab"], exp, FirstCountOf(next->needValues));
    const u32 cost = FirstCountOf(next->materials);
    // An exact match is enough, as in `CanUpgrade`: 50/50 gets the enough colour, 49/50 the short
    // one.
    upgrade.Text("IntimacyLab", GameHelper::GetColorText(Format("{0}/{1}", intimacy, cost),
                                                          intimacy < cost ? kShortColor : kEnoughColor));
}

// Checks the row of the level to be reached. Level 0 counts as 1, so levels 0 and 1 both look at
// row 2, and level 3 looks at row 4.
bool YinYuanPanel::CanUpgrade() const {
    const DCNumericalEx* row =
        HouseRow(MarriageSubtype::HouseLevel, std::max<u32>(1, Marriage(MarriageSubtype::HouseLevel)) + 1);
    if (!row) return false;
    // The check itself is told not to prompt, so the message comes from here. Too little intimacy
    // gives no message, only false.
    if (!MainPlayer()->itemContainer().CheckItemByList(row->needNumerical, /*isPrompt=*/false)) {
        AddBroadcast(TextOf(kConditionUnmet));
        return false;
    }
    return Marriage(MarriageSubtype::Intimacy) >= FirstCountOf(row->materials);
}

// Serves both the upgrade button and the auto upgrade. True means that the checks passed and the
// update was called for; nothing here waits for the new level.
bool YinYuanPanel::OnUpgrade() {
    if (!CanUpgrade()) return false;
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, MarriageSubtype::HouseLevel, 0);
    return true;
}

void YinYuanPanel::ShowAutoLabel(bool on) {
    if (_housePanel) _housePanel.Text("UpgradeGroup/AutoBtn/Label", TextPart(CommonText::kAutoLabels, on));
}

void YinYuanPanel::OnOpenZhuangxiuPanel() {
    if (!HouseRow(MarriageSubtype::HouseQuality, Marriage(MarriageSubtype::HouseQuality) + 1)) {
        return AddBroadcast(TextOf(CommonText::kAtFinest));
    }
    OpenPanel(PanelEnum::ZhuangXiuPanel);
    ClosePanel(PanelEnum::YinYuanPanel, true);
    // The hub takes the tab to open on as its argument, so the way back from decorating leads to
    // the house page.
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::ZhuangXiuPanel, PanelEnum::YinYuanPanel, {YinyuanTabType::House});
}

}  // namespace ombrix
