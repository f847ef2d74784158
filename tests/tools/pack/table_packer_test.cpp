/*
 * Feeds table sources as text to the packer and checks the rows that the game then reads, or the
 * message that a bad line gives. Good tables go through LoadTables and are looked up in
 * DataConfigFactory, bad ones through ErrorsOf, which turns the exception into text. The last test
 * runs the whole step on a folder, where errors gather in the job instead.
 */
#include "pack/tables/table_packer.h"

#include <gmock/gmock.h>

#include "game/data/data_config_factory.h"
#include "pack/pack.h"
#include "support/game/tables.h"

namespace ombrix::pack {
namespace {

using testing::HasSubstr;

// Gives the message of the failure, or an empty text when the tables pack. A case that packs by
// mistake therefore fails its comparison instead of passing unseen.
std::string ErrorsOf(const std::vector<TableSource>& sources) {
    try {
        PackTables(sources);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(TablePacker, ALineWithRangesAndFormulasStandsForManyRows) {
    LoadTables({{"numerical", R"(
        # Two curves on one line.
        type                  level  stage            name                       materials              attributes
        MountLevel,WingLevel  1..20  {=(level-1)/10}  {=stage ? Pony, Charger}   $Diamond|{=2^stage*5}  HP|{=min(level*0.29*100, 300)};DC|1

        level  type           subtype             name
        0      MiscNumerical  MiscType.ArenaRank  {0}\n$5 {=MoneyType.Diamond}
    )"}});
    // Two types times twenty levels make 40 rows, and the line under the second header adds one.
    EXPECT_EQ(DataConfigFactory::GetAllNumerical().size(), 41u);

    // Level 1 gives stage (1 - 1) / 10 = 0, which picks the first word, Pony, and 1 * 0.29 * 100 =
    // 29 HP.
    const DCNumerical* first = DataConfigFactory::GetNumerical(NumericalType::MountLevel, 0, 1);
    EXPECT_EQ(first->name, "Pony");
    EXPECT_EQ(first->attributes, "1|29;2|1");
    // Level 20 gives (20 - 1) / 10 = 1.9, stored as stage 1. That picks Charger and costs 2^1 * 5
    // = 10, and the 580 HP are capped at 300.
    const DCNumerical* last = DataConfigFactory::GetNumerical(NumericalType::WingLevel, 0, 20);
    EXPECT_EQ(last->name, "Charger");
    EXPECT_EQ(last->materials, "$1|10");
    EXPECT_EQ(last->attributes, "1|300;2|1");
    // Braces without an equals sign are left for the game to fill in, so {0} survives while the
    // formula beside it becomes 1.
    EXPECT_EQ(DataConfigFactory::GetNumerical(NumericalType::MiscNumerical, MiscType::ArenaRank, 0)->name, "{0}\n$5 1");
}

TEST(TablePacker, ABadLineIsReportedWithItsPlace) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"items", "id\n1", "a.tsv:1: there is no table 'items'"},
        {"item", "# note\nid\tcolour", "a.tsv:2: there is no column 'colour'"},
        {"item", "id\n1\t2", "a.tsv:2: 2 cells under a header of 1"},
        {"item", "id\n1..3\n\n2", "a.tsv:4: repeats the key of a.tsv:2"},
        {"item", "id\n65536", "a.tsv:2: column 'id': 65536 is outside 0..65535"},
        {"item", "id\n5..1", "is empty or too long"},
        {"item", "id\ttype\n1\tSword", "column 'type': 'Sword' is neither"},
        {"item", "id\tlevel\n1\t{=1/0}", "not a number in the formula '1/0'"},
        {"item", "id\tlevel\tmaxCount\n1\t{=maxCount}\t{=2}", "must stand further left"},
        {"item", "id\tname\n1\t{=id ? a}", "has no word at position 1"},
        {"item", "id\tsaleCapitals\n1\t$Gold|1", "MoneyType has no member 'Gold'"},
        {"item", "id\tsaleCapitals\n1\t$300|1", "a.tsv:2: '300' is no valid number"},
        {"item", "id\tattributes\n1\tmutex(", "a.tsv:2: parse data func[Attr] error: mutex("},
        {"mall", "id\trefreshMaterials\n1\t1|1;ref(9)", "a.tsv:2: parse data func[Capital] error"},
        {"task", "id\treferPanel\n1\tNoPanel", "a.tsv:2: there is no panel 'NoPanel'"},
        {"scene_rule", "index\tlimitTime\n1\t[noon]", "a.tsv:2: "},
    };
    for (const auto& [table, text, message] : cases) {
        EXPECT_THAT(ErrorsOf({{table, "a.tsv", text}}), HasSubstr(message));
    }
}

TEST(TablePacker, ATableMaySpanAFileAndAFolder) {
    const sys::TempFolder folder;
    // The two files differ in line ends and in the order of their columns, and still form one
    // table with one set of keys.
    sys::WriteFile(folder / "tables/language.tsv", sys::AsBytes("id\ttextCn\r\n1\tOne\r\n"));
    sys::WriteFile(folder / "tables/language/mall.tsv", sys::AsBytes("textCn\tid\nTwo\t2\nUno\t1\n"));
    Job job(folder.path(), folder / "packed");
    PackTableStep(job);
    EXPECT_THAT(job.errors(),
                testing::ElementsAre("tables/language/mall.tsv:3: repeats the key of tables/language.tsv:2"));
}

}  // namespace
}  // namespace ombrix::pack
