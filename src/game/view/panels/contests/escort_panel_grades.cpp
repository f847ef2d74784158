/*
 * Fills the grade view of the escort panel and runs the roll that plays after an upgrade request.
 * Opening the view reads the server's grade into `_curEscirt`, which the row marks, the selector,
 * the limit checks and the roll all use. An upgrade is requested first and the roll started after
 * it; the timer compares its moving row with `_curEscirt` on each tick, so the grade may change
 * while the rows are rolling. The grade buttons stay disabled from the request until the roll
 * lands.
 */
#include <algorithm>
#include <array>

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/contests/escort_panel.h"
#include "game/view/panels/contests/escort_rules.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kStartQuestion{273};

constexpr std::string_view kGreenName = "[3a8c12]{0}";
constexpr std::string_view kGrades = "GradeGroup/Grades";
// The order matters: `ShowEscortSelectPanel` writes the one-step price to index 0 and the one-key
// price to index 1.
constexpr std::array<std::string_view, 3> kGradeButtons{"GradeGroup/UpgradeBtn", "GradeGroup/OneKeyBtn",
                                                        "GradeGroup/StartBtn"};
constexpr u32 kUpgradeTick = 200;
constexpr u32 kOneKeyTick = 100;
constexpr float kTopRowY = 380;
constexpr float kRowGap = 140;

/// The two prices of an upgrade: one step in `firstCapitals`, the one-key upgrade in `secondCapitals`.
const DCDynamicEx* UpgradeCosts() {
    // The player's entry works as a pointer: its type and subtype are the key of the cost row in
    // the extra table. The result is null without that entry, so callers have to check it.
    const DCDynamic* money = PlayerManager::Inst().GetDynamicData(DynamicDataType::EscortRefreshMoney, 1);
    return money ? DataConfigExtraFactory::GetDynamicEx(ToNumber(money->type), money->subtype) : nullptr;
}

// A missing price, or one that is not money, returns early and leaves the button's icon and label
// as they were.
void ShowUpgradeCost(ui::View button, const OmbrixDataFunc& costs) {
    const ConfigCapital* cost = costs.GetCapital();
    if (!cost || cost->type != CapitalType::Money) return;
    ShowCost(button["CostIcon"], button["CostLab"], *cost);
}

}  // namespace

int EscortPanel::CurrentGrade() {
    // The lower bound matters as well: a grade of 0 becomes 1, because callers use grade - 1 as a
    // row index and would otherwise get -1.
    const u32 grade = MainNumerical(NumericalType::EscortsRelated, EscortsSubType::Grade);
    // A grade beyond the rows would leave the roll with no row to land on.
    return static_cast<int>(std::clamp<u32>(grade, 1, kGradeRows));
}

void EscortPanel::OnConfirmEscort() {
    // Checked before the view is switched, so a player whose cart is on the road stays on the
    // current view.
    if (PlayerManager::Inst().IsEscorting()) return AddBroadcast(TextOf(escort::kEscortRunning));
    ShowView(View::Grade);
    InitEscortCompletePanel();
    ShowEscortSelectPanel();
    ShowRemainingEscorts();
}

// Rows count from 0 and grades from 1, so row 2 shows grade 3. A grade without a UI config leaves
// its whole row untouched, the mark included.
void EscortPanel::InitEscortCompletePanel() {
    _curEscirt = CurrentGrade();
    ForEachRow(panel()[kGrades], [this](Row row, int index) {
        if (index >= kGradeRows) return;
        const u32 grade = static_cast<u32>(index + 1);
        const DCUiConfig* config = DataConfigFactory::GetUiConfig(escort::kGradeConfig, grade);
        if (!config) return;
        const EquipQuality quality = GameHelper::GetEscortQuality(grade);
        row.Text("NameLab", quality == EquipQuality::Green ? Format(kGreenName, config->name)
                                                           : GameHelper::GetQualityText(config->name, quality, false))
            .Sprite("EscortSprite", config->res)
            .Show("SelectMark", index == _curEscirt - 1);
        // Cleared before the lookup, so a grade without a reward entry ends up with an empty grid
        // instead of the previous items.
        UIManager::ClearUIGrid(row.Find<ui::Grid>("RewardGrid"));
        if (const DCDynamicEx* reward = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortReward), grade)) {
            GameHelper::ShowCapitalData(row["RewardGrid"], reward->firstCapitals,
                                        {.isShowName = true, .isShowCount = true, .isShowTips = true, .clear = true});
        }
        OmbrixParamBinder::BindParams(row, {static_cast<int>(grade)});
    });
}

