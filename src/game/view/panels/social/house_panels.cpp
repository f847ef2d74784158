/*
 * Drives the preview of house styles and the claim for the spouse's upgrades. The preview keeps
 * two numbers, the house's own style and the one on show; the arrow buttons move the second and
 * redraw, and a redraw also works out the price that the confirmation checks. Confirming hands the
 * chosen style to the player object, and the panel starts over from the new style when the
 * HouseQuality change arrives as an event. The reward panel lists the recorded upgrade times and
 * empties that list once the claim is made.
 */
#include "game/view/panels/social/house_panels.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/social/marriage_parts.h"
#include "game/view/panels/social/yin_yuan_tips_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/text_styles.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr TextId kStyleNames{149};
constexpr TextId kRewardLine{168};
/// Each of the spouse's upgrades is worth this much.
constexpr u32 kRewardPerUpgrade = 100;

}  // namespace

void ZhuangXiuPanel::Describe(ClassBuilder<ZhuangXiuPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnLastBtn", &ZhuangXiuPanel::OnLastBtn)
        .Handler("OnNextBtn", &ZhuangXiuPanel::OnNextBtn)
        .Handler("OnOpenConfirm", &ZhuangXiuPanel::OnOpenConfirm)
        .Handler("OnConfirm", &ZhuangXiuPanel::OnConfirm)
        .Handler("OnCloseConfirm", &ZhuangXiuPanel::OnCloseConfirm)
        .Handler("OnCloseTips", &ZhuangXiuPanel::OnCloseTips);
}

void ZhuangXiuPanel::OnStart(const Args&) {
    panel().Hide("ConfirmGroup");
    ShowPanelInfo();
    Listen<EventTypes::UpdateNumerical>(&ZhuangXiuPanel::UpdateNumerical);
}

void ZhuangXiuPanel::ShowPanelInfo() {
    _curNum = static_cast<int>(Marriage(MarriageSubtype::HouseQuality));
    // The preview starts one style above the house's own and is held at the top: 3 gives 4, while
    // 5 gives 5 instead of 6.
    _zhuangxiuNum = std::min(_curNum + 1, kTopStyle);
    ShowHouseReweard(panel()["MainGroup"]);
}

// Fills `view`, either the main group or the confirmation's, for the style on show. The arrows and
// the upgrade button are set on the main group whichever view is being filled.
void ZhuangXiuPanel::ShowHouseReweard(ui::View view) {
    const int n = _zhuangxiuNum;
    const ui::View main = panel()["MainGroup"];
    // With the house at 2, style 3 hides the back button because 2 > 2 fails, and style 4 shows
    // it, so stepping back ends just above the house's own style.
    main.Show("LastBtn", n - 1 > _curNum).Show("NextBtn", n < kTopStyle).Show("MaxLab", _curNum == kTopStyle)
        .Show("ZhuangxiuBtn", _curNum != kTopStyle);
    // The wedding picture is numbered one below the style: style 3 shows ImgHunli2 together with
    // ImgFangwu3.
    view.Sprite("GradeImg", Format("ImgHunli{0}", n - 1)).Text("TitleLab", TextPart(kStyleNames, n));
    ShowTexture(view["HouseTex"], Format("ImgFangwu{0}", n), PanelEnum::ZhuangXiuPanel);

    const u32 style = static_cast<u32>(n);
    const u32 current = Marriage(MarriageSubtype::HouseQuality);
    const DCDynamicEx* next = GradeRow(style);
    if (!next) return;
    const DCDynamicEx* cur = GradeRow(current);
    if (const ConfigCapital* cost = next->firstCapitals.GetCapital()) {
        // A house at style 0 has no earlier wedding to deduct, so the full cost stands.
        const ConfigCapital* paid = current > 0 && cur ? cur->firstCapitals.GetCapital() : nullptr;
        // Only a wedding paid in the same money counts towards the new style.
        const i64 price = paid && paid->subType == cost->subType ? i64{cost->count.value} - paid->count.value
                                                                 : i64{cost->count.value};
        // Going from a wedding of 200 to one of 500 in the same money costs 300. The subtraction
        // runs in signed 64 bits, so a cheaper target gives a negative number that becomes 0
        // instead of wrapping round to a huge price.
        _money = static_cast<u32>(std::max<i64>(price, 0));
        ShowCost(view["CostGroup/Icon"], view["CostGroup/Count"], *cost, {.amount = _money});
    }
    if (!next->secondCapitals.GetCapital()) return;
    ForEachRow(view["RewardGroup"], [&](Row slot, int index) {
        const DCUiConfig* reward = YinYuanTipsComponent::GetReward(index, style);
        if (!reward) return;
        slot.Sprite("", GameHelper::GetQualityRes(style)).Sprite("Icon", reward->res);
        // The handler keeps just the slot; the style is read from `_zhuangxiuNum` when the tips
        // open.
        slot.OnClick(this, [this, index] { OnOpenTips(index); });
    });
    view.Text("PowerLab", PowerOf(DataConfigExtraFactory::GetNumericalEx(NumericalType::MarriageData,
                                                                         MarriageSubtype::HouseQuality, style)));
}

