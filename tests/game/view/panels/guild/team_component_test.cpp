#include "game/view/panels/guild/team_component.h"

#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/battle/battle_manager.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/root.h"
#include "host/ui/sprite.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr u32 kOwnID = 1001;
constexpr u16 kOpenDungeon = 2;    // the veteran guild's level 3 opens dungeons 1 to 3
constexpr u16 kLockedDungeon = 4;  // needs guild level 5
constexpr u32 kRuns = 5;           // rewarded guild dungeon runs a day

/// The widget in the guild dungeon page that hosts it, on a screen of its own.
class TeamComponentTest : public PanelTest {
protected:
    TeamComponentTest() {
        LoadSampleTables({{"scene_rule", R"(
            type        index  name              needNumerical
            BaShiYiNan  1..3   Trial {=index}
        )"}});
    }

    void Show(TestRole role = {}, SceneRuleType type = SceneRuleType::TroopsCopymap, u16 idx = kOpenDungeon) {
        if (screen) screen->DestroyNow();
        // No room of an earlier case or test is left over.
        BattleManager& battles = BattleManager::Inst();
        battles.ClearTeamRoomInfoData();
        for (u16 dungeon = 1; dungeon <= kLockedDungeon; ++dungeon) {
            battles.UpdateTeamRoomList(SceneRuleType::TroopsCopymap, dungeon, {});
        }
        role.id = kOwnID;
        role.troopsID = 7;
        GiveMainPlayer(role);
        link.Push(S2CTroopsInfoMsg{{.id = 7, .name = "Lotus", .level = 3}, {}});
        link.Push(S2CSceneEnterMsg{.ruleType = SceneRuleType::PassLevel, .index = 1});
        ClosePanel(PanelEnum::LoadingPanel);
        screen = Node::Create("Screen");
        screen->Add<ui::Root>();
        // The page as a host window holds it.
        const Ref<Node> window = Node::Create("Window", screen);
        window->Add<ui::Sprite>()->SetSpriteName("Window");
        window->Get<ui::Sprite>()->SetSize({696, 1000});
        page = LoadPage(window, "TroopsCopymapPanelComponent");
        team = page["TeamComponent"];
        widget = team.Find<TeamComponent>("");
        widget->Init(type, idx);
        host().Step();
        link.TakeSent();
    }

    static StTeamRoomData Room(u32 id, u8 players) { return {id, 3, players, "Captain " + std::to_string(id)}; }
    static StTeamRoomPlayerData Member(u32 id, bool isCaptain = false) {
        return {id, "Member " + std::to_string(id), JobType::RenZu, SexType::Male, 40, 50'000 + id, isCaptain};
    }

    void ListRooms(std::vector<StTeamRoomData> rooms, u16 idx = kOpenDungeon) {
        link.Push(S2CTeamRoomListMsg{SceneRuleType::TroopsCopymap, idx, std::move(rooms)});
    }
    void EnterRoom(std::vector<StTeamRoomPlayerData> members) {
        link.Push(S2CTeamRoomInfoMsg{SceneRuleType::TroopsCopymap, kOpenDungeon, std::move(members)});
    }

    bool IsShown(std::string_view path) const { return ui::IsShown(*team[path].node()); }

    /// Joins (room id) and creations (0) asked for since the last call.
    std::vector<u32> Joins() {
        std::vector<u32> joins;
        for (const auto& join : link.Take<C2SJoinTeamRoomMsg>()) joins.push_back(join.roomID);
        for (size_t i = 0; i < link.Take<C2SCreateTeamRoomMsg>().size(); ++i) joins.push_back(0);
        return joins;
    }
    size_t Starts() { return link.Take<C2STeamRoomEnterRuleMsg>().size(); }

    FakeLink link;
    Ref<Node> screen;
    ui::View page;
    ui::View team;
    Ref<TeamComponent> widget;
};

TEST_F(TeamComponentTest, QuickJoinTakesTheFirstRoomWithAPlaceAndElseCreatesOne) {
    struct Case {
        std::vector<u8> players;
        u32 joined;  // 0 creates a room
    };
    const Case kCases[]{{{3, 2, 0}, 2}, {{0, 1}, 1}, {{3, 3}, 0}, {{}, 0}};
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.players.size());
        Show();
        std::vector<StTeamRoomData> rooms;
        for (u8 count : test.players) rooms.push_back(Room(static_cast<u32>(rooms.size() + 1), count));
        ListRooms(rooms);
        Tap(team["NoRoomGroup/QuickJoinBtn"]);
        EXPECT_THAT(Joins(), ElementsAre(test.joined));
        EXPECT_EQ(IsShown("NoRoomsLab"), test.players.empty());
    }
}

TEST_F(TeamComponentTest, TheRoomListShowsEachRoomOfThreeAndHidesTheRowsItNoLongerFills) {
    Show();
    ListRooms({Room(1, 1), Room(2, 3), Room(3, 2)});
    EXPECT_THAT(ShownTexts(team["RoomGroup"], "CaptainName"), ElementsAre("Captain 1", "Captain 2", "Captain 3"));
    EXPECT_THAT(ShownTexts(team["RoomGroup"], "Count"), ElementsAre("1/3", "3/3", "2/3"));
    EXPECT_EQ(TextIn(team["NoRoomGroup/SurplusLab"]), "Rewarded runs left: 5/5");
    Audit(screen, "rooms");

    Tap(team["RoomGroup/Room2/JoinBtn"]);
    EXPECT_THAT(Joins(), ElementsAre(2));
    link.Push(S2CRemoveTeamRoomMsg{SceneRuleType::TroopsCopymap, kOpenDungeon, 1});
    EXPECT_THAT(ShownTexts(team["RoomGroup"], "CaptainName"), ElementsAre("Captain 2", "Captain 3"));

    // Another dungeon's list leaves this one alone.
    ListRooms({}, kOpenDungeon + 1);
    EXPECT_THAT(ShownTexts(team["RoomGroup"], "CaptainName"), ElementsAre("Captain 2", "Captain 3"));

    // A room that opens joins the list, and one that fills shows its count.
    link.Push(S2CAddTeamRoomMsg{SceneRuleType::TroopsCopymap, kOpenDungeon, Room(4, 1)});
    EXPECT_THAT(ShownTexts(team["RoomGroup"], "CaptainName"), ElementsAre("Captain 2", "Captain 3", "Captain 4"));
    link.Push(S2CUpdateTeamRoomMsg{SceneRuleType::TroopsCopymap, kOpenDungeon, Room(3, 3)});
    EXPECT_THAT(ShownTexts(team["RoomGroup"], "Count"), ElementsAre("3/3", "3/3", "1/3"));
}

TEST_F(TeamComponentTest, AutoJoinRunsOnlyWhileRewardedRunsAreLeft) {
    for (const u32 used : {kRuns - 1, kRuns, kRuns + 1}) {
        SCOPED_TRACE(used);
        Show({.numericals = {{MiscNumerical, MiscType::TroopsCopymapCount, used}}});
        const bool armed = used < kRuns;
        EXPECT_EQ(IsShown("NoRoomGroup/AutoJoinGroup/Mark"), armed);
        EXPECT_EQ(TextIn(team["NoRoomGroup/AutoJoinGroup"]), "Auto join (5 s)") << "counting from 5, or at rest";
        EXPECT_EQ(TextIn(team["NoRoomGroup/SurplusLab"]),
                  Format("Rewarded runs left: {0}/5", armed ? kRuns - used : 0));
        StepFor(4'500);
        EXPECT_THAT(Joins(), IsEmpty());
        StepFor(1'000);
        EXPECT_EQ(Joins().size(), armed ? 1u : 0u);
    }

    // Unticking stops it, and its label names the delay, not a count under way; ticking again counts from 5 anew.
    Show();
    StepFor(3'000);
    Tap(team["NoRoomGroup/AutoJoinGroup"]);
    EXPECT_EQ(TextIn(team["NoRoomGroup/AutoJoinGroup"]), "Auto join (5 s)");
    StepFor(6'000);
    EXPECT_THAT(Joins(), IsEmpty());
    Tap(team["NoRoomGroup/AutoJoinGroup"]);
    EXPECT_EQ(TextIn(team["NoRoomGroup/AutoJoinGroup"]), "Auto join (5 s)");
    StepFor(5'500);
    EXPECT_THAT(Joins(), ElementsAre(0));
}

TEST_F(TeamComponentTest, TheCaptainStartsAfterFortySecondsOrThreeOnceTheRoomIsFull) {
    Show();
    EnterRoom({Member(kOwnID, true), Member(2)});
    EXPECT_THAT(ShownTexts(team["MemberGroup"], "Name"), ElementsAre("Member 1001", "Member 2"));
    EXPECT_THAT(ShownTexts(team["MemberGroup"], "Power"), ElementsAre("Power: 51001", "Power: 50002"));
    EXPECT_FALSE(IsShown("MemberGroup/Member1/KickBtn"));  // not on his own row
    EXPECT_TRUE(IsShown("MemberGroup/Member2/KickBtn"));
    EXPECT_EQ(TextIn(team["InRoomGroup/FullStartGroup"]), "Start once full");
    EXPECT_FALSE(IsShown("NoRoomGroup"));
    Audit(screen, "captain");

    StepFor(10'500);
    link.Push(S2CAddTeamRoomPlayerMsg{Member(3)});
    EXPECT_EQ(TextIn(team["InRoomGroup/FullStartGroup"]), "Auto start (3 s)");
    StepFor(3'500);
    EXPECT_EQ(Starts(), 1u);

    // Unticked with three members: the label names the delay, not a count under way, and nothing starts.
    Show();
    EnterRoom({Member(kOwnID, true), Member(2), Member(3)});
    Tap(team["InRoomGroup/FullStartGroup"]);
    EXPECT_FALSE(IsShown("InRoomGroup/FullStartGroup/Mark"));
    EXPECT_EQ(TextIn(team["InRoomGroup/FullStartGroup"]), "Auto start (3 s)");
    StepFor(39'500);
    EXPECT_EQ(Starts(), 0u);
    StepFor(1'000);
    EXPECT_EQ(Starts(), 1u);
}

TEST_F(TeamComponentTest, AMemberSeesNoStartAndLeavingOrBeingRemovedReturnsToTheRooms) {
    Show();
    EnterRoom({Member(2, true), Member(kOwnID)});
    EXPECT_FALSE(IsShown("InRoomGroup/StartBtn"));
    EXPECT_FALSE(IsShown("MemberGroup/Member1/KickBtn"));
    widget->OnKick(2);  // a stale button does nothing either
    EXPECT_THAT(link.Take<C2STeamRoomKickOutMsg>(), IsEmpty());
    StepFor(41'000);
    EXPECT_EQ(Starts(), 0u);

    // The captain leaves and the player leads: both countdowns start for him.
    link.Push(S2CTeamRoomChangeCaptainMsg{kOwnID});
    EXPECT_TRUE(IsShown("InRoomGroup/StartBtn"));
    EXPECT_EQ(TextIn(team["InRoomGroup/AutoStartGroup"]), "Auto start (40 s)");

    link.Push(S2CQuitTeamRoomMsg{kOwnID, true});
    EXPECT_TRUE(IsShown("NoRoomGroup"));
    EXPECT_FALSE(IsShown("MemberGroup"));
    EXPECT_THAT(link.Take<C2SRequestTeamRoomMsg>().size(), 1u);
    StepFor(41'000);
    EXPECT_EQ(Starts(), 0u);
    EXPECT_THAT(Joins(), ElementsAre(0));  // the auto-join countdown was armed again
}

TEST_F(TeamComponentTest, ARoomThePlayerLeavesByTheButtonIsNotJoinedAgainByItself) {
    Show();
    StepFor(2'000);  // the countdown is under way when he joins a room himself
    EnterRoom({Member(2, true), Member(kOwnID)});
    Tap(team["InRoomGroup/ExitBtn"]);
    link.Push(S2CQuitTeamRoomMsg{kOwnID, false});
    EXPECT_TRUE(IsShown("NoRoomGroup"));
    EXPECT_FALSE(IsShown("NoRoomGroup/AutoJoinGroup/Mark"));
    EXPECT_EQ(TextIn(team["NoRoomGroup/AutoJoinGroup"]), "Auto join (5 s)");  // at rest, as when unticked
    StepFor(6'000);
    EXPECT_THAT(Joins(), IsEmpty());

    // Ticked again, it joins as before.
    Tap(team["NoRoomGroup/AutoJoinGroup"]);
    StepFor(5'500);
    EXPECT_THAT(Joins(), ElementsAre(0));

    // Left by the button, then in a room again by his own choice: being removed from it joins by itself again.
    EnterRoom({Member(2, true), Member(kOwnID)});
    Tap(team["InRoomGroup/ExitBtn"]);
    link.Push(S2CQuitTeamRoomMsg{kOwnID, false});
    EnterRoom({Member(3, true), Member(kOwnID)});
    link.Push(S2CQuitTeamRoomMsg{kOwnID, true});
    EXPECT_TRUE(IsShown("NoRoomGroup/AutoJoinGroup/Mark"));
    StepFor(5'500);
    EXPECT_THAT(Joins(), ElementsAre(0));
}

TEST_F(TeamComponentTest, LeavingThePageStopsEveryCountdownButKeepsTheView) {
    Show();
    EnterRoom({Member(kOwnID, true), Member(2), Member(3)});
    Dispatch<EventTypes::ClearTeamTimer>();
    StepFor(45'000);
    EXPECT_EQ(Starts(), 0u);
    EXPECT_TRUE(IsShown("MemberGroup"));
}

TEST_F(TeamComponentTest, BehindAnotherPageNoRoomEventStartsOrJoinsAndShowingThePageAgainRedrawsIt) {
    Show();
    EnterRoom({Member(2, true), Member(kOwnID)});
    page->SetActive(false);  // the host turns to another page
    Dispatch<EventTypes::ClearTeamTimer>();

    // The captain leaves the lead to the player, a third joins, then the player is removed: nothing runs by itself.
    link.Push(S2CTeamRoomChangeCaptainMsg{kOwnID});
    link.Push(S2CAddTeamRoomPlayerMsg{Member(3)});
    StepFor(41'000);
    EXPECT_EQ(Starts(), 0u);
    link.Push(S2CQuitTeamRoomMsg{kOwnID, true});
    StepFor(6'000);
    EXPECT_THAT(Joins(), IsEmpty());

    page->SetActive(true);
    widget->Init(SceneRuleType::TroopsCopymap, kOpenDungeon);
    EXPECT_TRUE(IsShown("NoRoomGroup"));
    EXPECT_FALSE(IsShown("MemberGroup"));
    StepFor(5'500);
    EXPECT_THAT(Joins(), ElementsAre(0));
}

TEST_F(TeamComponentTest, LockedRulesNameWhatTheyNeed) {
    struct Case {
        SceneRuleType type;
        u16 idx;
        u32 passed;          // tribulations
        const char* locked;  // empty when open
    };
    const Case kCases[]{
        {SceneRuleType::TroopsCopymap, kLockedDungeon, 0, "Your guild must reach level 5"},
        {SceneRuleType::TroopsCopymap, 3, 0, ""},
        {SceneRuleType::BaShiYiNan, 2, 1, ""},
        {SceneRuleType::BaShiYiNan, 3, 1, "Pass the tribulation before it first"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.idx);
        Show({.numericals = {{MiscNumerical, MiscType::BaShiYiNanPassCount, test.passed}}}, test.type, test.idx);
        const bool isLocked = *test.locked != '\0';
        EXPECT_EQ(IsShown("LockedLab"), isLocked);
        EXPECT_EQ(IsShown("NoRoomGroup"), !isLocked);
        if (isLocked) {
            EXPECT_EQ(TextIn(team["LockedLab"]), test.locked);
        }
        EXPECT_EQ(link.Take<C2SRequestTeamRoomMsg>().size(), 0u);  // Show took the request, if any
    }
    Audit(screen, "locked");
}

TEST_F(TeamComponentTest, ChoosingAnotherDungeonShowsThatDungeonsRooms) {
    // From a locked dungeon to an open one: the count of rewarded runs comes back.
    Show({}, SceneRuleType::TroopsCopymap, kLockedDungeon);
    EXPECT_FALSE(IsShown("NoRoomGroup/SurplusLab"));
    widget->Init(SceneRuleType::TroopsCopymap, kOpenDungeon);
    EXPECT_FALSE(IsShown("LockedLab"));
    EXPECT_TRUE(IsShown("NoRoomGroup/SurplusLab"));
    EXPECT_EQ(TextIn(team["NoRoomGroup/SurplusLab"]), "Rewarded runs left: 5/5");

    // In a room of one dungeon, the next one shows its own rooms and joins by itself there; the room's start stops.
    EnterRoom({Member(kOwnID, true), Member(2), Member(3)});
    link.TakeSent();
    widget->Init(SceneRuleType::TroopsCopymap, kOpenDungeon + 1);
    EXPECT_FALSE(IsShown("MemberGroup"));
    EXPECT_TRUE(IsShown("NoRoomGroup"));
    const auto asked = link.Take<C2SRequestTeamRoomMsg>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ruleIdx, kOpenDungeon + 1);
    EXPECT_TRUE(IsShown("NoRoomGroup/AutoJoinGroup/Mark"));
    StepFor(5'500);
    EXPECT_THAT(Joins(), ElementsAre(0));
    EXPECT_EQ(Starts(), 0u);
}

TEST_F(TeamComponentTest, ATribulationEnteredBeforeButNotTodayOffersTheSweepUntilItIsEnteredToday) {
    const u32 key = ToNumber(SceneRuleType::BaShiYiNan) << 8 | 1;
    Show({.numericals = {{RuleEntered, key, 1}}}, SceneRuleType::BaShiYiNan, 1);
    EXPECT_TRUE(IsShown("SweepGroup"));
    EXPECT_FALSE(IsShown("NoRoomGroup"));
    EXPECT_FALSE(IsShown("NoRoomGroup/AutoJoinGroup"));
    Tap(team["SweepGroup/AllSweepBtn"]);
    EXPECT_THAT(link.TakeSent().size(), 1u);

    MainPlayer()->SetNumerical(TodayRuleEntered, key, 1);
    Dispatch<EventTypes::UpdateNumerical>(TodayRuleEntered, Subtype{key});
    EXPECT_FALSE(IsShown("SweepGroup"));
    EXPECT_TRUE(IsShown("NoRoomGroup/BuyBtn"));  // the box of a tribulation cleared today is not open yet
    MainPlayer()->SetNumerical(BaShiYiNanBox, 1, 1);
    Dispatch<EventTypes::UpdateNumerical>(BaShiYiNanBox, Subtype{1});
    EXPECT_FALSE(IsShown("NoRoomGroup/BuyBtn"));
}

}  // namespace
}  // namespace ombrix
