#include "game/types/tab_enums.h"
#include "drive/audit.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/sprite.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr u16 kSunPeacock = 307;  // a god pet of grade 4
constexpr u16 kLotusChild = 921;  // a spirit child
constexpr u16 kBeastPet = 690;    // its first skill is passive, and a beast lends it one more

/// A pet with a beast: the beast's first skill is Rockslide; the pet's own are Fury (passive) and Maul.
constexpr std::string_view kBeastRows = R"(
    id   type  name        level  skills       rebirthInterval  shape  icon     attributes
    690  Pet   Beast Rider  2      20113;60002  691              3001   Face301  HP|100
    691  None  Rock Beast   1      60003        0                1001   Face101  HP|100
)";

class PetDetailedAttrTest : public PanelTest {
protected:
    PetDetailedAttrTest() { LoadSampleTables({{"monster", kBeastRows}}); }

    ui::View Show(Args args) {
        ClosePanel(PanelEnum::PetDetailedAttrPanel);
        host().Step();
        GiveMainPlayer();
        return Open(PanelEnum::PetDetailedAttrPanel, std::move(args))["Panel/TopGroup"];
    }

    /// The skills of a grid, by their icons.
    static std::vector<std::string> Icons(ui::View grid) {
        std::vector<std::string> icons;
        for (const ui::View cell : grid->children()) icons.push_back(SpriteIn(cell["Icon"]));
        return icons;
    }
};

TEST_F(PetDetailedAttrTest, AGodPetsBestSheetShowsItsBestRowAndTheFixedPassives) {
    const ui::View best = Show({kSunPeacock, true});
    EXPECT_EQ(TextIn(best["AttrGroup/Attr1"]), "HP+2800");
    EXPECT_THAT(Icons(best["SkillGrid"]), ElementsAre("SkillStarfall", "SkillPetalStorm"));
    EXPECT_FALSE(best["ResourceLab"]->active());
    EXPECT_TRUE(best["BestQualityLab"]->active());
    EXPECT_TRUE(best["NameGrid/BestPetImg"]->active());

    // From the atlas: its own attributes, its own passives and where it is found.
    const ui::View base = Show({kSunPeacock, false});
    EXPECT_EQ(TextIn(base["AttrGroup/Attr1"]), "HP+1600");
    EXPECT_FALSE(base["AttrGroup/Attr4"]->active());  // a pet's surplus lines are hidden
    EXPECT_THAT(Icons(base["SkillGrid"]), ElementsAre("SkillEmberClaw", "SkillSunEdge"));
    EXPECT_EQ(TextIn(base["ResourceLab/LinkLab"]), "Pet shop");
    EXPECT_FALSE(base["BestQualityLab"]->active());
    EXPECT_TRUE(base["PetTitle"]->active());
    // Both rows of skills stand above the link.
    Audit(PanelEnum::PetDetailedAttrPanel, "atlas");
}

TEST_F(PetDetailedAttrTest, ABeastSkillComesFirstAndThePetsOwnFirstSkillFollows) {
    const ui::View sheet = Show({kBeastPet, false});
    EXPECT_THAT(Icons(sheet["InitiativeSkillGrid"]), ElementsAre("SkillRockslide", "SkillMaul"));
    EXPECT_THAT(Icons(sheet["SkillGrid"]), ElementsAre("SkillEmberClaw"));
}

TEST_F(PetDetailedAttrTest, ASummonedSpiritChildShowsTheSummoningPassivesLarger) {
    const ui::View sheet = Show({kLotusChild, false, true});
    EXPECT_THAT(Icons(sheet["SkillGrid"]), ElementsAre("SkillSpringTide", "SkillCloudBurst"));
    EXPECT_FLOAT_EQ(UIManager::Inst().GetPanelObject(PanelEnum::PetDetailedAttrPanel)->Find("Panel/ModelShow")->localScale().x, 0.4f);
    EXPECT_FALSE(sheet["PetTitle"]->active());
    EXPECT_FALSE(sheet["NameGrid/PetQuality"]->active());
    Audit(PanelEnum::PetDetailedAttrPanel, "summoned");
}

TEST_F(PetDetailedAttrTest, EveryKindsModelStandsWithinTheStageHoweverLargeItIsShown) {
    // Spirit children are shown larger than the rest; the companions' own are the tallest of them.
    for (const u16 companion : {u16{801}, u16{804}, u16{921}, u16{922}, u16{923}, u16{924}, kSunPeacock, u16{308}}) {
        SCOPED_TRACE(companion);
        const ui::View sheet = Show({companion, false, true});
        host().Step();
        const Node* stage = nullptr;
        for (const ui::View child : sheet->children()) {
            const Ref<ui::Sprite> sprite = child->Get<ui::Sprite>();
            if (sprite && sprite->spriteName() == "Stage") stage = child.node().get();
        }
        ASSERT_TRUE(stage);
        const Rect bounds = ui::ScreenRect(*stage);
        const Rect figure = drive::FiguresRect(*UIManager::Inst().GetPanelObject(PanelEnum::PetDetailedAttrPanel)->Find("Panel/ModelShow"));
        ASSERT_FALSE(figure.empty());
        constexpr float kFrame = 2;  // the stage's art strokes its frame this wide
        EXPECT_GE(figure.y, bounds.y + kFrame);
        EXPECT_LE(figure.max().y, bounds.max().y - kFrame);
    }
}

TEST_F(PetDetailedAttrTest, WithoutBothArgumentsNothingIsDrawnOrBound) {
    const ui::View sheet = Show({kSunPeacock});
    EXPECT_EQ(TextIn(sheet["FightPowerComponent/PowerValue"]), "z0");
}

}  // namespace
}  // namespace ombrix
