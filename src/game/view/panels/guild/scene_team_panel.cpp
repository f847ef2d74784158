/*
 * Lets a player in a war scene find, found, manage and leave a team, through a list panel that
 * hands over to a team panel. The buttons send requests to TeamManager and leave the redraw to the
 * events UpdateSceneTeamList and UpdateSceneTeamData, on which the panels read the manager's data
 * afresh. The main team decides which panel stands: the list gives way once it exists, and the
 * team panel closes once it is gone.
 */
#include "game/view/panels/guild/scene_team_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/team_manager.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/text_input.h"

namespace ombrix {
namespace {

constexpr TextId kPowerNeeded{629};
constexpr TextId kTeamTitle{630};
constexpr TextId kTeamFull{631};
constexpr TextId kPowerTooLow{632};

constexpr size_t kTeamSize = 3;
constexpr std::string_view kLevel = "Lv.{0}";
constexpr std::string_view kGrid = "ListGroup/ScrollView/Grid";

}  // namespace

void SceneTeamPanel::OnStart(const Args& args) {
    _ruleType = args.Has(0) ? args.Get<SceneRuleType>(0) : SceneManager::Inst().GetCurSceneType();
    TeamManager& teams = TeamManager::Inst();
    // Emptied before the first draw, so the panel opens on the note and not on teams kept from an
    // earlier request; the rows come with UpdateSceneTeamList.
    teams.ClearSceneTeamList();
    ClearRows(panel()[kGrid]);
    OnClick("Panel/CreateBtn", &SceneTeamPanel::OnCreateTeam);
    // A player who has a team is sent on before the list is requested or a listener is set.
    if (teams.GetSceneMainTeamData()) return ShowOwnTeam();

    teams.RequestTeamList(_ruleType);
    ShowTeamList();
    Listen<EventTypes::UpdateSceneTeamList>(&SceneTeamPanel::UpdateSceneTeamList);
    Listen<EventTypes::UpdateSceneTeamData>(&SceneTeamPanel::UpdateSceneTeamData);
}

void SceneTeamPanel::ShowTeamList() {
    const std::vector<TeamPtr>& teams = TeamManager::Inst().GetSceneTeamList();
    const ui::View grid = panel()[kGrid];
    grid->SetActive(!teams.empty());
    // The note stands behind the list, where one team's card does not hide it.
    panel().Show("ListGroup/EmptyNote", teams.empty());
    if (teams.empty()) return;

    ClearRows(grid);
    int shown = 0;
    for (const TeamPtr& team : teams) {
        const std::vector<TeamMemberPtr>& members = team->GetTeamMemberDatas();
        // The title takes its name from front(), which needs a member, so an empty team is skipped
        // and not counted. If all are empty, shown stays 0 and the note appears after all.
        if (members.empty()) continue;
        ++shown;
        const Row row = AddRow(grid, "SceneTeamItem");
        row.Text("PowerLab", TextOf(kPowerNeeded, team->limitPower))
            .Text("TitleLab", TextOf(kTeamTitle, members.front()->name, members.size()));
        // Slots past the last member turn into free places: with two members, indexes 0 and 1 show
        // a head, and index 2 shows AddIcon.
        ForEachRow(row["MemberGroup"], [&members](Row slot, int index) {
            const TeamMemberPtr member = index < Count(members) ? members[index] : nullptr;
            slot.Show("HeadIcon", member != nullptr).Show("Name", member != nullptr).Show("Level", member != nullptr);
            slot.Show("AddIcon", member == nullptr);
            if (!member) return;
            slot.Sprite("HeadIcon", GameHelper::GetHeadIconRes(member->sex, member->job))
                .Text("Name", member->name)
                .Text("Level", Format(kLevel, member->level));
        });
        // The button keeps the team's number, not the team, and OnJoin looks it up again, so a
        // team that has gone by then is simply ignored.
        row.OnClick("JoinBtn", this, [this, teamID = team->teamID] { OnJoin(teamID); });
    }
    panel().Show("ListGroup/EmptyNote", shown == 0);
}

void SceneTeamPanel::UpdateSceneTeamList(SceneRuleType ruleType) {
    if (ruleType == _ruleType) ShowTeamList();
}

void SceneTeamPanel::UpdateSceneTeamData() {
    if (TeamManager::Inst().GetSceneMainTeamData()) ShowOwnTeam();
}

void SceneTeamPanel::ShowOwnTeam() {
    OpenPanel(PanelEnum::SceneTeamInfoPanel);
    Close();
}

void SceneTeamPanel::OnJoin(u32 teamID) {
    const TeamPtr team = TeamManager::Inst().GetTeamData(teamID);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!team || !player) return;
    if (team->GetTeamMemberDatas().size() >= kTeamSize) return AddBroadcast(TextOf(kTeamFull));
    // The limit itself is enough: with a limit of 5000, a power of 5000 passes and 4999 is turned
    // away.
    if (player->fightPower() < team->limitPower) return AddBroadcast(TextOf(kPowerTooLow));
    TeamManager::Inst().JoinTeam(_ruleType, teamID);
}

