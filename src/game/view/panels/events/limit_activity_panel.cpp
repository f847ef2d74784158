/*
 * Shows one timed activity and leads the player into it. OnStart takes the activity type,
 * ShowPanel turns it into a scene type through a config row, and that scene type then decides the
 * window, the captions and the way in. ShowTime and UpdateTime work as a pair: the first starts a
 * countdown to the opening, the second draws the remaining time and calls the first again once the
 * opening has come. OnEnter reads the window anew at the tap instead of relying on the caption.
 */
#include "game/view/panels/events/limit_activity_panel.h"

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group.h"
#include "engine/time/timer_group_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr u16 kActivityConfig = 910;
constexpr u16 kScheduleConfig = 700;
constexpr TextId kEnterCaptions{534};  // before the opening; otherwise
constexpr TextId kSignUp{879};
// The drops on show and the default way in use this same rule row, so they describe the same
// scene.
constexpr u16 kFirstRule = 1;

/// The row of the activity hub that tells each activity's hours, by `LimitActivityType`.
constexpr u16 kScheduleRows[] = {5, 4, 6, 7, 8, 9, 0, 10};

// Any nonzero counter counts as signed up; without a player the answer is false.
bool HasSignedUp() {
    const Ref<PlayerUnit> player = MainPlayer();
    return player && player->GetNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp) != 0;
}

}  // namespace

void LimitActivityPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _type = args.Get<LimitActivityType>(0);
    // Only the tournament branch of ShowTime brings this label back.
    panel().Hide("LabelApply");
    ShowPanel();
    panel().OnClick("ConfirmBtn", this, [this] { OnEnter(); }).OnClick("HelpBtn", this, &LimitActivityPanel::OnShowTipsPanel);
    // The sign-up is taken on the tournament's own page, which closes this panel first.
    Listen<EventTypes::UpdateNumerical>(&LimitActivityPanel::UpdateNumerical);
}

void LimitActivityPanel::UpdateNumerical(NumericalType, Subtype) {}

void LimitActivityPanel::ShowPanel() {
    const DCUiConfig* config = DataConfigFactory::GetUiConfig(kActivityConfig, ToNumber(_type));
    if (!config) return;
    panel().Text("TitleLab", config->name);
    // The row's `configs` text holds the scene type as a number. It must be stored before ShowTime
    // runs, because Window() picks its timer group by it.
    _sceneType = static_cast<SceneRuleType>(StringExtension::ToUInt8(config->configs));

    // If either rule row is missing, the title is all that gets filled in: no drops, no rules on
    // the help button and no hours.
    const DCSceneRuleEx* drops = DataConfigExtraFactory::GetSceneRuleEx(_sceneType, kFirstRule);
    if (!DataConfigFactory::GetSceneRule(_sceneType, kFirstRule) || !drops) return;
    GameHelper::ShowCapitalData(panel()["RewardGroup"], drops->showDrops,
                                {.isShowName = true, .isShowCount = false, .isShowTips = true, .clear = true});
    // The row's `desc` is a text id here, not a text; OnShowTipsPanel reads it back from the
    // button.
    OmbrixParamBinder::BindParams(panel()["HelpBtn"], {StringExtension::ToUInt32(config->desc)});
    ShowTime();
    ShowActivityTime();
}

std::shared_ptr<TimerGroup> LimitActivityPanel::Window() const {
    SceneManager& scenes = SceneManager::Inst();
    const u32 id = _sceneType == SceneRuleType::XianDaoHui ? scenes.GetXianDaoHuiApplyGroupID()
                                                           : scenes.GetSceneOpenTimerGroupID(_sceneType);
    return TimerGroupManager::Inst().GetGroup(id);
}

