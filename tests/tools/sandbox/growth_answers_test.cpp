// What the sandbox charges for the hero's growth against the price that its window shows, and how it refuses a step
// that it cannot take.

#include "game/data/capital_conditions.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "sandbox/growth.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// Each test reads a price from the tables or constants that the window uses, gives the role
// exactly that much or one less, sends the request and compares what was taken with what was
// gained. Balances are set, not added to, so a test does not depend on what the veteran starts
// with.
class GrowthAnswersTest : public VeteranGameTest {
protected:
    std::vector<StSkillData>& skills() { return role().player.skills; }

    // The price of reaching a level, which is the key of its row, so a skill at 100 pays by row
    // 101. Without a row it is 0, so past the table's end a refusal cannot come from a lack of
    // coins.
    static u64 SkillPrice(u32 level) {
        const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::SkillUpgradeData, level);
        return row ? FirstCount(row->firstCapitals) : 0;
    }

    /// The skill refusal among what the sandbox sent, if any.
    std::optional<SkillResult> SkillRefusal() {
        // Reading the queue empties it, so a second call finds nothing unless more was sent; of
        // several refusals the last is returned.
        std::optional<SkillResult> refusal;
        for (const Frame& frame : _game->TakeOutgoing()) {
            // The length field takes four bytes when the top bit of the first is set, and two
            // otherwise. The key follows, high byte first, and then the result: in a short frame
            // they stand at 2, 3 and 4.
            const size_t at = frame[0] & 0x80 ? 4 : 2;
            if ((frame[at] << 8 | frame[at + 1]) == S2CSkillErrorMsg::kKey) refusal = SkillResult{frame[at + 2]};
        }
        return refusal;
    }

    /// Exactly so many pieces of an item, in one stack.
    void HoldPieces(u16 itemID, u16 count) {
        // The serial numbers are gathered first because removing a stack while walking the bags
        // would change the list being walked.
        std::vector<u32> stacks;
        for (const StItemContainer& bag : role().bags) {
            for (const StItemData& item : bag.items) {
                if (item.id == itemID) stacks.push_back(item.sn);
            }
        }
        for (const u32 sn : stacks) role().RemoveItem(sn);
        if (count != 0) role().AddItem(ItemContainerType::ItemBag, {.id = itemID, .count = count});
        // A failed ASSERT here leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_EQ(role().CountItems(itemID), count);
    }
};

