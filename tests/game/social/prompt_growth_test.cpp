/*
 * Checks the dots for things a player can raise, activate or wear, from mounts and gear to
 * companions and totems. The largest test turns kPurchases into a numerical table with one row and
 * one material for each entry, then shows the dot dark one item short of the price and lit at it.
 * Other tests write their own tables for rules that do not fit this shape, such as refunds,
 * expiry, caps and battle slots. Roles go in through Check or IsLitFor, or through GiveMainPlayer
 * where the player is changed afterwards.
 */
#include "game/social/prompts/companion_prompts.h"
#include "game/social/prompts/divine_weapon_prompts.h"
#include "game/social/prompts/god_equip_prompts.h"
#include "game/social/prompts/sky_god_prompts.h"
#include "support/game/prompt_fixture.h"

namespace ombrix {
namespace {

using E = EquipType;
using N = NumericalType;
using P = PromptType;
using GrowthPromptTest = PromptConditionTest;

// These have to agree with the ids in kCompanions, because a purchase names its companion by them.
constexpr u16 kPet = 301, kXianLv = 401, kChild = 501, kGod = 601, kLord = 701;
// Equals the level column of the companions and the quality of items 15 and 17. Some lines key
// their rows by this number instead of the owner's id: the role's PetLevel is stored under 301,
// but its next row is found under 3.
constexpr u16 kQuality = 3;
// Item ids that have to match rows 11 to 17 of the item table in the purchase test.
constexpr u16 kFashion = 11, kTitle = 12, kSkin = 13, kSoulSkin = 14, kWeapon = 15, kPiece = 16, kCard = 17;
constexpr u16 kSkill = 60;

// One of the listed material activates a companion. Both sky gods take item 94, so holding it does
// not tell them apart.
const InlineTable kCompanions{"monster", R"(
    id   type      level  materials
    301  Pet       3      91|1
    401  XianLv    3      92|1
    501  SoulBoy   3      93|1
    601  TianShen  3      94|1
    602  TianShen  3      94|1
    701  XingJun   3      95|1
)"};

/// A dot that is lit by the materials of one row, for a role with these levels and this equipment.
struct Purchase {
    PromptType dot{};
    struct {
        NumericalType line{};
        // May differ from the subtype under which the role keeps its level. The star of card 17 is
        // stored under 17, but its row is 3 * 100 + 1 = 301, from the card's quality 3 and subType
        // 1.
        Subtype subtype;
        // The level that the purchase leads to, so MountLevel 8 goes with a role at 7.
        u32 level = 0;
    } row;
    // What the role has beforehand. Where it is empty, the line starts from nothing and the row is
    // that of level 1. For some lines it supplies ownership instead, as the ShenQiLevel entry of
    // weapon 15 does for awakening.
    std::vector<TestRole::Numerical> numericals{};
    // Needed where a line depends on the worn piece. A MingGe level is kept by slot but its row by
    // item: slot MingGe2 at 3 with item 16 in it looks for row 16 at level 4.
    std::vector<TestRole::Worn> equips{};
};

// clang-format off
const Purchase kPurchases[] = {
    {P::MountTab, {N::MountLevel, 0, 8}, {{N::MountLevel, 0, 7}}},
    {P::MountTab, {N::MountSkill, kSkill, 3}, {{N::MountSkill, kSkill, 2}}},
    {P::WingTab, {N::WingSkin, kSkin, 1}},
    {P::GuardingTab, {N::AttributeDan, N::GuardingLevel, 1}},
    {P::GodWeaponTab, {N::GodWeaponLevel, 0, 1}},
    {P::FaZhenTab, {N::FaZhenLevel, 0, 1}},
    {P::XianLvXianWeiTab, {N::XianWeiLevel, 0, 1}},
    {P::HuaNianTab, {N::HuaNianLevel, 0, 1}},
    {P::LingQiTab, {N::LingQiLevel, 0, 1}},
    {P::TongLingTab, {N::TongLingLevel, 0, 1}},
    {P::ShouHunTab, {N::ShouHunLevel, 0, 1}},
    {P::FashionTab, {N::FashionLevel, kFashion, 1}},
    {P::TitleTab, {N::TitleLevel, kTitle, 1}},
    {P::DanYaoTab, {N::MeridianElixir, 0, 1}, {{N::MeridianElixir, 0, 50}}},
    {P::JinMaiTab, {N::MeridianVessel, 0, 1}},
    {P::ShenHunTab, {N::GodSoul, 0, 1}},
    {P::ShenHunTab, {N::GodSoulSkin, kSoulSkin, 1}},
    {P::ShenQiTab, {N::ShenQiLevel, kWeapon, 1}},
    {P::ShenQiTab, {N::ShenQiLevel, kQuality, 2}, {{N::ShenQiLevel, kWeapon, 1}}},
    {P::ShenQiTab, {N::ShenQiJiLing, kWeapon, 1}, {{N::ShenQiLevel, kWeapon, 1}}},
    {P::ShenQiTab, {N::ShenQiAwaken, kQuality, 1}, {{N::ShenQiLevel, kWeapon, 1}}},
    {P::ShenQiTab, {N::ShenQiShenYuan, kQuality, 1}, {{N::ShenQiLevel, kWeapon, 1}}},
    {P::ShenQiTab, {N::ShenQiNingHun, kQuality, 1}, {{N::ShenQiLevel, kWeapon, 1}}},
    {P::ShenQiTab, {N::ShenQiDiHun, 0, 2}, {{N::ShenQiLevel, kWeapon, 1}, {N::ShenQiDiHun, kWeapon, 1}}},
    {P::IntensifyTab, {N::IntensifyLevel, E::Shoe, 1}},
    {P::RefineTab, {N::RefineLevel, E::Weapon, 1}},
    {P::FoundryTab, {N::ForgeLevel, E::Belt, 1}},
    {P::GemTab, {N::GemstoneLevel, E::Ring, 5}, {{N::GemstoneLevel, E::Ring, 4}}},
    {P::GodEquipZhuLingTab, {N::RedEquipInfuseSoul, E::RedShoe, 1}, {}, {{E::RedShoe, kPiece}}},
    {P::GodEquipBingHunTab, {N::RedEquipSoul, E::RedShoe, 1}, {}, {{E::RedShoe, kPiece}}},
    {P::TaoZhuangTab, {N::RedEquipLevel, E::RedShoe, 1}, {}, {{E::RedShoe, kPiece}}},
    {P::Experience, {N::Experience, 0, 1}},
    {P::XianWeiTab, {N::PlayerXianWei, 0, 1}},
    {P::TotemTab, {N::TotemLevel, 1, 1}},
    {P::TotemZhenLingTab, {N::TotemZhenWeiCount, 0, 2}, {{N::TotemZhenWeiCount, 0, 1}}},
    {P::ZhenLingTab, {N::TotemZhenLingLevel, 1, 1}, {{N::TotemLevel, 1, 1}}},
    {P::ZhenQiTab, {N::TotemZhenQiLevel, 1, 1}},
    {P::MingGe, {N::MingGeIntensifyLevel, kPiece, 4}, {{N::MingGeIntensifyLevel, E::MingGe2, 3}}, {{E::MingGe2, kPiece}}},
    {P::MingGe, {N::MingGeAwakenLevel, kPiece, 1}, {}, {{E::YellowMingGe6, kPiece}}},
    {P::TuJianStar, {N::TuJianStar, kQuality * 100 + 1, 2}, {{N::TuJianStar, kCard, 1}}},
    {P::PetUpTab, {N::PetLevel, kQuality, 2}, {{N::PetLevel, kPet, 1}}},
    {P::PetUpTab, {N::PetAptitudeLevel, kPet, 1}, {{N::PetAptitudeLevel, kPet, 4}}},
    {P::XianLvTab, {N::XianLvLevel, kQuality, 2}, {{N::XianLvLevel, kXianLv, 1}}},
    {P::ShengXingTab, {N::XianLvStar, kXianLv, 1}},
    {P::LingTongAttrSubTab, {N::SoulBoyLevel, kChild, 2}, {{N::SoulBoyLevel, kChild, 1}}},
    {P::YuLingSubTab, {N::SoulBoyYuLing, kChild, 1}, {{N::SoulBoyLevel, kChild, 1}}},
    {P::YuLingSubTab, {N::SoulBoyYuLing, kChild, 1001}, {{N::SoulBoyLevel, kChild, 1}}},
    {P::YuHunTianFuSubTab, {N::SoulBoyGeniusLevel, kChild, 1}},
    {P::XuanNvTab, {N::XuanNvLevel, 0, 1}},
    {P::FeiShengTab, {N::XuanNvFeiShengLevel, 1, 1}},
    {P::FeiShengTab, {N::XuanNvFeiShengLevel, 3, 1}, {{N::XuanNvFeiShengLevel, 1, 1}}},
    {P::FeiShengTab, {N::XuanNvIntensify, E::XuanNv6, 1}, {{N::XuanNvFeiShengLevel, 1, 1}}},
    {P::SkyGodTab, {N::TianShenLevel, kQuality, 2}, {{N::TianShenLevel, kGod, 1}}},
    {P::SkyGodTab, {N::TianShenDestinyLevel, 0, 2}, {{N::TianShenLevel, kGod, 1}, {N::TianShenDestinyLevel, kGod, 1}}},
    {P::SkyGodTab, {N::AttributeDan, N::TianShenLevel, 1}},
    {P::GodBreakThroughTab, {N::TianShenbreakthroughLevel, kGod, 1}},
    {P::SkyGodShengShouTab, {N::ShengShouLevel, 0, 1}, {{N::TianShenLevel, kGod, 1}}},
    {P::XingJunTab, {N::XingJunJueWuLevel, 0, 1}, {{N::XingJunLevel, kLord, 1}}},
    {P::XingJunTab, {N::XingJunYuanMaiLevel, kLord, 1}, {{N::XingJunLevel, kLord, 1}}},
    {P::XingJunShengXingTab, {N::XingJunStarLevel, 0, 1}, {{N::XingJunLevel, kLord, 1}}},
    {P::XingJunXianQiTab, {N::XingJunXianQiLevel, 0, 1}, {{N::XingJunLevel, kLord, 1}}},
};
// clang-format on

/// A free battle slot would light a family's tab by itself.
TestRole WithFullBattleSlots(TestRole role) {
    // Each of the five families has its own four slots, told apart by the subtype, so twenty
    // entries are added. The role is a copy, and its other numericals stay as they were.
    for (const N kind : {N::PetLevel, N::XianLvLevel, N::SoulBoyLevel, N::TianShenLevel, N::XingJunLevel}) {
        for (const N slot : {N::BattleInSetting1, N::BattleInSetting2, N::BattleInSetting3, N::BattleInSetting4}) {
            // No row of kCompanions has the id 999; a non-zero occupant is enough for the slot to
            // count as taken.
            role.numericals.push_back({slot, kind, 999});
        }
    }
    return role;
}

TEST_F(GrowthPromptTest, EachLineLightsItsDotWithTheMaterialsOfItsNextRow) {
    // Each purchase costs two of an item of its own.
    const auto materialOf = [](const Purchase& purchase) { return static_cast<u16>(1000 + (&purchase - kPurchases)); };
    std::string rows = "type  subtype  level  stage  needValue  materials\n";
    // Has to bind by reference, here and in the loop below, because materialOf derives the index
    // from the entry's address and a copy would break that. The first entry pays with item 1000,
    // the second with 1001.
    for (const Purchase& purchase : kPurchases) {
        const auto [line, subtype, level] = purchase.row;
        // Two lines need an extra column. PetAptitudeLevel is matched by stage, 5 for a role at 4,
        // and ShengShouLevel carries a needValue.
        rows += fmt::format("{}  {}  {}  {}  {}  {}|2\n", EnumName(line), u32{subtype}, level,
                            line == N::PetAptitudeLevel ? 5 : 0, line == N::ShengShouLevel ? "#ShengShouExp|10" : "-",
                            materialOf(purchase));
    }
    // Items 1000 to 1099 leave room for 100 purchases; a further entry would pay with an item that
    // has no row.
    LoadTables({{"numerical", rows}, kCompanions, {"skill", "id  numericalType\n60  #MountSkill|1"}, {"item", R"(
        id          type    subType      quality
        10,11       Item    Fashion      0
        12          Item    Title        0
        13          Item    Wing         0
        14          Item    GodSoulSkin  0
        15          Item    ShenQi       3
        16          Equip   209          0
        17          TuJian  1            3
        1000..1099  Item    Normal       0
    )"}});

    for (const Purchase& purchase : kPurchases) {
        SCOPED_TRACE(fmt::format("{} by {}", EnumName(purchase.dot), EnumName(purchase.row.line)));
        TestRole role = WithFullBattleSlots({.numericals = purchase.numericals, .equips = purchase.equips});
        // No other entry uses this item, so although all rows are loaded at once, the step from
        // one to two can only light the dot through the row under test.
        role.items = {{materialOf(purchase), 1}};
        EXPECT_FALSE(IsLitFor(role, purchase.dot));
        role.items = {{materialOf(purchase), 2}};
        EXPECT_TRUE(IsLitFor(role, purchase.dot));
    }
}

TEST_F(GrowthPromptTest, TheRolesOwnDots) {
    // Exchange row 1 points to item 2, whose own row holds the price of 10 and whose item row asks
    // for level 20. A role wearing item 1 is therefore judged by the price and level of the
    // successor.
    LoadTables({{"item", R"(
        id  type      subType         canUse  useAffects  needNumerical
        1   Equip     0               0       -           -
        2   Equip     0               0       -           #Level|20
        3   Item      Normal          1       $Money|5    -
        4   Item      ChangeNameCard  1       $Money|5    -
        5   Item      Normal          1       -           -
        6   Talisman  120             0       -           -
    )"},
                {"exchange", "id  type  referId  materials\n1  OrangeEquip  2  -\n2  OrangeEquip  0  $Money|10"},
                {"skill", "id  needJob\n101  RenZu"},
                {"dynamic", "type  subtype  firstCapitals\nSkillUpgradeData  6  $Money|10"},
                {"numerical", "type  subtype  level\nMountLevel  0  1\nFashionLevel  1  1"}});
    const std::vector<TestRole::Balance> rich{{MoneyType::Money, 10}};
    // Four copies of one piece. They fill 80 percent of five slots, which lights the bag, but only
    // 67 percent of six, which does not.
    const std::vector<TestRole::Item> fourPieces(4, {1, 1, ItemContainerType::EquipBag});
    const TestRole::Item talisman{6, 1, ItemContainerType::FabaoBag};
    // A skill at 5 may be raised by a role of level 6 but not of level 5, though both hold the
    // money. The mount row without materials stays dark, so a blank cost is not taken as free
    // there. Items 4 and 5 are held together, so one dark case covers both the name card, which
    // does affect money, and a usable item without effects.
    Check({
        {"the next piece is paid for", P::PlayerTab, true, {.level = 20, .money = rich, .equips = {{E::Weapon, 1}}}},
        {"it needs a higher level", P::PlayerTab, false, {.level = 19, .money = rich, .equips = {{E::Weapon, 1}}}},
        {"below the role's level", P::SkillTab, true, {.level = 6, .money = rich, .skills = {{101, 5}}}},
        {"at the role's level", P::SkillTab, false, {.level = 5, .money = rich, .skills = {{101, 5}}}},
        {"a level without materials", P::MountTab, false},
        {"four fifths", P::EquipBagTab, true, {.numericals = {{N::BackpackGridCount, 0, 5}}, .items = fourPieces}},
        {"less", P::EquipBagTab, false, {.numericals = {{N::BackpackGridCount, 0, 6}}, .items = fourPieces}},
        {"usable", P::ItemBagTab, true, {.items = {{3}}}},
        {"a name card; no effect", P::ItemBagTab, false, {.items = {{4}, {5}}}},
        {"an open slot", P::FaBaoTab, true, {.numericals = {{N::TalismanGrid, E::FaBao4, 1}}, .items = {talisman}}},
        {"nothing to wear", P::FaBaoTab, false, {.numericals = {{N::TalismanGrid, E::FaBao4, 1}}}},
        {"no open slot", P::FaBaoTab, false, {.items = {talisman}}},
    });
}

TEST_F(GrowthPromptTest, ALevelJumpItemCountsForItsLineUntilItExpires) {
    // The needNumerical names the line that the item belongs to, which is why it lights the wing
    // tab and not the mount tab.
    LoadTables({{"item", R"(
        id  type  subType       needNumerical  durationDay  durationTime
        1   Item  DirectElixir  #WingLevel|1   1            2
    )"}});
    const ItemPtr elixir = GiveMainPlayer({.items = {{1}}}).itemContainer().GetItem(1);
    // Calendar days count, not hours. With the clock near nine, an item made just after midnight
    // two days ago is almost 57 hours old and still good, while one made two minutes earlier falls
    // on the day before and has expired.
    elixir->createTime = LocalTime("2019-06-08 00:01");
    EXPECT_TRUE(IsLit(P::WingTab));
    EXPECT_FALSE(IsLit(P::MountTab));
    elixir->createTime = LocalTime("2019-06-07 23:59");
    EXPECT_FALSE(IsLit(P::WingTab));
}

TEST_F(GrowthPromptTest, TemperingTradesTheWornPieceIn) {
    // The pieces form a chain from 1 to 2 to 3 through referId, and 0 ends it. Each exchange row
    // prices its own piece, and decomposeCapitals is what a worn piece gives back.
    LoadTables(
        {{"item", R"(
        id   type   subType  needNumerical  decomposeCapitals
        1    Equip  200      #Level|10      8|4
        2    Equip  200      #Level|20      8|12
        3    Equip  200      #Level|30      -
        8,9  Item   Normal   -              -
    )"},
         {"exchange", "id  type  referId  materials\n1  RedEquip  2  8|5\n2  RedEquip  3  8|10\n3  RedEquip  0  8|11"},
         {"constant", "type  str\nInitialRedEquip  1"},
         {"dynamic", "type  subtype  firstCapitals  secondCapitals\nBaptizeMaterials  0  9|5  9|1"}});
    const auto wearing = [](u16 piece, u16 level, TestRole::Item held) {
        return TestRole{.level = level, .items = {held}, .equips = {{E::RedWeapon, piece}}};
    };
    constexpr P kTab = P::GodEquipCuiLianTab;
    // Going from piece 1 to 2 costs 10 and gives back 4, so 6 must be held: 6 is lit, 5 is dark.
    // From 2 to 3 the refund of 12 exceeds the price of 11 and nothing more is needed. A single
    // stone, item 9, is also enough, but only if there is a successor and the role's level allows
    // it: piece 3 ends the chain, and level 19 misses the 20 of piece 2.
    Check({
        {"the first piece", kTab, true, {.level = 10, .items = {{8, 5}}}},
        {"too early for it", kTab, false, {.level = 9, .items = {{8, 5}}}},
        {"the difference is held", kTab, true, wearing(1, 20, {8, 6})},
        {"one short", kTab, false, wearing(1, 20, {8, 5})},
        {"the refund exceeds the price", kTab, true, wearing(2, 30, {3})},
        {"stones", kTab, true, wearing(1, 20, {9})},
        {"stones at the end of the chain", kTab, false, wearing(3, 30, {9})},
        {"stones, but the successor is locked", kTab, false, wearing(1, 19, {9})},
    });
    EXPECT_TRUE(prompt::GodEquipItem(E::RedWeapon, GodEquipTabType::CuiLian));
}

TEST_F(GrowthPromptTest, ACompanionsCompoundDotCountsOnlyTheRecipesThatTheExchangePageLists) {
    // Row 21 makes the token 21; row 601 is keyed by a sky god and holds the haul of its patrol, which is no recipe.
    LoadTables({{"item", "id  type\n21,30,31  Item"}, {"exchange", R"(
        id   type      materials
        21   TianShen  30|5
        601  TianShen  31|5
    )"}});
    // The full slots keep a free one from lighting the tab. The last role holds all five of item
    // 31 that row 601 lists, so it is dark because of the row's kind and not for lack of material.
    Check({
        {"a recipe's material", P::SkyGodTab, true, WithFullBattleSlots({.items = {{30, 5}}})},
        {"one short", P::SkyGodTab, false, WithFullBattleSlots({.items = {{30, 4}}})},
        {"a patrol haul's", P::SkyGodTab, false, WithFullBattleSlots({.items = {{31, 5}}})},
    });
}

TEST_F(GrowthPromptTest, RefiningEndsWhenEveryCapIsReached) {
    LoadTables({{"item", "id  type\n9,15  Item"}, {"dynamic", R"(
        type              subtype  firstCapitals  secondCapitals
        ShenQiRefinement  1        1|100;2|50     -
        BaptizeMaterials  5        8|5            9|5
    )"}});
    PlayerUnit& player = GiveMainPlayer({.numericals = {{N::ShenQiLevel, kWeapon, 1}}, .items = {{9}}});
    EXPECT_TRUE(prompt::LianShen(kWeapon));
    // The caps are 100 for the first attribute and 50 for the second, so 49 leaves one point to
    // gain. The third value is zero and has no cap; it must not keep the dot lit once the other
    // two are full.
    player.GetLianShenBaptizeAttr(kWeapon) = {{.baptizeValue = 100}, {.baptizeValue = 49}, {}};
    EXPECT_TRUE(prompt::LianShen(kWeapon));
    // The getter gives a reference to the player's own list, so writing this one value is enough
    // to reach the last cap.
    player.GetLianShenBaptizeAttr(kWeapon)[1].baptizeValue = 50;
    EXPECT_FALSE(prompt::LianShen(kWeapon));
}

TEST_F(GrowthPromptTest, CompanionsAndCollections) {
    LoadTables({kCompanions,
                {"item", "id  type  subType  quality\n91..95  Item  0  0\n20  MingGe  1  Red\n21  MingGe  1  Yellow"},
                {"ui_config", "type  subtype\n117  1,2"},
                {"numerical", R"(
        type                subtype  level  needNumerical
        Luckychance         0        1      #Level|99
        Luckychance         1        1      #Level|50
        TianShenBaoQiLevel  0        2      -
        TianShenBaoQiLevel  1        1      #Level|10
        TianShenBaoQiLevel  2        1      -
        TotemZhenLingLevel  1        1      -
    )"},
                {"numerical", "type  subtype  level  materials\nSoulBoyLevel  501  2  $Money|1"}});
    // Only the totem's level varies between the two cases: 30 is not enough for the formation, 31
    // is.
    const auto totemAt = [](u32 level) {
        return TestRole{
            .numericals = {{N::TotemLevel, 1, level}, {N::TotemZhenLingLevel, 1, 1}, {N::TotemZhenWeiCount, 0, 1}}};
    };
    // The role with a free slot holds no money, so the level-up cannot be what lights its tab; at
    // level 2, the last row, the free slot no longer counts. Treasure 1 asks for level 10. Below
    // that it is passed over and treasure 2 lights the tab, but at level 10 it is open, still has
    // no level, and stops the search.
    Check({
        {"activation", P::PetUpTab, true, {.items = {{91}}}},
        {"activation", P::XianLvTab, true, {.items = {{92}}}},
        {"activation", P::LingTongAttrSubTab, true, {.items = {{93}}}},
        {"activation", P::SkyGodTab, true, {.items = {{94}}}},
        {"activation", P::XingJunTab, true, {.items = {{95}}}},
        {"a free battle slot", P::LingTongAttrSubTab, true, {.numericals = {{N::SoulBoyLevel, kChild, 1}}}},
        {"the same at the last level", P::LingTongAttrSubTab, false, {.numericals = {{N::SoulBoyLevel, kChild, 2}}}},
        {"a bond", P::XianLvTab, true, {.level = 50}},
        {"a bond", P::BeiDouQiXing, true, {.level = 50}},
        {"an active bond", P::PetUpTab, false, {.level = 50, .numericals = {{N::Luckychance, 1, 1}}}},
        {"past a locked treasure", P::SkyGodBaoQiTab, true, {.numericals = {{N::TianShenBaoQiLevel, 2, 1}}}},
        {"not past an unlocked one",
         P::SkyGodBaoQiTab,
         false,
         {.level = 10, .numericals = {{N::TianShenBaoQiLevel, 2, 1}}}},
        {"fit for the formation", P::TotemZhenLingTab, true, totemAt(31)},
        {"not yet", P::TotemZhenLingTab, false, totemAt(30)},
        {"a stone for an empty slot", P::MingGe, true, {.items = {{21, 1, ItemContainerType::MingGeBag}}}},
    });

    for (const N kind : {N::XianLvLevel, N::PetLevel}) {
        // Two slots are taken and the third is free, so slot 2 is false for both families and slot
        // 3 tells them apart.
        GiveMainPlayer({.numericals = {{N::BattleInSetting1, kind, 1}, {N::BattleInSetting2, kind, 2}}});
        EXPECT_FALSE(prompt::ChuZhan(kind, 2));
        EXPECT_EQ(prompt::ChuZhan(kind, 3), kind == N::PetLevel) << "immortal companions have two slots";
    }
}

TEST_F(GrowthPromptTest, AReRollMustHaveAPriceWhileOtherBlankCostsAreHeld) {
    LoadTables({{"dynamic", "type  subtype  firstCapitals  secondCapitals\nBaptizeMaterials  0,1,2  -  $Money|5"}});
    const TestRole rich{.money = {{MoneyType::Money, 5}}};
    // Any role could meet a blank price, so the re-roll must treat it as no offer or its dot would
    // be lit for a role with nothing. The forging tab takes a blank list as held and is lit for
    // just such a role.
    Check({
        {"a blank price", P::PetSkillTab, false, {}},
        {"the other price", P::PetSkillTab, true, rich},
        {"forging with a blank list", P::FaBaoDaZaoTab, true, {}},
    });
}

TEST_F(GrowthPromptTest, TalentDotsShowTheGodThatWasLookedAtLast) {
    LoadTables({kCompanions,
                {"dynamic",
                 "type  subtype  firstCapitals  secondCapitals\nTianShenElementMaterials  148,150,152,154  1|1  2|1"},
                {"numerical", R"(
        type                 subtype  level  needValue
        TianShenTalentLevel  0        2      -
        148,150,152,154      0        2      #Exp|10
        TianShenAwakenLevel  602      1,2    -
    )"}});
    PlayerUnit& player = GiveMainPlayer(
        {.numericals = {{N::TianShenLevel, 601, 1}, {N::TianShenLevel, 602, 1}, {N::TianShenTalentLevel, 601, 1}}});
    // SkyGodTalent answers for one god and also writes the talent dots, so the order of these
    // calls matters. God 601 is at talent 1, and the row for level 2 has no cost.
    EXPECT_TRUE(prompt::SkyGodTalent(601));
    EXPECT_FALSE(prompt::SkyGodTalent(603)) << "not owned, so nothing is written";
    EXPECT_TRUE(IsLit(P::SkyGodTalentTab));
    // God 602 is owned, so this call overwrites the dot that 601 had lit. Its talent has no entry,
    // and the table has no row for level 1.
    EXPECT_FALSE(prompt::SkyGodTalent(602));
    EXPECT_FALSE(IsLit(P::SkyGodTalentTab));

    // The step of two and exp + 1 rely on each element's exp being followed directly by its level.
    // Exp 10 at level 1 meets the #Exp|10 of the row for level 2, which makes the element full.
    for (u8 exp = ToNumber(N::TianShenElementExp1); exp <= ToNumber(N::TianShenElementExp4); exp += 2) {
        player.SetNumerical(static_cast<N>(exp), 602, 10);
        player.SetNumerical(static_cast<N>(exp + 1), 602, 1);
    }
    EXPECT_FALSE(prompt::SkyGodTalent(602)) << "full elements do not begin an awakening";
    // From awakening level 1 the row for level 2 comes next, and full elements are then enough.
    player.SetNumerical(N::TianShenAwakenLevel, 602, 1);
    EXPECT_TRUE(prompt::SkyGodTalent(602));
    EXPECT_TRUE(IsLit(P::SkyGodAwakenTab));
    // Nine misses the needed ten, and the player holds neither item 1 nor item 2, the element
    // materials.
    player.SetNumerical(N::TianShenElementExp4, 602, 9);
    EXPECT_FALSE(prompt::SkyGodTalent(602)) << "an element one short of full, with nothing to feed it";
}

}  // namespace
}  // namespace ombrix
