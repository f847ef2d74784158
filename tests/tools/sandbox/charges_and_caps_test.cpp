// What the sandbox charges for a request of several at once, and where each of its daily caps stops, played by
// requests against the sample game's veteran.

#include <functional>

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "sandbox/battle.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;
using M = MiscType;

// Plays purchases, exchanges, sweeps and entries on the veteran and checks that each takes its
// exact price and stops at its exact limit. A test usually writes a counter or balance straight
// into the role to stand just below, at or past an edge, sends one request, and reads the result
// back. Tables of cases pair a request with what it should change, and one loop plays them. The
// cases of a table share one role, so each sets its own starting values or reads them afresh
// before asking.
class ChargesAndCapsTest : public VeteranGameTest {
protected:
    // Twenty minutes past an hour: no shop's restock time falls on it, which would make the pedlar's restock free.
    ChargesAndCapsTest() { UseClock(1'560'000'000); }

    Game& game() { return *_game; }
    u64 Misc(M type) { return role().GetNumerical(MiscNumerical, type); }

    // Narrows the key to the 16-bit subtype that the table of caps holds. The cast drops higher
    // bits silently, so it fits only keys below 65,536.
    static u16 Rule(SceneRuleType type, u16 index) { return static_cast<u16>(RuleKey(type, index)); }

    // A VIP level without a row in the table allows 0. The level is read at each call, so a test
    // that changes it must ask for the old allowance first.
    static u32 VipPrivilege(const Role& role, PrivilegeType privilege) {
        const DCVipEx* vip = DataConfigExtraFactory::GetVipEx(VIPLevel, role.player.vipLevel);
        return vip ? vip->privileges.Get(privilege) : 0;
    }
};

/// Every balance, and every item with its count.
std::vector<u64> Wealth(const Role& role) {
    // Balances come first, then an id and a count for each stack in bag order. Two lists are equal
    // only if no stack was added, removed, resized or moved.
    std::vector<u64> wealth(role.player.money.begin(), role.player.money.end());
    for (const StItemContainer& bag : role.bags) {
        for (const StItemData& item : bag.items) wealth.insert(wealth.end(), {item.id, item.count});
    }
    return wealth;
}

/// A balance, a count of items or a numerical in the role's hands.
struct Holding {
    // Set one of the three. A bare MoneyType in braces fills this first member, while items and
    // numericals are named in the initializer.
    std::optional<MoneyType> money;
    u16 item = 0;
    std::optional<std::pair<NumericalType, u16>> numerical;

    u64 Of(const Role& role) const {
        // The numerical wins over money, and the item is what remains when neither is set, so a
        // Holding left empty counts item 0.
        if (numerical) return role.GetNumerical(numerical->first, numerical->second);
        return money ? role.GetMoney(*money) : role.CountItems(item);
    }
};

// Gives the first stack in bag order, even if the item lies in several. 0 stands for no stack
// left, which is what ends a loop that removes stacks one by one.
u32 SerialOf(const Role& role, u16 itemID) {
    for (const StItemContainer& bag : role.bags) {
        for (const StItemData& item : bag.items) {
            if (item.id == itemID) return item.sn;
        }
    }
    return 0;
}

// Equipment given beyond the bag's room fills it to its last slot, not one past it.
TEST_F(ChargesAndCapsTest, EquipmentFillsTheBagToItsLastSlotAndNoFurther) {
    constexpr u16 kBronzeSword = 10000;
    const auto bag = std::ranges::find(role().bags, ItemContainerType::EquipBag, &StItemContainer::type);
    ASSERT_NE(bag, role().bags.end());
    const u64 slots = role().GetNumerical(BackpackGridCount);
    // Without a free slot, the unsigned subtraction below could not give the room that is left.
    ASSERT_LT(bag->items.size(), slots);
    // Two pieces more than fit: with 100 slots and 30 in use, 72 are given, 70 find a place and
    // the bag stops at 100.
    GrantItem(game(), kBronzeSword, static_cast<u32>(slots - bag->items.size() + 2));
    EXPECT_EQ(bag->items.size(), slots);
}

// The veteran's first fate stone, at level 7, needs 600 experience for level 8 and gains 100 a step: a step that
// reaches the need exactly raises it.
TEST_F(ChargesAndCapsTest, AFateStoneRisesOnTheStepThatReachesItsNeedExactly) {
    constexpr u16 kSlot = ToNumber(EquipType::MingGe1), kCharm = 20991;
    // Each of the cases spends one charm, so five last through all of them.
    GrantItem(game(), kCharm, 5);
    // With the 100 of the step, 499 makes 599 and stays at level 7, 500 makes 600 and rises with 0
    // left, and 501 rises with 1 left.
    for (const auto& [exp, rises] : {std::pair{499u, false}, {500u, true}, {501u, true}}) {
        SCOPED_TRACE(testing::Message() << exp << " experience before the step");
        // The level is put back for each case, since the one before may have raised it to 8.
        role().SetNumerical(MingGeIntensifyLevel, kSlot, 7);
        role().SetNumerical(MingGeIntensifyExp, kSlot, exp);
        const u64 charms = role().CountItems(kCharm);
        Ask(C2SUpdateNumericalMsg{MingGeIntensifyLevel, kSlot, 1});
        EXPECT_EQ(role().GetNumerical(MingGeIntensifyLevel, kSlot), rises ? 8u : 7u);
        // The sum is taken before the need is subtracted, so the unsigned result cannot fall below
        // zero: 500 + 100 - 600 is 0.
        EXPECT_EQ(role().GetNumerical(MingGeIntensifyExp, kSlot), rises ? exp + 100 - 600 : exp + 100);
        EXPECT_EQ(role().CountItems(kCharm), charms - 1);
    }
}

// The cast's first team asks for half its captain's power: a hero of exactly that power may join, one short may not.
TEST_F(ChargesAndCapsTest, ATeamTakesAHeroOfExactlyThePowerItAsksFor) {
    constexpr u32 kTeam = 801;
    // Integer division rounds an odd power down: 101 would give a limit of 50.
    const u32 limit = People()[0].fightPower / 2;
    for (const auto& [power, joins] : {std::pair{limit - 1, false}, {limit, true}, {limit + 1, true}}) {
        SCOPED_TRACE(testing::Message() << "power " << power << " against " << limit);
        role().SetNumerical(FightPower, 0, power);
        Ask(C2SJoinTeamMsg{SceneRuleType::Max, kTeam});
        // The team's data is sent only to a hero who got in, so a refusal shows as no such
        // message.
        const auto joined = Sent<S2CUpdateTeamDataMsg>();
        EXPECT_EQ(joined.size(), joins ? 1u : 0u);
        if (!joined.empty()) {
            EXPECT_EQ(joined.front().teamID, kTeam);
        }
        // Leaves the team, so that the next case starts without one.
        Ask(C2SQuitTeamMsg{role().player.id});
        // Drops what is still waiting to be sent, or the next case could count a message that this
        // one caused.
        _game->TakeOutgoing();
    }
}

// The expedition's first blessing is chosen from its fourth stage on, and not before.
TEST_F(ChargesAndCapsTest, TheFirstBlessingOpensAtItsOwnStage) {
    using B = ombrix::ExpeditionAskBuff;
    for (const auto& [stage, chosen] : {std::pair{3u, false}, {4u, true}, {5u, true}}) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        role().SetNumerical(MiscNumerical, M::XiYouYuanZhengLevel, stage);
        // Clears the choice made by the case before; otherwise stage 5 would seem to pass on what
        // stage 4 chose.
        role().SetNumerical(ExpeditionAskBuff, B::Select, 0);
        Ask(C2SUpdateNumericalMsg{ExpeditionAskBuff, ToNumber(B::DC), 1});
        // Select holds the number of the chosen blessing, and 0 while none is chosen.
        EXPECT_EQ(role().GetNumerical(ExpeditionAskBuff, B::Select), chosen ? ToNumber(B::DC) : 0u);
    }
}

TEST_F(ChargesAndCapsTest, ARequestForThreeCostsAndGivesThreeTimesOne) {
    constexpr u16 kShards = 21301, kToken = 21201, kPlainRune = 3001, kBetterRune = 3002;
    constexpr u16 kCoinPouch = 1041, kMountPill = 1024;
    constexpr u16 kMountLine = ToNumber(MountLevel);
    // Price and gain are for one piece, and the loop multiplies both by three. What is paid and
    // what is gained are different holdings in every row, so neither change hides the other.
    const struct {
        const char* what;
        std::function<void()> ask;
        Holding paid;
        u64 price;  // of one
        Holding gained;
        u64 gain;  // of one
    } cases[] = {
        {"goods of the escort shop",
         [this] {
             Ask(C2SBuyGoodsMsg{501, 3});
         },
         {MoneyType::BindDiamond},
         40,
         {.item = 1011},
         1},
        {"an activity's pack",
         [this] {
             // The 4 picks the pack and the 3 is how many: 900 diamonds in all, for 30 of item
             // 1006.
             Ask(C2SDynTaskBuyMsg{DynTaskType::MingGeDiscount, 4, 3});
         },
         {MoneyType::Diamond},
         300,
         {.item = 1006},
         10},
        {"a sky god's token",
         [this] {
             Ask(C2SExchangeItemMsg{ExchangeType::TianShen, kToken, 3});
         },
         {.item = kShards},
         30,
         {.item = kToken},
         1},
        {"runes",
         [this] {
             // Three plain runes make one better rune, so three better ones take nine.
             Ask(C2SExchangeItemMsg{ExchangeType::Rune, kBetterRune, 3});
         },
         {.item = kPlainRune},
         3,
         {.item = kBetterRune},
         1},
        {"coin pouches opened",
         [this] {
             // The serial is looked up when the request runs, not when the table is built, because
             // the pouches are granted only after the table.
             Ask(C2SUseItemMsg{SerialOf(role(), kCoinPouch), 3});
         },
         {.item = kCoinPouch},
         1,
         {MoneyType::Money},
         2000},
        {"mount pills taken",
         [this] {
             Ask(C2SUpdateNumericalMsg{AttributeDan, kMountLine, 3});
         },
         {.item = kMountPill},
         1,
         {.numerical = std::pair(AttributeDan, kMountLine)},
         1},
    };
    // Each grant covers three pieces and leaves some over: 90 of 100 shards, 9 of 10 runes, 3 of 5
    // pouches and 3 of 5 pills are spent.
    GrantItem(game(), kShards, 100);
    GrantItem(game(), kPlainRune, 10);
    GrantItem(game(), kCoinPouch, 5);
    GrantItem(game(), kMountPill, 5);
    for (const auto& [what, ask, paid, price, gained, gain] : cases) {
        SCOPED_TRACE(what);
        const u64 balance = paid.Of(role()), held = gained.Of(role());
        // The one left over matters: a charge above three prices would show in the balance instead
        // of stopping at an empty one.
        ASSERT_GE(balance, 3 * price + 1) << "the veteran can pay for three and has some left";
        ask();
        EXPECT_EQ(paid.Of(role()), balance - 3 * price);
        EXPECT_EQ(gained.Of(role()), held + 3 * gain);
    }
}

// With a limit of 3 the requests are for 4, 2, 2, 1 and 1 pieces, and only the first 2 and the
// first 1 pass. A check that counted requests instead of pieces would let the others through.
TEST_F(ChargesAndCapsTest, APurchaseLimitCountsEveryPieceOfARequest) {
    const struct {
        const char* what;
        std::function<void(u16 count)> buy;
        u16 limit;
        Holding gained;
    } cases[] = {
        {"goods",
         [this](u16 count) {
             Ask(C2SBuyGoodsMsg{502, count});
         },
         3,
         {.item = 1012}},
        {"an activity's pack",
         [this](u16 count) {
             Ask(C2SDynTaskBuyMsg{DynTaskType::MingGeDiscount, 4, count});
         },
         3,
         {.item = 1012}},
    };
    for (const auto& [what, buy, limit, gained] : cases) {
        SCOPED_TRACE(what);
        // Both rows give the same item, so the starting count is read again for each.
        const u64 held = gained.Of(role());
        // This comes first, while nothing has been bought, so its size alone is the reason for the
        // refusal. The request is not cut down to the 3 that would fit.
        buy(limit + 1);
        EXPECT_EQ(gained.Of(role()), held) << "one past the limit is refused whole";
        buy(limit - 1);
        const u64 belowLimit = gained.Of(role());
        // Compared by more or less, not by an exact number, since the table does not say how many
        // items one piece gives.
        EXPECT_GT(belowLimit, held);
        buy(2);
        EXPECT_EQ(gained.Of(role()), belowLimit) << "two where one is left";
        buy(1);
        const u64 atLimit = gained.Of(role());
        EXPECT_GT(atLimit, belowLimit) << "the last one";
        buy(1);
        EXPECT_EQ(gained.Of(role()), atLimit) << "past the limit";
    }
}

TEST_F(ChargesAndCapsTest, EachDailyCapAllowsItsLastAndNoMore) {
    const auto numerical = [this](NumericalType type, u16 subtype, u32 value = 0) {
        // Captures copies, because the returned function runs after the helper's parameters are
        // gone.
        return [=, this] { Ask(C2SUpdateNumericalMsg{type, subtype, value}); };
    };
    const auto constant = [](ConstantType type) {
        // Takes a role it does not use, so that constants fit the same cap signature as the caps
        // that depend on the role.
        return [=](const Role&) { return GameConstant::GetValue<u64>(type); };
    };
    const auto privilege = [](PrivilegeType type) {
        // The VIP level is read when the loop asks for the cap, not when the table is built.
        return [=](const Role& role) { return u64{VipPrivilege(role, type)}; };
    };
    // A rule's fights of the day, and those bought on top.
    const auto fights = [](SceneRuleType type, u16 index) {
        return [=](const Role& role) {
            // Purchases add to the day's limit: a limit of 2 with one fight bought gives a cap of
            // 3. The rule must exist, as the pointer is used unchecked.
            return DataConfigFactory::GetSceneRule(type, index)->limitEnterCount +
                   role.GetNumerical(RuleBuyCount, RuleKey(type, index));
        };
    };
    const auto enter = [this](SceneRuleType type, u16 index) {
        return [=, this] { Ask(C2SSceneRuleEnterMsg{type, index}); };
    };
    // The veteran has bought no fights; one bought for the supreme boss moves its cap by one.
    role().SetNumerical(RuleBuyCount, RuleKey(SceneRuleType::ExtremeBoss, 1), 1);
    // Counter and subtype name the numerical that a successful request raises by one. Ask may send
    // a different type, as the bought world boss challenges do: they are requested through
    // ClientUseUpdate and counted in MiscNumerical.
    const struct {
        const char* what;
        NumericalType counter;
        u16 subtype;
        std::function<u64(const Role&)> cap;
        std::function<void()> ask;
    } cases[] = {
        {"money tree shakes", MiscNumerical, ToNumber(M::MoneyTreeDailyCount), privilege(PrivilegeType::MoneyTreeCount),
         numerical(MiscNumerical, ToNumber(M::MoneyTreeDailyCount))},
        {"coin exchanges", MiscNumerical, ToNumber(M::ExchangeMoneyCount), privilege(PrivilegeType::MoneyExchangeCount),
         numerical(MiscNumerical, ToNumber(M::ExchangeMoneyCount))},
        {"world boss challenges bought", MiscNumerical, ToNumber(M::AllPeopleBossBuyCcount),
         privilege(PrivilegeType::AllPeopleBossBuyCount),
         numerical(ClientUseUpdate, ToNumber(ClientUseUpdateType::AllPeopleBossBuyCount))},
        {"expedition resets", MiscNumerical, ToNumber(M::ExpeditionAskReset),
         privilege(PrivilegeType::XiYouYuanZhengResetCount), numerical(MiscNumerical, ToNumber(M::ExpeditionAskReset))},
        {"king's contest matches bought", MiscNumerical, ToNumber(M::WangZheZhengBaBuyCount),
         constant(ConstantType::WangZheZhengBaBuyCount),
         numerical(ClientUseUpdate, ToNumber(ClientUseUpdateType::WangZheZhengBaBuyCount))},
        {"guild donations", TroopsRelated, ToNumber(TroopsRelatedType::DonateCount),
         constant(ConstantType::DonateMaxCount), numerical(TroopsRelated, ToNumber(TroopsRelatedType::DonateCount), 1)},
        {"pedlar restocks", MiscNumerical, ToNumber(M::StationMallRefresh),
         constant(ConstantType::StationMallRefreshCount),
         [this] { Ask(C2SRefreshMallMsg{ToNumber(MallID::TroopsStation)}); }},
        {"mystery shop deals", MiscNumerical, ToNumber(M::MysteryRefreshCount),
         [](const Role&) {
             const DCDynamic* limit = DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::MysteryRefreshPrice), 2);
             // The first operand is widened so that the sum is made in 64 bits. A missing row
             // gives 0, which the loop's check for a cap of at least 1 reports.
             return limit ? u64{limit->minValue} + limit->maxValue : 0;
         },
         [this] { Ask(C2SRefreshMallMsg{ToNumber(MallID::Mystery)}); }},
        {"spirit child summons for coins", MiscNumerical, ToNumber(M::SummonSoulBoyCount),
         constant(ConstantType::SummonSoulBoyMaxCount),
         numerical(MiscNumerical, ToNumber(M::SummonSoulBoy), ToNumber(TreasureBtnType::MoneyTreasure))},
        {"star realm challenges", MiscNumerical, ToNumber(M::XingXiuHuanJingCount),
         [](const Role& role) {
             // The free ones and those bought for the stage that comes next.
             const u64 stage = role.GetNumerical(MiscNumerical, M::XingXiuHuanJingIndex);
             return GameConstant::GetValue<u64>(ConstantType::XingXiuHuanJingFreeCount) +
                    role.GetNumerical(RuleBuyCount, RuleKey(SceneRuleType::XingXiuHuanJing, static_cast<u32>(stage)));
         },
         [this] {
             // The index is read at each request, so the stage asked for is the one after wherever
             // the role stands at that moment.
             const u64 stage = Misc(M::XingXiuHuanJingIndex) + 1;
             Ask(C2SSceneRuleEnterMsg{SceneRuleType::XingXiuHuanJing, static_cast<u16>(stage)});
         }},
        // Several wait, but only the last of the day passes.
        {"gifts given to all", FriendCorrelation, 1, constant(ConstantType::MaxGiveCount),
         [this] { Ask(C2SGiveGiftMsg{0}); }},
        {"gifts collected from all", FriendCorrelation, 0, constant(ConstantType::MaxGetCount),
         [this] { Ask(C2SGetGiftMsg{0}); }},
        {"escorts", EscortsRelated, ToNumber(EscortsSubType::EscortCount), constant(ConstantType::EscortsMaxCount),
         [this] {
             // One escort at a time: the last one has arrived.
             role().SetNumerical(EscortsRelated, EscortsSubType::EndTime, 0);
             // If an escort were still under way, a refusal at the cap could come from that and
             // would say nothing about the cap.
             Ask(C2SStartEscortMsg{});
         }},
        {"personal boss fights", RuleEnterCount, Rule(SceneRuleType::PersonalBoss, 2),
         fights(SceneRuleType::PersonalBoss, 2), enter(SceneRuleType::PersonalBoss, 2)},
        {"supreme boss fights, one of them bought", RuleEnterCount, Rule(SceneRuleType::ExtremeBoss, 1),
         fights(SceneRuleType::ExtremeBoss, 1), enter(SceneRuleType::ExtremeBoss, 1)},
        {"treasure hunt fights", RuleEnterCount, Rule(SceneRuleType::XianShanXunBao, 1),
         fights(SceneRuleType::XianShanXunBao, 1), enter(SceneRuleType::XianShanXunBao, 1)},
        // The grotto has been fought often enough for its free runs to be sweeps.
        {"free material sweeps", RuleEnterCount, Rule(SceneRuleType::MaterialCopymap, 1),
         [](const Role&) {
             return u64{DataConfigFactory::GetSceneRule(SceneRuleType::MaterialCopymap, 1)->freeEnterCount};
         },
         [this] {
             // With index 0 only free runs are swept, so at the cap nothing may be charged. A
             // request that names the dungeon goes on to sell runs, as the test of its price
             // shows.
             Ask(C2SRapidMsg{SceneRuleType::MaterialCopymap, 0});
         }},
    };
    for (const auto& [what, counter, subtype, capOf, ask] : cases) {
        SCOPED_TRACE(what);
        // The cap is taken once, before any request of the case, and stays the measure for all
        // three steps.
        const u64 cap = capOf(role());
        // A cap of 0 would make the cap - 1 below wrap around to a huge count.
        ASSERT_GE(cap, 1u);
        const auto count = [&] { return role().GetNumerical(counter, subtype); };

        // Starting one short spares playing the whole day. With a cap of 6 the counter is set to
        // 5, the first request makes it 6 and the second leaves it there.
        role().SetNumerical(counter, subtype, cap - 1);
        ask();
        EXPECT_EQ(count(), cap) << "the last of the day";
        // Taken after the successful request, which may itself charge and give, so that only the
        // refused one is compared.
        const std::vector<u64> wealth = Wealth(role());
        ask();
        EXPECT_EQ(count(), cap) << "at the cap";
        EXPECT_EQ(Wealth(role()), wealth) << "nothing is charged or given";

        // A count already over the cap must be refused too. A check for equality alone would stop
        // at 6 but let 7 through.
        role().SetNumerical(counter, subtype, cap + 1);
        ask();
        EXPECT_EQ(count(), cap + 1) << "past the cap";
    }
}