TEST_F(GrowthAnswersTest, ASkillsStepTakesItsPriceOrIsRefusedWithItsReason) {
    ASSERT_FALSE(skills().empty());
    const u16 id = skills().front().id;
    const struct {
        const char* what;
        u16 heroLevel;
        u16 skillLevel;
        i64 coinsOverPrice;
        std::optional<SkillResult> refusal;
    } cases[] = {
        {"exactly the price", 120, 100, 0, {}},
        {"one coin short", 120, 100, -1, SkillResult::CapitalNotEnough},
        {"one below the hero's level", 120, 119, 0, {}},
        {"at the hero's level", 120, 120, 0, SkillResult::NeedLevel},
        {"at the table's top", 250, 200, 0, SkillResult::LevelLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        role().player.level = c.heroLevel;
        const u64 price = SkillPrice(c.skillLevel + 1);
        // The sum is made in signed numbers so that one coin short can be written as -1.
        const u64 coins = static_cast<u64>(static_cast<i64>(price) + c.coinsOverPrice);
        // The coins cover a single step, so asking for all must raise the first skill and report
        // no refusal, though nothing is left for the others.
        for (const u16 asked : {id, u16{0}}) {  // one skill, then all of them
            SCOPED_TRACE(asked == 0 ? "all" : "one");
            // Coins, levels and queued frames are reset for each request, because the one before
            // may have spent the coins, raised the skill or left a refusal to be read.
            role().SetMoney(MoneyType::Money, coins);
            for (StSkillData& skill : skills()) skill.level = c.skillLevel;
            _game->TakeOutgoing();

            Ask(C2SUpgradeSkillMsg{asked});
            EXPECT_EQ(SkillRefusal(), c.refusal);
            const bool raised = !c.refusal;
            EXPECT_EQ(role().GetMoney(MoneyType::Money), raised ? coins - price : coins);
            EXPECT_EQ(skills().front().level, raised ? c.skillLevel + 1 : c.skillLevel);
        }
    }
}

TEST_F(GrowthAnswersTest, AnAdvanceStepBoughtWithDiamondsCostsAHundredForEachPieceItNeeds) {
    const DCNumericalEx* next = GrowthRow(MountLevel, 0, role().GetNumerical(MountLevel) + 1);
    ASSERT_TRUE(next && next->materials.GetCapital());
    const ConfigCapital& material = *next->materials.GetCapital();
    const auto materialID = static_cast<u16>(material.id);
    const u64 price = 100 * material.count.value;  // what the window tests before it asks
    // Buying is all or nothing. With a piece missing the whole price is charged and the pieces
    // held are kept. Bound diamonds go first, but the two kinds are never mixed: at a price of
    // 300, 299 bound and 300 plain leave 299 and 0, while 299 of each buys nothing.
    const struct {
        const char* what;
        bool autoBuy;
        u16 pieces;
        u64 bound, diamonds;
        u64 boundAfter, diamondsAfter;
        u16 piecesAfter;
    } cases[] = {
        {"the pieces held", false, static_cast<u16>(material.count.value), price, price, price, price, 0},
        {"one piece short", false, static_cast<u16>(material.count.value - 1), price, price, price, price,
         static_cast<u16>(material.count.value - 1)},
        {"one piece short, bought whole", true, static_cast<u16>(material.count.value - 1), price, 0, 0, 0,
         static_cast<u16>(material.count.value - 1)},
        {"bound diamonds one short", true, 0, price - 1, price, price - 1, 0, 0},
        {"both one short", true, 0, price - 1, price - 1, price - 1, price - 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        role().SetNumerical(AutoBuy, 0, c.autoBuy ? 1 : 0);
        HoldPieces(materialID, c.pieces);
        role().SetMoney(MoneyType::BindDiamond, c.bound);
        role().SetMoney(MoneyType::Diamond, c.diamonds);
        const u64 exp = role().GetNumerical(MountExp);
        const u64 level = role().GetNumerical(MountLevel);

        Ask(C2SUpdateNumericalMsg{MountLevel, 0, 0});
        EXPECT_EQ(role().GetMoney(MoneyType::BindDiamond), c.boundAfter);
        EXPECT_EQ(role().GetMoney(MoneyType::Diamond), c.diamondsAfter);
        EXPECT_EQ(role().CountItems(materialID), c.piecesAfter);
        // Something taken must mean progress, and nothing taken must mean none. A step may show in
        // the experience or in the level, so a change in either counts.
        const bool paid = c.boundAfter != c.bound || c.diamondsAfter != c.diamonds || c.piecesAfter != c.pieces;
        EXPECT_EQ(role().GetNumerical(MountExp) != exp || role().GetNumerical(MountLevel) != level, paid);
        // The cases share one price worked out before the loop. If a step reached a new level the
        // next row would apply and the remaining cases would test a stale price, so the test stops
        // here.
        ASSERT_EQ(GrowthRow(MountLevel, 0, role().GetNumerical(MountLevel) + 1), next) << "the price stays";
    }
}

TEST_F(GrowthAnswersTest, AForgeRunTakesTheShownPriceOfEachSlotItRaisesAndStopsAtTheFirstItCannotPay) {
    // The veteran's slots 0 to 2 are a level ahead, so the run starts at slot 3, which the window shows.
    constexpr u16 kFirst = 3;
    const u64 level = role().GetNumerical(IntensifyLevel, kFirst);
    const DCNumericalEx* next = GrowthRow(IntensifyLevel, kFirst, level + 1);
    ASSERT_TRUE(next && next->materials.GetCapital());
    const u64 price = next->materials.GetCapital()->count.value;
    // The short run comes first: it must leave the level as it was, so the same price still holds
    // for the run that pays.
    for (const i64 over : {-1, 0}) {
        SCOPED_TRACE(over);
        // The -1 becomes unsigned and wraps, which still gives one less than the price.
        const u64 coins = price + over;
        role().SetMoney(MoneyType::Money, coins);
        Ask(C2SUpdateNumericalMsg{IntensifyLevel, 0, 0});
        const bool raised = over >= 0;
        EXPECT_EQ(role().GetMoney(MoneyType::Money), raised ? 0 : coins);
        EXPECT_EQ(role().GetNumerical(IntensifyLevel, kFirst), raised ? level + 1 : level);
        // Slot 4 is compared with the old level of slot 3, which relies on both starting level.
        EXPECT_EQ(role().GetNumerical(IntensifyLevel, kFirst + 1), level) << "the next slot is not paid for";
    }
}

TEST_F(GrowthAnswersTest, ABoughtTalismanStepTakesThePlainDiamondsThatItsPageTested) {
    // The page lets auto-buy ask only while plain diamonds cover the price; bound ones would not let it ask.
    constexpr u64 kPerfectPrice = 800;  // a piece of the perfect forge's material
    const ConfigCapital* perfect =
        DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::Talisman)
            ->secondCapitals.GetCapital();
    // The price above is for one piece, so it is the price of a forge only while the forge needs
    // exactly one.
    ASSERT_TRUE(perfect && perfect->count.value == 1);
    const auto forgeCount = [this] { return role().GetNumerical(Talisman, 100); };
    role().SetNumerical(AutoBuy, 0, 1);
    // With no piece in the bags, the forge can go ahead only by buying.
    HoldPieces(static_cast<u16>(perfect->id), 0);
    for (const i64 over : {-1, 0}) {
        SCOPED_TRACE(over);
        const u64 diamonds = kPerfectPrice + over;
        role().SetMoney(MoneyType::Diamond, diamonds);
        // Enough bound diamonds lie ready in both rounds and must stay untouched, unlike in the
        // mount's step, which takes them first.
        role().SetMoney(MoneyType::BindDiamond, kPerfectPrice);
        const u64 forged = forgeCount();
        Ask(C2STalismanMakeMsg{.isHigh = true});
        const bool bought = over >= 0;
        EXPECT_EQ(role().GetMoney(MoneyType::Diamond), bought ? 0 : diamonds);
        EXPECT_EQ(role().GetMoney(MoneyType::BindDiamond), kPerfectPrice);
        EXPECT_EQ(forgeCount(), bought ? forged + 1 : forged);
    }
}

TEST_F(GrowthAnswersTest, ARenameTakesTheCardOrExactlyThePriceThatItsWindowShows) {
    constexpr u16 kRenameCard = 60103;
    const u64 price = GameConstant::GetValue(ConstantType::ChangeNamePrice);
    const struct {
        const char* name;
        u16 cards;
        i64 diamondsOverPrice;
        bool renamed;
    } cases[]{{"Mei", 0, -1, false}, {"Lan", 0, 0, true}, {"Yun", 1, -1, true}};
    // The three cases are no card and one diamond short, no card and the exact price, and a card
    // with too few diamonds, where the card alone must pay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HoldPieces(kRenameCard, c.cards);
        const u64 diamonds = price + c.diamondsOverPrice;
        role().SetMoney(MoneyType::Diamond, diamonds);
        const std::string before = role().player.name;
        // Stays 0 when no card is held, which is how the request says that diamonds are to pay.
        u32 card = 0;
        for (const StItemContainer& bag : role().bags) {
            for (const StItemData& item : bag.items) {
                if (item.id == kRenameCard) card = item.sn;
            }
        }
        Ask(C2SChangePlayerNameMsg{.name = c.name, .sn = card});
        EXPECT_EQ(role().player.name, c.renamed ? c.name : before);
        EXPECT_EQ(role().GetMoney(MoneyType::Diamond), c.renamed && c.cards == 0 ? 0 : diamonds);
        // Zero in every case: the card was either never held or used up by the rename.
        EXPECT_EQ(role().CountItems(kRenameCard), 0u);
    }
}

