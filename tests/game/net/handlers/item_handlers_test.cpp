/*
 * Item and money messages are pushed for a role with a known bag, and the tests check how the
 * trigger on each message decides what the player is shown. The server sends new totals, so a gain
 * is the difference from what was held before. Depending on the trigger, that gain becomes a
 * notice at once, is summed up for a battle or a sweep, waits for the closing trigger message, or
 * opens a panel of its own. The last tests cover fate stones and re-rolled skills.
 */
#include "engine/datacfg/config_data.h"
#include "game/battle/drop_manager.h"
#include "game/player/player_manager.h"
#include "game/social/chat_manager.h"
#include "handler_fixture.h"

namespace ombrix {
namespace {

// These IDs must match the rows of the item table in the constructor. The tests use 64999 as an ID
// without a row.
constexpr u16 kHerb = 64001;
constexpr u16 kRose = 64002;
constexpr u16 kTribute = 64003;
constexpr u16 kCharm = 64004;
constexpr u16 kStone = 64005;
constexpr auto kBag = ItemContainerType::ItemBag;

class ItemHandlerTest : public HandlerTest {
protected:
    // Herb, Rose and Tribute start in the bag as serials 1, 2 and 3, with counts 5, 5 and 2,
    // beside 100 diamonds; the gains expected below are worked out from these. The listeners are
    // added after Start, so that signing in leaves nothing in the journal.
    ItemHandlerTest() {
        Watch<PanelEnum::PetCatchPanel, PanelEnum::FateExchangeResultPanel, PanelEnum::DropRewardsPanel,
              PanelEnum::TreasureRewardPanel>();
        Start({{"item", R"(
            id     name     type      subType       groupType  quality  useAffects
            64001  Herb     Item      Normal        0          Blue     -
            64002  Rose     Item      Flower        0          Green    $Diamond|10
            64003  Tribute  Item      TroopsDonate  50         Green    -
            64004  Charm    Talisman  Normal        0          Blue     -
            64005  Stone    MingGe    Normal        0          Yellow   -
        )"}},
              {.money = {{MoneyType::Diamond, 100}}, .items = {{kHerb, 5}, {kRose, 5}, {kTribute, 2}}});
        Hear<EventTypes::UpdateItem>("item");
        Hear<EventTypes::UpdateMoney>("money");
    }

    void Add(TriggerType trigger, u32 sn, u16 id, u16 count = 1) {
        S2CAddItemMsg msg{.trigger = trigger, .type = kBag, .item = {}};
        msg.item.sn = sn;
        msg.item.id = id;
        msg.item.count = count;
        Push(msg);
    }
    // The count is the new total and not the change, so 8 for the herbs means a gain of 3. The
    // balance in Pay works the same way.
    void Resize(TriggerType trigger, u32 sn, u16 count) { Push(S2CUpdateItemMsg{trigger, kBag, sn, count}); }
    void Pay(TriggerType trigger, u64 balance) { Push(S2CUpdateMoneyMsg{trigger, MoneyType::Diamond, balance}); }

    static ItemContainer& bags() { return MainPlayer()->itemContainer(); }
    static std::vector<u64> Counts(const DropManager::Gains& gains) {
        std::vector<u64> counts;
        for (const BroadcastCapitalData& gain : gains) counts.push_back(gain.count());
        return counts;
    }
};

TEST_F(ItemHandlerTest, KeepsTheBagsInStepAndAnnouncesOnlyGains) {
    Hear<EventTypes::TalismanMake>("talisman");
    Add(TriggerType::DirectItem, 10, kCharm);
    // Without a table row the item is dropped: neither an event nor a notice follows.
    Add(TriggerType::DirectItem, 11, 64999);
    Resize(TriggerType::DirectItem, 1, 8);
    // Going from 8 to 2 is a loss, which raises the event but shows no notice. The unknown serial
    // 99 raises the event as well.
    Resize(TriggerType::DirectItem, 1, 2);
    Resize(TriggerType::DirectItem, 99, 2);
    Push(S2CRemoveItemMsg{TriggerType::DirectItem, kBag, 10});

    EXPECT_THAT(TakeJournal(), ElementsAre("talisman", "item AddType 10", "item UpdateType 1", "item UpdateType 1",
                                           "item UpdateType 99", "item RemoveType 10"));
    EXPECT_THAT(ShownNotices(), ElementsAre(HasSubstr("Charm"), AllOf(HasSubstr("Herb"), HasSubstr("3"))));
    EXPECT_EQ(bags().GetItemCount(kHerb), 2u);
    EXPECT_FALSE(bags().GetItem(10));
}

TEST_F(ItemHandlerTest, BattlesAndSweepsSumUpTheirGains) {
    // The sweep gains 9 - 5 = 4 herbs and 130 - 100 = 30 diamonds. The seven herbs of FirstPass go
    // to the drops instead, and the Drop payment adds 150 - 130 = 20 to a list of its own.
    Resize(TriggerType::Rapid, 1, 9);
    Pay(TriggerType::Rapid, 130);
    Add(TriggerType::FirstPass, 10, kHerb, 7);
    Pay(TriggerType::Drop, 150);
    Push(S2CTriggerNotifyMsg{TriggerType::Rapid, false});
    Push(S2CTriggerNotifyMsg{TriggerType::Rapid, true});

    EXPECT_THAT(Counts(DropManager::Inst().GetRewardBroadcasts(TriggerType::Rapid)), ElementsAre(4, 30));
    EXPECT_THAT(Counts(DropManager::Inst().GetRewardBroadcasts(TriggerType::Drop)), ElementsAre(20));
    EXPECT_THAT(Counts(DropManager::Inst().GetDropBroadcasts()), ElementsAre(7));
    // One money entry stands for two payments: the Drop payment changes the balance without
    // raising the event here. The panel opens once, although two trigger messages came.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("item UpdateType 1", "money Diamond", "item AddType 10", "DropRewardsPanel Rapid"));
    EXPECT_EQ(MainPlayer()->GetMoney(MoneyType::Diamond), 150u);
}

TEST_F(ItemHandlerTest, EarningsWaitForTheEndOfTheirAction) {
    Hear<EventTypes::DecomposeItem>("decomposed");
    Hear<EventTypes::DecomposeComplete>("done");
    // Losing the tribute shows no notice. The gain of 11 - 5 = 6 herbs is held back until the
    // trigger message with true arrives.
    Push(S2CRemoveItemMsg{TriggerType::DecomposeItem, kBag, 3});
    Resize(TriggerType::DecomposeItem, 1, 11);
    Push(S2CTriggerNotifyMsg{TriggerType::DecomposeItem, false});
    EXPECT_THAT(ShownNotices(), IsEmpty());

    Push(S2CTriggerNotifyMsg{TriggerType::DecomposeItem, true});
    EXPECT_THAT(ShownNotices(), ElementsAre(AllOf(HasSubstr("Herb"), HasSubstr("6"))));
    EXPECT_THAT(TakeJournal(),
                ElementsAre("decomposed 3", "item RemoveType 3", "decomposed 1", "item UpdateType 1", "done"));
}

TEST_F(ItemHandlerTest, ADrawCollectsWhatComesBetweenItsBrackets) {
    // This rose comes before the opening message, so it must not be among the winnings. Between
    // the brackets come 7 - 5 = 2 herbs and 125 - 100 = 25 diamonds.
    Add(TriggerType::Treasure, 10, kRose);
    Push(S2CTriggerNotifyMsg{TriggerType::TreasureTen, false});
    Resize(TriggerType::TreasureTen, 1, 7);
    Pay(TriggerType::TreasureTen, 125);
    Push(S2CTriggerNotifyMsg{TriggerType::TreasureTen, true});

    std::vector<std::string> winnings;
    for (const auto& won : PlayerManager::Inst().GetSameBatchItems()) {
        winnings.push_back(Format("{0} {1} x{2}", won->type, won->id, won->count.value));
    }
    EXPECT_THAT(winnings, ElementsAre("Item 64001 x2", "Money 0 x25"));
    EXPECT_EQ(TakeJournal().back(), "TreasureRewardPanel");
}

TEST_F(ItemHandlerTest, SomeCausesPresentTheItemThemselves) {
    Add(TriggerType::CaptureThePet, 10, kHerb);
    // Only the arrival of the item opens the catch panel; a change of its count under the same
    // trigger does not.
    Resize(TriggerType::CaptureThePet, 10, 1);
    Add(TriggerType::ExchangeItem, 11, kStone);
    EXPECT_THAT(TakeJournal(), ElementsAre("PetCatchPanel True 64001", "item AddType 10", "item UpdateType 10",
                                           "FateExchangeResultPanel", "item AddType 11"));
    // The journal leaves out record arguments, so the item handed to the panel is checked here,
    // before another panel can replace the arguments.
    EXPECT_EQ(lastPanelArgs().Get<ItemPtr>(0), bags().GetItem(11));

    Add(TriggerType::MingGeTwistedFate, 12, kStone);
    EXPECT_THAT(bags().GetTwistedFateList(), ElementsAre(bags().GetItem(12)));

    Resize(TriggerType::XianDaoZhiZunReward, 1, 8);
    EXPECT_THAT(ChatManager::Inst().GetChatList().back()->message, AllOf(HasSubstr("Herb*3"), HasSubstr("title")));
}

TEST_F(ItemHandlerTest, GivingFlowersAndDonatingSayWhatTheyBrought) {
    // A rose gives 10 intimacy. Going from 5 to 3 gives away two, for +20; going up to 4 is an
    // ordinary gain; removing the stack gives away the remaining four, for +40. One tribute
    // donated brings the 50 of its groupType.
    Resize(TriggerType::UseItem, 2, 3);
    Resize(TriggerType::UseItem, 2, 4);  // one out of a gift box
    Push(S2CRemoveItemMsg{TriggerType::UseItem, kBag, 2});
    Resize(TriggerType::TroopsDonate, 3, 1);
    EXPECT_THAT(ShownNotices(), ElementsAre("Intimacy +20", HasSubstr("Rose"), "Intimacy +40", HasSubstr("+50")));
}

TEST_F(ItemHandlerTest, FateStonesAreWornUpgradedAndTransformed) {
    constexpr auto kSlot = EquipType::YellowMingGe1;
    Add(TriggerType::DirectItem, 10, kStone);
    Add(TriggerType::DirectItem, 11, kStone);
    // Drops the entries of the two stones just added.
    TakeJournal();
    Hear<EventTypes::UpdateEquipItem>("equip");
    Hear<EventTypes::UpdateMingGeLevel>("level");
    Hear<EventTypes::UpdateMingeAwakeLevel>("awake");

    // Nothing is worn in the slot yet, so this upgrade raises no event and its 9 is lost.
    Push(S2CMingGeUpgradeMsg{kSlot, 9, false});
    Push(S2CEquipItemMsg{0, kSlot, 10, true});
    // The stone leaves the bag but stays worn, and the upgrades after this still reach it. The
    // flag chooses between level, set to 4, and awaken level, set to 2.
    Push(S2CRemoveItemMsg{TriggerType::None, kBag, 10});
    Push(S2CMingGeUpgradeMsg{kSlot, 4, false});
    Push(S2CMingGeUpgradeMsg{kSlot, 2, true});
    const ItemPtr worn = MainPlayer()->GetEquip(kSlot);
    EXPECT_EQ(std::pair(worn->level(), worn->awakenLevel()), std::pair(4u, 2u));

    // Each serial is paired with its new awaken level. Stone 10 is worn and stone 11 lies in the
    // bag, so both places have to be searched.
    Push(S2CMingGeTransformMsg{10, 0, 11, 2});
    EXPECT_EQ(std::pair(worn->awakenLevel(), bags().GetItem(11)->awakenLevel()), std::pair(0u, 2u));

    // The slot is emptied although it holds stone 10 and the message names 11. With 77 in front,
    // the next message fills that owner's slot 2 and raises no equip event.
    Push(S2CEquipItemMsg{0, kSlot, 11, false});
    Push(S2CEquipItemMsg{77, EquipType{2}, 11, true});
    EXPECT_FALSE(MainPlayer()->GetEquip(kSlot));
    EXPECT_EQ(MainPlayer()->GetYuhunData(77, 2).equipData, bags().GetItem(11));
    EXPECT_THAT(TakeJournal(), ElementsAre("equip YellowMingGe1 True", "item RemoveType 10", "level YellowMingGe1",
                                           "awake YellowMingGe1", "equip YellowMingGe1 False"));
}

TEST_F(ItemHandlerTest, ReRollsKeepTheProposalApartFromTheSkills) {
    Hear<EventTypes::BaptizeSkill>("rolled");
    Hear<EventTypes::SaveBaptizeSkill>("saved");
    Hear<EventTypes::SaveFaqiBaptize>("saved instrument");
    // The two lists are kept apart as they came. The flag tells a new roll from a saved one, so
    // "saved" stays silent here.
    Push(S2CBaptizeSkillMsg{301, {1, 2}, {3}, 0, false});
    Push(S2CFaQiBaptizeMsg{2, {4}, {5, 6}, 3, true});

    EXPECT_THAT(MainPlayer()->GetBaptizeSkill(301), FieldsAre(301, ElementsAre(1, 2), ElementsAre(3)));
    EXPECT_THAT(MainPlayer()->GetFaQiSkill(2), FieldsAre(2, ElementsAre(4), ElementsAre(5, 6), 3));
    EXPECT_THAT(TakeJournal(), ElementsAre("rolled 301", "saved instrument 2"));
}

}  // namespace
}  // namespace ombrix
