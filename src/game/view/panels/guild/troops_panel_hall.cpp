// The hall: the guild's card, its notice, and the doors to every guild feature.
#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/prompts/guild_prompts.h"
#include "game/social/troops_manager.h"
#include "game/view/panels/guild/troops_panel.h"
#include "game/view/panels/guild/troops_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/utf8.h"

namespace ombrix {
namespace {

// Shown by OpenForOfficers when the player's job bars them from the panel they asked for.
constexpr TextId kNotPermitted{760};
constexpr TextId kStillCooling{780};

// Group under which GetUiConfig looks up the notice texts; the guild's noticeType picks the row
// within it.
constexpr u16 kNoticeConfigs = 113;
constexpr u32 kRecruitLockMs = 3000;

// Finds the main player's job by looking their player ID up in the guild that is passed in, so the
// caller must already hold a guild.
TroopsMemberJobEnum OwnJob(const TroopsData& guild) {
    return guild.GetJob(MainPlayer()->playerID());
}

}  // namespace

// Runs once, from the first ShowHallPanel, because it hangs the click handlers and prompt points
// on the freshly loaded page. Whatever changes with the guild is left to ShowHallPanel, which can
// run again and again.
void TroopsPanel::InitHallPanel() {
    _hallPanel = LoadPage(panel()["HallGroup"], "TroopsHallPanelComponent");
    MallManager::Inst().RequestMallList(ToNumber(MallID::TroopsStation));
    // Wires a button that opens a panel without a check of its own here. The click runs long after
    // this method has returned, so target and args are captured by value.
    const auto opens = [this](std::string_view button, PanelEnum target, Args args = {}) {
        _hallPanel.OnClick(button, this, [target, args] { OpenPanel(target, args); });
    };
    opens("Buttons/MemberBtn", PanelEnum::TroopsMemberListPanel);
    opens("Buttons/DonateBtn", PanelEnum::TroopsContributionPanel);
    opens("Buttons/ListBtn", PanelEnum::TroopsListPanel);
    opens("Buttons/RecordBtn", PanelEnum::TroopsRecordPanel);
    opens("Buttons/GuardBtn", PanelEnum::TroopsGuardPanel);
    opens("Buttons/ShopBtn", PanelEnum::SingleMallPanel, {MallID::Troops});
    opens("Buttons/RenameBtn", PanelEnum::TroopsChangeNamePanel);
    // These two doors go through OpenForOfficers, which looks at the player's job at each click
    // rather than once at load.
    _hallPanel.OnClick("Buttons/ApplyBtn", this, [this] { OpenForOfficers(PanelEnum::TroopsApplyListPanel); })
        .OnClick("NoticeGroup/ChangeNoticeBtn", this, [this] { OpenForOfficers(PanelEnum::TroopSelectNoticePanel); })
        .OnClick("Buttons/MapBtn", this,
                 [] { SceneManager::Inst().RequestSceneRule(SceneRuleType::TroopsMap, 1, /*checkConfig=*/true); })
        .OnClick("Buttons/BossBtn", this, [this] { OnOpenTroopsBoss(); })
        .OnClick("Buttons/WarBtn", this, [this] { OnOpenTroopsWar(); })
        .OnClick("Buttons/RecruitBtn", this, [this] { OnRecruit(); });

    // These dots are tied to a prompt type once. Those on DonateBtn and ApplyBtn are set by hand
    // at every ShowHallPanel instead.
    AddPromptPoint(PromptType::TroopsGuard, _hallPanel["Buttons/GuardBtn"], 0, 0);
    AddPromptPoint(PromptType::TroopsMap, _hallPanel["Buttons/MapBtn"], 0, 0);
    AddPromptPoint(PromptType::TroopsBoss, _hallPanel["Buttons/BossBtn"], 0, 0);
    AddPromptPoint(PromptType::TroopsWar, _hallPanel["Buttons/WarBtn"], 0, 0);
}

// Redraws the hall from the current guild and loads the page on first use. Without a guild the
// page keeps whatever it showed before.
void TroopsPanel::ShowHallPanel() {
    if (!_hallPanel) InitHallPanel();
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!guild) return;
    _hallPanel.Show("Buttons/DonateBtn/RedDot", prompt::TroopsContribution())
        .Show("Buttons/ApplyBtn/RedDot", prompt::TroopsApply());
    const ui::View info = _hallPanel["InfoGroup"];
    info.Text("CommanderLab", guild->commondName);
    ShowName(*guild);

