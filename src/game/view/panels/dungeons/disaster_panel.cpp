/*
 * Builds the cards of one tribulation chapter, draws the details of the chosen card, and runs the
 * dialog that sells a stage's box. OnStart stores the arguments and calls InitCopymapItems, which
 * picks a stage and ends in ShowSelectCopymapItem; choosing a card or toggling the records comes
 * back to that same method. Cards carry their stage index as a bound parameter, by which later
 * handlers find them again. Passes, entries and opened boxes are read from the main player's
 * numericals at each drawing, not kept here.
 */
#include "game/view/panels/dungeons/disaster_panel.h"

#include <algorithm>
#include <optional>

#include "game/battle/battle_unit_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/types/battle_records.h"
#include "game/types/item_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/guild/team_component.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/team_dungeon_cards.h"
#include "game/view/ui/text_styles.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kLocked{450};
constexpr TextId kAssists{451};
constexpr TextId kRecordButton{452};
constexpr TextId kRecordLines{680};
constexpr TextId kNoRecord{683};

constexpr SceneRuleType kRule = SceneRuleType::BaShiYiNan;
/// Three cards fill the list's width.
constexpr u32 kCardsAPage = 3;
constexpr float kPageWidth = 582;
constexpr std::string_view kNameGap = "  ";

// Null where the configuration has no such row; the chapter loops in InitCopymapItems end on that
// null.
const DCSceneRule* Stage(u32 index) {
    return DataConfigFactory::GetSceneRule(ToNumber(kRule), index);
}

// The subtype under which a stage's entries are counted: the rule above, the stage in the low
// eight bits. For rule r, stage 9 gives r * 256 + 9. Keys are distinct for indices up to 255.
u32 StageKey(u32 index) {
    return ToNumber(kRule) << 8 | (index & 0xFF);
}

// Also serves as the index of the last stage passed, which takes the stages to be numbered from 1
// and passed in order.
u32 PassCount() {
    return MainNumerical(MiscNumerical, MiscType::BaShiYiNanPassCount);
}

/// The next stage to pass, or the last one once all are passed; null for none.
const DCSceneRule* CurrentStage() {
    // With 5 passed this is stage 6; if there is no stage 6, stage 5.
    const DCSceneRule* next = Stage(PassCount() + 1);
    return next ? next : Stage(PassCount());
}

/// Each name followed by the gap, as the records have always read.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += name + std::string(kNameGap);
    return joined;
}

// Both record groups hold the same three labels, so one function fills either. ShowNoRecord writes
// the same three, and a record that arrives later replaces the placeholders completely.
void ShowRecord(ui::View group, const std::vector<std::string>& names, u32 rounds, u32 time) {
    group.Text("TeamName", TextPart(kRecordLines, 0, JoinNames(names)))
        .Text("RoundCount", TextPart(kRecordLines, 1, rounds))
        .Text("TimeLab", TextPart(kRecordLines, 2, GameHelper::GetDateFormatEx(time, DateStyle::DateClock)));
}

void ShowNoRecord(ui::View group) {
    group.Text("TeamName", TextPart(kNoRecord, 0))
        .Text("RoundCount", TextPart(kNoRecord, 1))
        .Text("TimeLab", TextPart(kNoRecord, 2));
}

}  // namespace

void DisasterPanel::OnStart(const Args& args) {
    _grid = panel()["PassGroup/Grid"];
    if (args.empty()) return;
    _startIdx = args.Get<u16>(0);
    _isCheckRecord = args.Get(1, false);
    if (_isCheckRecord) PlayerManager::Inst().SendBaShiYiNanRecord(kRule, _startIdx);

    InitCopymapItems();
    Listen<EventTypes::UpdateNumerical>(&DisasterPanel::UpdateNumerical);
    Listen<EventTypes::UpdateBaShiYiNanRecord>(&DisasterPanel::UpdateBaShiYiNanRecord);
    OnClick("Panel/ViewRecordBtn", &DisasterPanel::OnCheckRecord);
    OnClick("Panel/MallBtn", &DisasterPanel::OnOpenMallPanel);
}

