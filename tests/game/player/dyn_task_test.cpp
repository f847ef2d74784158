/*
 * Feeds DynTaskManager with activities and states as the server would send them, and checks the
 * lists, rankings and requests that come out. The tests send a definition first, then a state for
 * the same type and subtype; queries such as GetDynTask and GetSeries show the two joined. The
 * manager is one shared instance that keeps the first definition of an activity until Reset, so a
 * changed definition needs another subtype or a reset. The parser of goal texts is checked by
 * itself, without the fixture.
 */
#include "engine/core/format.h"
#include "game/data/derived_rows.h"
#include "game/player/dyn_task_manager.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Prints the goals in the order of the container, with the key as eight hex digits, so that one
// comparison of strings covers order, keys, types, values and the number of goals.
std::string Describe(const TaskTargets& targets) {
    std::string text;
    for (const auto& [key, goal] : targets) {
        text += Format("[{0:x8} {1} {2} {3}", key, EnumName(goal.type), goal.value, goal.maxValue);
        for (const u32 value : goal.dataValues) text += Format(" d{0}", value);
        text += "]";
    }
    return text;
}

TEST(TaskTargetText, IsReadLeniently) {
    // A key packs three numbers: 14|&3|@2 gives 0e in the top byte, 03 in the next and 0002 in the
    // low half. The loop form xop3_2_5 folds its last two numbers into one, 2 * 10000 + 5 = 20005.
    // In b5_9|#3 the later sign replaces type and value, but the maximum of 9 stays. Of two goals
    // with one key the later stands. The last text holds only goals that are dropped, so nothing
    // is left of it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"5|@0|#6480;1|=60", "[05000000 Add 6480 0][01000000 Equal 60 0]"},
        {"14|&3|@2|b1_10", "[0e030002 Between 1 10]"},
        {"85|xop3_2_5", "[55000000 CrossLoopOTimeDays 3 20005]"},
        {"86|x=2", "[56000000 CrossEqualDays 2 0]"},
        {"86|xmd4_9", "[56000000 CrossMTimeDays 4 9]"},
        {"20|@4|b5_9|#3", "[14000004 Add 3 9]"},
        {"45|@7|d1,2,3", "[2d000007 None 0 0 d1 d2 d3]"},
        {"1|=5;1||x|xo|=6", "[01000000 Equal 6 0]"},
        {"0|#5;88|#5;1;1|%7;20|@1|b5;20|@1|xp5;one|#5;;", ""},
    };
    for (const auto& [text, expected] : cases) {
        TaskTargets targets;
        DynTaskManager::ParseTaskTarget(targets, text);
        EXPECT_EQ(Describe(targets), expected) << text;
    }
}

class DynTaskTest : public EngineTest {
protected:
    static constexpr DynTaskType kType = DynTaskType::DiscountMall;

    // The row is for the package test, where the package finishes once offers 2 and 11 are taken,
    // although nothing defines a 12.
    DynTaskTest() { LoadSampleTables({{"ui_config", "type  subtype  res\n800  1  2;0;11;12"}}); }

    static DynTaskManager& activities() { return DynTaskManager::Inst(); }

    /// Defines an activity, whose other fields `fill` may set.
    static void Define(
        u8 subtype, const std::function<void(StDynTaskData&)>& fill = [](StDynTaskData&) {}) {
        StDynTaskData definition;
        definition.type = kType;
        definition.subtype = subtype;
        // `fill` runs last, so it can replace even the type, as the Pay offer 11 does.
        fill(definition);
        activities().UpdateDynTaskData({definition});
    }

    // Sends a state with `times` as its reward count. The type is a parameter because the package
    // test also takes a Pay offer.
    static void Take(DynTaskType type, u8 subtype, u32 times) {
        StDynTaskStatusData state;
        state.status.type = type;
        state.status.subtype = subtype;
        state.status.rewardCount = times;
        activities().UpdateTaskData(state);
    }

    static std::vector<u32> Subtypes(const DynTaskList& list) {
        std::vector<u32> subtypes;
        for (const DynTaskPtr& activity : list) subtypes.push_back(activity->subtype);
        return subtypes;
    }
};

TEST_F(DynTaskTest, TheFirstDefinitionStaysUntilAnotherRoleSignsIn) {
    // The empty middle part of a;;b stays as an entry, so the parts behind it keep their
    // positions.
    Define(1, [](auto& it) { it.products = "a;;b"; });
    Define(1, [](auto& it) { it.products = "c"; });
    EXPECT_THAT(activities().GetDynTaskEx(kType, 1)->products, ElementsAre("a", "", "b"));

    activities().Reset();
    EXPECT_FALSE(activities().GetDynTask(kType, 1));
}