TEST_F(GrowthAnswersTest, BagRowsCostWhatThePurchaseWindowAddsAndStopAtItsLimit) {
    const u64 perRow = GameConstant::GetValue(ConstantType::BuyBackpackGridCount);
    // A purchase of two rows adds 10 slots, so from limit - 10 it ends exactly at the limit and is
    // allowed, while from limit - 9 it would end one past it and must be refused whole.
    const u32 limit = 200 + GameConstant::GetValue(ConstantType::MaxBuyBackpackGridCount);
    const u64 price = perRow * 21 + perRow * 22;  // rows 21 and 22
    const struct {
        u32 slots;
        i64 over;  // diamonds beyond the price
        bool bought;
    } cases[]{{300, -1, false}, {300, 0, true}, {limit - 10, 0, true}, {limit - 9, 0, false}};
    for (const auto& [slots, over, bought] : cases) {
        SCOPED_TRACE(testing::Message() << slots << " slots, " << over << " over");
        role().SetNumerical(BackpackGridCount, 0, slots);
        // Put back to 20 for each case, since a purchase moves it to 22 and the price rises with
        // the rows already bought.
        role().SetNumerical(PlayerBuyCount, BackpackGridCount, 20);
        const u64 diamonds = price + over;
        role().SetMoney(MoneyType::Diamond, diamonds);
        Ask(C2SUpdateNumericalMsg{PlayerBuyCount, ToNumber(BackpackGridCount), 2});
        EXPECT_EQ(role().GetMoney(MoneyType::Diamond), bought ? diamonds - price : diamonds);
        EXPECT_EQ(role().GetNumerical(BackpackGridCount), bought ? slots + 10 : slots);
        EXPECT_EQ(role().GetNumerical(PlayerBuyCount, BackpackGridCount), bought ? 22u : 20u);
    }
}

}  // namespace
}  // namespace ombrix::sandbox