TEST_F(ChargesAndCapsTest, TheDaysLastRaidOnAnEscortPassesAndNoneAfterIt) {
    game().Update();  // the first carrier's cart sets out
    const u32 carrier = People()[0].id;
    const u64 cap = GameConstant::GetValue<u64>(ConstantType::EscortLootMaxCount);
    ASSERT_GE(cap, 1u);
    // Reads the counter anew at each call, so it shows the state after the latest request.
    const auto raids = [this] { return role().GetNumerical(EscortsRelated, EscortsSubType::LootCount); };
    // A cart is raided once by the same player, so the raids that the cap refuses come first.
    for (const u64 made : {cap + 1, cap}) {
        role().SetNumerical(EscortsRelated, EscortsSubType::LootCount, made);
        const std::vector<u64> wealth = Wealth(role());
        // The same carrier is asked for throughout, so these refusals must leave the cart unraided
        // for the raid that passes at the end.
        Ask(C2SLootEscortMsg{carrier});
        EXPECT_EQ(raids(), made) << made << " made";
        EXPECT_EQ(Wealth(role()), wealth) << made << " made";
    }
    // Only now does the day have a raid left, and the unchanged cart can give it.
    role().SetNumerical(EscortsRelated, EscortsSubType::LootCount, cap - 1);
    Ask(C2SLootEscortMsg{carrier});
    EXPECT_EQ(raids(), cap) << "the last of the day";
}

