/*
 * Shows what the player's absence has earned, with the share of the two cards beside it. ShowPanel
 * takes the gains from the player manager and looks up the current row of each card; ShowIncrease
 * then adds up the bonuses of the cards that have a row. A null row stands for a card that adds
 * nothing, and the helpers pass it on as a null bonus.
 */
#include "game/view/panels/startup/offline_panel.h"

#include "game/battle/drop_manager.h"
#include "game/player/player_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTimeAway{337};
constexpr TextId kSoldForLackOfRoom{344};

const DCNumericalEx* CurrentRowOf(NumericalType card) {
    return DataConfigExtraFactory::GetNumericalEx(card, 0, MainNumerical(card));
}

const ConfigAttribute* BonusOf(const DCNumericalEx* card, int index) {
    return card ? card->attributes.GetAttribute(index) : nullptr;
}

}  // namespace

void OfflinePanel::OnStart(const Args&) {
    // Without a main player nothing is filled in and no button is bound.
    if (!MainPlayer()) return;
    ShowPanel();
    OnClick("Panel/ActiveBtn", &OfflinePanel::OnOpenPayPanel);
    OnClick("Panel/DoubleReceiveBtn", &OfflinePanel::OnOpenReceive);
}

void OfflinePanel::ShowPanel() {
    const std::optional<OfflineData>& earned = PlayerManager::Inst().GetOfflineData();
    if (!earned) return;
    panel()
        .Text("OfflineTimeLab",
              TextOf(kTimeAway, GameHelper::GetDateStr(earned->offTimes, DurationStyle::ChineseClock)))
        .Text("OfflineMoney", earned->money)
        .Text("OfflineExp", earned->exp)
        .Text("OfflineEquip", earned->equip)
        .Text("BagFullLab", TextOf(kSoldForLackOfRoom, earned->saleCount))
        .Show("BagFullLab", earned->saleCount != 0);

    const DCNumericalEx* month = CurrentRowOf(NumericalType::MonthCard);
    const DCNumericalEx* lifelong = CurrentRowOf(NumericalType::LifelongCard);
    // ShowIncrease reads its count from one of the rows, so at least one must exist.
    if (month || lifelong) {
        ShowIncrease(month, lifelong);
    } else {
        panel().Text("OfflineMoneyMonthCard", "0").Text("OfflineExpMonthCard", "0");
    }
}

// The two cards list their bonuses in the same order.
void OfflinePanel::ShowIncrease(const DCNumericalEx* monthCfgEx, const DCNumericalEx* lifeCfgEx) {
    std::string money, exp;
    const int count = (monthCfgEx ? monthCfgEx : lifeCfgEx)->attributes.count();
    for (int index = 0; index < count; ++index) {
        const ConfigAttribute* month = BonusOf(monthCfgEx, index);
        const ConfigAttribute* lifelong = BonusOf(lifeCfgEx, index);
        // Either card may lack this entry; the type is then taken from the one that has it.
        if (!month && !lifelong) continue;

        const AttributeType type = AttributeTypeOf(month ? *month : *lifelong);
        // The values are added by position, which holds only while both cards share one order. A
        // month bonus of 20 and a lifelong one of 30 give 50; a single card gives its own value.
        const u32 value = (month ? month->value.value : 0) + (lifelong ? lifelong->value.value : 0);
        if (type == AttributeType::MoneyIncrease) money = GameHelper::GetAttrValueString(type, value);
        if (type == AttributeType::ExpIncrease) exp = GameHelper::GetAttrValueString(type, value);
    }
    // A kind of bonus that was not found leaves its label empty.
    panel().Text("OfflineMoneyMonthCard", money).Text("OfflineExpMonthCard", exp);
}

void OfflinePanel::OnOpenPayPanel() {
    OpenPanel(PanelEnum::PayPanel);
    Close();
}

void OfflinePanel::OnClosePanel() {
    // Reward broadcasts of the offline income are cleared before the panel closes; those of other
    // triggers are not named here.
    DropManager::Inst().ClearRewardBroadcasts(TriggerType::OfflineIncome);
    Close();
}

}  // namespace ombrix
