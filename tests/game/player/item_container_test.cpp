/*
 * Runs an ItemContainer against small tables, an owner whose values the tests set directly, and a
 * link that records what would be sent. Records become items through CreateItem, and AddItem files
 * them by bag, id, kind and strength; the tests read these views back after adding, updating and
 * removing. The owner's level, class, money and worn pieces decide what can be worn, smelted or
 * paid for. A change to the owner reaches the container only through its next call. Requests are
 * checked by their content, or by nothing being sent.
 */
#include "game/player/item_container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/data/derived_rows.h"
#include "game/net/records/common_records.h"
#include "game/types/event_types.h"
#include "support/game/fake_link.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum ItemContainerType;
using testing::ElementsAre;
using testing::IsEmpty;

// These are the ids of the rows in the item table below.
constexpr u16 kHerb = 1, kSword = 2, kDemonSword = 3, kVipSword = 4, kSaddle = 5, kVeil = 6, kRune = 7, kStone = 8,
              kGem = 9;

// The role as the container sees it. The tests write its fields directly, and nothing here tells
// the container of a change.
struct FakeOwner final : ItemOwner {
    u32 level() const override { return roleLevel; }
    u32 vipLevel() const override { return vip; }
    // The class that keeps kDemonSword, a MoZu piece, from being worn in any of the tests.
    JobType job() const override { return JobType::RenZu; }
    u64 GetMoney(MoneyType type) const override { return money.Get(type); }
    u32 GetNumerical(NumericalType type, Subtype subtype) const override { return numericals.Get(Key(type, subtype)); }
    ItemPtr GetEquip(EquipType slot) const override { return worn.Get(slot); }

    // The type goes into the upper 16 bits and the subtype into the lower: type 133 with subtype
    // 24 gives 0x00850018. Pairs cannot collide as long as a subtype fits 16 bits.
    static u32 Key(NumericalType type, Subtype subtype) { return ToNumber(type) << 16 | subtype; }

    // Gear of level 50 can be worn, and gear of level 51 is the first that cannot.
    u32 roleLevel = 50;
    u32 vip = 0;
    OrderedMap<MoneyType, u64> money;
    OrderedMap<u32, u32> numericals;
    OrderedMap<EquipType, ItemPtr> worn;
};

std::vector<u32> Serials(const ItemList& items) {
    std::vector<u32> serials;
    for (const ItemPtr& item : items) serials.push_back(item->sn());
    return serials;
}