TEST_F(ChargesAndCapsTest, TheMysteryShopsFirstDealOfTheDayHasAPriceOfItsOwn) {
    // Gives null for a row that is missing or has no price, so callers check it before use.
    const auto priceOf = [](u16 row) {
        const DCDynamicEx* cost =
            DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::MysteryRefreshPrice), row);
        return cost ? cost->firstCapitals.GetCapital() : nullptr;
    };
    const std::pair<u32, u16> cases[] = {{0, 1}, {1, 2}, {2, 2}};  // deals made today, and the row that prices the next
    for (const auto& [made, row] : cases) {
        const ConfigCapital* price = priceOf(row);
        ASSERT_TRUE(price) << row;
        // The currency comes from the price row itself, so the test follows the data if a row
        // charges in another one.
        const Holding paid{MoneyType{price->subType}};
        // Sets the number of deals made, so that each row is tested without depending on the deal
        // before it.
        role().SetNumerical(MiscNumerical, M::MysteryRefreshCount, made);
        const u64 balance = paid.Of(role());
        Ask(C2SRefreshMallMsg{ToNumber(MallID::Mystery)});
        EXPECT_EQ(paid.Of(role()), balance - price->count.value) << made << " made";
        EXPECT_EQ(Misc(M::MysteryRefreshCount), made + 1);
    }
    // If both rows cost the same, the cases above would pass whichever row was charged.
    EXPECT_NE(priceOf(1)->count.value, priceOf(2)->count.value) << "the sample prices tell the rows apart";
}