void SceneTeamPanel::OnCreateTeam() {
    TeamManager::Inst().CreateTeam(_ruleType);
}

void SceneTeamInfoPanel::OnStart(const Args&) {
    _ruleType = SceneManager::Inst().GetCurSceneType();
    if (!TeamManager::Inst().GetSceneMainTeamData()) return OnClosePanel();

    ShowInfo();
    OnClick("Panel/ExitBtn", &SceneTeamInfoPanel::OnExit);
    OnClick("Panel/LimitGroup/LimitBtn", &SceneTeamInfoPanel::OnChangeFightLimit);
    OnClick("Panel/RecruitBtn", &SceneTeamInfoPanel::OnRecruit);
    Listen<EventTypes::UpdateSceneTeamData>(&SceneTeamInfoPanel::UpdateSceneTeamData);
}

void SceneTeamInfoPanel::ShowInfo() {
    const TeamPtr team = TeamManager::Inst().GetSceneMainTeamData();
    const Ref<PlayerUnit> player = MainPlayer();
    if (!team || !player) return;

    const bool isCaptain = team->isCaptain();
    const bool isCityWar = _ruleType == SceneRuleType::CrossZhengBa;
    FillSlots(panel()["MemberGroup"], team->GetTeamMemberDatas(), [&](Row row, const TeamMemberPtr& member) {
        // With a captain of ID 7 and members 8 and 9, the button shows on rows 8 and 9 for the
        // captain, and on none for the others.
        row.Show("KickBtn", isCaptain && member->playerID != player->playerID())
            .Sprite("HeadFrame/HeadIcon", GameHelper::GetHeadIconRes(member->sex, member->job))
            .Text("PowerLab", TextOf(CommonText::kPlayerPower, member->fightPower));
        // In the city war every row names the viewer's own camp: the members of a team share it.
        row.Text("NameLab", isCityWar ? member->name : Format(kLevel, member->level))
            .Text("CampLab", isCityWar ? TextPart(CommonText::kCampNames, player->crossWarCamp()) : member->name);
        row.OnClick("KickBtn", this, [this, playerID = member->playerID] { OnKick(playerID); });
    });
    // Find takes the path with "Panel/" in front, while panel() in the next statement takes it
    // without. A redraw puts the team's current limit back into the field.
    Find<ui::TextInput>("Panel/LimitGroup/LimitInput")->SetValue(std::to_string(team->limitPower));
    panel().Show("LimitGroup/Mask", !isCaptain);
}

void SceneTeamInfoPanel::UpdateSceneTeamData() {
    // This is also how leaving ends: OnExit just sends the request, and the panel closes when an
    // update finds no main team.
    if (!TeamManager::Inst().GetSceneMainTeamData()) return OnClosePanel();
    ShowInfo();
}

void SceneTeamInfoPanel::OnKick(u32 playerID) {
    // Kicking and leaving are the same request, told apart by whose ID it carries.
    TeamManager::Inst().QuitTeam(playerID);
}

void SceneTeamInfoPanel::OnExit() {
    if (const Ref<PlayerUnit> player = MainPlayer()) TeamManager::Inst().QuitTeam(player->playerID());
}

void SceneTeamInfoPanel::OnChangeFightLimit() {
    const std::string text = Find<ui::TextInput>("Panel/LimitGroup/LimitInput")->value();
    TeamManager::Inst().ChangeTeamLimit(StringExtension::ToUInt32(text));
}

void SceneTeamInfoPanel::OnRecruit() {
    TeamManager::Inst().RecruitMember(_ruleType);
}

}  // namespace ombrix