void EscortPanel::ShowEscortSelectPanel() {
    _curEscirt = CurrentGrade();
    if (const Ref<Node> selector = panel()[kGrades].Find("Selector")) {
        // Rows lie 140 apart, downwards from 380: grade 1 puts the selector at 380, grade 3 at 100
        // and grade 5 at -180.
        selector->SetLocalPosition({0, kTopRowY - kRowGap * static_cast<float>(_curEscirt - 1), 0});
    }
    const DCDynamicEx* costs = UpgradeCosts();
    if (!DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::EscortRefreshData), static_cast<u16>(_curEscirt)) ||
        !costs) {
        return;
    }
    ShowUpgradeCost(panel()[kGradeButtons[0]], costs->firstCapitals);
    ShowUpgradeCost(panel()[kGradeButtons[1]], costs->secondCapitals);
}

void EscortPanel::ShowRemainingEscorts() {
    panel().Text("GradeGroup/RemainLab", escort::EscortsLeftText());
}

// The price is checked before the grade, so a player short of funds gets that prompt even at the
// finest grade. `CheckItemByList` does the prompting itself, hence the silent return.
void EscortPanel::RequestUpgrade(bool oneKey) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    if (const DCDynamicEx* costs = UpgradeCosts()) {
        const OmbrixDataFunc& price = oneKey ? costs->secondCapitals : costs->firstCapitals;
        if (!player->itemContainer().CheckItemByList(price, /*isPrompt=*/true)) return;
    }
    if (GameConstant::GetValue<int>(ConstantType::EscortMaxType) == _curEscirt)
        return AddBroadcast(TextOf(CommonText::kAtFinest));
    PlayerManager::Inst().UpgradeEscort(oneKey);

    // The rows roll for a while and stop on the grade that the server has set meanwhile.
    _selectEscrit = _curEscirt - 1;
    // A landing needs at least ten ticks, so the count restarts at 0. Cancelling the old timer
    // keeps two rolls from advancing the same count.
    _selectTimer = 0;
    CancelTimer(_escortSelectTimerObj);
    _escortSelectTimerObj = Every(oneKey ? kOneKeyTick : kUpgradeTick, &EscortPanel::SelectTimer);
    EnableGradeButtons(false);
}

// `_selectEscrit` holds the row the roll set out from, while `_curEscirt` is read afresh on each
// tick. Setting out from row 1 with the grade now 4, tick 10 is on row 1 and rolls on; tick 12
// gives (1 + 12) % 5 = 3, the row of grade 4, and lands. With five rows and a grade from 1 to 5,
// the landing comes between ticks 10 and 14.
void EscortPanel::SelectTimer() {
    const u32 tick = ++_selectTimer;
    if (!RollLands(_selectEscrit, tick, _curEscirt)) return Highlight(RollRow(_selectEscrit, tick));
    CancelTimer(_escortSelectTimerObj);
    _selectTimer = 0;
    Highlight(_curEscirt - 1);
    EnableGradeButtons(true);
}

// Takes a row index, not a grade. Going over all the rows clears the old mark while setting the
// new one.
void EscortPanel::Highlight(int selected) {
    ForEachRow(panel()[kGrades], [selected](Row row, int index) {
        if (index < kGradeRows) row.Show("SelectMark", index == selected);
    });
}

// The start button is in the list too, so it cannot send out a cart while the rows are still
// rolling.
void EscortPanel::EnableGradeButtons(bool enable) {
    for (const std::string_view path : kGradeButtons) {
        const ui::View button = panel()[path];
        GameHelper::EnableControl(button.node(), enable);
        button.Show("NormalLab", enable).Show("DisabledLab", !enable);
    }
}

void EscortPanel::OnStartEscort() {
    auto start = [this] {
        PlayerManager::Inst().StartEscort();
        OnOpenEscort();
    };
    // Below the finest grade the player has to confirm; at the finest the same lambda runs at
    // once.
    if (_curEscirt < GameConstant::GetValue<int>(ConstantType::EscortMaxType)) {
        return Confirm(this, TextOf(kStartQuestion), start);
    }
    start();
}

}  // namespace ombrix
