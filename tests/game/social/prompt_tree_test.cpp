/*
 * Checks how a request for one prompt spreads through the prompt tree, which ancestors light up
 * with a leaf, and how changes of numericals, tasks, items and money turn into requests. The
 * fixture swaps the condition of each type for one that appends the type to a list and answers
 * from `met`. A test therefore sets `met`, triggers an update, and reads either the order of
 * evaluation from TakeEvaluated() or the resulting dots from Lit(). Item and money updates also
 * depend on time, so the tests on bursts move the clock with StepFor to get past the lock that the
 * first update opens.
 */
#include "game/social/prompts/prompt_tree.h"

#include <functional>
#include <set>
#include <string>

#include "game/social/prompts/prompt_condition.h"
#include "support/engine/engine_fixture.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using P = PromptType;

/// Every condition is replaced by one that notes its turn, so that only the tree and its triggers are under test.
class PromptTreeTest : public EngineTest {
protected:
    PromptTreeTest() {
        // Level 10 opens MainCity, a limit that a later test crosses on purpose. The three items
        // differ in type or subtype because that is what chooses the prompts an item asks for.
        LoadTables({{"open_func", "type  needNumerical\nMainCity  #Level|10\nRankList  #Level|20"}, {"item", R"(
            id  type   subType
            1   Item   Title
            2   Equip  200
            3   Equip  133
        )"}});
        // Level 20 meets both rows of open_func, so nothing is locked unless a test lowers it.
        GiveMainPlayer({.level = 20});
        for (size_t index = 0; index < kPromptTypeCount; ++index) {
            const auto type = static_cast<PromptType>(index);
            // The real condition has to be read before the next statement replaces it. Types are
            // visited in ascending order, so an entry's position in _real is the number of its
            // type, which the destructor relies on.
            _real.push_back(prompt::ConditionOf(type));
            // Constructing the temporary Conditions is what registers the entry; the object itself
            // is not kept. The lambda holds `this`, so it must not be left registered beyond the
            // fixture's life.
            prompt::Conditions{{type, [this, type] {
                                    _evaluated.push_back(type);
                                    return met.contains(type);
                                }}};
        }
    }
    // The conditions are the process's: the next test meets the real ones, not these, which end with the test.
    ~PromptTreeTest() override {
        for (size_t index = 0; index < kPromptTypeCount; ++index) {
            prompt::Conditions{{static_cast<PromptType>(index), _real[index]}};
        }
    }

    static PromptManager& prompts() { return PromptManager::Inst(); }
    // Hands over the notes and leaves the list empty, so that an expectation sees just what was
    // evaluated since the last call.
    std::vector<PromptType> TakeEvaluated() { return std::exchange(_evaluated, {}); }

    std::vector<PromptType> EvaluatedFor(PromptType request) {
        // Drops notes of earlier requests, which would otherwise be counted as part of this one.
        TakeEvaluated();
        UpdatePrompt(request);
        return TakeEvaluated();
    }

    // Collects in the order of the types' numbers, not from leaf to root. Expected lists compared
    // with it must be written in that order, as MainCity before Mail.
    static std::vector<PromptType> Lit() {
        std::vector<PromptType> lit;
        for (size_t index = 0; index < kPromptTypeCount; ++index) {
            if (prompts().GetPromptVisible(static_cast<P>(index))) lit.push_back(static_cast<P>(index));
        }
        return lit;
    }

    // Types whose condition answers true; it starts empty, so nothing is lit until a test fills
    // it.
    std::set<PromptType> met;

private:
    std::vector<PromptType> _evaluated;
    std::vector<prompt::Condition> _real;
};

// A type counts as a stray when requesting it evaluates nothing at all. The expected list holds
// plain numbers, so inserting a type into the enum shifts it.
TEST_F(PromptTreeTest, AllButAFewTypesCanBeRequested) {
    std::vector<int> strays;
    // The range runs one past each end of the valid types, so that values outside the enum are
    // requested too and must do no harm.
    for (int type = -1; type <= static_cast<int>(kPromptTypeCount); ++type) {
        if (EvaluatedFor(static_cast<P>(type)).empty()) strays.push_back(type);
    }
    EXPECT_THAT(strays, ElementsAre(-1, 27, 29, 30, 31, 120, 203));
}

// Children come before their parent, then the path goes up: the four tabs, GodEquip, PlayerTab,
// Player. Siblings met on the way up are not evaluated again, which is why PlayerTab asks for two
// types although Player has many below it.
TEST_F(PromptTreeTest, ARequestEvaluatesItsSubtreeAndThePathToItsRoot) {
    EXPECT_THAT(EvaluatedFor(P::GodEquip),
                ElementsAre(P::GodEquipCuiLianTab, P::GodEquipZhuLingTab, P::GodEquipBingHunTab, P::TaoZhuangTab,
                            P::GodEquip, P::PlayerTab, P::Player));
    EXPECT_THAT(EvaluatedFor(P::PlayerTab), ElementsAre(P::PlayerTab, P::Player));
    EXPECT_THAT(EvaluatedFor(P::Player), IsSupersetOf({P::FuWenTab, P::ShenHunShape, P::WingTab}));
    EXPECT_THAT(EvaluatedFor(P::ZhuZhan), ElementsAre(P::ZhuZhan));
    EXPECT_THAT(EvaluatedFor(P::ExperienceTab), ElementsAre(P::ExperienceTab, P::DailyTask));
    // The link between these two works in one direction: a request for MainCity does not go down
    // to Treasure, yet the next line shows that one for Treasure goes up to MainCity.
    EXPECT_THAT(EvaluatedFor(P::MainCity), testing::AllOf(Contains(P::TroopsWar), Not(Contains(P::Treasure))));
    EXPECT_THAT(EvaluatedFor(P::Treasure), ElementsAre(P::Treasure, P::MainCity));
}

// An ancestor lights from its children's values even though its own condition answers false, as
// `met` holds the leaf alone. TroopsMap is the contrary case, a dot that lights by itself and is
// counted by no one.
TEST_F(PromptTreeTest, ALeafLightsTheAncestorsThatCountIt) {
    const std::pair<P, std::vector<P>> cases[] = {
        {P::TroopsGroudTab, {P::MainCity, P::Troops, P::TroopsHallTab, P::TroopsGuard, P::TroopsGroudTab}},
        {P::TroopsMap, {P::TroopsMap}},
        {P::FansTab, {P::Friend, P::FansTab}},
        {P::XingJunTab, {P::XingJun, P::XingJunTab}},
        {P::FeiShengTab, {P::ZhuZhan, P::XuanNv, P::FeiShengTab}},
        {P::FirstTuanGou60, {P::OpenSever, P::FirstTuanGou, P::FirstTuanGou60}},
    };
    for (const auto& [leaf, lit] : cases) {
        met = {leaf};
        UpdatePrompt(leaf);
        EXPECT_EQ(Lit(), lit) << EnumName(leaf);
        // Turning the leaf off must put out its whole path. It also clears the ground for the next
        // case, because the manager keeps its values from one request to the next.
        met.clear();
        UpdatePrompt(leaf);
        EXPECT_THAT(Lit(), IsEmpty()) << EnumName(leaf);
    }
}

// First a condition that answers kUnchanged must leave the lit dot and its parent as they are,
// then a locked function, and last another role.
TEST_F(PromptTreeTest, ValuesOutlastALockAndAReconnectButNotTheirRole) {
    met = {P::Mail};
    UpdatePrompt(P::Mail);
    prompt::Conditions{{P::Mail, [] { return prompt::kUnchanged; }}};
    UpdatePrompt(P::Mail);
    EXPECT_THAT(Lit(), ElementsAre(P::MainCity, P::Mail));

    // Level 9 is one short of what MainCity needs, so its request evaluates nothing, and the dots
    // lit before are kept instead of going out. No id is given, so this is the same role entering
    // again.
    GiveMainPlayer({.level = 9});
    EXPECT_THAT(EvaluatedFor(P::MainCity), IsEmpty());
    EXPECT_THAT(Lit(), ElementsAre(P::MainCity, P::Mail));

    // A different id makes this another role, and the values of the former one are dropped.
    GiveMainPlayer({.id = 2002});
    EXPECT_THAT(Lit(), IsEmpty());
}

TEST_F(PromptTreeTest, ChangesRequestTheirOwnTypes) {
    // Clears whatever the set-up evaluated, so that the first expectation reads its own update
    // alone.
    TakeEvaluated();
    // The subtype packs two numbers, the first above the low eight bits: 16 << 8 | 3 is 4099. With
    // 16 in the upper part XianShanXunBaoTab is asked for as well; with 5 below, just MaterialTab
    // and its path are.
    prompts().UpdateNumericalPrompt(NumericalType::RuleEnterCount, 16 << 8 | 3);
    EXPECT_THAT(TakeEvaluated(), IsSupersetOf({P::MaterialTab, P::XianShanXunBaoTab}));
    prompts().UpdateNumericalPrompt(NumericalType::RuleEnterCount, 5 << 8 | 1);
    EXPECT_THAT(TakeEvaluated(), ElementsAre(P::MaterialTab, P::CopyMap, P::MainCity));
    // For ClientUseUpdate the subtype is itself a numerical type, so this has to ask for the
    // prompts of MountLevel.
    prompts().UpdateNumericalPrompt(NumericalType::ClientUseUpdate, NumericalType::MountLevel);
    EXPECT_THAT(TakeEvaluated(), ElementsAre(P::MountTab, P::Player));
    // Neither call is read on its own: the expectation takes the two requests together, in the
    // order of the calls.
    prompts().TaskUpdatePrompt(TaskType::Achievement, TaskSubType::PassLevel);
    prompts().LevelUpdatePrompt();
    EXPECT_THAT(TakeEvaluated(), ElementsAre(P::Map, P::Ranking));

    // This value has the same low eight bits as MountLevel. That nothing is evaluated shows the
    // subtype is not cut down to a byte before it is looked up.
    prompts().UpdateNumericalPrompt(NumericalType::ClientUseUpdate, 256 + ToNumber(NumericalType::MountLevel));
    // The subtype is the one that asked for Map above; under Daily it asks for nothing, so the
    // task's type counts as well.
    prompts().TaskUpdatePrompt(TaskType::Daily, TaskSubType::PassLevel);
    prompts().UpdateDynTaskPrompt(DynTaskType::ZeroYuanGiftReward);
    EXPECT_THAT(TakeEvaluated(), IsEmpty());
}

// Ten messages yield one evaluation at once. After 900 ms the lock is still closed and nothing has
// been added; the further 200 ms bring the time to 1100, past the second, and the bag is evaluated
// once for the whole burst.
TEST_F(PromptTreeTest, ABurstOfItemsIsEvaluatedAtItsStartAndOnceASecondLater) {
    TakeEvaluated();
    for (int message = 0; message < 10; ++message) prompts().ItemUpdatePrompt(1);
    StepFor(900);
    EXPECT_THAT(TakeEvaluated(), ElementsAre(P::TitleTab, P::Fashion, P::PlayerTab, P::Player));
    StepFor(200);
    EXPECT_THAT(TakeEvaluated(), Contains(P::ItemBagTab).Times(1));

    // This list spans both moments, since nothing is taken between the update and the end of its
    // lock.
    prompts().ItemUpdatePrompt(2);
    StepFor(1100);
    EXPECT_THAT(TakeEvaluated(),
                ElementsAre(P::PlayerTab, P::Player, P::EquipBagTab, P::Bag, P::EquipMall, P::MainCity));
    // Evaluated at once because the 1100 ms before have ended the previous lock.
    prompts().ItemUpdatePrompt(3);
    EXPECT_THAT(TakeEvaluated(), IsSupersetOf({P::XuanNvTab, P::FeiShengTab}));
}

// An answer often brings several items or moneys at once, and only the first of them is evaluated at once: what
// each would have asked for alone must still be asked for once the burst's lock ends, whichever came first.
TEST_F(PromptTreeTest, AnItemOrMoneyAfterAnotherIsEvaluatedAsIfItCameAlone) {
    // One row of every kind of item that asks for dots of its own.
    LoadTables({{"item", R"(
        id  type      subType
        1   Item      Title
        2   Item      Fashion
        3   Item      XianLv
        4   Item      TroopsDonate
        5   Item      XingJun
        6   Item      XingJunMaterial
        7   Item      Normal
        8   Rune      0
        9   Talisman  0
        10  MingGe    0
        11  TuJian    0
        20  Equip     20
        30  Equip     30
        40  Equip     40
        50  Equip     50
        60  Equip     60
        70  Equip     70
        80  Equip     80
        90  Equip     90
        100  Equip    100
        110  Equip    110
        120  Equip    120
        130  Equip    133
        140  Equip    140
        200  Equip    1
    )"}});
    GiveMainPlayer({.level = 20});
    constexpr u32 kNoRow = 999;  // closes the lock and evaluates nothing
    // Compared as sets, since a burst may evaluate types in another order, or a shared parent more
    // than once.
    const auto evaluatedSet = [this] {
        const std::vector<PromptType> evaluated = TakeEvaluated();
        return std::set<PromptType>(evaluated.begin(), evaluated.end());
    };
    // `first` opens the lock on its own; `update` then comes alone once, and once after it.
    const auto expectCovered = [&](const std::function<void()>& first, const std::function<void()>& update) {
        // Waits out a lock left by the previous item; otherwise `update` would be held back and
        // `alone` would come out empty.
        StepFor(1100);
        TakeEvaluated();
        update();
        // Taken before time moves, so it holds the immediate answer without what the end of the
        // lock adds.
        const std::set<PromptType> alone = evaluatedSet();
        // The lone update opened a lock too. It has to end, and its notes be thrown away, before
        // the burst is tried.
        StepFor(1100);
        TakeEvaluated();
        first();
        // This one meets the lock that `first` has just opened, so its prompts can be evaluated at
        // the earliest when that ends, within the 1100 ms below.
        update();
        StepFor(1100);
        const std::set<PromptType> inBurst = evaluatedSet();
        std::vector<std::string> missed;
        for (const PromptType type : alone) {
            // Looks for missing types alone; a burst may evaluate more than the single update did.
            if (!inBurst.contains(type)) missed.emplace_back(EnumName(type));
        }
        EXPECT_THAT(missed, IsEmpty()) << "left unweighed in a burst";
    };

    for (const u32 item : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140,
                           200}) {
        // The expectation sits inside a shared lambda and fails at the same place for all items,
        // so the trace has to name the one at fault.
        SCOPED_TRACE(testing::Message() << "item " << item);
        expectCovered([] { prompts().ItemUpdatePrompt(kNoRow); }, [item] { prompts().ItemUpdatePrompt(item); });
    }
    for (const MoneyType money : {MoneyType::Money, MoneyType::Diamond, MoneyType::BindDiamond,
                                  MoneyType::Contribution, MoneyType::Max}) {
        SCOPED_TRACE(testing::Message() << "money " << ToNumber(money));
        // Treasure opens the lock because it is not among the moneys tried here.
        expectCovered([] { prompts().MoneyUpdatePrompt(MoneyType::Treasure); },
                      [money] { prompts().MoneyUpdatePrompt(money); });
    }
}

// The item update has just closed the item lock, yet the diamonds are evaluated straight away, so
// the two locks do not hold each other up.
TEST_F(PromptTreeTest, MoneyHasALockOfItsOwn) {
    prompts().ItemUpdatePrompt(999);
    prompts().MoneyUpdatePrompt(MoneyType::Diamond);
    EXPECT_THAT(TakeEvaluated(), Contains(P::TroopsOrchardTab));

    StepFor(1100);
    // With BuyFlatPeach set to 1 a change of diamonds has nothing left to ask for, where before it
    // reached TroopsOrchardTab.
    MainPlayer()->SetNumerical(NumericalType::TroopsRelated, TroopsRelatedType::BuyFlatPeach, 1);
    prompts().MoneyUpdatePrompt(MoneyType::Diamond);
    // Nothing was taken since the first expectation, so this also shows that the end of the
    // earlier locks evaluated nothing.
    EXPECT_THAT(TakeEvaluated(), IsEmpty());
}

}  // namespace
}  // namespace ombrix