// Settles the time label, the countdown and the button for the present moment. With now = 1000 and
// an opening at 1600, the label shows, the countdown runs to 1600 and the button takes caption
// part 0. Inside the window the label is hidden and part 1 is used, as it is when there is no
// window.
void LimitActivityPanel::ShowTime() {
    const auto window = Window();
    panel().Show("TimeLab", window != nullptr);
    // An earlier countdown ends first, since the branch below starts one only when an opening lies
    // ahead.
    _timer.Stop();
    bool beforeOpening = false;
    if (window) {
        const u32 now = OmbrixTime::timestamp();
        const bool inside = window->Contain(now);
        panel().Show("TimeLab", !inside);
        const u32 begin = window->nearBeginTime();
        if (!inside && now < begin) {
            beforeOpening = true;
            _timer.Start(begin, [this, begin](u32) { UpdateTime(begin); });
        }
    }

    std::string label = TextPart(kEnterCaptions, beforeOpening ? 0 : 1);
    // The tournament replaces the caption chosen above, and shows either the button or the applied
    // label, never both.
    if (_sceneType == SceneRuleType::XianDaoHui) {
        label = TextOf(kSignUp);
        const bool applied = HasSignedUp();
        panel().Show("ConfirmBtn", !applied).Show("LabelApply", applied);
    }
    panel().Text("ConfirmBtn/Label", label);
}

// `endTime` is the end of the count, which is the opening of the window.
void LimitActivityPanel::UpdateTime(u32 endTime) {
    const u32 now = OmbrixTime::timestamp();
    if (now < endTime) {
        panel().Show("TimeLab").Text("TimeLab", GameHelper::GetDateStr(now, endTime, DurationStyle::TotalClock));
        return;
    }
    // The opening has come: the window is looked at again, and the count gives way to the way in.
    ShowTime();
    // This comes after ShowTime, which shows the label again whenever the clock is not inside the
    // window.
    panel().Hide("TimeLab");
}

void LimitActivityPanel::ShowActivityTime() {
    const auto index = ToNumber(_type);
    // The type is an index into the row table, so it is checked at both ends: type 2 reads row 6,
    // type 8 has no row and leaves the text alone.
    if (index < 0 || index >= Count(kScheduleRows)) return;
    const DCUiConfig* schedule = DataConfigFactory::GetUiConfig(kScheduleConfig, kScheduleRows[index]);
    if (!schedule || !panel().Optional("ActivityTime")) return;
    const auto parts = StringDataParser::Cut(schedule->desc, ';');
    // Only the first two parts are used: "Daily;20:00" becomes "Daily 20:00".
    panel().Text("ActivityTime", Format("{0} {1}", parts.front(), parts.size() > 1 ? parts[1] : std::string_view()));
}

void LimitActivityPanel::OnEnter() {
    const auto window = Window();
    // An activity without a known window is let through; one outside its window just closes the
    // panel.
    if (window && !window->Contain(OmbrixTime::timestamp())) return OnClosePanel();

    SceneManager& scenes = SceneManager::Inst();
    UIManager& screens = UIManager::Inst();
    switch (_sceneType) {
        case SceneRuleType::XianDaoHui:
            // Signing up is not taking part yet: the tournament's button keeps leading here.
            screens.CloseAllPanel();
            return OpenPanel(PanelEnum::ArenaPanel, {AreanTabType::XianDaoHui});
        case SceneRuleType::XianMoDaZhan:
            screens.CloseAllPanel();
            OpenPanel(PanelEnum::XianMoFightPanel);
            return scenes.AddLimitActive(_type);
        case SceneRuleType::TroopsBattle: {
            const Ref<PlayerUnit> player = MainPlayer();
            if (!player) return;
            // The guild check comes before anything closes, so a player without a guild keeps this
            // panel and sees the reason.
            if (player->troopsID() == 0) return AddBroadcast(TextOf(CommonText::kJoinGuildFirst));
            screens.CloseAllPanel();
            OpenPanel(PanelEnum::TroopsFightPanel);
            return scenes.AddLimitActive(_type);
        }
        default:
            scenes.RequestSceneRule(_sceneType, kFirstRule, /*checkConfig=*/true);
            scenes.AddLimitActive(_type);
            return screens.CloseAllPanel();
    }
}

void LimitActivityPanel::OnShowTipsPanel(Ref<Node> button) {
    const auto rules = OmbrixParamBinder::GetParam<u32>(button);
    if (rules != 0) OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(TextId{rules})});
}

}  // namespace ombrix
