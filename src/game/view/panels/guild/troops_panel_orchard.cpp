// The orchard: each member uses one peach a day towards the guild's peach value, whose thresholds open boxes.
#include "engine/time/ombrix_time.h"
#include "game/player/player_unit.h"
#include "game/social/troops_manager.h"
#include "game/view/panels/guild/troops_panel.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using enum TroopsRelatedType;

constexpr TextId kFundsGain{270};
constexpr TextId kContributionGain{271};
constexpr TextId kPeachValue{272};
constexpr TextId kPeachRecord{303};
constexpr TextId kPeachNames{304};

// One table holds both the peaches and the boxes, so their row numbers must not overlap.
constexpr DynamicDataType kOrchardRows = DynamicDataType::FlatPeachWill;
/// Peach kinds are rows 1, 2 ...; the boxes rows 101, 102 ...
constexpr u32 kFirstBox = 101;
/// The title of the reward preview, among those that it knows.
constexpr i32 kBoxPreviewTitle = 4;

const DCDynamic* OrchardRow(u32 n) {
    return DataConfigFactory::GetDynamic(ToNumber(kOrchardRows), n);
}

const DCDynamicEx* OrchardRowEx(u32 n) {
    return DataConfigExtraFactory::GetDynamicEx(ToNumber(kOrchardRows), n);
}

// Reads one of the main player's guild numericals. The orchard uses three: the peach value, the
// bits of the claimed boxes, and whether a peach has been used.
u32 Orchard(TroopsRelatedType value) {
    return MainNumerical(NumericalType::TroopsRelated, value);
}

/// "2026-12-29 9:5:3 ": the date and time without leading zeros, and a blank.
std::string RecordTime(u32 time) {
    const OmbrixDate date = OmbrixTime::GetDate(time, true);
    return Format("{0}-{1}-{2} {3}:{4}:{5} ", date.year, date.month, date.day, date.hour, date.minute, date.second);
}

}  // namespace

// Fills in what comes from the tables alone, namely gains, prices and the bar's maximum, and wires
// the buttons. It runs once, before ShowOrchardPanel draws the parts that change.
void TroopsPanel::InitOrchardPanel() {
    _orchardPanel = LoadPage(panel()["OrchardGroup"], "TroopsOrchardPanelComponent");
    ForEachRow(_orchardPanel["PeachGroup"], [this](Row peach, int i) {
        // View rows count from 0 and table rows from 1, so the first peach on the page is row 1.
        const u32 n = i + 1;
        const DCDynamic* row = OrchardRow(n);
        const DCDynamicEx* rowEx = OrchardRowEx(n);
        if (!row || !rowEx) return;
        // Each gain goes to a label by its type. A gain of another type is not shown, and of two
        // with the same type the later one stands.
        for (const ConfigCapital* gain : rowEx->secondCapitals.capitals()) {
            if (gain->type == CapitalType::Money) peach.Text("ContributionLab", TextOf(kContributionGain, gain->count.value));
            if (gain->type == CapitalType::Numerical) peach.Text("MoneyLab", TextOf(kFundsGain, gain->count.value));
        }
        peach.Text("ValueLab", TextOf(kPeachValue, row->dataValue));
        if (const ConfigCapital* price = rowEx->firstCapitals.GetCapital()) {
            ShowCost(peach["PriceIcon"], peach["PriceLab"], *price);
        }
        peach.OnClick("UseBtn", this, [this, n] { OnUsePeach(n); });
    });
    ForEachRow(_orchardPanel["BoxGroup"], [this](Row box, int j) {
        // The third box, j = 2, is row 103.
        const u32 n = kFirstBox + j;
        const DCDynamic* row = OrchardRow(n);
        if (!row || !OrchardRowEx(n)) return;
        // The highest threshold becomes the full length of the bar, whatever the order of the
        // boxes: 30, 100 and 60 give 100.
        _peachMaxValue = std::max(_peachMaxValue, row->dataValue);
        box.OnClick(this, [this, n] { OnOpenBox(n); });
    });
}

