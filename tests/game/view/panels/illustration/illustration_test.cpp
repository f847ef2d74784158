/*
 * Checks the collection, star and decomposing pages of IllustrationPanel over a fake server link.
 * The fixture gives the main player two active cards and two stacks in the card bag, loads the
 * panel and throws away whatever was sent on the way, so a test starts from an open collection
 * page and an empty list of messages. From there a test taps, compares the bytes sent, pushes the
 * server's answer by hand and reads the grid again.
 */
#include "game/data/game_res_manager.h"
#include "game/view/panels/illustration/illustration_panel.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr u16 kWolf = 4101;
constexpr u16 kSerpent = 4102;
constexpr u16 kHawk = 4103;
constexpr u16 kDragon = 4104;

/// The panel is loaded behind the manager's back, which keeps it from closing itself.
class IllustrationTest : public PanelTest {
protected:
    IllustrationTest() {
        LoadSampleTables();
        GiveMainPlayer(
            {.numericals = {{NumericalType::TuJianStar, kHawk, 1}, {NumericalType::TuJianStar, kDragon, 6}},
             .items = {{kSerpent, 3, ItemContainerType::TuJianBag}, {kWolf, 1, ItemContainerType::TuJianBag}}});
        root = GameResManager::Inst().LoadUI("IllustrationPanel");
        host().Step();
        root.Find<IllustrationPanel>("")->ShowCollection();
        host().Step();
        panel = root["Panel"];
        link.TakeSent();
    }

    static std::vector<std::string> Column(ui::View grid, std::string_view label) {
        std::vector<std::string> texts;
        for (const ui::View row : grid->children()) {
            // Hidden rows may remain among the grid's children, so they are skipped and a column
            // lists just what the player can see.
            if (ui::IsShown(*row.node())) texts.push_back(TextIn(row[label]));
        }
        return texts;
    }

    FakeLink link;
    ui::View root;
    ui::View panel;
};

TEST_F(IllustrationTest, ActiveCardsComeFirstAndOnlyTheyHaveStars) {
    const ui::View page = panel["IllustrationPanelGroup"].Child(0);
    const ui::View cards = page["IllustrationGroup/Grid"];
    EXPECT_THAT(Column(cards, "Name"), ElementsAre("Storm Hawk", "River Dragon", "Grey Wolf", "Jade Serpent"));
    EXPECT_THAT(Column(cards, "Level"), ElementsAre("0", "6", "0", "0"));
    EXPECT_EQ(TextIn(page["AttrGroup/AllAttrGroup"].Child(0)), "HP+1600");
    Audit(root, "collection");

    // Child(2) is Grey Wolf, the third name in the order checked above.
    Tap(cards.Child(2)["UpgradeBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 0B 04 04 B8 05 10 00 00 00 00"));
    // The star value makes the wolf active beside the hawk and the dragon, hence 3 of 4. The
    // serpent has none and is missing from the star page below.
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::TuJianStar, .subtype = kWolf, .value = 1});
    EXPECT_EQ(TextIn(page["TabsGroup/Grid/Beasts/Value"]), "3 of 4 active");

    Tap(panel["TogglesGroup/ToggleBtn (1)"]);
    EXPECT_THAT(Column(cards, "Name"), ElementsAre("Grey Wolf", "Storm Hawk", "River Dragon"));
    Audit(root, "stars");
    Tap(page["TabsGroup/Grid/Gods"]);
    EXPECT_THAT(Column(cards, "Name"), IsEmpty());
    Audit(root, "gods");
    Tap(page["TabsGroup/Grid/Immortals"]);
    EXPECT_THAT(Column(cards, "Name"), IsEmpty());
    Audit(root, "immortals");
}

TEST_F(IllustrationTest, DecomposingTakesOneOfEachStackAndDropsTheRowsThatAreGone) {
    Tap(panel["TogglesGroup/ToggleBtn (2)"]);
    const ui::View page = panel["ResolvePanelGroup"].Child(0);
    EXPECT_EQ(TextIn(page["ObtainLab"]), "You will get 10 Card Ink");
    Audit(root, "decompose");

    Tap(page["ResolveBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 12 04 0F 02 00 01 00 00 00 01 00 02 00 00 00 01 00"));
    // Serial 2 belongs to the wolf, the second item that the fixture gives. Its stack held one
    // card and goes, while the serpent's held three and keeps its row.
    link.Push(S2CRemoveItemMsg{.type = ItemContainerType::TuJianBag, .sn = 2});
    link.Push(S2CTriggerNotifyMsg{TriggerType::DecomposeItem, true});
    EXPECT_THAT(Column(page["ScrollView/Grid"], "Name"), ElementsAre("Jade Serpent"));
}

}  // namespace
}  // namespace ombrix
