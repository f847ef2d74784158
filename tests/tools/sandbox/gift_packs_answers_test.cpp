// The gift packs sold for diamonds, bought by requests against the sample game's veteran.

#include "engine/datacfg/ombrix_data_func.h"
#include "sandbox/progress.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

class GiftPacksAnswersTest : public VeteranGameTest {
protected:
    u64 Diamonds() { return role().GetMoney(MoneyType::Diamond); }

    /// The price that the pack's window shows: the first entry of its costs.
    u64 PriceOf(DynTaskType type, u8 subtype) {
        const StDynTaskData* offer = FindOffer(*_game, type, subtype);
        if (!offer) return 0;
        const OmbrixDataFunc needs = OmbrixDataFunc::FromText(offer->needCapitals);
        const ConfigCapital* price = needs.GetCapital();
        return price ? price->count.value : 0;
    }
};

TEST_F(GiftPacksAnswersTest, APackCostsThePriceShownOnceAndNothingToOneWhoIsShortOfIt) {
    const struct {
        DynTaskType type;
        u8 subtype;
        u64 price;
    } packs[] = {
        {DynTaskType::ShenHunGiFt, 1, 198},
        {DynTaskType::SpecialGiftBag, 1, 128},
        {DynTaskType::FeiShengGift, 1, 288},
        {DynTaskType::GodEquipGift, 1, 388},
    };
    for (const auto& pack : packs) {
        SCOPED_TRACE(testing::Message() << ToNumber(pack.type) << "/" << int(pack.subtype));
        ASSERT_EQ(PriceOf(pack.type, pack.subtype), pack.price);
        // One diamond short: nothing is taken, and the pack is still for sale.
        role().SetMoney(MoneyType::Diamond, pack.price - 1);
        Ask(C2SDynTaskBuyMsg{pack.type, pack.subtype, 1});
        EXPECT_EQ(Diamonds(), pack.price - 1);
        // Exactly the price: it is all taken, and a pack sold once is not sold again.
        role().SetMoney(MoneyType::Diamond, pack.price);
        Ask(C2SDynTaskBuyMsg{pack.type, pack.subtype, 1});
        EXPECT_EQ(Diamonds(), 0u);
        role().SetMoney(MoneyType::Diamond, pack.price + 1);
        Ask(C2SDynTaskBuyMsg{pack.type, pack.subtype, 1});
        EXPECT_EQ(Diamonds(), pack.price + 1);
    }
}

}  // namespace
}  // namespace ombrix::sandbox
