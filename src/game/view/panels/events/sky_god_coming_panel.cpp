/*
 * Fills the sky-god draw panel and keeps it current while it is open. Opening it starts a strip of
 * featured gods that moves by timer and fills the draw buttons, the free mark and the recent
 * prizes. Each click hands the button's type and cost to the shared draw code, and no result comes
 * back to the caller here. The outcome arrives through events instead: record events go to
 * `_records`, and a change of this draw's own counter runs `ShowSkyGodComing` again. Both timers
 * and the midnight group belong to the panel and are given up in `Destroy`.
 */
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/player/record_data.h"
#include "game/scene/sound_manager.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/panels/events/draw_parts.h"
#include "game/view/ui/featured_strip.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr descent::DrawKind kDraw{MiscType::TianShenJiangLin, IsTipsType::TianShenJiangLin, 1};
/// The buttons from left to right.
constexpr TreasureBtnType kButtons[]{TreasureBtnType::MoneyTreasure, TreasureBtnType::Once, TreasureBtnType::Multiple};
// Position of the single draw in `kButtons`, and so also of its child in `BtnGroup`; it has to
// move if that array is reordered.
constexpr int kOnceButton = 1;

constexpr TextId kFreeAgain{499};  // part 1: the time to the next free draw
constexpr int kFreeAgainPart = 1;

/// The ui-config rows of the sky-god draw: the featured gods and the odds.
constexpr u16 kConfig = 120;
constexpr u16 kFeatured = 2;
constexpr u16 kOdds = 3;

constexpr std::string_view kEveryMidnight = "[*][*][*][00:00]";
constexpr u32 kTick = 1000;
constexpr float kStripStrength = 0.1f;

}  // namespace

// Registers two handlers under text names. The strings, not the method names, are what a lookup by
// name finds, so they must stay as they are if a method is renamed.
void SkyGodComingPanel::Describe(ClassBuilder<SkyGodComingPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnOpenYuLan", &SkyGodComingPanel::OnOpenYuLan).Handler("OnSkyGodMall", &SkyGodComingPanel::OnSkyGodMall);
}

void SkyGodComingPanel::OnStart(const Args&) {
    SoundManager::Inst().PlayNpcSound(SoundType::Treasure);
    _timerGroupID = TimerGroupManager::Inst().Start(kEveryMidnight);
    ShowSkyGodHead();
    ShowSkyGodComing();
    Listen<EventTypes::AddRecord>([this](RecordType type, Subtype subtype, std::shared_ptr<RecordData> record) {
        _records.AddOneRecord(*this, panel()["RecordView"], type, subtype, record);
    });
    Listen<EventTypes::QueryRecord>(
        [this](RecordType type, Subtype subtype) { _records.OnQuery(*this, panel()["RecordView"], type, subtype); });
    Listen<EventTypes::UpdateNumerical>(&SkyGodComingPanel::UpdateNumerical);
}

void SkyGodComingPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
    CancelTimer(_timer);
    CancelTimer(_timerObj);
    // An id of 0 stands for no group, so there is nothing to remove then.
    if (_timerGroupID != 0) TimerGroupManager::Inst().Remove(_timerGroupID);
}

// Runs on opening and again after every change of the draw counter, so each step must bear
// repeating.
void SkyGodComingPanel::ShowSkyGodComing() {
    const ui::View costs = panel()["NeedCostGroup"];
    const ui::View buttons = panel()["BtnGroup"];
    for (int k = 0; k < static_cast<int>(std::size(kButtons)); ++k) {
        const TreasureBtnType type = kButtons[k];
        const ConfigCapital* cost = descent::DrawCost(kDraw.kind, type);
        const ui::View display = costs.Child(k);
        const ui::View button = buttons.Child(k);
        // A missing cost or view skips just this button, which keeps its template look; the
        // remaining ones are still filled.
        if (!cost || !display || !button) continue;
        ShowCost(display["Icon"], display["Label"], *cost);
        // The handler keeps the pointer to the cost, not a copy, so the config entry has to
        // outlive the button.
        button.OnClick(this, [type, cost] { descent::Draw(kDraw, type, *cost); });
    }
    const bool free = descent::FreeDrawLeft(kDraw.kind);
    buttons.Child(kOnceButton).Show("Free", free).Show("PayMoney", !free).Show("Gift", !free);
    panel().Show("TimeLab", !free);
    // The direct call fills the label at once instead of leaving it stale until the first tick.
    // The timer is created once and reused by later refreshes; when a free draw returns, the label
    // is hidden while the timer keeps running until `Destroy`.
    if (!free) {
        ShowCountdown();
        if (!_timerObj) _timerObj = Every(kTick, &SkyGodComingPanel::ShowCountdown);
    }
    _records.ShowRecord(*this, panel()["RecordView"]);
    panel().OnClick("ProbabilityBtn", this, [] { draws::ShowOdds(kConfig, kOdds); });
}

void SkyGodComingPanel::ShowCountdown() {
    const auto midnight = TimerGroupManager::Inst().GetGroup(_timerGroupID);
    // Subtracting in signed 64 bits lets a trigger time that has just passed come out negative.
    // With 1000 as trigger time and 1003 as now, `left` is -3 and the clamp below shows 0; cast to
    // u32 unclamped it would be 4294967293. A missing group also counts as 0.
    const i64 left = midnight ? i64{midnight->nearTriggerTime()} - i64{OmbrixTime::timestamp()} : 0;
    panel().Text("TimeLab", TextPart(kFreeAgain, kFreeAgainPart,
                                     GameHelper::GetDateStr(static_cast<u32>(std::max<i64>(left, 0)), DurationStyle::Clock)));
}

void SkyGodComingPanel::ShowSkyGodHead() {
    const DCUiConfigEx* row = DataConfigExtraFactory::GetUiConfgEx(kConfig, kFeatured);
    // Without the config row the strip stays as it is and its timer is never started.
    if (!row) return;
    ShowFeaturedStrip(this, panel()["HeadItemGroup"], row->resList, [](u16 monsterID) {
        OpenPanel(PanelEnum::PetDetailedAttrPanel, {monsterID, false});
    });
    if (!_timer) _timer = Every(kFeaturedStripStep, &SkyGodComingPanel::MoveHeadItem);
}

void SkyGodComingPanel::MoveHeadItem() {
    StepFeaturedStrip(panel()["HeadItemGroup"], kStripStrength);
}

void SkyGodComingPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type == NumericalType::MiscNumerical && subType == kDraw.kind) ShowSkyGodComing();
}

void SkyGodComingPanel::OnOpenYuLan() {
    // The preview comes back here when it closes.
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::TreasurePreviewPanel, PanelEnum::SkyGodComingPanel);
    // The preview reads these four by position: the pool's config type, the title part, the
    // starting tab and the flag that picks the sky-god texts. It lists nothing when given fewer
    // than four.
    OpenPanel(PanelEnum::TreasurePreviewPanel, {u32{kConfig}, u32{0}, TreasurePreviewTabType::Normal, true});
    Close();
}

void SkyGodComingPanel::OnSkyGodMall() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::TianShen});
}

}  // namespace ombrix
