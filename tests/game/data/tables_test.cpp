/*
 * Checks the stored layout of the tables, the keys packed from several columns, the rows derived
 * from base rows, and the lookups of texts and constants. Most tests write a small table as text
 * and load it through LoadTables. Cells that are malformed on purpose go through LoadUnchecked,
 * which packs one row directly. Derived rows are built when they are first asked for, so a bad
 * cell shows up at the getter and not at the load.
 */
#include "support/game/tables.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/datacfg/data_config_table_pool.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/data/table_list.h"
#include "host/base/log.h"
#include "pack/tables/table_block.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A digit for an unsigned number of that many bytes; else bool, char, short (h), float, double or text.
template <class T>
char TypeCode() {
    // The order of the tests matters: floating types also count as signed, and bool is an unsigned
    // type of one byte, so both must be caught before the general cases. An enumeration never
    // counts as signed and so falls through to the digit for its width.
    if constexpr (std::same_as<T, std::string>) return 't';
    if constexpr (std::same_as<T, bool>) return 'b';
    if constexpr (std::floating_point<T>) return sizeof(T) == 4 ? 'f' : 'd';
    if constexpr (std::is_signed_v<T>) return sizeof(T) == 1 ? 'c' : 'h';
    return static_cast<char>('0' + sizeof(T));
}

/// Loads one row without the packer's checks.
template <class Row>
void LoadUnchecked(const Row& row) {
    // The row goes the way of a real package: written to a block, handed to the pool, then
    // initialised and loaded by table name.
    pack::TableBlock block;
    block.Add(row);
    ByteArray package;
    block.WriteTo(package, Row::tableName());
    package.SetPosition(0);

    DataConfigTablePool& pool = DataConfigTablePool::Inst();
    pool.Load(std::move(package));
    ASSERT_TRUE(pool.Init() && pool.Load<Row>(Row::tableName()));
    // Makes the derived rows start anew. Tests load key 0 again and again, and would otherwise get
    // the row derived from the previous load.
    DataConfigExtraFactory::Load();
}

// Packages outlive clients, so a field or an enumeration that changes its width must not go unnoticed.
TEST(Tables, KeepTheirStoredLayout) {
    // One character stands for each field, in stored order: 114tt1 for t_vip is two single bytes,
    // a number of four bytes, two texts and another single byte. Swapping two fields of the same
    // code goes unnoticed here.
    const std::map<std::string, std::string> expected{
        {"t_bad_word", "2tb"},
        {"t_battle_group", "21ttt24t"},
        {"t_birth", "1112t"},
        {"t_broadcast", "22214"},
        {"t_buff", "2t1141b1t4btt1tb"},
        {"t_constant", "2ftt"},
        {"t_dynamic", "2222btt4"},
        {"t_exchange", "21tt2t"},
        {"t_fight_power", "11d"},
        {"t_guide", "212222t1ttt"},
        {"t_item", "21112ttt112bbttt22t4bttttbbtttbc"},
        {"t_language", "4t"},
        {"t_level_up", "28t"},
        {"t_mall", "211tbtbbtt1tt1t"},
        {"t_mall_goods", "22btttttt2t"},
        {"t_monster", "211t24tttttttt4ttt4h2ttb2"},
        {"t_numerical", "122t21tt22ttttt4"},
        {"t_open_func", "2ttt"},
        {"t_question_bank", "2tt"},
        {"t_random_name", "2tttt"},
        {"t_refer", "2t"},
        {"t_scene_rule", "12t2224bbtttttt22211142tttttt111tttt"},
        {"t_skill", "21t11t21ttbbbbb12211t411ttt22ttt"},
        {"t_skill_upgrade", "22tttt4124t"},
        {"t_task", "211t12tbbbb22t4tttt"},
        {"t_troops", "1tt11tt2"},
        {"t_ui_config", "22tttt"},
        {"t_vip", "114tt1"},
    };
    std::map<std::string, std::string> layouts;
    ForEachTable([&]<class Row>(std::type_identity<Row>, const char* name) {
        EXPECT_EQ(Row::tableName(), name);
        Row row;
        ForEachField(row, [&]<class T>(std::string_view, T&) { layouts[name] += TypeCode<T>(); });
    });
    // Comparing whole maps also catches a table that was added or dropped without touching the
    // list above.
    EXPECT_EQ(layouts, expected);
}

