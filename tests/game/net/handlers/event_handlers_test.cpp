/*
 * Server messages are pushed through the fixture's link, and each test checks what the handlers
 * leave behind: journal entries, notices, chat lines, messages sent back, or data kept by the
 * player and the managers. Taking the journal empties it, so a later check sees just what came
 * after. Several tests push a message before the state it needs exists, then again afterwards, so
 * the order of pushes is part of what is tested.
 */
#include "engine/datacfg/config_data.h"
#include "game/player/player_manager.h"
#include "game/social/chat_manager.h"
#include "handler_fixture.h"

namespace ombrix {
namespace {

using EventHandlerTest = HandlerTest;

PlayerManager& players() {
    return PlayerManager::Inst();
}

// The tables and the UI are set up by hand here because Start would also sign a role in. The
// invitation cards still raise their event and the cleared task still sends one status message;
// the other pushes must leave no journal entry.
TEST_F(EventHandlerTest, WithoutARoleOnlyWhatNeedsNoneIsHandled) {
    Watch<PanelEnum::CrossWarOccupyPanel, PanelEnum::CrossWarCityInfoPanel>();
    LoadSampleTables();
    UIManager::Inst().Init();
    Hear<EventTypes::InvitationCards>("card");
    Hear<EventTypes::MarriageProposal>("proposal");
    Hear<EventTypes::MatchPlanData>("plan");
    Hear<EventTypes::UpdateItem>("item");
    Hear<EventTypes::UpdateCloudNineTitle>("title");
    Hear<EventTypes::UpdateExpeditionData>("expedition");
    Hear<EventTypes::UpdateFomalhautData>("target");
    Push(S2CMarriageProposalMsg{});
    Push(S2CMatchPlanDataMsg{});
    Push(S2CRemoveItemMsg{});
    Push(S2CInvitationCardsMsg{});
    Push(S2CXianDaoZhiZunMsg{7});
    Push(S2CQueryExpeditionMsg{});
    Push(S2CSyncOccupyInfoMsg{});
    Push(S2CUpdateFomalhautDataMsg{});
    Push(S2CSyncClearDynTaskMsg{});
    EXPECT_THAT(TakeJournal(), ElementsAre("card"));
    EXPECT_THAT(link.Take<C2SDynTaskStatusMsg>(), SizeIs(1));
}

TEST_F(EventHandlerTest, TheSearchForAMentorEndsWithTheMentorsCard) {
    PlayerUnit& player = Start();
    Push(S2CLookForMentorListMsg{{{7, "Mo", 30}, {8, "Lian", 31}}});
    // The two updates differ only in their flag. Together they leave two system chat lines but a
    // single notice.
    Push(S2CUpdateLookForMentorMsg{false, player.playerID(), "Tester", 1});
    Push(S2CUpdateLookForMentorMsg{true, player.playerID(), "Tester", 1});
    EXPECT_THAT(player.GetmentorListDatas(), SizeIs(2));
    EXPECT_THAT(ChatManager::Inst().GetChatList(ChatChannelEnum::SystemChat), SizeIs(2));
    EXPECT_THAT(ShownNotices(), SizeIs(1));

    Push(S2CRecruitNotifyMsg{55, "Bai", 90});
    // The same card is pushed twice. Player 55 is not yet the mentor the first time, so the
    // recruit notice stays; once MentorID holds 55, the card clears it.
    S2CMentorOrPupilDataMsg card;
    card.playerID = 55;
    card.tasks = {{1, 2}};
    Push(card);
    EXPECT_THAT(player.recruitNotifylist(), SizeIs(1));
    player.SetNumerical(NumericalType::MentorAndPupilData, MentorAndPupiltype::MentorID, 55);
    Push(card);
    EXPECT_THAT(player.recruitNotifylist(), IsEmpty());

    // The card brought task 1 with value 2. Task 4 joins it, while the task for 56, who has no
    // card here, must not end up in 55's list.
    Push(S2CSyncPupilDataTaskMsg{55, 4, 9});
    Push(S2CSyncPupilDataTaskMsg{56, 1, 9});
    EXPECT_THAT(player.GetMentorOrPuilData(55)->tasks.Values(), ElementsAre(FieldsAre(1, 2), FieldsAre(4, 9)));
}

TEST_F(EventHandlerTest, OnlyEscortsOnShowAreUpdated) {
    const auto cart = [](u32 playerID, std::vector<u32> robbers = {}) {
        StEscortData escort;
        escort.playerID = playerID;
        escort.lootPlayerIDs = std::move(robbers);
        return escort;
    };
    Hear<EventTypes::EscortEvent>("escort");
    // The sync brings carts 1 and 2, the update for cart 3 is dropped without an event because no
    // such cart is held, and cart 1 is removed, which leaves cart 2. Its loot count of 2 comes
    // from the two robbers, 8 and 9.
    Push(S2CSyncEscortDataMsg{{cart(1), cart(2)}});
    Push(S2CUpdateEscortDataMsg{cart(2, {8, 9})});
    Push(S2CUpdateEscortDataMsg{cart(3)});
    Push(S2CRemoveEscortDataMsg{1});
    ASSERT_THAT(players().GetEscortDic(), SizeIs(1));
    EXPECT_EQ(players().GetEscortDic().Get(2)->beLootCount, 2u);

    // An empty sync is a full replacement too: it clears the carts and still raises its event,
    // with the count 0.
    Push(S2CSyncEscortDataMsg{});
    EXPECT_THAT(players().GetEscortDic(), IsEmpty());
    EXPECT_THAT(TakeJournal(), ElementsAre("escort SyncEscort 2", "escort UpdateEscort 2", "escort RemoveEscort 1",
                                           "escort SyncEscort 0"));
}

TEST_F(EventHandlerTest, ResultsOpenTheirPanels) {
    Watch<PanelEnum::OfflinePanel, PanelEnum::AnswerResultPanel, PanelEnum::TroopsWarResultPanel,
          PanelEnum::CrossBattleResultPanel>();
    Start();
    Push(S2COfflineIncomeMsg{1, 2, 3, 4, 5, 6});  // before any map
    // The income is kept although OfflinePanel does not open: it is watched, yet the journal below
    // has no entry for it.
    EXPECT_THAT(players().GetOfflineData().value(), FieldsAre(1, 2, 3, 4, 5, 6));

    Push(S2CSyncQuestionsMsg{12, 900, 3});
    EXPECT_THAT(players().GetCurAnswerData(), FieldsAre(3, 12, 900, 0, 0));
    Push(S2CAnswerEndMsg{2, 80});
    EXPECT_EQ(players().GetCurAnswerData().questionID, 0);

    Push(S2CTroopsBattleResultMsg{"Lotus", 3, 1});
    Push(S2CCrossBattleResultMsg{2, 5});
    EXPECT_THAT(ChatManager::Inst().GetChatList().back()->message, HasSubstr("Earth"));
    EXPECT_THAT(TakeJournal(),
                ElementsAre("AnswerResultPanel 2 80", "TroopsWarResultPanel Lotus 3 1", "CrossBattleResultPanel 2 5"));
}

TEST_F(EventHandlerTest, RobotChallengersComeFromTheTable) {
    LoadTables({{"battle_group", "id  type  showMonster  fightPower\n7  Arena  201  4000"}});
    S2CSyncDefiers msg{SceneRuleType::Arena, {}};
    // The low bits of such an ID pick the table row: 0x80000007 finds row 7 and takes its power
    // 4000 and monster 201, with an empty name. The other two IDs match no row; one of them is
    // left out, and the other keeps its own name and power. The addition of 3 does not reach
    // extraID.
    for (const u32 id : {0x8000'0007u, 0x8000'0008u, 0x8000'0000u}) {
        msg.datas.push_back({.playerID = id, .name = "Mo", .fightPower = 10, .value = 5, .addition = 3});
    }
    Push(msg);

    std::vector<std::string> shown;
    for (const DefierData& one : players().GetDefierList(SceneRuleType::Arena)) {
        shown.push_back(Format("'{0}' {1} {2} {3}", one.name, one.fightPower, one.extraID, one.value));
    }
    EXPECT_THAT(shown, ElementsAre("'' 4000 201 5", "'Mo' 10 0 5"));
}

TEST_F(EventHandlerTest, ABetLandsOnItsPairOfTheBracket) {
    Start();
    Hear<EventTypes::UpdateBet>("bet");
    StMatchPlanData pair;
    pair.groupID = 4;
    // This bet comes before any bracket is held, and the one on 5 names a pair that the bracket
    // lacks. Neither raises an event, so the single "bet" belongs to the last push, which sets
    // betType to 2.
    Push(S2CUpdateBetOnMsg{4, true, 1});
    Push(S2CMatchPlanDataMsg{SceneRuleType::XianDaoHui, 2, true, {pair}});
    Push(S2CUpdateBetOnMsg{5, true, 1});
    Push(S2CUpdateBetOnMsg{4, true, 2});
    EXPECT_THAT(TakeJournal(), ElementsAre("bet"));
    EXPECT_EQ(players().OnGettMatchPlanDataList(SceneRuleType::XianDaoHui)->Get(4)->betType, 2);
}

TEST_F(EventHandlerTest, EachBracketReplacesTheOneHeld) {
    // Friday's finished bracket holds its champion; Saturday's draw of the round of sixteen must not keep it, or the
    // tab reads the new week as over.
    Start();
    const auto bracketOf = [](std::initializer_list<u8> keys) {
        S2CMatchPlanDataMsg msg{.ruleType = SceneRuleType::XianDaoHui};
        for (const u8 key : keys) msg.datas.push_back({.groupID = key, .hasBattle = true});
        return msg;
    };
    // Keys 15 and 16 come only in the first push. Merging by key would leave all four, so the
    // whole set of keys is compared below.
    Push(bracketOf({1, 2, 15, 16}));
    Push(bracketOf({1, 2}));
    const MatchPlan* held = players().OnGettMatchPlanDataList(SceneRuleType::XianDaoHui);
    ASSERT_NE(held, nullptr);
    std::vector<u8> keys;
    for (const auto& [key, pairing] : *held) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre(1, 2));
}

TEST_F(EventHandlerTest, ACityShowsItsDefendersAnotherPanel) {
    Watch<PanelEnum::CrossWarCityInfoPanel, PanelEnum::CrossWarOccupyPanel>();
    PlayerUnit& player = Start();
    player.SetNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleCamp, 2);
    // The info panel needs both conditions: the city belongs to the player's camp, and the player
    // has an occupy time. The first push lacks the time and the third has another camp, so both
    // open the occupy panel.
    S2CSyncOccupyInfoMsg city{1, 2, {}, {{1, {"Mo", "Bai"}, 3, 50, 0}, {3, {"Lian"}, 4, 60, 0}}, 10, 20};
    Push(city);
    player.SetNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleOccupyTime, 99);
    Push(city);
    city.camp = 3;
    Push(city);
    EXPECT_THAT(TakeJournal(), ElementsAre("CrossWarOccupyPanel", "CrossWarCityInfoPanel", "CrossWarOccupyPanel"));