TEST_F(DynTaskTest, AMalformedListIsLoggedAndTheActivityKept) {
    // The word peach stands where a number is needed, so the list yields one error, and the
    // definition is filed all the same.
    Define(1, [](auto& it) { it.rewards = "peach|1"; });
    EXPECT_TRUE(activities().GetDynTask(kType, 1));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(DynTaskTest, ASeriesEndsAtItsFirstGapAndFollowsItsWindows) {
    Define(1, [](auto& it) { it.limitTime = "[*][*][*][10:00-11:00]"; });
    Define(2, [](auto& it) { it.rewardTime = "[*][*][*][20:00-21:00]"; });
    // There is no 3, so the series stops after 2 and this activity is in none of the lists below.
    Define(4);
    // With false the limitTime decides, with true the rewardTime, and an activity without the
    // window in question is always listed. So 2 passes the first call and 1 the second.
    EXPECT_THAT(Subtypes(activities().InitActivityList(kType, false)), ElementsAre(2));
    EXPECT_THAT(Subtypes(activities().InitActivityList(kType, true)), ElementsAre(1));
    EXPECT_TRUE(activities().CheckTime(kType, 3));
    // For an activity that is not defined CheckTime answers true; the last flag turns that into
    // false.
    EXPECT_FALSE(activities().CheckTime(kType, 3, nullptr, false, true));

    StepTo("2019-06-10 10:30");
    EXPECT_THAT(Subtypes(activities().InitActivityList(kType, false)), ElementsAre(1, 2));
}

TEST_F(DynTaskTest, AStateBringsProgressAndReplacesTheRanking) {
    Define(1, [](auto& it) { it.targets = "5|#600"; });
    StDynTaskStatusData state;
    state.status.type = kType;
    state.status.subtype = 1;
    state.status.progress = {{TaskTargetType::Pay, 0, 0, 250}};
    state.ranklist = {{7, 1, 0, "Mei", {"Lotus"}, {900, 0x12a, 3, 0, 1, 1, 5, 6, 7}},
                      {8, 1, 1, "Lin", {}, {800, 1, 1, 1, 1, 1, 1, 1}}};
    activities().UpdateTaskData(state);
    // The same state a second time must leave two ranks, not four: the check for index 2 below
    // finds none.
    activities().UpdateTaskData(state);

    const DynTaskPtr activity = activities().GetDynTask(kType, 1);
    EXPECT_EQ(activity->task()->firstProgress()->curValue, 250u);
    const auto first = activity->GetRankListData(0);
    // The level is the low byte of the second value: 0x12a is 298, and its low byte 0x2a is 42.
    // The extra value is the ninth.
    EXPECT_EQ(std::tie(first->rankIdx, first->troopsName, first->fightPower, first->level, first->extraValue),
              std::tuple(1u, "Lotus", 900u, 42u, 7u));
    // Lin's values stop at eight, one short of Mei's, and the fight power then stays 0 instead of
    // 800.
    EXPECT_EQ(activity->GetRankListData(1)->fightPower, 0u);
    EXPECT_FALSE(activity->GetRankListData(2));
}

TEST_F(DynTaskTest, SoldOutOffersGoLastAndFinishTheirPackage) {
    for (u8 subtype : {1, 2}) Define(subtype, [](auto& it) { it.maxCount = 3; });
    Define(11, [](auto& it) { it.type = DynTaskType::Pay; });
    Take(kType, 1, 3);
    for (const auto sort : {&DynTaskManager::ActivityListSort, &DynTaskManager::ActivityBuyListSort}) {
        // The list is fetched anew for each sort, so the second does not start from the order that
        // the first left.
        DynTaskList list = activities().GetSeries(kType);
        sort(list);
        EXPECT_THAT(Subtypes(list), ElementsAre(2, 1));
    }

    // One purchase of three is enough for the package, which now waits only for offer 11.
    Take(kType, 2, 1);
    EXPECT_FALSE(activities().CheckPackageReward(PackageType::ShenHun));
    Take(DynTaskType::Pay, 11, 1);
    EXPECT_TRUE(activities().CheckPackageReward(PackageType::ShenHun));
}

TEST_F(DynTaskTest, AnOfferIsTakenUpOnlyAtItsLastTime) {
    const struct {
        u32 maxCount;
        u32 taken;
        bool isReward;
    } cases[] = {{3, 2, false}, {3, 3, true}, {1, 0, false}, {1, 1, true}, {0, 5, false}};
    // A definition stays until the next role, so the cases start from none.
    activities().Reset();
    for (u8 subtype = 1; const auto& [maxCount, taken, isReward] : cases) {
        Define(subtype, [&](auto& it) { it.maxCount = maxCount; });
        Take(kType, subtype, taken);
        // A maxCount of 0 sets no last time, so even five purchases leave that offer open.
        EXPECT_EQ(activities().GetDynTask(kType, subtype)->isReward(), isReward) << taken << " of " << maxCount;
        ++subtype;
    }
    activities().Reset();
}

TEST_F(DynTaskTest, APurchaseIsSentOnlyWhenItCanBePaid) {
    PlayerUnit& player = GiveMainPlayer({.money = {{MoneyType::Diamond, 99}}});
    FakeLink link;
    Define(1, [](auto& it) { it.needCapitals = "$1|100"; });
    // One diamond short, the request is never sent; at exactly 100 it goes out.
    activities().DynTaskBuy(kType, 1, 1);
    EXPECT_THAT(link.TakeSent(), IsEmpty());

    player.UpdateMoney(MoneyType::Diamond, 100);
    activities().DynTaskBuy(kType, 1, 1);
    EXPECT_THAT(link.Take<C2SDynTaskBuyMsg>(), SizeIs(1));
}

}  // namespace
}  // namespace ombrix