TEST_F(ChargesAndCapsTest, TheLastFreePickOfTheDayIsFreeAndTheNextIsPaid) {
    // One counter holds free and paid picks alike, so it goes on rising after the free ones end.
    constexpr MiscType kPicks = M::PeentoTreasure;
    const auto pick = [this] {
        Ask(C2SUpdateNumericalMsg{MiscNumerical, ToNumber(kPicks), ToNumber(TreasureBtnType::Once)});
    };
    const u64 free = GameConstant::GetValue<u64>(ConstantType::PanTaoFreeCount);
    const ConfigCapital* price = DrawPrice(ToNumber(kPicks), ToNumber(TreasureBtnType::Once));
    // At least one free pick is needed, or free - 1 below would wrap around.
    ASSERT_TRUE(price && free >= 1);
    const Holding paid{MoneyType{price->subType}};

    // With 3 free picks the counter starts at 2: the first pick makes it 3 at no cost, the second
    // makes it 4 and takes the price.
    role().SetNumerical(MiscNumerical, kPicks, free - 1);
    const u64 balance = paid.Of(role());
    pick();
    EXPECT_EQ(Misc(kPicks), free);
    EXPECT_EQ(paid.Of(role()), balance) << "the last free one";
    pick();
    EXPECT_EQ(Misc(kPicks), free + 1);
    EXPECT_EQ(paid.Of(role()), balance - price->count.value) << "the first paid one";
}