class ItemContainerTest : public testing::Test {
protected:
    ItemContainerTest() {
        // A point of DC is worth 2 of fight power, so the strength of gear is twice its attack.
        // Costs are in herbs: 5 for the exchange, and 1 or 9 for the two ways of TalismanMake.
        LoadTables({{"item", R"(
                        id  name   type      subType  level  job   quality  needNumerical  attributes
                        1   Herb   Item      0        1      None  Green    -              -
                        2   Sword  Equip     0        1      None  Blue     #Level|20      DC|10;HP|0
                        3   Fang   Equip     0        1      MoZu  Blue     -              -
                        4   Edge   Equip     0        1      None  Blue     #VIPLevel|2    -
                        5   Seat   Equip     20       1      None  Blue     -              -
                        6   Veil   Equip     130      1      None  Red      -              -
                        7   Rune   Rune      160      1      None  Blue     -              -
                        8   Stone  MingGe    0        1      None  Purple   -              -
                        9   Gem    Talisman  YuHun    3      None  Blue     -              -
                    )"},
                    {"exchange", "id  type  materials\n 2  OrangeEquip  1|5"},
                    {"dynamic", "type  subtype  firstCapitals  secondCapitals\n BaptizeMaterials  2  1|1  1|9"},
                    {"constant", "type  value\n XuanNvCompoundCount  2"},
                    {"fight_power", "type  subtype  value\n 1  DC  2"},
                    {"ui_config", "type  subtype  name\n 1  1  Ingots"},
                    {"language", R"(
                        id   textCn
                        9    Not enough {0}
                        21   c0;c1;c2;c3
                        405  Day {0}
                        416  p0;p1;p2;p3;p4;p5;p6;p7;p8
                        750  Too low;Wrong class
                    )"}});
    }

    ItemPtr Add(ItemContainerType bag, const StItemData& record) {
        // A record that cannot become an item gives null here, which goes on to AddItem and back
        // to the caller.
        const ItemPtr item = _items.CreateItem(record);
        _items.AddItem(bag, item);
        return item;
    }

    static StItemData Stack(u32 sn, u16 id, u16 count = 1) { return {.sn = sn, .id = id, .level = 1, .count = count}; }

    // White is the default of a record and counts as not set: a sword made here without a quality
    // is Blue, as in its row.
    static StItemData Gear(u32 sn, u16 id, u32 attack, EquipQuality quality = EquipQuality::White, u16 level = 1) {
        return {
            .sn = sn, .id = id, .level = level, .quality = quality, .count = 1, .attrs = {{AttributeType::DC, attack}}};
    }

    bool Passes(std::string_view capitals) { return _items.CheckItemByList(OmbrixDataFunc::FromText(capitals), false); }

    FakeLink _link;
    FakeOwner _owner;
    // Declared after the owner, which it refers to, so that it is destroyed first.
    ItemContainer _items{_owner};
};

TEST_F(ItemContainerTest, ARecordOverridesOnlyWhatItCarries) {
    const ItemPtr plain = _items.CreateItem(Stack(1, kSword));
    EXPECT_EQ(plain->quality(), EquipQuality::Blue);
    EXPECT_EQ(plain->needLevel(), 20u);
    // The row's HP|0 adds nothing and is left out, so only DC remains, worth 10 * 2 = 20.
    EXPECT_EQ(plain->attrs().size(), 1u);
    EXPECT_EQ(plain->fightPower(), 20u);
    // Creating an item does not file it; that takes AddItem.
    EXPECT_TRUE(_items.GetAllItems().empty());

    // The record's DC of 7 replaces the row's 10 instead of adding to it: 7 * 2 = 14.
    const ItemPtr rolled = _items.CreateItem(Gear(2, kSword, 7, EquipQuality::Red));
    EXPECT_EQ(rolled->quality(), EquipQuality::Red);
    EXPECT_EQ(rolled->fightPower(), 14u);

    // CreateOtherItem drops the serial and keeps the record's White, without falling back on the
    // row.
    const ItemPtr foreign = ItemContainer::CreateOtherItem(Stack(3, kSword));
    EXPECT_EQ(foreign->sn(), 0u);
    EXPECT_EQ(foreign->quality(), EquipQuality::White);

    // A serial of 0 gives null, and so does an id without a row.
    EXPECT_FALSE(_items.CreateItem(Stack(0, kSword)));
    EXPECT_FALSE(Add(ItemBag, Stack(4, 999)));
}

TEST_F(ItemContainerTest, AnItemSentAgainIsUpdatedInPlace) {
    StItemData record = Stack(1, kHerb, 2);
    record.skills = {11, 12};
    const ItemPtr first = Add(ItemBag, record);
    Add(ItemBag, Stack(2, kSword));
    record.count = 5;

    // The same object comes back, so pointers to it stay current. The skills are not listed twice,
    // and the count is set to 5, not raised to 7.
    EXPECT_EQ(Add(ItemBag, record), first);
    EXPECT_THAT(first->skills(), ElementsAre(11, 12));
    EXPECT_EQ(_items.GetItemCount(kHerb), 5u);
    EXPECT_THAT(Serials(_items.GetItemList(ItemBag)), ElementsAre(1, 2));
}

TEST_F(ItemContainerTest, ATimeLimitRunsOut) {
    ItemData item(1, kHerb);
    item.createTime = OmbrixTime::timestamp() - 1'000;
    // A duration of 0 means no limit. The largest one would wrap in 32 bits: now - 1000 +
    // 4294967295 comes out as now - 1001, which looks like the past, yet the item must not count
    // as run out.
    for (const u32 duration : {0u, 500u, 5'000u, 0xffff'ffffu}) {
        item.durationTime = duration;
        EXPECT_EQ(item.isOverTime(), duration == 500) << duration;
    }
}

TEST_F(ItemContainerTest, NewItemsTakeTheLastFreedSlotUntilTheBagIsSorted) {
    for (u32 sn = 1; sn <= 4; ++sn) Add(ItemBag, Stack(sn, kHerb));
    _items.RemoveItem(ItemBag, 1);
    _items.RemoveItem(ItemBag, 3);
    _items.RemoveItem(ItemBag, 77);

    // The bag is now free, 2, free, 4, as the unknown serial 77 changed nothing. Item 5 takes the
    // gap freed last, between 2 and 4, and sorting then closes the other.
    Add(ItemBag, Stack(5, kHerb));
    EXPECT_THAT(Serials(_items.GetItemList(ItemBag, true)), ElementsAre(2, 5, 4));
    Add(ItemBag, Stack(6, kHerb));
    // The sorted bag has no gap left, so 6 goes to the end.
    EXPECT_THAT(Serials(_items.GetItemList(ItemBag)), ElementsAre(2, 5, 4, 6));
    // The index by id keeps slots of its own, which the sort did not touch, so 6 fills the first
    // gap there. GetItemByID gives the last entry of this list.
    EXPECT_THAT(Serials(_items.GetItemListByID(kHerb)), ElementsAre(6, 2, 5, 4));
    EXPECT_EQ(_items.GetItemByID(kHerb)->sn(), 4u);
}

TEST_F(ItemContainerTest, TheItemBagCountsForAllBags) {
    Add(ItemBag, Stack(1, kHerb, 3));
    Add(TitleBag, Stack(2, kHerb, 4));
    Add(EquipBag, Stack(3, kSword));
    _items.UpdateItem(1, 6);

    // The sum is 6 in the ItemBag after the update and 4 in the TitleBag.
    EXPECT_EQ(_items.GetItemCount(kHerb, ItemBag), 10u);
    EXPECT_EQ(_items.GetItemCount(kHerb, TitleBag), 4u);
    // Id 0 counts entries, not pieces: three across the bags, though they hold 6 + 4 + 1 = 11
    // pieces.
    EXPECT_EQ(_items.GetItemCount(0, ItemBag), 3u);
    EXPECT_EQ(_items.GetItemCount(0, EquipBag), 1u);
    EXPECT_EQ(_items.GetItemCount(0, RuneBag), 0u);
    EXPECT_THAT(Serials(_items.GetItemList(ItemType::Item, ItemSubType::Normal)), ElementsAre(1, 2));
    EXPECT_THAT(_items.GetItemList(ItemType::Item, ItemSubType::Flower), IsEmpty());
}

TEST_F(ItemContainerTest, BetterEquipmentIsTheStrongestThatCanBeWorn) {
    int events = 0;
    const auto listener = AddListener<EventTypes::UpdateBetterEquip>([&] { ++events; });
    _owner.worn[EquipType::Weapon] = _items.CreateItem(Gear(1, kSword, 10));

    Add(EquipBag, Gear(2, kSword, 10));
    Add(EquipBag, Gear(3, kDemonSword, 90));
    Add(EquipBag, Gear(4, kVipSword, 40));
    Add(EquipBag, Gear(5, kSword, 90, EquipQuality::White, 51));
    // None counts as better: 2 only equals the worn attack of 10, 3 is for another class, 4 needs
    // VIP level 2, and 5 is one level above the role.
    EXPECT_TRUE(_items.GetBetterEquipList().empty());

    Add(EquipBag, Gear(6, kSword, 12));
    Add(EquipBag, Gear(7, kSword, 12));
    // Sword 7 is just as strong but came later, so 6 keeps its place.
    EXPECT_TRUE(_items.IsBetterEquip(6));

    _owner.vip = 2;
    // Sword 4 became wearable through the owner alone, and the container finds that out only in
    // this call.
    _items.UpdateAllBetterEquip();
    EXPECT_TRUE(_items.IsBetterEquip(4));
    _items.RemoveItem(EquipBag, 6);
    // Sword 4 has taken the place of 6, and the count stands at one after 6 is gone.
    EXPECT_EQ(events, 1);
    _items.RemoveItem(EquipBag, 4);
    EXPECT_EQ(events, 2);
    // Removing the listed piece clears its entry, and the removal does not put sword 7 forward
    // instead.
    EXPECT_TRUE(_items.GetBetterEquipList().empty());
    // The listener refers to the local `events`, so it must not outlive the test.
    EventManager::Inst().RemoveListener(listener);

    // A piece of the role's own level can be worn.
    Add(EquipBag, Gear(8, kSword, 95, EquipQuality::White, 50));
    EXPECT_TRUE(_items.IsBetterEquip(8));
}

TEST_F(ItemContainerTest, RemovingTakesBackWhateverAddingFiled) {
    Add(EquipBag, Gear(1, kSword, 1, EquipQuality::Orange));
    Add(EquipBag, Gear(2, kSword, 1, EquipQuality::Red));
    Add(EquipBag, Gear(3, kVeil, 9));
    Add(EquipBag, Gear(4, kVeil, 5));
    Add(RuneBag, Gear(5, kRune, 5));
    Add(RuneBag, Gear(6, kRune, 4));
    const ItemPtr stone = Add(MingGeBag, Stack(7, kStone));
    Add(ItemBag, Stack(8, kGem));

    const auto filed = [this] {
        return std::vector{Serials(_items.GetOrangeEquipDic().Values()),
                           Serials(_items.GetRedEquipDic().Values()),
                           Serials(_items.GetFeishengEquipList(1)),
                           Serials(_items.GetBetterFuWenList().Values()),
                           Serials(_items.GetMingGes(EquipQuality::Purple).Values()),
                           Serials(_items.GetYuhunEquips(3).Values())};
    };
    // The veils are listed weakest first, 4 with an attack of 5 before 3 with 9. Of the two runes
    // only the stronger is listed.
    EXPECT_EQ(filed(), (std::vector<std::vector<u32>>{{1}, {2}, {4, 3}, {5}, {7}, {8}}));

    // The stone was filed as Purple and is Red when it goes: removal has to find it where it was
    // filed, not by its present quality.
    stone->SetQuality(EquipQuality::Red);
    // Only the gem, 8, lies in the bag named here; the others must be found in their own bags.
    for (u32 sn = 1; sn <= 8; ++sn) _items.RemoveItem(ItemBag, sn);
    EXPECT_THAT(filed(), testing::Each(IsEmpty()));
    EXPECT_EQ(_items.GetItemCount(kSword), 0u);
}

TEST_F(ItemContainerTest, OnlySpareEquipmentCanBeSmelted) {
    _owner.worn[EquipType::Weapon] = _items.CreateItem(Gear(99, kSword, 10));
    // Strength equal to the worn piece is spare, greater is not. Orange bars a sword but not a
    // saddle, while Red bars the saddle too. Where nothing is worn, an attack of 1 is already an
    // improvement.
    const std::pair<StItemData, bool> cases[] = {
        {Gear(1, kSword, 10, EquipQuality::Purple), true}, {Gear(2, kSword, 11, EquipQuality::Green), false},
        {Gear(3, kSword, 1, EquipQuality::Orange), false}, {Gear(4, kSaddle, 0, EquipQuality::Orange), true},
        {Gear(5, kSaddle, 1, EquipQuality::Green), false},  // nothing is worn there
        {Gear(6, kSaddle, 0, EquipQuality::Red), false},   {Stack(7, kHerb), false},
    };
    for (const auto& [record, smeltable] : cases) {
        Add(EquipBag, record);
        EXPECT_EQ(_items.IsCanSmel(record.sn), smeltable) << record.sn;
    }
}

TEST_F(ItemContainerTest, AutoSmeltingStartsWhenTheBagIsFourFifthsFull) {
    const u32 autoSmelt = FakeOwner::Key(NumericalType::ClientSaveValues, ClientSaveType::AutoSmelt);
    // A bag of 7 gives 7 * 4 / 5 = 5 in whole numbers, so four pieces cause nothing and the fifth
    // starts the smelting.
    _owner.numericals = {{autoSmelt, 1}, {FakeOwner::Key(NumericalType::BackpackGridCount, 0), 7}};
    _owner.worn[EquipType::Weapon] = _items.CreateItem(Gear(99, kSword, 10));
    Add(EquipBag, Gear(1, kSword, 5));
    Add(EquipBag, Gear(2, kSword, 50));
    Add(EquipBag, Gear(3, kSaddle, 0, EquipQuality::Orange));
    Add(EquipBag, Gear(4, kSword, 5));
    EXPECT_THAT(_link.TakeSent(), IsEmpty());

    Add(EquipBag, Gear(5, kSword, 5));
    const auto smelts = [](u32 sn) { return testing::Field(&C2SSmeltItemMsg::itemSNs, ElementsAre(sn)); };
    // Each piece gets a message of its own. Sword 2 is stronger than the worn one, the orange
    // saddle 3 is passed over although IsCanSmel would allow it, and 5, whose arrival started the
    // smelting, is not included.
    EXPECT_THAT(_link.Take<C2SSmeltItemMsg>(), ElementsAre(smelts(1), smelts(4)));

    _owner.numericals[autoSmelt] = 0;
    Add(EquipBag, Gear(6, kSword, 5));
    EXPECT_THAT(_link.TakeSent(), IsEmpty());
}

TEST_F(ItemContainerTest, RequestsWhoseConditionsFailSendNothing) {
    const ItemPtr herb = Add(ItemBag, Stack(1, kHerb, 4));
    Add(EquipBag, Gear(2, kSword, 1, EquipQuality::White, 51));
    Add(EquipBag, Stack(3, kDemonSword));
    Add(EquipBag, Stack(4, kVipSword));
    const auto ingots = OmbrixDataFunc::FromText("$1|1");

    // Refused for the level, for the class and for an unknown serial, in this order.
    for (const u32 sn : {2, 3, 77}) _items.EquipItem(EquipType::Weapon, sn);
    // The sword asks for VIP level 2 and the owner has 0.
    EXPECT_FALSE(_items.UseItem(4, 1));
    EXPECT_FALSE(_items.ExchangeItem(kHerb, ExchangeType::OrangeEquip, false, 0));
    // The price is five herbs and the bag holds four.
    EXPECT_FALSE(_items.ExchangeItem(kSword, ExchangeType::OrangeEquip, false, 1));
    // The flag lets the missing herb pass, but now the extra price of one ingot cannot be paid.
    EXPECT_FALSE(_items.ExchangeItem(kSword, ExchangeType::OrangeEquip, true, 1, ingots.GetCapital()));
    _owner.roleLevel = 19;
    // The herbs and the price are no obstacle here; the sword itself asks for level 20.
    EXPECT_FALSE(_items.ExchangeItem(kSword, ExchangeType::OrangeEquip, true, 1));
    // This way costs nine herbs, and the second flag, which would let the lack pass, is not set.
    _items.TalismanMake(true, false);
    // The compound takes two pieces and gets one.
    _items.XuanNvEquipCompound({herb});
    _items.ExchangeMingGe(1, 1, 0);
    EXPECT_THAT(_link.TakeSent(), IsEmpty());
}

TEST_F(ItemContainerTest, RequestsReachTheServer) {
    const ItemPtr herb = Add(ItemBag, Stack(1, kHerb, 4));
    // A sword of the role's own level.
    const ItemPtr sword = Add(EquipBag, {.sn = 2, .id = kSword, .level = 50, .count = 1});
    Add(ItemBag, Stack(3, kGem));

    // Each frame below is its length, two bytes that name the message, and the arguments with the
    // lowest byte first.
    _items.EquipItem(EquipType::Weapon, 2);
    _items.EquipYuhunItem(7, 3);
    EXPECT_TRUE(_items.UseItem(1, 2));
    // Four of the five herbs are enough because the flag is set, and the flag itself goes out as
    // the last byte.
    EXPECT_TRUE(_items.ExchangeItem(kSword, ExchangeType::OrangeEquip, true, 1));
    _items.TalismanMake(false, false);
    // Sent in spite of the missing herbs, since the second flag is set.
    _items.TalismanMake(true, true);
    _items.XuanNvEquipCompound({sword, herb});
    _items.DecomposeItem(1, 3);
    EXPECT_THAT(
        _link.TakeSent(),
        ElementsAre("00 0B 04 11 00 00 00 02 00 00 00",
                    "00 0B 04 11 07 00 03 03 00 00 00",  // into the slot of the gem's level
                    "00 0A 04 12 01 00 00 00 02 00", "00 0A 04 0E 01 02 00 01 00 01", "00 05 04 2A 00",
                    "00 05 04 2A 01", "00 0D 04 2C 02 02 00 00 00 01 00 00 00", "00 0C 04 0F 01 00 01 00 00 00 03 00"));
}

TEST_F(ItemContainerTest, CostsAndConditions) {
    Add(ItemBag, Stack(1, kHerb, 3));
    _owner.vip = 2;
    _owner.money[MoneyType::Diamond] = 100;
    _owner.numericals = {{FakeOwner::Key(NumericalType::MiscNumerical, MiscType::ArenaRank), 100},
                         {FakeOwner::Key(NumericalType::DynTaskBuyCount, 4), 2},
                         {FakeOwner::Key(NumericalType::TroopsRelated, TroopsRelatedType::TroopsLevel), 3}};

    // The last amount that passes, and the first that fails.
    const std::pair<const char*, const char*> limits[] = {
        {"$1|100", "$1|101"},           // money
        {"1|3", "1|4"},                 // an item
        {"#1|50", "#1|51"},             // the role's level
        {"#3|2", "#3|3"},               // the VIP level
        {"#131|3|7", "#131|4|7"},       // the stored guild level, outside a guild
        {"#133|100|24", "#133|99|24"},  // an arena rank
        {"#180|3|4", "#180|2|4"},       // a limit of purchases
        {"$1|100;1|3", "$1|100;1|4"},   // a list
    };
    // Money, items and levels are minimums. A rank works the other way round, as a smaller one is
    // better: rank 100 passes a limit of 100 and fails 99. Purchases must stay below their limit:
    // 2 made pass against 3 and fail against 2. In a list, one part that fails is enough to fail
    // the whole.
    for (const auto& [enough, lacking] : limits) {
        EXPECT_TRUE(Passes(enough)) << enough;
        EXPECT_FALSE(Passes(lacking)) << lacking;
    }
    // Parts marked @ or & ask for nothing here, and neither do an empty list or null.
    EXPECT_TRUE(Passes("@5|1;&2|1"));
    EXPECT_TRUE(_items.CheckItemByList({}, true));
    EXPECT_TRUE(_items.CheckItem(nullptr, true));
}

TEST_F(ItemContainerTest, ALackIsWordedByWhatIsMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"$1|100", "Not enough [c3]Ingots[-]"},
        {"1|5", "Not enough [c1]Herb[-]"},
        {"#133|7|16", "Day 7"},
        {"#133|1|10", "p0"},
        {"#133|1|17", "p1"},
        {"#133|1|15", "p2"},
        {"#133|1|27", "p3"},
        {"#130|1|5", "p4"},
        {"#133|1|24", "p5"},
        {"#131|1|7", "p6"},
        {"#133|1|84", "p7"},
        {"#133|1|31", "p8"},
    };
    // The color of an item's name follows its quality: the Green herb takes c1 from text 21. Type
    // 133 with subtype 16 puts its value into text 405. The remaining cases pick a phrase of text
    // 416 by type and subtype and do not show the value.
    for (const auto& [capital, text] : cases) {
        const OmbrixDataFunc node = OmbrixDataFunc::FromText(capital);
        ASSERT_NE(node.GetCapital(), nullptr) << capital;
        EXPECT_EQ(ItemContainer::GetLackText(*node.GetCapital()), text);
    }
}

}  // namespace
}  // namespace ombrix
