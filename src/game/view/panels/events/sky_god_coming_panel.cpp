#include "engine/core/string_extension.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/player/record_data.h"
#include "game/scene/sound_manager.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/panels/events/draw_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/recycling_list.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr descent::DrawKind kDraw{MiscType::TianShenJiangLin, IsTipsType::TianShenJiangLin, 1};
/// The buttons from left to right.
constexpr TreasureBtnType kButtons[]{TreasureBtnType::MoneyTreasure, TreasureBtnType::Once, TreasureBtnType::Multiple};
constexpr int kOnceButton = 1;

constexpr TextId kFreeAgain{499};  // part 1: the time to the next free draw
constexpr int kFreeAgainPart = 1;

/// The ui-config rows of the sky-god draw: the featured gods and the odds.
constexpr u16 kConfig = 120;
constexpr u16 kFeatured = 2;
constexpr u16 kOdds = 3;

constexpr std::string_view kEveryMidnight = "[*][*][*][00:00]";
constexpr u32 kTick = 1000;
constexpr u32 kStripStep = 500;
constexpr float kStripShift = 200;
constexpr float kStripStrength = 0.1f;

}  // namespace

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
    if (_timerGroupID != 0) TimerGroupManager::Inst().Remove(_timerGroupID);
}

void SkyGodComingPanel::ShowSkyGodComing() {
    const ui::View costs = panel()["NeedCostGroup"];
    const ui::View buttons = panel()["BtnGroup"];
    for (int k = 0; k < static_cast<int>(std::size(kButtons)); ++k) {
        const TreasureBtnType type = kButtons[k];
        const ConfigCapital* cost = descent::DrawCost(kDraw.kind, type);
        const ui::View display = costs.Child(k);
        const ui::View button = buttons.Child(k);
        if (!cost || !display || !button) continue;
        ShowCost(display["Icon"], display["Label"], *cost);
        button.OnClick(this, [type, cost] { descent::Draw(kDraw, type, *cost); });
    }
    const bool free = descent::FreeDrawLeft(kDraw.kind);
    buttons.Child(kOnceButton).Show("Free", free).Show("PayMoney", !free).Show("Gift", !free);
    panel().Show("TimeLab", !free);
    if (!free) {
        ShowCountdown();
        if (!_timerObj) _timerObj = Every(kTick, &SkyGodComingPanel::ShowCountdown);
    }
    _records.ShowRecord(*this, panel()["RecordView"]);
    panel().OnClick("ProbabilityBtn", this, [] { draws::ShowOdds(kConfig, kOdds); });
}

void SkyGodComingPanel::ShowCountdown() {
    const auto midnight = TimerGroupManager::Inst().GetGroup(_timerGroupID);
    const i64 left = midnight ? i64{midnight->nearTriggerTime()} - i64{OmbrixTime::timestamp()} : 0;
    panel().Text("TimeLab", TextPart(kFreeAgain, kFreeAgainPart,
                                     GameHelper::GetDateStr(static_cast<u32>(std::max<i64>(left, 0)), DurationStyle::Clock)));
}

void SkyGodComingPanel::ShowSkyGodHead() {
    const DCUiConfigEx* row = DataConfigExtraFactory::GetUiConfgEx(kConfig, kFeatured);
    if (!row) return;
    _skyGodList = row->resList;
    const ui::View grid = panel()["HeadItemGroup/Grid"];
    grid.Find<ui::RecyclingList>("")->SetOnFillItem(this, [this](Ref<Node> item, int, int realIdx) {
        if (realIdx >= 0 && realIdx < static_cast<int>(_skyGodList.size())) ShowHeadItem(item, realIdx);
    });
    for (int index = 0; index < static_cast<int>(_skyGodList.size()); ++index) {
        const DCItem* item = DataConfigFactory::GetItem(StringExtension::ToUInt32(_skyGodList[index]));
        if (!item || !DataConfigFactory::GetMonster(StringExtension::ToUInt32(item->shape))) continue;
        ShowHeadItem(AddRow(grid, "HeadItem"), index);
    }
    if (!_timer) _timer = Every(kStripStep, &SkyGodComingPanel::MoveHeadItem);
}

void SkyGodComingPanel::ShowHeadItem(Row item, int realIdx) {
    const DCItem* row = DataConfigFactory::GetItem(StringExtension::ToUInt32(_skyGodList[realIdx]));
    const DCMonster* god = row ? DataConfigFactory::GetMonster(StringExtension::ToUInt32(row->shape)) : nullptr;
    if (!god) return;
    const u16 monsterID = god->id;
    item.Sprite("", GameHelper::GetQualityRes(ToNumber(row->quality), 0))
        .Sprite("ItemIcon", god->icon)
        .OnClick(this, [monsterID] { OpenPanel(PanelEnum::PetDetailedAttrPanel, {monsterID, false}); });
}

void SkyGodComingPanel::MoveHeadItem() {
    const Ref<ui::ScrollView> strip = panel().Find<ui::ScrollView>("HeadItemGroup");
    const Vec3 at = strip->node().localPosition();
    strip->SpringTo({at.x - kStripShift, at.y, 0}, kStripStrength);
}

void SkyGodComingPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type == NumericalType::MiscNumerical && subType == kDraw.kind) ShowSkyGodComing();
}

void SkyGodComingPanel::OnOpenYuLan() {
    // The preview comes back here when it closes.
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::TreasurePreviewPanel, PanelEnum::SkyGodComingPanel);
    OpenPanel(PanelEnum::TreasurePreviewPanel, {u32{kConfig}, u32{0}, TreasurePreviewTabType::Normal, true});
    Close();
}

void SkyGodComingPanel::OnSkyGodMall() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::TianShen});
}

}  // namespace ombrix
