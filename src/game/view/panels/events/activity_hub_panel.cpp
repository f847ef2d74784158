/*
 * Fills the hub's rows from the ui-config table and routes the taps on them. The row's index, the
 * value of `DailyActivityType` and the index into the config are one and the same number, so the
 * order of the rows in the template must match the enum. `InitActivity` binds that value to the
 * three controls of a row, and the static handlers read it back to choose a panel. Contests that
 * run in a scene pass through `IsOpenNow` first; the remaining targets open without that check.
 */
#include "game/view/panels/events/activity_hub_panel.h"

#include "engine/datacfg/string_data_parser.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group.h"
#include "engine/time/timer_group_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/types/item_enums.h"
#include "game/types/ui_enums.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using enum DailyActivityType;

// The config group with one row for each activity: rewards in `configs`, pictures by number, and
// time and description in `desc`.
constexpr u16 kActivityConfig = 700;
constexpr u16 kFirstRule = 1;

/// The rules behind each row's explain button; 0 where the row has none.
constexpr TextId kRules[] = {TextId{4016}, {}, {}, {}, TextId{4017}, TextId{4018}, TextId{4019}, TextId{4020}, TextId{4021}};

DailyActivityType ActivityOf(Ref<Node> button) {
    return OmbrixParamBinder::GetParam<DailyActivityType>(button);
}

/// Whether the activity of this scene rule may be entered now. Each refusal says why, except for a rule or a window
/// that the tables do not know, which leaves the tap without effect.
bool IsOpenNow(SceneRuleType rule) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return false;
    // Guild membership is tested ahead of the table's requirements, so a player without a guild
    // hears about that first.
    if (rule == SceneRuleType::TroopsBattle && player->troopsID() == 0) {
        AddBroadcast(TextOf(CommonText::kJoinGuildFirst));
        return false;
    }
    const DCSceneRuleEx* row = DataConfigExtraFactory::GetSceneRuleEx(rule, kFirstRule);
    // The requirements come before the opening window: a player who fails both is told of the
    // requirement, not of the hour.
    if (!row || !player->itemContainer().CheckItemByList(row->needNumerical, /*isPrompt=*/true)) return false;
    const auto window = TimerGroupManager::Inst().GetGroup(SceneManager::Inst().GetSceneOpenTimerGroupID(rule));
    if (!window) return false;
    if (window->Contain(OmbrixTime::timestamp())) return true;
    AddBroadcast(TextOf(CommonText::kNotOpenNow));
    return false;
}

void OpenWhenOpen(SceneRuleType rule, PanelEnum target, Args args = {}) {
    if (IsOpenNow(rule)) OpenPanel(target, std::move(args));
}

/// The quiz is open while the server has a question on show; its window would close again at once without one.
void OpenQuiz() {
    if (PlayerManager::Inst().GetCurAnswerData().questionID == 0) return AddBroadcast(TextOf(CommonText::kNotOpenNow));
    OpenPanel(PanelEnum::AnswerPanel);
}

}  // namespace

void ActivityPanel::OnStart(const Args&) {
    if (!MainPlayer()) return;
    InitActivity();
    // A cart sent out from the escort above the list: its count follows at once, and nothing else is drawn again.
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype subtype) {
        // Escort numericals with another subtype, and other numericals altogether, leave the list
        // alone.
        if (type != NumericalType::EscortsRelated || subtype != EscortsSubType::EscortCount) return;
        panel()["ScrollView/Grid"].Child(ToNumber(Escort)).Text("Desc", GetActivityDesc(Escort));
    });
}

void ActivityPanel::InitActivity() {
    const ui::View grid = panel()["ScrollView/Grid"];
    ForEachRow(grid, [this](Row row, int index) {
        const auto type = static_cast<DailyActivityType>(index);
        // Two contests of the calendar have no place in the hub yet; the second keeps its row ready.
        row->SetActive(type != JianShanZhengBa && type != SenLuoDian);
        if (type == JianShanZhengBa) return;
        const DCUiConfig* config = DataConfigFactory::GetUiConfig(kActivityConfig, index);
        // A row without config keeps the template's content and gets no handlers or bound
        // activity.
        if (!config) return;

        if (const OmbrixDataFunc rewards = OmbrixDataFunc::FromText(config->configs); !rewards.empty()) {
            GameHelper::ShowCapitalData(row["RewardGroup"], rewards,
                                        {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true});
        }
        // Picture 0 of the config row is the activity's badge; picture 1, below, is the large
        // texture.
        row.Sprite("ActivityType", GameHelper::GetUIConfigRes(kActivityConfig, index, 0));
        ShowTexture(row, GameHelper::GetUIConfigRes(kActivityConfig, index, 1), PanelEnum::ActivityPanel);
        // The text holds the time first and the description second: "20:00;Answer questions" puts
        // "20:00" in `TimeLab`, while `GetActivityDesc` takes the second piece for `Desc`.
        const auto desc = StringDataParser::Cut(config->desc, ';');
        row.Text("TimeLab", desc.front()).Text("Desc", GetActivityDesc(type));

        row.Show("ActivityBtn", type != SenLuoDian)
            .Show("ExplainBtn", type != Answer && type != Escort && type != TroopsBoss)
            .OnClick("ActivityBtn", this, &ActivityPanel::OnOpenMallPanel)
            .OnClick("LinkLabel", this, &ActivityPanel::OnOpenPanel)
            .OnClick("ExplainBtn", this, &ActivityPanel::OnShowTips);
        for (const std::string_view control : {"ActivityBtn", "LinkLabel", "ExplainBtn"}) {
            // The handlers are static and get only the tapped node, so each control has to carry
            // the activity itself.
            OmbrixParamBinder::BindParams(row[control], {type});
        }
    });
    // The grid is laid out after the loop has settled which rows are shown, and the scroll
    // position is reset after that, on the final layout.
    if (const auto rows = grid.Find<ui::Grid>("")) rows->Reposition();
    if (const auto scroll = panel().Find<ui::ScrollView>("ScrollView")) scroll->ResetPosition();
}