TEST_F(ChargesAndCapsTest, AnEntryIsFreeUntilTheFreeOnesAreUsedAndThenTakesItsMaterials) {
    // The personal boss that takes a scroll a fight, as a rule with two free entries and no limit of the day.
    DCSceneRule rule = *DataConfigFactory::GetSceneRule(SceneRuleType::PersonalBoss, 2);
    // Only this local copy changes, and the shared rule stays as configured. That is why the test
    // hands the rule to Challenge directly instead of sending an entry request, which carries just
    // a type and an index.
    rule.freeEnterCount = 2;
    rule.limitEnterCount = 0;
    const u32 key = RuleKey(rule.type, rule.index);
    // The materials come from the configured rule's extra row, found by type and index. The
    // changes to the copy do not touch them.
    const ConfigCapital* scroll =
        DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index)->needMaterials.GetCapital();
    ASSERT_TRUE(scroll);
    const Holding paid{.item = static_cast<u16>(scroll->id)};
    // With two free entries, one made leaves the second free, and from two made on each entry
    // takes a scroll.
    const std::pair<u64, u64> cases[] = {{1, 0}, {2, 1}, {3, 1}};  // entries made today, and scrolls the next takes
    for (const auto& [made, price] : cases) {
        role().SetNumerical(RuleEnterCount, key, made);
        const u64 held = paid.Of(role());
        EXPECT_TRUE(Challenge(game(), rule)) << made << " made";
        EXPECT_EQ(paid.Of(role()), held - price) << made << " made";
        EXPECT_EQ(role().GetNumerical(RuleEnterCount, key), made + 1);
    }

    // The first paid entry without the scroll is refused, and nothing is counted or given.
    while (const u32 stack = SerialOf(role(), paid.item)) game().SetItemCount(stack, 0, TriggerType::None);
    // The count equals the free entries, so the next one must be paid, and the scrolls are gone by
    // now.
    role().SetNumerical(RuleEnterCount, key, rule.freeEnterCount);
    // Taken after the scrolls are removed, so the comparison covers the refused entry alone.
    const std::vector<u64> wealth = Wealth(role());
    EXPECT_FALSE(Challenge(game(), rule));
    EXPECT_EQ(role().GetNumerical(RuleEnterCount, key), rule.freeEnterCount);
    EXPECT_EQ(Wealth(role()), wealth);
}