// Releases the boss models that InitCopymapItems created and kept in the list.
void DisasterPanel::Destroy() {
    for (const Ref<Node>& model : _modelList) {
        if (model) model->Destroy();
    }
    _modelList.clear();
}

void DisasterPanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::AcrossPanel, {AcrossTabType::BaShiYiNan});
}

// Called once, from OnStart: it clears the rows but appends to the model list, which is emptied in
// Destroy.
void DisasterPanel::InitCopymapItems() {
    ClearRows(_grid);
    const DCSceneRule* start = Stage(_startIdx);
    if (!start) return;
    const u16 chapter = start->chapter;
    const DCSceneRule* next = Stage(PassCount() + 1);
    // Prefers the next stage to pass if it lies in this chapter. Opened at stage 3 of a chapter 1
    // to 9 with 5 passed, it picks 6; with all 9 passed, the next stage is outside the chapter and
    // 3 stays chosen.
    _selectCopymapIdx = next && next->chapter == chapter ? next->index : _startIdx;

    // The chapter's first stage. A gap in the stages ends the chapter there.
    u16 first = _startIdx;
    while (first > 1 && Stage(first - 1) && Stage(first - 1)->chapter == chapter) --first;

    std::optional<u32> section;  // that of the first stage not yet fought
    const ui::View list = panel()["PassGroup"];
    for (u16 index = first; Stage(index) && Stage(index)->chapter == chapter; ++index) {
        const DCSceneRule* stage = Stage(index);
        const DCSceneRuleEx* terms = DataConfigExtraFactory::GetSceneRuleEx(ToNumber(kRule), index);
        const Row card = AddRow(_grid, "BaShiYiNanCopymapItem");
        const bool isSelected = index == _selectCopymapIdx;
        // Both captions are written whatever the stage's state. ShowCardState then decides which
        // is seen, so a later change of state needs no new text.
        card.Show("BottomGroup/Opt", isSelected)
            .Text("BottomGroup/BossTitleLab", stage->name)
            .Text("TopGroup/Limit", TextOf(kLocked))
            .Text("TopGroup/Lab", TextPart(CommonText::kFirstRunOrRewards, 0));
        if (isSelected) _selectCopymapItem = card;
        // Here `next` is null once all stages are passed, and then no card is locked.
        ShowCardState(card, index, next);

        const bool entered = MainNumerical(RuleEntered, StageKey(index)) != 0;
        // The configured section is turned into a count from 0, so 4 becomes 3. The test for 0
        // keeps the unsigned subtraction from wrapping.
        if (!entered && !section) section = stage->section > 0 ? stage->section - 1u : 0u;

        if (const DCMonster* boss = DataConfigFactory::GetMonster(stage->showMonster)) {
            const Ref<Node> model = BattleUnitManager::Inst().CreateShowModel(
                card["ModelShow"], BattleUnitType::Monster, boss->id, boss->shape, ModelType::Max, false);
            ClipToScrollView(model, list, kTeamBossClip);
            if (model) _modelList.push_back(model);
        }
        if (terms) {
            // First-pass rewards until the stage has been entered once, the rapid ones afterwards.
            GameHelper::ShowCapitalData(card["BottomGroup/RewardGroup"],
                                        entered ? terms->rapidIncomes : terms->firstPassIncomes);
        }

        // The card and its box button both carry the index: selection and the redraw of states
        // read it from the card, the box update from the button.
        OmbrixParamBinder::BindParams(card, {index});
        OmbrixParamBinder::BindParams(card["TopGroup/PassGroup/BtnOpenBox"], {index});
        card.OnClick("TopGroup/PassGroup/BtnOpenBox", this, [this, index] { OnBuyBox(index); })
            .OnClick(this, [this, index] { OnSelectCopymapItem(index); });
    }

    // Opens at the page of the first stage not yet fought.
    const float page = static_cast<float>(section.value_or(0) / kCardsAPage);
    // The division is between integers, so sections 0 to 2 give page 0 and 3 to 5 give page 1. For
    // page 1 the list moves 582 to the left and the clip offset 582 to the right, which keeps the
    // visible window in place. With all stages fought it opens at page 0.
    const Vec3 at = list->localPosition();
    list->SetLocalPosition({-kPageWidth * page, at.y, at.z});
    if (const Ref<ui::Panel> clip = list.Find<ui::Panel>("")) {
        clip->SetClipOffset({kPageWidth * page, clip->clipOffset().y});
    }
    ShowSelectCopymapItem();
}

