/*
 * Checks when event prompts are lit: dungeons, bosses, tasks, timed activities, shops and the
 * guild. A test loads small inline tables, gives the main player a role and asks for a dot,
 * because the conditions weigh table rows against that role's counters, money and level. State is
 * shared through singletons such as TaskManager and MallManager, and several tests edit an object
 * that such a manager already holds, then ask again. The fixture's clock stands near nine in the
 * morning until StepTo moves it.
 */
#include "engine/time/timer_group_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/prompts/activity_prompts.h"
#include "game/social/prompts/prompt_condition.h"
#include "game/social/prompts/prompt_tree.h"
#include "game/social/prompts/reward_prompts.h"
#include "game/social/troops_manager.h"
#include "support/game/fake_link.h"
#include "support/game/prompt_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using D = DynTaskType;
using G = TroopsRelatedType;
using M = MiscType;
using N = NumericalType;
using P = PromptType;
using R = SceneRuleType;
using EventPromptTest = PromptConditionTest;

TestRole::Numerical Misc(MiscType counter, u32 value) {
    return {N::MiscNumerical, counter, value};
}

// Packs the rule and its index into one subtype: a type numbered 3 with index 4 gives 3 * 256 + 4
// = 772. The index has to stay below 256, or it would change the type's bits.
TestRole::Numerical OfRule(NumericalType counter, SceneRuleType type, u32 index, u32 value) {
    return {counter, ToNumber(type) << 8 | index, value};
}

// Needs the enumerators to run from zero without gaps. The ascending order matters to the test
// that compares the lit dots with ElementsAre.
std::vector<PromptType> AllTypes() {
    std::vector<PromptType> types;
    for (size_t index = 0; index < kPromptTypeCount; ++index) types.push_back(static_cast<P>(index));
    return types;
}

// Walks depth first and keeps a node that has neither children nor a condition. The set sorts the
// numbers and lists a leaf once, even if several roots lead to it.
void CollectBareLeaves(const PromptNode& node, std::set<int>& leaves) {
    if (node.children.empty() && !prompt::ConditionOf(node.type)) leaves.insert(ToNumber(node.type));
    for (const PromptNode& child : node.children) CollectBareLeaves(child, leaves);
}

TEST_F(EventPromptTest, EveryLeafHasAConditionButThoseThatNeverLightOrAreWrittenByOthers) {
    std::set<int> leaves;
    for (const P type : AllTypes()) {
        if (const PromptNode* root = PromptRootOf(type)) CollectBareLeaves(*root, leaves);
    }
    EXPECT_THAT(leaves, ElementsAre(40, 41, 81, 82, 126, 127, 128, 129, 134, 135, 136, 137, 149));
}

TEST_F(EventPromptTest, WithoutTablesOnlyDotsThatNeedNoRowsAreLit) {
    LoadTables({});
    GiveMainPlayer({.numericals = {{N::BackpackGridCount, 0, 40}, Misc(M::ExpeditionAskReset, 1)}});
    std::vector<P> lit = AllTypes();
    // Refreshes every dot before any is read and drops the answers. The filter below therefore
    // judges the final state, including what a later refresh did to an earlier dot.
    std::ranges::for_each(lit, IsLit);
    std::erase_if(lit, [](P type) { return !PromptManager::Inst().GetPromptVisible(type); });
    EXPECT_THAT(lit, ElementsAre(P::Ranking, P::MainCity, P::Treasure, P::ZhaoLing, P::SkyGodComing, P::XingJunLinShi,
                                 P::FuLiDaTing, P::FuLiQianDaoTab));
}

TEST_F(EventPromptTest, ALockedFunctionKeepsMostDotsButClearsAFew) {
    LoadTables({{"open_func", "type  needNumerical\nWelfareSignIn,RankList  #Level|10"}});
    GiveMainPlayer({.level = 10});
    ASSERT_TRUE(IsLit(P::FuLiQianDaoTab) && IsLit(P::Ranking));
    // With no level given, this role misses #Level|10 and both functions close. The sign-in dot
    // stays as the first role left it, although its mask has changed, while the ranking dot goes
    // out.
    GiveMainPlayer({.numericals = {{N::NumericalMask, NumericalMaskSubType::DailyCheckInMask, 1}}});
    EXPECT_TRUE(IsLit(P::FuLiQianDaoTab));
    EXPECT_FALSE(IsLit(P::Ranking));
}