std::string ActivityPanel::GetActivityDesc(DailyActivityType type) {
    const DCUiConfig* config = DataConfigFactory::GetUiConfig(kActivityConfig, ToNumber(type));
    if (!config) return {};
    const auto parts = StringDataParser::Cut(config->desc, ';');
    // A row that forgets its description shows none rather than its time twice.
    const std::string_view desc = parts.size() > 1 ? parts[1] : std::string_view();
    // For the escort the description is a pattern: "Sent {0}/{1}" with 1 made and a maximum of 3
    // reads "Sent 1/3". Without a player the count is 0. Descriptions in the default case are
    // returned as written, so a placeholder there would show up as text.
    switch (type) {
        case Escort: {
            const Ref<PlayerUnit> player = MainPlayer();
            const u32 made = player ? player->GetNumerical(NumericalType::EscortsRelated, 0) : 0;
            return Format(desc, made, GameConstant::GetValue<u32>(ConstantType::EscortsMaxCount));
        }
        case Answer: return Format(desc, TextPart(CommonText::kNoneOrSome, 0));
        default: return std::string(desc);
    }
}

void ActivityPanel::OnOpenPanel(Ref<Node> button) {
    switch (ActivityOf(button)) {
        case Answer: return OpenQuiz();
        case Escort: return OpenPanel(PanelEnum::EscortPanel);
        case TroopsBoss: return OpenPanel(PanelEnum::TroopsBossPanel);
        // This panel serves more than one contest; the argument tells it which to show. It is
        // handed on only if the scene rule lets the player in.
        case JiuChongTian:
            return OpenWhenOpen(SceneRuleType::CloudNine, PanelEnum::LimitActivityPanel,
                                {LimitActivityType::JiuChongTian});
        case TroopsWar: return OpenWhenOpen(SceneRuleType::TroopsBattle, PanelEnum::TroopsFightPanel);
        case CrossFight:
            return OpenWhenOpen(SceneRuleType::CrossZhengBa, PanelEnum::LimitActivityPanel,
                                {LimitActivityType::CrossWar});
        case XianMoFight: return OpenWhenOpen(SceneRuleType::XianMoDaZhan, PanelEnum::XianMoFightPanel);
        default: return;
    }
}

// Shops, previews and rankings are not tied to the opening hours, so nothing here asks
// `IsOpenNow`; they can be looked at before the activity starts.
void ActivityPanel::OnOpenMallPanel(Ref<Node> button) {
    switch (ActivityOf(button)) {
        case Answer: return OpenPanel(PanelEnum::SingleMallPanel, {MallID::DaTi});
        case Escort: return OpenPanel(PanelEnum::SingleMallPanel, {MallID::Escort});
        case TroopsBoss: return OpenPanel(PanelEnum::RewardPreviewPanel, {RewardPreviewType::TroopsBoss});
        case JiuChongTian: return OpenPanel(PanelEnum::CloudNineRankedPanel);
        case TroopsWar: return OpenPanel(PanelEnum::RewardPreviewPanel, {RewardPreviewType::TroopsWar});
        case CrossFight: return OpenPanel(PanelEnum::RewardPreviewPanel, {RewardPreviewType::CrossBoss});
        case XianMoFight: return OpenPanel(PanelEnum::XianMoRankRewardPanel);
        default: return;
    }
}

void ActivityPanel::OnShowTips(Ref<Node> button) {
    const auto index = ToNumber(ActivityOf(button));
    // The range is tested before the table is read. It has nine entries, so 8 is the last index
    // that passes and 9 stops here; index 1 is in range but has no text and stops as well. A new
    // activity with rules needs its entry at its enum value.
    if (index < 0 || index >= Count(kRules) || kRules[index] == TextId{}) return;
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kRules[index])});
}

}  // namespace ombrix
