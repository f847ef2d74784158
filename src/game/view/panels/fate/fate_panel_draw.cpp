// The second tab: defying fate, the draw that brings fate stones, with its stages, prizes and the log of others' wins.
#include "game/data/game_constant.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/fate/fate_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kRecordLine{214};
constexpr TextId kFlameTooLate{218};

constexpr NumericalType kDraw = NumericalType::MingGeTwistedFate;
constexpr u32 kLastStage = 4;
/// The price of the primal flame follows those of the five stages.
constexpr u16 kFlamePrice = 5;
/// From this many records on, the log shows its latest.
constexpr size_t kRecordsToScroll = 6;

// One table serves both uses: numbers 0 to 4 are the stages and 5 is the flame. The result is null
// when the table has no such row, and callers test for it.
const DCDynamicEx* PriceOf(u16 stage) {
    return DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::MingGeTwistedFate), stage);
}

void ShowPrice(ui::View icon, ui::View count, const DCDynamicEx* price) {
    // Without a price, or with one that names no capital, the icon and the count are left as they
    // are.
    const ConfigCapital* cost = price ? price->firstCapitals.GetCapital() : nullptr;
    if (cost) ShowCost(icon, count, *cost);
}

const RecordList& Records() {
    return PlayerManager::Inst().GetRecords(RecordType::TwistedFate, 0);
}

}  // namespace

void FatePanel::InitRebelliousPanel() {
    if (_rebelliousPanel) return;
    _rebelliousPanel = LoadPage(panel()["RebelliousPanelGroup"], "RebelliousPanelComponent");
    _rebelliousPanel.OnClick("BtnBuy", this, [this] { OnNiMing(1); })
        .OnClick("BtnBuy50", this, [this] { OnNiMing(50); })
        .OnClick("BestBtn", this, [this] { OnActiveHunYuan(); })
        .OnClick("MoreRewardLab", this, [] { OpenPanel(PanelEnum::FateIllustrationPanel); });

    OmbrixDataFunc best;
    // When the constant can't be parsed, the group of best rewards stays as the loaded page has
    // it.
    if (best.Parse(GameConstant::GetStr(ConstantType::TwistedFateRewards))) {
        GameHelper::ShowCapitalData(_rebelliousPanel["BestRewardGroup"], best,
                                    {.isShowName = false, .isShowCount = false, .isShowTips = true, .clear = true});
    }
    ShowPrice(_rebelliousPanel["BestMaterialIcon"], _rebelliousPanel["BestMaterialCount"], PriceOf(kFlamePrice));

    // Stays hidden until ShowIncomes shows it, which ShowNiMingPanel reaches only when the stage
    // has a price.
    _rebelliousPanel.Hide("Incomes");
    ClearRows(_rebelliousPanel["Records/Grid"]);
    // Asks for the log only when none is held yet. The answer arrives as a QueryRecord event,
    // whose handler draws the rows.
    if (Records().empty()) PlayerManager::Inst().QueryRecord(RecordType::TwistedFate, 0);
}

void FatePanel::ShowNiMingPanel() {
    ShowStages();
    // A stage without a price ends the drawing here, so the log and the prizes are not refreshed.
    if (!ShowDrawCost()) return;
    ShowRecords();
    ShowIncomes();
}

u32 FatePanel::Stage() {
    // Keeps the result between 0 and 4: a count of 2 stays 2, while a count of 7 gives 4.
    return std::min(kLastStage, MainNumerical(kDraw, 0));
}

void FatePanel::ShowStages() {
    ForEachRow(_rebelliousPanel["ScheduleGroup"], [](Row stage, int index) {
        // The rows stand in the order of the stages from 0, so the one whose index equals the
        // stage has its icon enabled and the others don't.
        GameHelper::EnableControl(stage.Find<ui::Sprite>("ItemIcon"), static_cast<u32>(index) == Stage());
    });
}