TEST_F(ChargesAndCapsTest, AMaterialDungeonIsSweptForItsPriceOnlyOnceItsFreeRunsAreUsed) {
    const DCSceneRule& rule = *DataConfigFactory::GetSceneRule(SceneRuleType::MaterialCopymap, 1);
    const DCSceneRuleEx& terms = *DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index);
    const ConfigCapital* price = terms.rapidMaterials.GetCapital();
    const ConfigCapital* income = terms.rapidIncomes.GetCapital();
    ASSERT_TRUE(price && income && rule.freeEnterCount >= 1);
    const Holding paid{MoneyType{price->subType}}, gained{MoneyType{income->subType}};
    // In one shared currency, price and income would partly cancel out and neither could be
    // checked alone.
    ASSERT_NE(price->subType, income->subType);
    const u32 key = RuleKey(rule.type, rule.index);
    // The runs that a VIP level may buy count every run of the day, the free ones too.
    const u32 vip = role().player.vipLevel;
    // Read before the loop below changes the role's level, which this lookup depends on.
    const u64 bought = VipPrivilege(role(), PrivilegeType::MaterialCopymapBuyCount);
    ASSERT_GT(bought, rule.freeEnterCount) << "the role may buy at least one run";
    const struct {
        u64 made;  // runs today
        u64 balance;
        bool swept;
        u32 vip;
    } cases[] = {
        {rule.freeEnterCount - 1u, 1000, false, vip},  // a free run left is not sold
        {rule.freeEnterCount, 1000, true, vip},
        {rule.freeEnterCount + 1u, 1000, true, vip},           // the second paid one
        {rule.freeEnterCount, price->count.value, true, vip},  // the whole balance
        {rule.freeEnterCount, price->count.value - 1, false, vip},
        {bought - 1, 1000, true, vip},  // the last run the VIP level allows
        {bought, 1000, true, vip},
        {bought + 1, 1000, false, vip},
        {rule.freeEnterCount, 1000, false, 0},  // no VIP level buys none
    };
    for (const auto& [made, balance, swept, level] : cases) {
        SCOPED_TRACE(testing::Message() << made << " made, " << balance << " held, VIP " << level);
        role().player.vipLevel = level;
        role().SetNumerical(RuleEnterCount, key, made);
        // Sets the exact balance, so the price itself passes and one less is refused. It also
        // undoes what the case before spent.
        role().SetMoney(MoneyType{price->subType}, balance);
        const u64 before = gained.Of(role());
        // Names the dungeon by its index, which is how a run is bought once the free ones are
        // used.
        Ask(C2SRapidMsg{rule.type, rule.index});
        // A refusal must leave all three as they were: the balance, the income and the count of
        // runs.
        EXPECT_EQ(paid.Of(role()), swept ? balance - price->count.value : balance);
        EXPECT_EQ(gained.Of(role()), swept ? before + income->count.value : before);
        EXPECT_EQ(role().GetNumerical(RuleEnterCount, key), swept ? made + 1 : made);
    }
}

