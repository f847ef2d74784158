/*
 * Runs the treasure hunt panel: draw buttons, prize pool, luck bar, star count, first-draw bonus
 * and recent prizes. `OnStart` fills every part once and then subscribes to events, each of which
 * refreshes only the part it touches. A draw click passes through `OnTreasure` to the shared draw
 * code, and its effects come back as record, numerical and money updates. The panel stores no
 * luck, stars or free state of its own but reads them afresh on each refresh.
 */
#include "engine/datacfg/ombrix_data_func.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/scene/sound_manager.h"
#include "game/view/panels/events/draw_parts.h"
#include "game/view/panels/events/treasure_panels.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr descent::DrawKind kDraw{MiscType::Treasure, IsTipsType::Treasure, 0};

/// The ui-config rows of the treasure hunt: the prize pool and the odds.
constexpr u16 kConfig = 121;
constexpr u16 kPool = 0;
constexpr u16 kOdds = 10;

constexpr std::string_view kButtons = "BuyBtns";
// Row of the single draw within `kButtons`, the only one that `ShowTreasurePanel` marks as free.
constexpr int kOnceRow = 1;
constexpr std::string_view kRecords = "RecordsScrollView";

/// The bonus cell shows the prize and its tips, without name or amount.
constexpr ItemCellOptions kPrizeCell{.isShowCount = false};

}  // namespace

void TreasurePanel::OnStart(const Args&) {
    // Without a main player nothing is filled and no event is subscribed, so the panel keeps its
    // template look.
    if (!MainPlayer()) return;
    InitTreasureBtns();
    UpdateTreasureShowItems();
    ShowTreasurePanel();
    ShowFirstRewards();
    ShowRecords();
    SoundManager::Inst().PlayNpcSound(SoundType::Treasure);
    panel().OnClick("PreviewBtn", this, [this] { OnShowProbability(); });
    panel().OnClick("MallBtn", this, [this] { OnOpenMallPanel(); });
    Listen<EventTypes::AddRecord>(&TreasurePanel::AddOneRecord);
    Listen<EventTypes::QueryRecord>(&TreasurePanel::ShowTreasureRecords);
    Listen<EventTypes::UpdateNumerical>(&TreasurePanel::UpdateNumerical);
    Listen<EventTypes::UpdateMoney>(&TreasurePanel::UpdateMoney);
}

void TreasurePanel::Destroy() {
    // Also runs when `OnStart` returned early and started no sound.
    SoundManager::Inst().ClearNPCSound();
}

void TreasurePanel::InitTreasureBtns() {
    // The shared code sets up the buttons and calls back with the type and cost of the one chosen,
    // which keeps the draw itself in `OnTreasure`.
    draws::InitTreasureBtns(this, panel()[kButtons], kDraw.kind,
                            [this](TreasureBtnType kind, const ConfigCapital& cost) { OnTreasure(kind, cost); });
}

void TreasurePanel::UpdateTreasureShowItems() {
    // A cell without a prize keeps the template's look.
    draws::ShowPrizes(panel()["RewardsGroup"], kConfig, kPool, draws::SpareCells::Keep);
}

// Called on opening and whenever the draw counter or the luck changes. It refreshes the free mark
// and the luck together, since a draw may move both.
void TreasurePanel::ShowTreasurePanel() {
    const bool free = descent::FreeDrawLeft(kDraw.kind);
    if (const Row once = panel()[kButtons].Child(kOnceRow)) {
        once.Show("Free", free).Show("NeedCapitalLab", !free);
        if (const auto icon = once.Find<ui::Sprite>("")) icon->SetEnabled(!free);
    }
    ShowStars();
    const u32 luck = MainNumerical(NumericalType::MiscNumerical, MiscType::TreasureLuckVal);
    const auto full = GameConstant::GetValue(ConstantType::TreasureMaxLuckVal);
    // The cast to float keeps the fraction: luck 30 of 120 gives 0.25, where whole-number division
    // would give 0. A maximum of 0 or less shows an empty bar instead of dividing by it.
    panel().Progress("LuckySlider", full > 0 ? static_cast<float>(luck) / static_cast<float>(full) : 0.f);
    panel().Text("LuckValue", Format("{0}/{1}", luck, full));
}

// Kept apart from the luck bar so that a money update can refresh the stars alone.
void TreasurePanel::ShowStars() {
    if (const Ref<PlayerUnit> player = MainPlayer()) panel().Text("StarCount", player->GetMoney(MoneyType::Treasure));
}

void TreasurePanel::ShowFirstRewards() {
    // The bonus is on offer while the mask is 0. `UpdateNumerical` calls this method again when
    // the mask changes, which hides the cell once the value is no longer 0.
    const bool shown = MainNumerical(NumericalType::NumericalMask, NumericalMaskSubType::FirstTreasure) == 0;
    panel().Show("FirstBuyItem", shown);
    if (!shown) return;
    const OmbrixDataFunc bonus = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::TreasureFirstReward));
    // Only the first capital in the text is shown; if there is none, the cell stays visible with
    // its template look.
    if (const ConfigCapital* prize = bonus.GetCapital(0)) {
        GameHelper::ShowItemData(panel()["FirstBuyItem/IconItem"], *prize, kPrizeCell);
    }
}

void TreasurePanel::ShowRecords() {
    _records.ShowRecord(*this, panel()[kRecords]);
}

void TreasurePanel::ShowTreasureRecords(RecordType type, Subtype subType) {
    _records.OnQuery(*this, panel()[kRecords], type, subType);
}

void TreasurePanel::AddOneRecord(RecordType type, Subtype subType, const std::shared_ptr<RecordData>& record) {
    _records.AddOneRecord(*this, panel()[kRecords], type, subType, record);
}

void TreasurePanel::OnTreasure(TreasureBtnType kind, const ConfigCapital& cost) {
    descent::Draw(kDraw, kind, cost);
}

void TreasurePanel::OnShowProbability() {
    draws::ShowOdds(kConfig, kOdds);
}

void TreasurePanel::OnOpenMallPanel() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::Treasure});
}

void TreasurePanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type == NumericalType::NumericalMask && subType == NumericalMaskSubType::FirstTreasure) ShowFirstRewards();
    // The draw counter decides the free single draw, so its mark follows the counter as well as the luck.
    const bool drawsOrLuck = subType == MiscType::TreasureLuckVal || subType == kDraw.kind;
    // The subtype alone does not decide: the same subtype under another numerical type must not
    // trigger a refresh, hence the test of the type here.
    if (type == NumericalType::MiscNumerical && drawsOrLuck) ShowTreasurePanel();
}

void TreasurePanel::UpdateMoney(MoneyType type) {
    if (type == MoneyType::Treasure) ShowStars();
}

}  // namespace ombrix