TEST(Tables, KeyPartsKeepToTheirOwnBits) {
    // The last two parts take 16 bits each and the first sits above them.
    EXPECT_EQ(DCNumerical::KeyOf(3, 2, 1), 0x3'0002'0001u);
    // 0x103 needs more than a byte, so this fails if the first part is cut to eight bits.
    EXPECT_EQ(DCBroadcast::KeyOf(0x103, 2, 1), 0x103'0002'0001u);
    // The group number is shifted by one byte to make room for the type: 40 * 256 + 1 is 10241.
    EXPECT_EQ(DCBattleGroup::KeyOf(40, BattleGroupType::Arena), 40u * 256 + 1);
    EXPECT_EQ(DCSceneRule::KeyOf(SceneRuleType::PassLevel, 0x10005), 0x1'0005u);
    EXPECT_EQ(DCVip::KeyOf(3, 10), 3 * 256 + 10);
}

TEST(Tables, DerivedRowsAreBuiltOnceFromTheirBaseRows) {
    // The income ends in ref(4), which stands for the text of row 4 in the refer table, so it must
    // come out as Money 2.
    LoadTables({{"refer", "id  content\n 4  $2|9"}, {"mall_goods", R"(
        id  price         income
        7   $3|5;#12|1|2  &7|1;@501|1;1001|3;|1;ref(4)
    )"}});
    EXPECT_EQ(DataConfigExtraFactory::GetMallGoodsEx(8), nullptr);
    const DCMallGoodsEx* goods = DataConfigExtraFactory::GetMallGoodsEx(7);
    ASSERT_NE(goods, nullptr);
    // The same pointer, not merely an equal row: callers may hold on to it while the tables stay
    // loaded.
    EXPECT_EQ(DataConfigExtraFactory::GetMallGoodsEx(7), goods);

    std::vector<std::string> seen;
    // Returning true lets Exec go on to the next entry.
    const auto note = [&](const ConfigData& value) {
        const ConfigCapital& capital = *value.As<ConfigCapital>();
        seen.push_back(Format("{0} {1} {2}", EnumName(capital.type), capital.subType, capital.id));
        return true;
    };
    // The table has only a price column, so the discount price must have been filled from it.
    goods->discountPrice.Exec(note);
    goods->income.Exec(note);
    // The first two come from the price, the other five from the income. The entry without an
    // item, |1, is kept as None instead of being skipped.
    EXPECT_THAT(seen, ElementsAre("Money 3 0", "Numerical 12 0", "Module 7 0", "ItemPack 0 501", "Item 0 1001",
                                  "None 0 0", "Money 2 0"));
}

TEST(Tables, AMalformedCellIsLeftEmptyInAnItemButFailsAMall) {
    // The id is left at its default, which is why the row is found under key 0.
    DCItem item;
    item.attributes = "oops(";
    item.needCapitals = "1001|1";
    LoadUnchecked(item);
    EXPECT_TRUE(DataConfigExtraFactory::GetItemEx(0)->attributes.empty());
    // The broken attributes do not stop the other cells of the row from being read.
    EXPECT_EQ(DataConfigExtraFactory::GetItemEx(0)->needCapitals.count(), 1);

    // Among these, 300 does not fit a byte and 65536 is one more than 16 bits can hold; neither
    // may wrap round to a valid number.
    for (const char* cell : {"%5|1", "$|1", "$300|1", "@65536|1"}) {
        item.saleCapitals = cell;
        LoadUnchecked(item);
        EXPECT_THROW(DataConfigExtraFactory::GetItemEx(0), std::invalid_argument) << cell;
    }

    DCMall mall;
    mall.refreshMaterials = "oops(";
    LoadUnchecked(mall);
    // The second attempt must throw as well: a failed build may not leave a half-made row behind
    // for the next caller.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([] { DataConfigExtraFactory::GetMallEx(0); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("load extra data config fail")));
    }
}

TEST(GameConstant, TextsHavePartsAndPlaceholders) {
    constexpr TextId kNames{5};
    LoadTables({{"language", "id  textCn\n 5  White {0};;Blue {0}"}});
    // Without a part number the whole text is used, separators included, and each placeholder in
    // it is filled.
    EXPECT_EQ(TextOf(kNames, 3), "White 3;;Blue 3");
    // Splitting gives White {0}, an empty part and Blue {0}, so the quality serves as an index,
    // here 2.
    EXPECT_EQ(TextPart(kNames, EquipQuality::Blue, "sword"), "Blue sword");
    EXPECT_EQ(TextPart(kNames, false), "White {0}");
    // Before the start, the empty middle part and past the end all give empty text.
    for (const int part : {-1, 1, 3}) EXPECT_EQ(TextPart(kNames, part), "");
}

TEST(GameConstant, ConstantsRoundHalvesToEven) {
    LoadTables({{"constant", R"(
        type              value  str
        TeamMaxCount      2.5    a;b
        MaxFansCount      3.5
        MaxBlackCount     -4
    )"}});
    // 2.5 goes down to 2 while 3.5 below goes up to 4; rounding halves up would give 3 and 4.
    EXPECT_EQ(GameConstant::GetValue(ConstantType::TeamMaxCount), 2u);
    EXPECT_EQ(GameConstant::GetValue<float>(ConstantType::TeamMaxCount), 2.5f);
    EXPECT_EQ(GameConstant::GetValue<u16>(ConstantType::MaxFansCount), 4);
    // A negative value read as unsigned stops at 0 instead of wrapping round to a huge number.
    EXPECT_EQ(GameConstant::GetValue(ConstantType::MaxBlackCount), 0u);
    // A constant without a row reads as 0, and its text as empty.
    EXPECT_EQ(GameConstant::GetValue<i32>(ConstantType::ChargeRatio), 0);
    EXPECT_EQ(GameConstant::GetStr(ConstantType::TeamMaxCount, 1), "b");
    EXPECT_EQ(GameConstant::GetStr(ConstantType::ChargeRatio), "");
}

}  // namespace
}  // namespace ombrix