// A stage fought today with its box closed shows the box in place of the rewards; opening the box,
// or not having fought today, shows the rewards. Used both for new cards and for redrawing
// existing ones, so it sets each mark in either direction.
void DisasterPanel::ShowCardState(Row card, u16 index, const DCSceneRule* next) {
    const bool entered = MainNumerical(RuleEntered, StageKey(index)) != 0;
    const bool today = MainNumerical(TodayRuleEntered, StageKey(index)) != 0;
    // The box is counted under the bare stage index, unlike the entries above, which use the
    // packed StageKey.
    const bool opened = MainNumerical(BaShiYiNanBox, index) != 0;
    const bool locked = next && next->index < index;  // beyond the next stage to pass
    card.Show("TopGroup/Limit", locked)
        .Show("TopGroup/Lab", !entered && !locked)
        .Show("TopGroup/PassGroup", today && !opened && !locked)
        .Show("BottomGroup/RewardGroup", opened || !today);
}

// Needs the stage's row in both tables; without one of them the details stay as they were.
void DisasterPanel::ShowSelectCopymapItem() {
    const DCSceneRule* stage = Stage(_selectCopymapIdx);
    const DCSceneRuleEx* terms = DataConfigExtraFactory::GetSceneRuleEx(ToNumber(kRule), _selectCopymapIdx);
    if (!stage || !terms) return;

    // Signed on purpose: 5 assists given against 3 allowed make -2, which is shown as 0 of 3
    // instead of wrapping to a huge number.
    const i64 allowed = GameConstant::GetValue<u32>(ConstantType::BaShiYiNanAssistCount);
    const i64 given = MainNumerical(MiscNumerical, MiscType::BaShiYiNanAssistCount);
    panel()
        .Text("PassName", stage->name)
        .Text("PassTitleLab", stage->name)
        .Text("AssistCount", TextOf(kAssists, std::max<i64>(allowed - given, 0), allowed))
        .Text("ViewRecordBtn/Label", TextPart(kRecordButton, _isCheckRecord ? 1 : 0))
        .Show("TeamComponent", !_isCheckRecord)
        .Show("RecordGroup", _isCheckRecord);
    GameHelper::ShowCapitalData(panel()["DropRewardGroup"], terms->showDrops);

    if (!_isCheckRecord) {
        if (const auto team = panel().Find<TeamComponent>("TeamComponent")) team->Init(kRule, _selectCopymapIdx);
        return;
    }
    // The answer comes back through UpdateBaShiYiNanRecord. Until then placeholders stand in both
    // groups, so the records of the stage chosen before are not taken for this one's.
    PlayerManager::Inst().SendBaShiYiNanRecord(kRule, _selectCopymapIdx);
    ShowNoRecord(panel()["RecordGroup/FirstKillRecord"]);
    ShowNoRecord(panel()["RecordGroup/MinRound"]);
}

void DisasterPanel::OnSelectCopymapItem(u16 index) {
    // A click on the chosen card ends here, without another record request or team set-up.
    if (index == _selectCopymapIdx) return;
    _selectCopymapIdx = index;
    // The old mark has to go before the loop points `_selectCopymapItem` at the new card.
    if (_selectCopymapItem) _selectCopymapItem.Hide("BottomGroup/Opt");
    ForEachRow(_grid, [&](Row card, int) {
        if (OmbrixParamBinder::GetParam<u16>(card, 0) == index) _selectCopymapItem = card;
    });
    if (_selectCopymapItem) _selectCopymapItem.Show("BottomGroup/Opt");
    ShowSelectCopymapItem();
}

void DisasterPanel::OnCheckRecord() {
    _isCheckRecord = !_isCheckRecord;
    ShowSelectCopymapItem();
}

