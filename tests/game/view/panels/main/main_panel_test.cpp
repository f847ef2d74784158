/*
 * Drives the main screen as a player would see it: the header, chat boxes, event buttons, task
 * row, unlock preview, stage progress and timed activities. The fixture loads small tables whose
 * limits the tests sit on, and puts probes in place of the windows that the buttons lead to.
 * OpenAs has to come before hud and top are used; after it a test changes state through a manager,
 * an event or the fake link, lets time pass where the panel needs it, and reads the views.
 * Managers are singletons, so the panel sees what a test puts into them directly.
 */
#include "engine/time/ombrix_time.h"
#include "game/battle/battle_manager.h"
#include "game/net/login_manager.h"
#include "game/net/records/task_records.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"
#include "game/types/event_types.h"
#include "game/view/panels/social/yin_yuan_tips_component.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_panel.h"
#include "host/ui/graphic.h"
#include "host/ui/inspect.h"
#include "host/ui/scroll_view.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MainPanelTest : public PanelTest {
protected:
    MainPanelTest() {
        // Probes stand in for these windows, so that Opened() can tell which one was asked for and
        // with what arguments.
        for (const PanelEnum type : {PanelEnum::MarriageProposalPanel, PanelEnum::PrivateChatPanel, PanelEnum::MapPanel,
                                     PanelEnum::GodCouplePanel, PanelEnum::LimitActivityPanel}) {
            WindowProbe::StandInFor(type);
        }
        // The rows are picked for the limits that the tests cross. XuanNv opens at level 30, so 29
        // and 30 fall on either side. The one level_up row makes a player of level 10 need 400 for
        // level 11 and leaves level 999 without a next level. A PassLevel stage takes two waves,
        // one for each star, and its index also serves as its chapter. TroopsBattle runs from
        // 09:10 to 09:20 for players from level 5, and the task has no successor.
        LoadSampleTables({{"open_func", R"(
            type                     needNumerical
            XianLv,AutoChallenge     #Level|1
            XuanNv                   #Level|30
            LingTong,TianShen,XingJun  #Level|60
        )"},
                          {"level_up", R"(
            level  exp
            11     400
        )"},
                          {"scene_rule", R"(
            type          index  name  chapter   section  terrainId  passWaveCount  needNumerical  limitTime
            PassLevel     1..3   Vale  {=index}  1        {=index}   2              -              -
            PassBossLevel  1     Boss  1         1        1          0              -              -
            TroopsBattle  1      War   0         0        1          0              #Level|5       [*][*][*][09:10-09:20]
        )"},
                          {"task", R"(
            id  type          ordinal  nextId  name           targets   rewards
            1   MainSequence  1        0       Reach level 5  Level|=5  $Money|500
        )"}});
        PlayerManager::Inst().GetAccountData()->serverOpenTime = OmbrixTime::timestamp();
    }

    // The player is set before the panel opens, so the first fill already shows the given role.
    void OpenAs(const TestRole& role) {
        GiveMainPlayer(role);
        hud = Open(PanelEnum::MainPanel)["Panel"];
        top = hud["CenterGroup/TopGroup"];
    }

    /// The arguments of the one window that has opened since the last call, which must be `name`.
    Args Opened(std::string_view name) {
        host().Step();
        // The exchange empties the record, so a window that one call has reported cannot satisfy
        // the next.
        const auto opened = std::exchange(WindowProbe::opened, {});
        EXPECT_THAT(opened, ElementsAre(testing::Key(name)));
        // A failed EXPECT does not end the function, so an empty list has to be caught before
        // front() is used.
        return opened.empty() ? Args() : opened.front().second;
    }

    // Lines go straight to the chat manager as a copy of their own, without passing through a
    // link.
    static void Hear(ChatData line) { ChatManager::Inst().RecverChatMessage(std::make_shared<ChatData>(line)); }

    // Both views are empty until OpenAs fills them.
    ui::View hud;
    ui::View top;
};

TEST_F(MainPanelTest, ShowsWhicheverPlayerIsTheMainOneNow) {
    OpenAs({.name = "Mei", .level = 10});
    EXPECT_EQ(TextIn(hud["MenuGroup/ExpBg/Label"]), "0/400");
    EXPECT_EQ(hud["PlayerGroup/PlayerName"]->localPosition().x, -190);

    // The panel stays open while the main player is replaced. After EnterScene it has to show the
    // new one, not values kept from Mei.
    GiveMainPlayer({.name = "Lin",
                    .level = 999,
                    .money = {{MoneyType::Diamond, 123456}},
                    .numericals = {{NumericalType::PlayerXianWei, 0, 3}}})
        .SetExp(77);
    Dispatch<EventTypes::EnterScene>();
    EXPECT_EQ(TextIn(hud["PlayerGroup/PlayerName"]), "Lin");
    EXPECT_EQ(TextIn(hud["PlayerGroup/Diamond/Label"]), "123456");
    // No level follows 999 in the table, so the experience stands alone, without a slash and a
    // goal.
    EXPECT_EQ(TextIn(hud["MenuGroup/ExpBg/Label"]), "77");
    EXPECT_EQ(SpriteIn(hud["PlayerGroup/XianWei"]), "ImgGrade3");
    // The name gives way to the rank badge by 50, from -190 to -140.
    EXPECT_EQ(hud["PlayerGroup/PlayerName"]->localPosition().x, -140);
}

TEST_F(MainPanelTest, TheAlliesButtonOffersAChoiceOnlyWhenThereIsOne) {
    // One level short of XuanNv, so there is nothing to choose between and the tap leads straight
    // to a window.
    OpenAs({.level = 29});
    const ui::View button = hud["MenuGroup/BackGround/Lovers"];
    const ui::View popUp = hud["MenuGroup/ZhuzhanGroup"];
    Tap(button);
    Opened("GodCouplePanel");
    EXPECT_FALSE(popUp->active());

    // At 30 XuanNv is open too, while the last group still waits for 60. The same tap now opens
    // the pop-up and no window.
    GiveMainPlayer({.level = 30});
    Dispatch<EventTypes::UpdateLevel>();
    EXPECT_EQ(SpriteIn(button), "BtnZhuZhan");
    Tap(button);
    EXPECT_TRUE(popUp->active());
    EXPECT_EQ(popUp.Find<ui::Widget>("Group/Bg")->width(), 225);
}

TEST_F(MainPanelTest, ChatBoxesKeepTheLatestLinesAndTabsFilterTheStoredOnes) {
    OpenAs({});
    const ui::View small = hud["ChatGroup/OpenChat/ChatScrollView"];
    const ui::View big = hud["ChatGroup/CloseChat/ChatScrollView"];
    for (int line = 1; line <= 32; ++line) {
        const auto channel = line % 8 == 0 ? ChatChannelEnum::TroopChat : ChatChannelEnum::WorldChat;
        Hear({.id = 7, .name = "Lin", .channelType = channel, .message = std::to_string(line)});
    }
    // Of 32 lines the small box keeps 13 to 32, so its first child ends in 13. The big one keeps
    // 30.
    EXPECT_EQ(small["ChatGroup"]->childCount(), 20);
    EXPECT_EQ(big["ChatGroup"]->childCount(), 30);
    EXPECT_THAT(TextIn(small["ChatGroup"].Child(0)["Content"]), testing::EndsWith(" 13"));
    EXPECT_NEAR(small->Get<ui::ScrollView>()->scrollFraction().y, 1, 0.01);

    Tap(hud["ChatGroup/OpenChat/BigBtn"]);
    EXPECT_NEAR(big->Get<ui::ScrollView>()->scrollFraction().y, 1, 0.01);
    Tap(hud["ChatGroup/CloseChat/ToggleSelect/Guild"]);
    EXPECT_EQ(big["ChatGroup"]->childCount(), 4);

    // The next user's main screen opens with the small box, where the scenes' buttons keep their place.
    LoginManager::ForgetWorldAndRole();
    // The tap on BigBtn had made the box big, and UIManager outlives the login, so the size must
    // be reset along with the role.
    EXPECT_FALSE(UIManager::Inst().GetIsBigChatSize());
}

TEST_F(MainPanelTest, TheSmallChatBoxShowsOnlyWholeLinesDownToTheLatest) {
    OpenAs({});
    // Short lines fill the box exactly; the long one, on two lines, pushes them up by half a line.
    for (const std::string_view message :
         {"Anyone for the boss?", "On my way", "Me too", "Count me in",
          "Selling forging ore, twenty of them, at a fair price to whoever whispers first"}) {
        Hear({.id = 7, .name = "Lin", .channelType = ChatChannelEnum::WorldChat, .message = std::string(message)});
    }
    host().Step();

    const ui::View lines = hud["ChatGroup/OpenChat/ChatScrollView/ChatGroup"];
    int seen = 0;
    for (const ui::View line : lines->children()) {
        // The visible part is compared with the full height of the line. Zero means scrolled out
        // altogether, which is fine; anything between zero and the full height is a line cut in
        // half.
        const float visible = ui::VisibleRect(*line["Content"].node()).height;
        if (visible == 0) continue;
        ++seen;
        EXPECT_NEAR(visible, ui::ScreenRect(*line["Content"].node()).height, 0.5) << TextIn(line["Content"]);
    }
    // Without this the loop would also pass on a box that shows nothing at all.
    EXPECT_GE(seen, 2);
    EXPECT_TRUE(ui::IsShown(*lines.Child(lines->childCount() - 1).node()));
}

// The sender's rank badge stands before the name for ranks 1 to 25 only, and the text moves aside for it.
TEST_F(MainPanelTest, TheRankBadgeShowsForTheFirstToTheLastRankOnly) {
    OpenAs({});
    const ui::View lines = hud["ChatGroup/OpenChat/ChatScrollView/ChatGroup"];
    // 0 and 26 lie just outside the range, 1 and 25 are its two ends.
    for (const auto& [rank, shown] : {std::pair{0u, false}, {1u, true}, {25u, true}, {26u, false}}) {
        Hear({.id = 7, .name = "Lin", .xianwei = rank, .channelType = ChatChannelEnum::WorldChat, .message = "Hi"});
        // The line just heard is the last child, and its index has to be worked out again as the
        // list grows.
        const ui::View line = lines.Child(lines->childCount() - 1);
        EXPECT_EQ(line["XianWei"]->active(), shown) << "rank " << rank;
        // The badge takes 64 of room: the name starts at 77 without it and at 141 with it.
        EXPECT_EQ(line["PlayerName"]->localPosition().x, shown ? 141 : 77) << "rank " << rank;
    }
}

TEST_F(MainPanelTest, TheWhisperButtonLeadsToTheOtherParty) {
    OpenAs({.id = 1});
    // The player has id 1. In a line received the other party is the sender, 7; in the player's
    // own line further down it is the target, 9.
    Hear({.id = 7, .channelType = ChatChannelEnum::PrivateChat, .message = "Hello", .targetID = 1});
    EXPECT_TRUE(top["PrivateChatBtn/Prompt"]->active());
    top["PrivateChatBtn"]->Click();
    EXPECT_EQ(Opened("PrivateChatPanel").Get<u32>(0), 7u);

    Hear({.id = 1, .channelType = ChatChannelEnum::PrivateChat, .message = "Hello", .targetID = 9});
    top["PrivateChatBtn"]->Click();
    EXPECT_EQ(Opened("PrivateChatPanel").Get<u32>(0), 9u);
    // Neither whisper may turn up in the general chat box.
    EXPECT_EQ(hud["ChatGroup/OpenChat/ChatScrollView/ChatGroup"]->childCount(), 0);
}

TEST_F(MainPanelTest, AProposalOpensBeforeFlowersWhichStayInReach) {
    OpenAs({});
    top->SetActive(true);
    const ui::View button = top["InterimEventBtn/MarriageProposalBtn"];
    const auto proposal = std::make_shared<MarriageProposalData>();
    const auto flower = std::make_shared<GiveFlowerData>();
    Dispatch<EventTypes::MarriageProposal>(proposal);
    Dispatch<EventTypes::GiveFlower>(flower);
    Tap(button);
    EXPECT_EQ(Opened("MarriageProposalPanel").Get<std::shared_ptr<MarriageProposalData>>(0), proposal);

    // Once the same proposal is dispatched a second time, the button stands for the flower that
    // still waits. The second dispatch of the flower leaves nothing waiting, so the button goes.
    Dispatch<EventTypes::MarriageProposal>(proposal);
    EXPECT_EQ(SpriteIn(button), "IconXianhua");
    Tap(button);
    const Args args = Opened("MarriageProposalPanel");
    EXPECT_EQ(args.Get<std::shared_ptr<GiveFlowerData>>(0), flower);
    EXPECT_EQ(args.Get<u32>(1), 1u);

    Dispatch<EventTypes::GiveFlower>(flower);
    EXPECT_FALSE(button->active());
}

TEST_F(MainPanelTest, ASecondPartnerLoginRestartsTheCountdown) {
    OpenAs({});
    const PartnerLoginData partner{JobType::RenZu, SexType::Female};
    Dispatch<EventTypes::UpdatePartnerLogin>(partner);
    StepFor(1200);
    Dispatch<EventTypes::UpdatePartnerLogin>(partner);
    // 3400 have passed since the first login but 2200 since the second, so one is still left to
    // count. A countdown running on from the first would be over by now, since the restarted one
    // ends within 3200.
    StepFor(2200);
    EXPECT_EQ(TextIn(top["PartnerLoginGroup/ConfirmBtn/Label"]), "OK (1)");
    StepFor(1000);
    EXPECT_FALSE(top["PartnerLoginGroup"]->active());
}

TEST_F(MainPanelTest, TheMarriageBadgeExplainsItsOwnBlessing) {
    OpenAs({.numericals = {{NumericalType::MarriageData, MarriageSubtype::MarriagePartnerID, 7},
                           {NumericalType::MarriageData, MarriageSubtype::HouseQuality, 2}}});
    Tap(hud["PlayerGroup/YinYuan"]);
    const ui::View holder = hud["CenterGroup/YinYuanTips"];
    const ui::View tips = holder.Child(0)["TipsGroup"];
    EXPECT_EQ(SpriteIn(tips["Frame/Icon"]), SpriteIn(hud["PlayerGroup/YinYuan/Sprite"]));
    EXPECT_EQ(TextIn(tips["Desc"]), "While you are married:\nStage experience +10%");
    Audit(PanelEnum::MainPanel, "marriage-tips");

    // The card that is open is filled again, and a grade without a reward leaves it empty.
    YinYuanTipsComponent::LoadInto(holder)->Init(0, 9, true);
    // LoadInto must reuse the open card instead of adding another, which also keeps the tips view
    // taken earlier valid.
    ASSERT_EQ(holder->childCount(), 1);
    EXPECT_TRUE(tips->active());
    EXPECT_EQ(TextIn(tips["Name"]), "");
    EXPECT_EQ(SpriteIn(tips["Frame/Icon"]), "");

    Tap(holder.Child(0)["CloseMask"]);
    EXPECT_EQ(holder->childCount(), 0);
    Tap(hud["PlayerGroup/YinYuan"]);
    // Closing removed the card, so the new one is looked up through the holder again, not through
    // tips. It must show the badge's blessing, not the empty grade left by the last Init.
    EXPECT_EQ(SpriteIn(holder.Child(0)["TipsGroup/Frame/Icon"]), SpriteIn(hud["PlayerGroup/YinYuan/Sprite"]));
}

TEST_F(MainPanelTest, ACompletedTaskIsClaimedOnceItsRowHasSlidAway) {
    OpenAs({});
    FakeLink link;
    TaskManager::Inst().UpdateTaskData({.id = 1, .completed = true});
    // The manager was changed directly, so the panel learns of it through this event.
    Dispatch<EventTypes::UpdateTask>(TaskEventType{}, TaskType::MainSequence, TaskSubType::None);
    EXPECT_EQ(TextIn(top["Task/TaskInfoGroup/Progress"]), "(Claim)");
    EXPECT_FALSE(top["Task/TaskInfoGroup/ExpIcon"]->active());

    // The claim is still held back at 200 and has gone out, once, by 400.
    top["Task"]->Click();
    StepFor(200);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    StepFor(200);
    EXPECT_THAT(link.TakeSent(), SizeIs(1));

    // The reward is now taken, and nextId 0 in the table means that no task follows, so the row
    // disappears.
    TaskManager::Inst().UpdateTaskData({.id = 1, .completed = true, .rewardStatus = true});
    Dispatch<EventTypes::UpdateTask>(TaskEventType{}, TaskType::MainSequence, TaskSubType::None);
    EXPECT_FALSE(top["Task"]->active());
}

TEST_F(MainPanelTest, ThePreviewShowsOneModelOrPictureForEachUnlockInTurn) {
    OpenAs({});
    top->SetActive(true);
    const ui::View preview = top["OpenFunc"];
    const TaskList unlocks = TaskManager::Inst().GetTaskList(TaskType::OpenFunc, TaskSubType::None);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_THAT(unlocks, testing::Not(IsEmpty()));
    for (const TaskPtr& unlock : unlocks) {
        const int pictures = preview["ShowImage"]->active() ? 1 : 0;
        // A picture counts as one and a model as one child, so a sum of 1 rules out both an empty
        // card and an old model left beside the new one.
        EXPECT_EQ(preview["ModelShow"]->childCount() + pictures, 1) << "task " << unlock->id();
        // Each kind at its own size, and every one within the card.
        if (pictures == 0) Audit(PanelEnum::MainPanel, "preview-" + std::to_string(unlock->id()));
        // The flag is set before the event, which carries just the id, so that the panel can move
        // on to the next unlock.
        unlock->completed = true;
        Dispatch<EventTypes::SuccessTaskReward>(unlock->id());
    }
    EXPECT_FALSE(preview->active());
}

TEST_F(MainPanelTest, EachWaveThatTheServerCountsLightsAStar) {
    OpenAs({.numericals = {{NumericalType::PassLevelID, 0, 1}}});
    FakeLink link;
    const ui::View stars = top["AutoAttack/TwoStarsGroup"];
    const auto lit = [&] {
        // One character for each star, '*' when its tint is the enabled colour, so that "*." reads
        // as the first lit and the second not.
        std::string shown;
        for (const char* star : {"Star1", "Star2"}) {
            shown += stars.Find<ui::Graphic>(star)->tint() == GameHelper::GetEnableColor(true) ? '*' : '.';
        }
        return shown;
    };
    EXPECT_EQ(lit(), "..");
    for (const auto& [waves, shown] : {std::pair{1u, "*."}, {2u, "**"}}) {
        link.Push(S2CUpdateNumericalMsg{.type = NumericalType::PassLevelWaveCount, .value = waves});
        Step();
        EXPECT_EQ(lit(), shown) << waves << " waves";
    }
}

// The boss fight ends in the move to the next stage, which closes every window.
TEST_F(MainPanelTest, AutoChallengeLeavesTheStageBossWhileAWindowIsInUse) {
    OpenAs({.numericals = {{NumericalType::PassLevelID, 0, 1}, {NumericalType::PassLevelWaveCount, 0, 1}}});
    FakeLink link;
    top["AutoAttack/Attack"]->Click();
    StepFor(3000);
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), IsEmpty()) << "one wave of two";

    // The last wave is counted while a window is open.
    Open(PanelEnum::RuleTipsPanel, {std::string("How the field works")});
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::PassLevelWaveCount, .value = 2});
    StepFor(3000);
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), IsEmpty());

    ClosePanel(PanelEnum::RuleTipsPanel);
    // Nothing but time passes after the window closes, so the challenge has to notice by itself
    // that the way is free.
    StepFor(1100);
    const auto requests = link.Take<C2SSceneRuleEnterMsg>();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].ruleType, SceneRuleType::PassBossLevel);
    // The request has had no answer yet, and it must not be sent again meanwhile.
    StepFor(3000);
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), IsEmpty());
}