    const auto attacks = lastPanelArgs().Get<CrossBattleCityData>(0).records;
    EXPECT_THAT(attacks, ElementsAre(FieldsAre(1, 0, ElementsAre("Mo", "Bai"), 3, 50, 0),
                                     FieldsAre(3, 0, ElementsAre("Lian"), 4, 60, 0)));
}

TEST_F(EventHandlerTest, TheBossResultTakesItsRankRewardsFromTheMail) {
    Watch<PanelEnum::SpanServerBossSettlePanel>();
    Start();
    const StCapitalData coins{.type = CapitalType::Money, .subType = 1, .count = 500, .attrs = {}};
    const S2CCrossBossResultMsg result{"Lotus", "Mo", SexType::Male, JobType::RenZu, {coins, coins}};
    Push(result);
    // With no mail yet, the rank rewards are empty. The kept data has job before sex, the reverse
    // of the message.
    EXPECT_THAT(lastPanelArgs().Get<CrossBossResultData>(0),
                FieldsAre("Lotus", "Mo", JobType::RenZu, SexType::Male, IsEmpty(), SizeIs(2)));

    StMailData mail;
    mail.mailID = 1;
    mail.trigger = TriggerType::CrossBossDamageRank;
    // The mail must arrive before the result, which looks it up by its trigger. The empty second
    // attachment is skipped, so one reward remains.
    mail.attachList = {coins, {}};
    Push(S2CAddMailMsg{{mail}});
    Push(result);
    EXPECT_THAT(lastPanelArgs().Get<CrossBossResultData>(0).rankRewards, ElementsAre(testing::NotNull()));
}

}  // namespace
}  // namespace ombrix