    // The commander and the name need no table row and are already drawn here. Funds, level,
    // member count and notice are skipped if the guild's rows are missing.
    const DCTroopsEx* levelEx = DataConfigExtraFactory::GetTroopsEx(guild->level());
    if (!guild->troopsCfg() || !levelEx) return;
    // At the top level there is no next row, and the funds stand against the own level's cost.
    const DCTroopsEx* next = DataConfigExtraFactory::GetTroopsEx(guild->level() + 1);
    // The cost comes from the row of the level to be reached: a level 3 guild with 1200 exp, whose
    // level 4 row asks 5000, shows "1200/5000". A row without a capital shows 0 as the cost.
    const ConfigCapital* cost = (next ? next : levelEx)->materials.GetCapital();
    info.Text("FundsLab", Format("{0}/{1}", guild->exp, cost ? cost->count.value : 0))
        .Text("LevelLab", TextOf(CommonText::kLevel, guild->level()));
    ShowMemberCount(*guild);
    ShowNotice(*guild);
}

/// The emblem bears the name's first letter, so a new name redraws both.
void TroopsPanel::ShowName(const TroopsData& guild) {
    const ui::View info = _hallPanel["InfoGroup"];
    info.Text("NameLab", guild.troopsName);
    // Decoding first makes substr count characters, not bytes, so a letter of several bytes stays
    // whole. An empty name leaves the emblem as it was.
    if (!guild.troopsName.empty()) info.Text("Flag/FlagLab", EncodeUtf8(DecodeUtf8(guild.troopsName).substr(0, 1)));
}

void TroopsPanel::ShowMemberCount(const TroopsData& guild) {
    if (!guild.troopsCfg()) return;
    _hallPanel.Text("InfoGroup/MemberLab", Format("{0}/{1}", guild.memberCount, guild.troopsCfg()->memberCount));
}

// A noticeType without a row leaves the old text standing.
void TroopsPanel::ShowNotice(const TroopsData& guild) {
    const DCUiConfig* notice = DataConfigFactory::GetUiConfig(kNoticeConfigs, guild.noticeType);
    if (notice) _hallPanel.Text("NoticeGroup/NoticeLab", WithLineBreaks(notice->desc));
}

// Turns away a player whose job is Max and lets the other jobs through. The guild is fetched at
// the click, so a change of job counts at once.
void TroopsPanel::OpenForOfficers(PanelEnum target) {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!guild) return;
    if (OwnJob(*guild) == TroopsMemberJobEnum::Max) return AddBroadcast(TextOf(kNotPermitted));
    OpenPanel(target);
}

void TroopsPanel::OnOpenTroopsBoss() {
    if (OpenFunctionManager::Inst().OpenFunction(OpenFuncType::TroopsBoss, /*isBroadcast=*/true)) {
        OpenPanel(PanelEnum::TroopsBossPanel);
    }
}

// Closes this panel before the war panel opens, whereas the boss panel opens without closing it.
void TroopsPanel::OnOpenTroopsWar() {
    Close();
    OpenPanel(PanelEnum::TroopsFightPanel);
}

// Sends the recruit call and then locks the button for kRecruitLockMs. After a click at 0 ms, one
// at 2000 ms only gets the cooling message, and one after the timer has fired at 3000 ms is sent
// again.
void TroopsPanel::OnRecruit() {
    if (_isRecruiting) return AddBroadcast(TextOf(kStillCooling));
    _isRecruiting = true;
    MainPlayer()->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::TroopsRecruit, 0);
    _troopsRecruitTimer = After(kRecruitLockMs, [this] { _isRecruiting = false; });
}

}  // namespace ombrix
