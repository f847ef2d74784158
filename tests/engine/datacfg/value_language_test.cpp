/*
 * Checks the small text language for config values: parsing text into a tree of nodes, resolving
 * references, and walking the tree with a callback that accepts or refuses each value. The fixture
 * answers ref ids from its refers map and reads codes as plain numbers. Capitals parses a text
 * that must succeed, and Walk runs it and reports the result with the ids seen. Draws come from a
 * shared random generator, which the fixture seeds anew for each test.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <utility>

#include "engine/core/random.h"
#include "engine/datacfg/data_func.h"
#include "engine/datacfg/ombrix_data_func.h"
#include "engine/datacfg/strict_number.h"
#include "host/base/log.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Ids = std::vector<int>;

// What a node hands out lives inside it, so it is not handed out of a temporary, which is gone at the end of the line.
template <class Node>
concept HandsOutCapital = requires { std::declval<Node>().GetCapital(); };
template <class Node>
concept HandsOutAttribute = requires { std::declval<Node>().GetAttribute(); };
template <class Node>
concept HandsOutElement = requires { std::declval<Node>().GetArg(0); };
template <class Node>
concept HandsOutList = requires { std::declval<Node>().args(); };
template <class Node>
concept HandsOutCapitals = requires { std::declval<Node>().capitals(); };
template <class Node>
concept HandsOutAttributes = requires { std::declval<Node>().attributes(); };
template <class Node>
concept HandsOutAll = HandsOutCapital<Node> && HandsOutAttribute<Node> && HandsOutElement<Node> &&
                      HandsOutList<Node> && HandsOutCapitals<Node> && HandsOutAttributes<Node>;
template <class Node>
concept HandsOutAny = HandsOutCapital<Node> || HandsOutAttribute<Node> || HandsOutElement<Node> ||
                      HandsOutList<Node> || HandsOutCapitals<Node> || HandsOutAttributes<Node>;
static_assert(HandsOutAll<OmbrixDataFunc&> && HandsOutAll<const OmbrixDataFunc&>);
// Any, not All, is negated for temporaries: a single accessor that accepted one makes HandsOutAny
// true and stops the build, whereas HandsOutAll would be false as soon as one refused.
static_assert(!HandsOutAny<OmbrixDataFunc> && !HandsOutAny<const OmbrixDataFunc&&>);
// The same holds for the syntax tree under a node and for a value seen as one of its kinds.
template <class Tree>
concept TreeHandsOutAny = requires { std::declval<Tree>().name(); } || requires { std::declval<Tree>().args(); } ||
                          requires { std::declval<Tree>().GetString(0); } ||
                          requires { std::declval<Tree>().GetFunc(0); };
template <class Value>
concept SeenAsCapital = requires { std::declval<Value>().template As<ConfigCapital>(); };
static_assert(TreeHandsOutAny<const DataFunc&> && !TreeHandsOutAny<DataFunc> && !TreeHandsOutAny<const DataFunc&&>);
static_assert(SeenAsCapital<const ConfigData&> && !SeenAsCapital<ConfigData> && !SeenAsCapital<const ConfigData&&>);

class ValueLanguage : public testing::Test {
protected:
    ValueLanguage() {
        OmbrixRandom::SetSeed(1);
        // An id missing from refers gets an empty text, because operator[] inserts one; the ref(9)
        // case below counts on that.
        OmbrixDataFunc::RegisterCallback(
            [this](u16 id) { return refers[id]; },
            [](ConfigCapital& capital, std::string_view code) { capital.id = ParseStrict<u16>(code); });
    }

    static OmbrixDataFunc Capitals(std::string_view text) {
        OmbrixDataFunc node;
        EXPECT_TRUE(node.Parse(ConfigType::Capital, text)) << text;
        return node;
    }

    /// The result, and the ids that the callback saw. It refuses ids from 90 up.
    static std::pair<bool, Ids> Walk(std::string_view text) {
        Ids seen;
        const bool result = Capitals(text).Exec([&](const ConfigData& value) {
            seen.push_back(value.As<ConfigCapital>()->id);
            return seen.back() < 90;
        });
        return {result, seen};
    }

    // Entries 3 and 4 refer to each other, and entry 5 refers to itself six times, so following it
    // blindly would multiply the work by six at each level.
    std::map<u16, std::string> refers{{1, "and(7|1, 8|1)"},
                                      {2, "5|1;6|1"},
                                      {3, "and(ref(4))"},
                                      {4, "or(ref(3))"},
                                      {5, "reward(ref(5);ref(5), ref(5);ref(5), ref(5);ref(5))"}};
};

TEST_F(ValueLanguage, ReadsCapitalsAndAttributesInBothForms) {
    // The short form gives id, count, level and quality; capital(...) takes the same order and
    // then its attributes.
    const OmbrixDataFunc list = Capitals(" 1|5-10|2|3;capital(2, 7, 1, 4, 9|20|5%;attr(3, 100, 0));3\n");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.GetCapital(0)->count.ToString(), "5 - 10");
    EXPECT_EQ(list.GetCapital(0)->level.value, 2);
    EXPECT_EQ(list.GetCapital(0)->quality.value, 3);
    EXPECT_EQ(list.GetCapital(2)->id, 0) << "a code without a count sets nothing";
    EXPECT_EQ(list.GetArg(3), nullptr);
    EXPECT_EQ(list.GetArg(-1), nullptr);
    EXPECT_EQ(list.GetAttribute(0), nullptr);

    const ConfigList& attrs = list.GetCapital(1)->attrs;
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_EQ(attrs[0]->As<ConfigAttribute>()->type, 9);
    EXPECT_EQ(attrs[0]->As<ConfigAttribute>()->extra.value, 5);
    // An attribute written as attr(...) sits in the list as a node and has to be asked for its
    // attribute, while 9|20|5% is one directly.
    EXPECT_EQ(attrs[1]->As<OmbrixDataFunc>()->GetAttribute()->value.value, 100u);
}

TEST_F(ValueLanguage, ReadsOddsDropsAndRewards) {
    const OmbrixDataFunc mutex = Capitals("mutex(1|10;30%, capital(2|20);70, 3|1)");
    EXPECT_EQ(mutex.count(), 3);
    EXPECT_EQ(mutex.GetArg(0)->randOdds.value, 30);
    // 30 plus 70: the third child has no odds and adds nothing to the sum.
    EXPECT_EQ(mutex.randOdds.maxValue, 100);

    // Inside reward, foo(1) ends the list after 4|1 and 5|1 is lost, but the parse as a whole
    // succeeds. At the top level the same failure empties the node, as the next test shows.
    const OmbrixDataFunc values = Capitals("drop(1|1, 2|5, 3|5);reward(4|1;foo(1);5|1, 6|1)");
    EXPECT_EQ(values.GetArg(0)->As<ConfigDrop>()->conds.size(), 1u);
    EXPECT_EQ(values.GetArg(0)->As<ConfigDrop>()->capitals.size(), 2u);
    EXPECT_EQ(values.GetArg(1)->As<ConfigReward>()->rewards.size(), 1u) << "keeps what came before the failure";
    EXPECT_EQ(values.GetArg(1)->As<ConfigReward>()->conds.size(), 1u);
}

TEST_F(ValueLanguage, AFailedParseIsLoggedAndLeavesTheNodeEmpty) {
    // Each message need only be part of the log. The index in an error counts from 0, so in f(1
    // the 1 is at index 2.
    const std::tuple<ConfigType, const char*, const char*> cases[] = {
        {ConfigType::Capital, "1|1;foo(1)", "invalid data func: foo"},
        {ConfigType::Capital, "f(1", "parse data func error: f(1, near '1' at index: 2"},
        {ConfigType::Capital, "1|1;ref(9)", "refer id[9] is not exist or content is empty"},
        {ConfigType::Capital, "and(ref(3))", "refer id[3] refers back to itself"},
        {ConfigType::Capital, "and(ref(3))", "refer id[3] func parse error"},
        {ConfigType::Capital, "and(ref(5), 1|1;foo(1))", "refer id[5] refers back to itself"},  // it branches
        {ConfigType::None, "mutex(1|10;30)", "parse data func[None] error: mutex(1|10;30)"},
        {ConfigType::Drop, "1|1", "parse data func[Drop] error"},
        {ConfigType::Attr, "attr(1, 100)", "parse data func[Attr] error"},
        {ConfigType::Capital, "mutex()", "error"},
        {ConfigType::Capital, "exec(1|10)", "error"},
        {ConfigType::Capital, "drop(1|1)", "error"},
        {ConfigType::Capital, "capital(, 1)", "error"},
        {ConfigType::None, "time(a, b)", "error"},
        {ConfigType::None, "time(\"[*][13][*][10:00]\")", "error"},
    };
    for (const auto& [kind, text, message] : cases) {
        // A fresh log for each case keeps an earlier message from satisfying the check.
        std::string log;
        const console::Capture capture([&](console::Level, std::string_view line) { log += line; });
        OmbrixDataFunc node;
        EXPECT_FALSE(node.Parse(kind, text)) << text;
        EXPECT_TRUE(node.empty()) << text;
        EXPECT_THAT(log, HasSubstr(message));
    }
    EXPECT_THROW(OmbrixDataFunc::FromText("rand(1|1;often)", ConfigType::Capital), std::invalid_argument);
    EXPECT_THROW(OmbrixDataFunc::FromText("256|1", ConfigType::Attr), std::invalid_argument);
}

TEST_F(ValueLanguage, EachFunctionSteersTheCallback) {
    // A plain list and and stop at the first refusal, or stops at the first acceptance, and rand
    // goes on past a refusal but then counts as false: or(rand(90|1, 1|1), 2|1) hears 90 and 1,
    // then has to try 2. exec repeats its list, so exec(2, 90|1, 1|1) is refused at 90 twice and
    // does not reach 1. Of the list behind ref(2), just the first value, 5, is heard.
    const std::tuple<const char*, bool, Ids> cases[] = {
        {"", false, {}},
        {"capital(1|1)", true, {1}},
        {"1|1;90|1;2|1", false, {1, 90}},
        {"and(1|1, 90|1, 2|1)", false, {1, 90}},
        {"or(90|1, 1|1, 2|1)", true, {90, 1}},
        {"or(90|1, 91|1)", false, {90, 91}},
        {"or(rand(90|1, 1|1), 2|1)", true, {90, 1, 2}},
        {"and(or(90|1, 1|1))", false, {90, 1, 90, 1}},
        {"mutex(1|1, 2|1)", true, {1}},
        {"rand(1|1;10000, 2|1)", true, {1, 2}},
        {"exec(0, 1|1)", true, {}},
        {"exec(2, 90|1, 1|1)", false, {90, 90}},
        {"rand(ref(1))", true, {7, 8, 7, 8}},
        {"1|1;ref(2)", true, {1, 5}},
        {"ref(1)", true, {0}},  // not resolved as the whole text
    };
    for (const auto& [text, result, seen] : cases) {
        EXPECT_EQ(Walk(text), std::pair(result, seen)) << text;
    }
}

TEST_F(ValueLanguage, DrawsFollowRangesAndOdds) {
    std::map<int, int> times;
    std::set<u32> counts;
    const OmbrixDataFunc node = Capitals("mutex(1|3-5;25, 2|9-4;75);rand(3|1;1000)");
    for (int i = 0; i < 4000; ++i) {
        node.Exec([&](const ConfigData& value) {
            const auto* capital = value.As<ConfigCapital>();
            // The callback gets a count that is already drawn, with no range left in it.
            EXPECT_EQ(capital->count.maxValue, 0u);
            ++times[capital->id];
            counts.insert(capital->count);
            return true;
        });
    }
    // 3, 4 and 5 come from 3-5, and 1 from 3|1. The reversed range 9-4 is not drawn from but gives
    // its first number, 9.
    EXPECT_THAT(counts, ElementsAre(1, 3, 4, 5, 9));
    EXPECT_EQ(times[1] + times[2], 4000);
    // Odds of 25 in 100 over 4000 runs give 1000, and 1000 in 10,000 give 400. The margins are
    // more than five standard deviations wide, so chance hardly breaks them.
    EXPECT_NEAR(times[1], 1000, 150);
    EXPECT_NEAR(times[3], 400, 100);

    // This span holds one value more than a u32 can count. Fifty draws that all stayed in the
    // lower half would show that it was cut short.
    u32 highest = 0;
    for (int i = 0; i < 50; ++i) highest = std::max(highest, OmbrixDataFunc::RandomSpan(0, 0xFFFFFFFF));
    EXPECT_GT(highest, 0x80000000u);
}

/// Seeds the generator so that its next draw from 0 to `bound` - 1 is `roll`.
void SeedForRoll(i32 bound, i32 roll) {
    // Tries seeds from 0 up until one fits, so the roll must lie between 0 and bound - 1, or the
    // search has no end.
    for (i32 seed = 0;; ++seed) {
        OmbrixRandom::SetSeed(seed);
        if (OmbrixRandom::Range(0, bound) != roll) continue;
        // The trial draw used the number up, so the seed is set once more.
        OmbrixRandom::SetSeed(seed);
        return;
    }
}

// A mutex child is picked when the roll is below the running sum of the odds: with 25, 25 and 50,
// roll 49 picks the second and roll 50 the third. A rand child with odds of 1000 runs on 999 and
// is skipped on 1000.
TEST_F(ValueLanguage, EachDrawFallsOnTheSideOfItsBoundaryThatItsRollLies) {
    // The first draw of each text is its roll: a mutex's from the sum of its odds, a rand child's from 10,000
    // ten-thousandths, a count's from the width of its range.
    const struct {
        const char* text;
        i32 bound, roll;
        Ids seen;
    } cases[] = {
        {"mutex(1|1;25, 2|1;75)", 100, 0, {1}},
        {"mutex(1|1;25, 2|1;75)", 100, 24, {1}},
        {"mutex(1|1;25, 2|1;75)", 100, 25, {2}},
        {"mutex(1|1;25, 2|1;75)", 100, 99, {2}},
        {"mutex(1|1;25, 2|1;25, 3|1;50)", 100, 49, {2}},
        {"mutex(1|1;25, 2|1;25, 3|1;50)", 100, 50, {3}},
        {"rand(3|1;1000)", 10000, 999, {3}},
        {"rand(3|1;1000)", 10000, 1000, {}},
        {"rand(3|1;1)", 10000, 0, {3}},
    };
    for (const auto& [text, bound, roll, seen] : cases) {
        // Walk parses the text after this, so parsing must not draw, or it would take the roll
        // meant for the walk.
        SeedForRoll(bound, roll);
        EXPECT_EQ(Walk(text).second, seen) << text << " rolling " << roll;
    }

    // The span 3 to 5 includes both ends, so roll 0 gives 3 and roll 2 gives 5.
    const std::pair<i32, u32> counts[] = {{0, 3}, {2, 5}};
    for (const auto& [roll, count] : counts) {
        SeedForRoll(3, roll);
        EXPECT_EQ(OmbrixDataFunc::RandomSpan(3, 5), count) << roll;
    }
}

TEST_F(ValueLanguage, EvaluationSharesTimeRulesAndCloningSharesNothing) {
    const auto node = OmbrixDataFunc::FromText("time(\"[*][*][w6,w7][20:00-21:00]\")");
    const auto rule = node.GetArg(0)->As<ConfigTime>()->time;
    // The walk hands on the very rule that the node holds, while a clone must have its own.
    EXPECT_TRUE(node.Exec([&](const ConfigData& value) { return value.As<ConfigTime>()->time == rule; }));
    EXPECT_NE(node.Clone()->As<OmbrixDataFunc>()->GetArg(0)->As<ConfigTime>()->time, rule);

    const OmbrixDataFunc capitals = Capitals("capital(1, 2-3, 0, 0, 9|20)");
    ASSERT_NE(capitals.GetCapital(), nullptr);
    const ConfigCapital source = *capitals.GetCapital();
    // The target starts with the source's one attribute, and CloneInto adds a copy behind it. That
    // makes two, and entry 1 is the copy that must be a separate object.
    ConfigCapital target = source;
    source.CloneInto(target);
    ASSERT_EQ(target.attrs.size(), 2u);
    EXPECT_NE(target.attrs[1], source.attrs[0]);
    EXPECT_EQ(target.attrs[1]->As<ConfigAttribute>()->value.value, 20u);
}

}  // namespace
}  // namespace ombrix