// The limits are so low that one step crosses them. The second MaterialCopymap row has free
// entries too but asks for level 50, so it must not light the tab once the first row is used up.
// ExtremeBoss has no free entry and therefore needs the ticket money.
TEST_F(EventPromptTest, CountersOfDungeonsBossesAndTheGuild) {
    LoadTables({{"scene_rule", R"(
        type             index  freeEnterCount  limitEnterCount  needNumerical  enterMaterials
        MaterialCopymap  1      2               9                -              -
        MaterialCopymap  2      2               9                #Level|50      -
        TreasureMap      1..3   0               0                -              -
        PersonalBoss     1      1               9                -              $Money|5
        ExtremeBoss      1      0               2                -              $Money|5
        BaShiYiNan       1..2   0               0                -              -
    )"},
                {"constant", R"(
        type                      value  str
        XingXiuHuanJingFreeCount  2      -
        ExpeditionAskMaxLevel     3      -
        DonateMaxCount            2      -
        ChangeMoneyID             0      $Money|5
    )"},
                {"vip", "type  level  privileges\n3  0  MoneyExchangeCount|2"},
                {"dynamic", R"(
        type           subtype  firstCapitals  dataValue
        TroopsDonate   1        $Money|5       0
        FlatPeachWill  1        $Money|5       0
        FlatPeachWill  101      -              30
    )"}});
    const std::vector<TestRole::Balance> rich{{MoneyType::Money, 5}};
    const auto with = [&](std::vector<TestRole::Numerical> values) {
        return TestRole{.money = rich, .numericals = std::move(values)};
    };
    // With one watering already bought, the price alone no longer lights the orchard and the flat
    // peach value decides. It has to exceed the row's dataValue: 30 is dark, 31 is lit.
    const TestRole::Numerical watered{N::TroopsRelated, G::BuyFlatPeach, 1};
    // The lifetime and daily counters of a rule are separate. An entry on an earlier day leaves
    // the tab lit, while one today darkens it, as does a pass count equal to the two rows.
    const TestRole::Numerical tried = OfRule(N::RuleEntered, R::BaShiYiNan, 1, 1);
    // Bought entries count differently by dot. For MaterialTab two entries against two free ones
    // are dark even with one bought; for XingXiuHuanJingTab the purchase under index 4 lifts the
    // limit from 2 to 3. At expedition level 2 the mask 0b10 is dark although its lowest bit is
    // clear, and at level 3, the table's maximum, a full mask is lit for the reset.
    Check({
        {"a free entry", P::MaterialTab, true, with({OfRule(N::RuleEnterCount, R::MaterialCopymap, 1, 1)})},
        {"bought ones only", P::MaterialTab, false,
         with(
             {OfRule(N::RuleEnterCount, R::MaterialCopymap, 1, 2), OfRule(N::RuleBuyCount, R::MaterialCopymap, 1, 1)})},
        {"a floor is left", P::CangBaoTuTab, true, with({Misc(M::TreasureMapPassCount, 2)})},
        {"all passed", P::CangBaoTuTab, false, with({Misc(M::TreasureMapPassCount, 3)})},
        {"floors to sweep", P::XiangYaoChuMoTab, true, with({Misc(M::XiangYaoChuMoPassCount, 1)})},
        {"used up", P::XingXiuHuanJingTab, false, with({Misc(M::XingXiuHuanJingCount, 2)})},
        {"one was bought", P::XingXiuHuanJingTab, true,
         with({Misc(M::XingXiuHuanJingCount, 2), Misc(M::XingXiuHuanJingIndex, 4),
               OfRule(N::RuleBuyCount, R::XingXiuHuanJing, 4, 1)})},
        {"needs no ticket", P::GeRenBossTab, true},
        {"used up", P::GeRenBossTab, false, with({OfRule(N::RuleEnterCount, R::PersonalBoss, 1, 1)})},
        {"no ticket", P::ZhiZunBossTab, false},
        {"a ticket", P::ZhiZunBossTab, true, with({})},
        {"a box", P::XianShanXunBaoTab, true,
         with({Misc(M::XianShanBox, 1), Misc(M::XianShanBoxTime, LocalTime("2019-06-10 08:59"))})},
        {"still locked", P::XianShanXunBaoTab, false,
         with({Misc(M::XianShanBox, 1), Misc(M::XianShanBoxTime, LocalTime("2019-06-10 09:01"))})},
        {"a reward", P::YuanZhengTab, true,
         with({Misc(M::XiYouYuanZhengLevel, 2), Misc(M::ExpeditionAskReward, 0b01)})},
        {"claimed", P::YuanZhengTab, false,
         with({Misc(M::XiYouYuanZhengLevel, 2), Misc(M::ExpeditionAskReward, 0b10)})},
        {"a reset", P::YuanZhengTab, true,
         with({Misc(M::XiYouYuanZhengLevel, 3), Misc(M::ExpeditionAskReward, 0b111)})},
        {"not today yet", P::BaShiYiNanTab, true, with({tried})},
        {"today", P::BaShiYiNanTab, false, with({tried, OfRule(N::TodayRuleEntered, R::BaShiYiNan, 1, 1)})},
        {"all passed", P::BaShiYiNanTab, false, with({tried, Misc(M::BaShiYiNanPassCount, 2)})},
        {"one is left", P::ExchangeMoney, true, with({Misc(M::ExchangeMoneyCount, 1)})},
        {"at the limit", P::ExchangeMoney, false, with({Misc(M::ExchangeMoneyCount, 2)})},
        {"a donation", P::TroopsHallTab, true, with({})},
        {"at the limit", P::TroopsHallTab, false, with({{N::TroopsRelated, G::DonateCount, 2}})},
        {"watering", P::TroopsOrchardTab, true, with({})},
        {"at a threshold", P::TroopsOrchardTab, false, with({watered, {N::TroopsRelated, G::FlatPeachValue, 30}})},
        {"past it", P::TroopsOrchardTab, true, with({watered, {N::TroopsRelated, G::FlatPeachValue, 31}})},
    });
}

TEST_F(EventPromptTest, TheFirstWorldBossWithinReachDecides) {
    LoadTables({{"scene_rule", "type  index  needNumerical\nAllPeopleBoss  1  #Level|10"}});
    const auto boss = std::make_shared<BossData>(BossData{.index = 1});
    SceneManager::Inst().AddWorldData(boss);
    const TestRole hunter{.level = 10, .numericals = {Misc(M::AllPeopleBossCount, 1)}};
    EXPECT_FALSE(IsLitFor(hunter, P::QuanMinBossTab));
    // The scene manager was given this same pointer, so the new hp is seen at the next check
    // without adding the boss again.
    boss->hp = 1;
    EXPECT_TRUE(IsLitFor(hunter, P::QuanMinBossTab));
    EXPECT_FALSE(IsLitFor({.level = 10}, P::QuanMinBossTab));
}

TEST_F(EventPromptTest, EachKindOfTaskLightsItsOwnDot) {
    LoadTables({{"ui_config", "type  subtype\n300  1,3"}, {"task", R"(
        id     type         subtype            tabIdx  chapterId
        1      Daily        ActivityBox        0       0
        2      Daily        PeaceTask          0       0
        3      Daily        TroopsDailyTask    0       0
        4      Daily        XiYouWelfare       0       0
        5      Daily        MoneyTree          0       0
        6      Daily        TeacherAndPupil    0       0
        7      Week         WeekStrengthen     0       0
        8      Achievement  SevenLogin         0       0
        9      Achievement  MillionYuanBao     0       0
        10     Achievement  LevelGift          0       0
        11     Achievement  TianTing           0       0
        12     Achievement  AchievementTarget  0       0
        13     Achievement  AdvanceReward      23      0
        14     Achievement  PassLevel          0       1
        15,16  Achievement  VipReward          0       0
        17     Achievement  PassLevel          0       3
    )"}});
    GiveMainPlayer({.vipLevel = 1, .numericals = {{N::MentorAndPupilData, 0, 77}}});
    const std::pair<u32, P> cases[] = {
        {1, P::ExperienceTab},
        {2, P::PingDingAnBangTab},
        {3, P::TroopsDailyReward},
        {4, P::XiYouFuLiTab},
        {5, P::YaoQianShuTab},
        {6, P::MyMaster},
        {7, P::Strengthen},
        {8, P::SevenLogin},
        {9, P::BaiWanYuanBaoTab},
        {10, P::DengJiLiBaoTab},
        {11, P::YongChuangTianYaTab},
        {12, P::AchievementTab},
        {13, P::WingTab},
        {14, P::Map},
        {15, P::Vip},
    };
    // A higher VIP level's reward, and a chapter past a gap, never count.
    for (const u32 id : {16, 17}) TaskManager::Inst().GetTaskData(id)->completed = true;
    // Each task ends up claimed, so it cannot light a dot in a later case. Tasks 16 and 17 stay
    // completed and unclaimed throughout, so the dark checks for Vip and Map also prove that they
    // are ignored.
    for (const auto& [id, dot] : cases) {
        const TaskPtr task = TaskManager::Inst().GetTaskData(id);
        task->completed = true;
        EXPECT_TRUE(IsLit(dot)) << EnumName(dot);
        task->reward = true;
        EXPECT_FALSE(IsLit(dot)) << EnumName(dot);
    }
}

TEST_F(EventPromptTest, ActivitiesCountWhileRunningAndClaimedByHand) {
    LoadTables({});
    GiveMainPlayer({.vipLevel = 2});
    const std::string evening = "[*][*][*][20:00-21:00]";
    // Each type isolates a rule. The charge has an entry without a time limit, which lights it in
    // the morning. PowerTarget has one too, yet stays dark until evening, so its subtype 0
    // decides. The growth fund is sent by mail, and the investment plan is limited by its reward
    // time.
    DynTaskManager::Inst().UpdateDynTaskData({
        {.type = D::AddUpCharge, .subtype = 1, .limitTime = evening},
        {.type = D::AddUpCharge, .subtype = 2},
        {.type = D::PowerTarget, .subtype = 0, .limitTime = evening},
        {.type = D::PowerTarget, .subtype = 1},
        {.type = D::GrowthFund, .subtype = 1, .sendMail = true, .needNumerical = "#3|3"},
        {.type = D::InvestPlan, .subtype = 1, .needNumerical = "#3|2", .rewardTime = evening},
        {.type = D::GrowthPackage, .subtype = 1},
    });
    for (const auto& [key, activity] : DynTaskManager::Inst().GetAllDynTask()) activity->task()->completed = true;

    EXPECT_TRUE(IsLit(P::LeijiCharge));
    for (const P dot : {P::PowerTarget, P::ChengZhangTab, P::TouZiJiHuaTab, P::GrowthPackage}) {
        EXPECT_FALSE(IsLit(dot)) << EnumName(dot);
    }
    // This asks something other than the dot does: the plan answers true while its tab is still
    // dark, as its reward time has not begun.
    EXPECT_TRUE(prompt::UpdateDynTask(D::InvestPlan, true));
    EXPECT_FALSE(prompt::UpdateDynTask(D::GrowthFund, true));

    StepTo("2019-06-10 20:30");
    EXPECT_TRUE(IsLit(P::PowerTarget));
    EXPECT_TRUE(IsLit(P::TouZiJiHuaTab));
}

const InlineTable kShops{"mall", "id  subType  canRefresh\nVIPGift  1  1\nTroopsStation  2  0"};

TEST_F(EventPromptTest, VipGiftsAreAskedForUntilAListHasCome) {
    LoadTables({kShops, {"mall_goods", "id  mallId  buyMaxCount\n1,2  VIPGift  1"}});
    GiveMainPlayer({.vipLevel = 1});
    FakeLink link;
    UpdatePrompt(P::Vip);
    EXPECT_THAT(link.TakeSent(), SizeIs(1));
    // An empty list still counts as an answer, so the next update sends nothing. TakeSent has
    // emptied the record, or the first request would show again.
    MallManager::Inst().UpdateMallGoodsList(MallTabType{1}, {});
    UpdatePrompt(P::Vip);
    EXPECT_THAT(link.TakeSent(), IsEmpty());

    const auto first = std::make_shared<GoodsData>(1);
    MallManager::Inst().UpdateMallGoodsList(MallTabType{1}, {{2, std::make_shared<GoodsData>(2)}, {1, first}});
    // Only the page of the role's own VIP level is true. Page 2 has an unbought good but lies
    // above that level, and pages 0 and 3 have no good in the list.
    for (const i32 page : {0, 1, 2, 3}) EXPECT_EQ(prompt::VipGift(page), page == 1) << page;
    first->SetBuyCount(1);
    EXPECT_FALSE(prompt::VipGift(1));
}

TEST_F(EventPromptTest, OnlyTheStationsFirstFourGoodsCount) {
    // The goods cost 9, 8, 7, 6 and 5, since the price is 10 minus the id. Six pays for the
    // fourth; five pays only for the fifth, which does not count.
    LoadTables({kShops, {"mall_goods", "id  mallId  price\n1..5  TroopsStation  $Money|{=10-id}"}});
    Check({{"the fourth", P::TroopsMap, true, {.money = {{MoneyType::Money, 6}}}},
           {"the fifth", P::TroopsMap, false, {.money = {{MoneyType::Money, 5}}}}});
}

TEST_F(EventPromptTest, AStationGoodCountsUntilItIsBoughtAsOftenAsItsLimit) {
    LoadTables({{"mall", "id  subType  canRefresh\nTroopsStation  2  1"},
                {"mall_goods", "id  mallId  buyMaxCount  price\n1  TroopsStation  2  $Money|5"}});
    const auto good = std::make_shared<GoodsData>(1);
    MallManager::Inst().UpdateMallGoodsList(MallTabType{2}, {{1, good}});
    // The money covers the price in both rounds, so only the purchase count differs: one of two
    // leaves a purchase open, two leave none.
    for (const auto& [bought, isLit] : {std::pair{1u, true}, {2u, false}}) {
        good->SetBuyCount(bought);
        EXPECT_EQ(IsLitFor({.money = {{MoneyType::Money, 5}}}, P::TroopsMap), isLit) << bought << " bought";
    }
}

TEST_F(EventPromptTest, AdvancedGuildSkillsCountWhileTheirFunctionIsOpen) {
    // Skill 100 is the advanced one: it takes the diamond in secondCapitals and opens at level 10.
    // Skills 0 and 1 take money, and skillMax caps them at 5 in a guild of level 1.
    LoadTables(
        {{"troops", "level  skillMax\n1  5"},
         {"open_func", "type  needNumerical\nTroopsAdvanceSkill  #Level|10"},
         {"numerical", "type  subtype  level\nTroopsSkill  0,1,100  0"},
         {"dynamic",
          "type  subtype  maxValue  firstCapitals  secondCapitals\nTroopsSkillMaterials  1  9  $Money|1  $Diamond|1"}});
    const std::vector<TestRole::Balance> coins{{MoneyType::Money, 1}}, diamonds{{MoneyType::Diamond, 1}};
    // Has to be asked before the guild is handed to TroopsManager below, which keeps it for the
    // remaining checks.
    EXPECT_FALSE(IsLitFor({.money = coins}, P::TroopsSkillTab)) << "outside a guild";

    const auto guild = std::make_shared<TroopsData>(1, "Lotus");
    guild->SetLevel(1);
    TroopsManager::Inst().RecverMyTroopsData(guild);
    // In the first case skill 0 is capped while skill 1 has no entry and stands at zero, so the
    // search must go on past a capped skill. No role holds both currencies, so a dot shows which
    // kind of skill lit it.
    Check({
        {"past a skill at its top", P::TroopsSkillTab, true, {.money = coins, .numericals = {{N::TroopsSkill, 0, 5}}}},
        {"all at the top",
         P::TroopsSkillTab,
         false,
         {.money = coins, .numericals = {{N::TroopsSkill, 0, 5}, {N::TroopsSkill, 1, 5}}}},
        {"advanced and open", P::TroopsSkillTab, true, {.level = 10, .money = diamonds}},
        {"advanced and locked", P::TroopsSkillTab, false, {.level = 9, .money = diamonds}},
    });
}

TEST_F(EventPromptTest, TheCrossTeamWindowKeepsToOneTimerGroup) {
    LoadTables({{"constant", "type  str\nCrossTeamDoubleTime  [*][*][*][10:00-11:00]"}});
    EXPECT_FALSE(IsLitFor({}, P::AcrossTeamTab));

    // Groups are numbered as they are made.
    const u32 before = TimerGroup().id();
    StepTo("2019-06-10 10:30");
    EXPECT_TRUE(IsLit(P::AcrossTeamTab));
    // Making a group to read its number uses that number up. The second is exactly one higher only
    // if neither StepTo nor the check in between made a group.
    EXPECT_EQ(TimerGroup().id(), before + 1);
}

}  // namespace
}  // namespace ombrix