TEST_F(MainPanelTest, ALimitedActivityIsAnnouncedThenPresentedThenEntered) {
    GiveMainPlayer({.level = 10});
    SceneManager::Inst().InitTimerGroup();
    Step();
    OpenAs({.level = 10});
    const ui::View guildWar = top["TopTimeActivities"].Child(0);
    EXPECT_TRUE(guildWar->active());
    EXPECT_EQ(TextIn(guildWar["TimeLabel"]), "At 09:10");

    StepTo("2019-06-10 09:10:01");
    EXPECT_TRUE(guildWar["InTime"]->active());
    // Nobody has clicked yet: the window opens by itself when the activity starts.
    EXPECT_EQ(Opened("LimitActivityPanel").Get<LimitActivityType>(0), LimitActivityType::TroopsWar);

    // The first click shows the window and the second tries to enter, which ends in a notice
    // because the player has no guild.
    guildWar->Click();
    Opened("LimitActivityPanel");
    guildWar->Click();
    StepFor(200);
    EXPECT_THAT(ShownNotices(), testing::Contains("Join a guild first"));

    // One minute past the end of the activity its button is gone, while the mall button in the
    // same row is there.
    StepTo("2019-06-10 09:21");
    EXPECT_FALSE(guildWar->active());
    EXPECT_TRUE(top["TopTimeActivities/MallBtn"]->active());
}

}  // namespace
}  // namespace ombrix