void ZhuangXiuPanel::OnNextBtn() {
    if (_zhuangxiuNum + 1 > kTopStyle) return;
    ++_zhuangxiuNum;
    ShowHouseReweard(panel()["MainGroup"]);
}

void ZhuangXiuPanel::OnLastBtn() {
    if (_zhuangxiuNum < _curNum) return;
    --_zhuangxiuNum;
    ShowHouseReweard(panel()["MainGroup"]);
}

void ZhuangXiuPanel::OnOpenConfirm() {
    // Filled before it is shown, which also brings `_money` up to date for OnConfirm.
    ShowHouseReweard(panel()["ConfirmGroup/View"]);
    panel().Show("ConfirmGroup");
}

void ZhuangXiuPanel::OnConfirm() {
    if (MainPlayer()->GetMoney(MoneyType::Diamond) < _money) return AddBroadcast(TextOf(CommonText::kLackDiamonds));
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, MarriageSubtype::HouseQuality,
                                  static_cast<u32>(_zhuangxiuNum));
    panel().Hide("ConfirmGroup");
}

void ZhuangXiuPanel::OnCloseConfirm() {
    panel().Hide("ConfirmGroup");
}

void ZhuangXiuPanel::OnOpenTips(int slot) {
    // The tips card is loaded on the first tap and reused by later ones, which only initialise it
    // again.
    if (!_tipsComponent) _tipsComponent = YinYuanTipsComponent::LoadInto(panel()["TipsGroup"]);
    panel().Show("TipsGroup");
    _tipsComponent->Init(slot, static_cast<u32>(_zhuangxiuNum), true);
}

void ZhuangXiuPanel::OnCloseTips() {
    panel().Hide("TipsGroup");
}

void ZhuangXiuPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    // A new house quality restarts the preview from the style above it and drops whatever was
    // being browsed.
    if (type == NumericalType::MarriageData && subType == MarriageSubtype::HouseQuality) ShowPanelInfo();
}

void HouseAdvanceRewardPanel::Describe(ClassBuilder<HouseAdvanceRewardPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnReceiveBtn", &HouseAdvanceRewardPanel::OnReceiveBtn);
}

void HouseAdvanceRewardPanel::OnStart(const Args&) {
    ShowPanel();
    Listen<EventTypes::UpdateHouseExp>(&HouseAdvanceRewardPanel::ShowPanel);
}

void HouseAdvanceRewardPanel::ShowPanel() {
    if (const Ref<ui::ScrollView> scroll = panel().Find<ui::ScrollView>("ScrollView")) scroll->ResetPosition();
    const std::vector<u32>& times = MainPlayer()->partnerUpgradeTimes();
    FillRows(panel()["ScrollView/Grid"], "HouseAdvanceRewardItem", times, [](Row row, u32 time) {
        if (time != 0) row.Text("TimeLab", GameHelper::GetDateFormatEx(time, DateStyle::DateClock));
    });
    // Three upgrades make 300; the product is taken in 64 bits.
    panel().Text("DescLab", TextOf(kRewardLine, u64{times.size()} * kRewardPerUpgrade));
}

void HouseAdvanceRewardPanel::OnReceiveBtn() {
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, MarriageSubtype::GetHouseExp, 0);
    // One claim covers the whole list, so the local times go with it; otherwise they would be
    // listed again at the next opening.
    MainPlayer()->SetPartnerUpgradeTimes({});
    Close();
}

}  // namespace ombrix