bool FatePanel::ShowDrawCost() {
    const DCDynamicEx* price = PriceOf(static_cast<u16>(Stage()));
    ShowPrice(_rebelliousPanel["MaterialIcon"], _rebelliousPanel["MaterialCount"], price);
    return price != nullptr;
}

void FatePanel::ShowRecords() {
    const ui::View grid = _rebelliousPanel["Records/Grid"];
    // The log is rebuilt from the start, since it is drawn again on each visit and after a query;
    // without this the rows would double.
    ClearRows(grid);
    const RecordList& records = Records();
    for (const std::shared_ptr<RecordData>& record : records) {
        if (record) AddTwistedRecord(*record);
    }
    // Counts the records held, including those for which no row was added. Five leave the view at
    // the top, six take it to the end.
    const float end = records.size() >= kRecordsToScroll ? 1.0f : 0.0f;
    _rebelliousPanel.Find<ui::ScrollView>("Records")->SetScrollFraction(0, end);
}

void FatePanel::AddTwistedRecord(const RecordData& record) {
    const auto* win = dynamic_cast<const TwistedFateRecordData*>(&record);
    const DCItem* item = win ? DataConfigFactory::GetItem(win->itemID) : nullptr;
    // A record of another kind gives a null cast, and an item id may have no row in the table;
    // neither adds a line to the log.
    if (!item) return;
    // The level is fixed text and does not come from the record, so each prize reads as level 1.
    const std::string prize = GameHelper::GetQualityText(Format("{0}Lv.1", item->name), item->quality);
    AddRow(_rebelliousPanel["Records/Grid"], "LabelItem").Text("", TextOf(kRecordLine, win->name, prize));
}

void FatePanel::ShowIncomes() {
    const ui::View incomes = _rebelliousPanel["Incomes"];
    incomes.Show("");
    incomes.Find<ui::ScrollView>("")->SetScrollFraction(0, 0);
    std::vector<ItemPtr> won = MainPlayer()->itemContainer().GetTwistedFateList();
    // Works on a local copy, so the container's list is untouched. Empty entries have to go
    // because the row code below reads each item without a test.
    std::erase(won, nullptr);
    FillRows(incomes["Grid"], "GridItem", won, [this](Row row, const ItemPtr& item) {
        row.Sprite("", GameHelper::GetQualityRes(ToNumber(item->quality())))
            .Sprite("Icon", item->itemCfg()->icon)
            .Text("NameLabel", GameHelper::GetQualityText(item->name(), item->quality()))
            .OnClick(this, [item] {
                OpenPanel(PanelEnum::TipsPanel, {item->id(), item, 1u, false, TipsType::ItemTips});
            });
    });
}

void FatePanel::OnNiMing(u32 count) {
    // One draw's price, also for fifty: the server takes what it can.
    const DCDynamicEx* price = PriceOf(static_cast<u16>(Stage()));
    // The request is dropped only when a price is known and the holdings don't cover it; without a
    // price row it is sent.
    if (price && !MainPlayer()->itemContainer().CheckItemByList(price->firstCapitals, /*isPrompt=*/true)) return;
    // Emptied before the request goes out, so that the next ShowIncomes lists what this draw
    // brings and not the prizes of an earlier one.
    MainPlayer()->itemContainer().ClearTwistedFateList();
    MainPlayer()->UpdateNumerical(kDraw, 0, count);
}

void FatePanel::OnActiveHunYuan() {
    // Uses the raw count, which may exceed 4. Counts 0 to 3 go on to the price, while 4 and above
    // end with the message.
    if (MainNumerical(kDraw, 0) >= kLastStage) {
        AddBroadcast(TextOf(kFlameTooLate));
        return;
    }
    const DCDynamicEx* price = PriceOf(kFlamePrice);
    if (price && !MainPlayer()->itemContainer().CheckItemByList(price->firstCapitals, /*isPrompt=*/true)) return;
    // Subtype 1 asks for the flame; OnNiMing uses subtype 0 and gives the number of draws as the
    // value.
    MainPlayer()->UpdateNumerical(kDraw, 1, 0);
}

}  // namespace ombrix
