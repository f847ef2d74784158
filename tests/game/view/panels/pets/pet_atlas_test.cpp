#include "game/types/tab_enums.h"
#include "game/view/ui/param_binder.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::Not;

constexpr u16 kMuteLion = 696;  // a god pet whose first skill has no row

/// A pet found in a group the atlas has no place for, and a god pet whose first skill is missing.
constexpr std::string_view kMonsterRows = R"(
    id   type  name       level  skills       materials  shape  icon     attributes
    695  Pet   Stray Cat  2      60006        1095|1     3001   Face301  HP|100
    696  Pet   Mute Lion  4      99999;20114  1096|1     3001   Face301  HP|100
)";
constexpr std::string_view kItemRows = R"(
    id    type  subType  groupType  quality  name       icon     outputDesc
    1095  Item  Pet      10         Green    Stray Cat  Face301  Pet shop|MallPanel
    1096  Item  Pet      2          Orange   Mute Lion  Face301  Pet shop|MallPanel
)";

class PetAtlasTest : public PanelTest {
protected:
    PetAtlasTest() {
        LoadSampleTables({{"monster", kMonsterRows}, {"item", kItemRows}});
        GiveMainPlayer();
    }

    /// The names of every pet of the catalogue, block by block.
    static std::vector<std::string> CatalogueNames(ui::View table) {
        std::vector<std::string> names;
        for (const ui::View block : table->children()) {
            for (const ui::View cell : block["PetItemGroup"]->children()) names.push_back(TextIn(cell["PetName"]));
        }
        return names;
    }
};

TEST_F(PetAtlasTest, TheCatalogueShowsOnlyTheTenGroupsAndEachGodPetItsOwnSkills) {
    const ui::View root = Open(PanelEnum::PetAtlasPanel);
    const std::vector<std::string> names =
        CatalogueNames(root["Panel/PetAtlasGroup/PetAtlasPanelComponent/ScrollView/Table"]);
    EXPECT_THAT(names, Contains("Mute Lion"));
    EXPECT_THAT(names, Not(Contains("Stray Cat")));

    Tap(root["Panel/TogglesGroup/ShenChong"]);
    const ui::View top = root["Panel/GodPetGroup/GodPetPanelComponent/TopGroup"];
    EXPECT_EQ(TextIn(top["PetGroup/PetName"]), "Sun Peacock");
    const std::string firstSkill = TextIn(top["PetGroup/SkillDesc"]);
    EXPECT_EQ(top["PetSkillMsg/SkillScrollView/Grid"]->childCount(), 2);

    // The first skill has no row: the main widget keeps the last pet's, and the next one goes into the grid.
    for (const ui::View row : top["PetItemGroup/ScrollView/Grid"]->children()) {
        if (OmbrixParamBinder::GetParam<u16>(row) == kMuteLion) Tap(row);
    }
    EXPECT_EQ(TextIn(top["PetGroup/PetName"]), "Mute Lion");
    EXPECT_EQ(TextIn(top["PetGroup/SkillDesc"]), firstSkill);
    EXPECT_EQ(top["PetSkillMsg/SkillScrollView/Grid"]->childCount(), 1);
    EXPECT_EQ(SpriteIn(ui::View(top["PetSkillMsg/SkillScrollView/Grid"]->Child(0))["Icon"]), "SkillThunderSeal");
    EXPECT_EQ(TextIn(top["PetSkillMsg/Msg/LinkLabel"]), "Found: By the sun and the sea");
}

}  // namespace
}  // namespace ombrix