TEST_F(ChargesAndCapsTest, AStarLordTakesEveryUnitFedToItAtOnceAndRisesThroughSeveralLevels) {
    constexpr u16 kLord = 982, kEssence = 21511, kCrystal = 21512;  // 20 and 50 experience a unit
    // The experience that a level takes from the level before.
    const auto need = [](u64 level) {
        // The row of a level holds what it takes to reach it, so need(2) is the step from 1 to 2.
        // Each lookup is used unchecked and the row must exist.
        return u64{DataConfigExtraFactory::GetNumericalEx(NumericalType::XingJunLevel, kLord, static_cast<u16>(level))
                       ->needValues.GetCapital()
                       ->count.value};
    };
    // The expected levels in the table are worked out from these needs, so a change in the sample
    // data stops the test here.
    ASSERT_EQ(need(2), 40u);
    ASSERT_EQ(need(3), 60u);
    ASSERT_EQ(need(4), 80u);
    GrantItem(game(), kEssence, 20);
    GrantItem(game(), kCrystal, 10);
    // The serials are looked up once and used by every case. They stay good because the cases take
    // 9 essences and 3 crystals in all, which empties neither stack.
    const u32 essence = SerialOf(role(), kEssence), crystal = SerialOf(role(), kCrystal);
    ASSERT_GE(role().FindItem(essence)->count, 20u) << "one stack holds all that the cases feed";
    ASSERT_GE(role().FindItem(crystal)->count, 10u);
    // Two of each give 2 x 20 + 2 x 50 = 140 experience: 40 goes on level 2, 60 on level 3, and
    // the 40 left fall short of the 80 for level 4. Three essences give 60, which is level 2 with
    // 20 left.
    const struct {
        const char* what;
        std::vector<StUseItem> fed;
        u64 essences, crystals;  // taken
        u64 level, exp;          // after, from level 1 and no experience
    } cases[] = {
        {"three of a stack", {{essence, 3}}, 3, 0, 2, 20},
        {"a unit at a time, three times", {{essence, 1}, {essence, 1}, {essence, 1}}, 3, 0, 2, 20},
        {"two stacks", {{essence, 2}, {crystal, 2}}, 2, 2, 3, 40},
        {"a stack at 0 beside one", {{essence, 0}, {crystal, 1}}, 0, 1, 2, 10},
        {"short of the next level", {{essence, 1}}, 1, 0, 1, 20},
        {"more than the stack holds", {{essence, 500}}, 0, 0, 1, 0},
    };
    for (const auto& [what, fed, essences, crystals, level, exp] : cases) {
        SCOPED_TRACE(what);
        // Every case starts from level 1 with no experience, whatever the one before reached.
        role().SetNumerical(NumericalType::XingJunLevel, kLord, 1);
        role().SetNumerical(NumericalType::XingJunExp, kLord, 0);
        const u64 heldEssences = role().CountItems(kEssence), heldCrystals = role().CountItems(kCrystal);
        Ask(C2SUpgradeXingJunMsg{kLord, fed});
        // A stack asked for beyond its count is refused whole: 500 essences take none, rather than
        // as many as there are.
        EXPECT_EQ(role().CountItems(kEssence), heldEssences - essences);
        EXPECT_EQ(role().CountItems(kCrystal), heldCrystals - crystals);
        EXPECT_EQ(role().GetNumerical(NumericalType::XingJunLevel, kLord), level);
        EXPECT_EQ(role().GetNumerical(NumericalType::XingJunExp, kLord), exp);
    }
}

}  // namespace
}  // namespace ombrix::sandbox