void DisasterPanel::OnBuyBox(u16 index) {
    // Widened to u32, the type in which DisasterOpenRewardPanel reads it back.
    OpenPanel(PanelEnum::DisasterOpenRewardPanel, {u32{index}});
}

void DisasterPanel::OnOpenMallPanel() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::BaShiYiNan});
}

void DisasterPanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type == TodayRuleEntered) {
        // Redraws all cards, not just the one entered, because a pass also moves the lock. Once
        // all are passed this gives the last stage instead of null; no card lies beyond it, so
        // none is locked either way.
        const DCSceneRule* current = CurrentStage();
        ForEachRow(_grid, [&](Row card, int) {
            const u16 index = OmbrixParamBinder::GetParam<u16>(card, 0);
            if (Stage(index)) ShowCardState(card, index, current);
        });
    } else if (type == BaShiYiNanBox) {
        ForEachRow(_grid, [&](Row card, int) {
            // For a box the subtype is the stage index, so only the card of that stage changes.
            if (OmbrixParamBinder::GetParam<u32>(card["TopGroup/PassGroup/BtnOpenBox"], 0) != subType) return;
            const bool opened = MainNumerical(BaShiYiNanBox, subType) != 0;
            card.Show("BottomGroup/RewardGroup", opened).Show("TopGroup/PassGroup", !opened);
        });
    }
}

void DisasterPanel::UpdateBaShiYiNanRecord(SceneRuleType ruleType, u16 index, const BaShiYiNanRecord& record) {
    // Drops late answers: a record of stage 4 arriving after the player has moved on to stage 5
    // must not fill stage 5's groups.
    if (ruleType != kRule || index != _selectCopymapIdx) return;
    ShowRecord(panel()["RecordGroup/FirstKillRecord"], record.names, record.rounds, record.fristTime);
    ShowRecord(panel()["RecordGroup/MinRound"], record.timeNames, record.timeRounds, record.time);
}

// The box of a stage

void DisasterOpenRewardPanel::OnStart(const Args& args) {
    if (!MainPlayer() || args.empty()) return;
    // Set before ShowPanel, which looks up the box's state by it.
    _count = args.Get<u32>(0);
    ShowPanel();
    Listen<EventTypes::UpdateNumerical>(&DisasterOpenRewardPanel::UpdateNumerical);
    OnClick("Panel/ObtainBtn", &DisasterOpenRewardPanel::OpenReward);
}

// Price and contents come from one configuration row shared by all stages, the first capitals
// being the price and the second the contents. The stage only decides whether the box counts as
// already opened.
void DisasterOpenRewardPanel::ShowPanel() {
    const DCDynamicEx* box = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::BaShiYiNanBox), 0);
    if (!box) return;
    GameHelper::ShowCapitalData(panel()["Grid"], box->secondCapitals, {.isShowName = true});
    const ConfigCapital* price = box->firstCapitals.GetCapital(0);
    if (!price) return;
    ShowCost(panel()["NeedCapitalIcon"], panel()["NeedCapitalLab"], AsMoney(*price));
    if (MainNumerical(BaShiYiNanBox, _count) != 0) {
        GameHelper::EnableControl(panel()["ObtainBtn"], false);
        GameHelper::EnableControl(panel().Find<ui::Label>("ObtainBtn/Label"), false);
    }
}

// Only sends the request, once the player can pay; CheckItem is asked to prompt otherwise. Nothing
// is changed here, and the dialog stays open until UpdateNumerical hears of the box.
void DisasterOpenRewardPanel::OpenReward() {
    const DCDynamicEx* box = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::BaShiYiNanBox), 0);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!box || !player) return;
    if (!player->itemContainer().CheckItem(box->firstCapitals.GetCapital(0), /*isPrompt=*/true)) return;
    player->UpdateNumerical(ClientUseUpdate, ToNumber(ClientUseUpdateType::BaShiYiNanBox), _count);
}

void DisasterOpenRewardPanel::UpdateNumerical(NumericalType type, u32) {
    if (type == BaShiYiNanBox) Close();
}

}  // namespace ombrix