// Redraws the progress, the boxes and the use buttons from the player's numericals. The page must
// be built first, since _peachMaxValue is found there.
void TroopsPanel::ShowOrchardPanel() {
    if (!_orchardPanel) InitOrchardPanel();
    const u32 value = Orchard(FlatPeachValue);
    // The maximum stays 0 when no box has a row, hence the guard against dividing by it. The cast
    // keeps the fraction: 45 of 100 gives 0.45, where whole numbers would give 0.
    _orchardPanel.Progress("Progress", _peachMaxValue != 0 ? static_cast<float>(value) / _peachMaxValue : 0.0f)
        .Text("Progress/ValueLab", Format("{0}/{1}", value, _peachMaxValue));
    // One bit per box, counted from the first: 5, binary 101, means that the first and third boxes
    // are claimed.
    const u32 claimed = Orchard(FlatPeachBox);
    ForEachRow(_orchardPanel["BoxGroup"], [&](Row box, int j) {
        const DCDynamic* row = OrchardRow(kFirstBox + j);
        if (!row) return;
        const bool isClaimed = GameHelper::BitOne(claimed, j);
        // Only a claimed box is disabled. One still out of reach stays clickable, because
        // OnOpenBox then previews its reward.
        GameHelper::EnableControl(box.node(), !isClaimed);
        box.Show("Finished", isClaimed).Show("RedDot", !isClaimed && value >= row->dataValue);
    });
    // One value covers all peach kinds, so using any of them marks and disables every use button.
    const bool used = Orchard(BuyFlatPeach) != 0;
    ForEachRow(_orchardPanel["PeachGroup"], [&](Row peach, int) {
        peach.Show("UseBtn/Used", used).Show("UseBtn/RedDot", !used);
        // A used peach's button does nothing more today, and looks it.
        GameHelper::EnableControl(peach["UseBtn"].node(), !used);
    });
}

// Rebuilds the list from the end of the records to their start, so the last one stands on top. It
// uses _orchardPanel without loading it, so ShowOrchardPanel must have run before.
void TroopsPanel::ShowPeachRecords() {
    const ui::View grid = _orchardPanel["RecordView/Grid"];
    ClearRows(grid);
    const std::vector<TroopsPeachRecordData>& records = TroopsManager::Inst().GetTroopsPeachRecordList();
    grid.Show("");
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (record->name.empty()) continue;
        const std::string peach = TextPart(kPeachNames, record->peachType);
        AddRow(grid, "TroopsOrchardRankItem").Text("Label", TextOf(kPeachRecord, RecordTime(record->time), record->name, peach));
    }
    _orchardPanel.Find<ui::ScrollView>("RecordView")->ResetPosition();
}

// Sends the chosen kind only if no peach has been used yet and the player can pay its price; a
// failed price check may prompt the player. Nothing is redrawn here.
void TroopsPanel::OnUsePeach(u32 kind) {
    if (Orchard(BuyFlatPeach) != 0) return;
    const DCDynamicEx* row = OrchardRowEx(kind);
    if (!row || !MainPlayer()->itemContainer().CheckItemByList(row->firstCapitals, /*isPrompt=*/true)) return;
    MainPlayer()->UpdateNumerical(NumericalType::TroopsRelated, BuyFlatPeach, kind);
}

// A box below its threshold opens a preview of its reward, a reached and unclaimed one sends the
// claim, and a claimed one does nothing.
void TroopsPanel::OnOpenBox(u32 box) {
    const DCDynamic* row = OrchardRow(box);
    if (!row) return;
    if (Orchard(FlatPeachValue) < row->dataValue) {
        const DCDynamicEx* rowEx = OrchardRowEx(box);
        if (!rowEx) return;
        // The list is handed over by address, so the preview reads the table's own row.
        return OpenPanel(PanelEnum::RewardShowPanel, {&rowEx->firstCapitals, "", u16{0}, kBoxPreviewTitle});
    }
    // The bit is counted from 0 but the request carries the row number: box 103 tests bit 2 and
    // sends 103.
    if (!GameHelper::BitOne(Orchard(FlatPeachBox), static_cast<i32>(box - kFirstBox))) {
        MainPlayer()->UpdateNumerical(NumericalType::TroopsRelated, FlatPeachBox, box);
    }
}

}  // namespace ombrix
