/*
 * Opens the skin page for one kind of skin with a chosen role and reads its rows, model and
 * totals. OpenPage replaces the main player before it opens the panel, so the page is built from
 * that role. Answer then changes single values through the fake link while the page stays open.
 * The totals test joins the two: what the open page shows after the updates must equal what a
 * newly opened page shows for the same values.
 */
#include <string>
#include <tuple>
#include <vector>

#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

class SkinsTest : public PanelTest {
protected:
    SkinsTest() { LoadSampleTables(); }

    // Closes the panel first because tests call this in a loop, and the page has to be built anew
    // for the new role. Views from an earlier call are not to be read after it.
    ui::View OpenPage(NumericalType kind, const TestRole& role = {}) {
        ClosePanel(PanelEnum::ShapeSkinPanel);
        GiveMainPlayer(role);
        return Open(PanelEnum::ShapeSkinPanel, {kind})["Panel/MetamorphoseGroup"].Child(0);
    }

    /// A value as the server sends it, through its handler.
    void Answer(NumericalType type, u32 subtype, u64 value) {
        link.Push(S2CUpdateNumericalMsg{.type = type, .subtype = static_cast<u16>(subtype), .value = value});
    }

    FakeLink link;
};

TEST_F(SkinsTest, EachLineShowsItsFirstSkinOnAModel) {
    for (const NumericalType kind : {WingSkin, GodWeaponSkin, GuardingSkin}) {
        EXPECT_EQ(OpenPage(kind)["ModelShow"]->childCount(), 1) << EnumName(kind);
        Audit(PanelEnum::ShapeSkinPanel, EnumName(kind));
    }
}

TEST_F(SkinsTest, ASkinThatCanBeActivatedComesFirstAndThenThoseThatAre) {
    // Skin 1202 is owned at level 1 and the item 1203 is in the bag, so the skin it activates
    // leads, the owned one follows, and one that is neither comes last.
    const ui::View page = OpenPage(MountSkin, {.numericals = {{MountSkin, 1202, 1}}, .items = {{1203}}});
    const ui::View rows = page["TopGroup/ScrollView/Grid"];
    EXPECT_EQ(TextIn(rows.Child(0)["ItemName"]), "Iron Rhino");
    EXPECT_EQ(TextIn(rows.Child(1)["ItemName"]), "Golden Ram");
    EXPECT_EQ(TextIn(rows.Child(2)["ItemName"]), "War Boar");
    EXPECT_TRUE(page["TopGroup/BtnActive"]->active());
}

// The count and the total power of a kind follow every update of a skin's level: a raise here, which the server
// signs off with its signal, and a skin that comes or goes on its own, as a lent title does when its time is up.
TEST_F(SkinsTest, TheTotalsFollowEachUpdateOfASkinsLevel) {
    struct Case {
        std::string_view name;
        std::vector<std::tuple<NumericalType, u32, u64>> updates;
        std::string activated;
    };
    // The role starts with 1201 and 1202, so two are active. Raising 1202 keeps 2, gaining 1203
    // makes 3, and 1202 falling to 0 leaves 1.
    const Case cases[] = {
        {"a raise", {{MountSkin, 1202, 2}, {ClientUseUpdate, ToNumber(MountSkin), 0}}, "Activated: 2"},
        {"an activation", {{MountSkin, 1203, 1}, {ClientUseUpdate, ToNumber(MountSkin), 0}}, "Activated: 3"},
        {"a skin that ends", {{MountSkin, 1202, 0}}, "Activated: 1"},
        {"a skin that is given", {{MountSkin, 1203, 1}}, "Activated: 3"},
    };
    const TestRole role{.numericals = {{MountSkin, 1201, 1}, {MountSkin, 1202, 1}}};
    // Returns the texts themselves, not views, so they can still be compared once the page they
    // came from is closed.
    const auto totals = [](ui::View page) {
        return std::pair(TextIn(page["TopGroup/ActivLab"]), TextIn(page["TopGroup/FashionPower"]));
    };
    for (const auto& [name, updates, activated] : cases) {
        const ui::View page = OpenPage(MountSkin, role);
        const auto before = totals(page);
        for (const auto& [type, subtype, value] : updates) Answer(type, subtype, value);
        const auto shown = totals(page);
        EXPECT_EQ(shown.first, activated) << name;
        // Checked apart from the count, since a raise changes the power while the count stays at
        // 2.
        EXPECT_NE(shown.second, before.second) << name;
        // Read from the main player before OpenPage replaces it. A skin at value 0 is passed on as
        // 0, so the new page must count it as not active too.
        const TestRole now{.numericals = {{MountSkin, 1201, MainNumerical(MountSkin, 1201)},
                                          {MountSkin, 1202, MainNumerical(MountSkin, 1202)},
                                          {MountSkin, 1203, MainNumerical(MountSkin, 1203)}}};
        EXPECT_EQ(shown, totals(OpenPage(MountSkin, now))) << name << ", as the page shows it when opened";
    }
}

}  // namespace
}  // namespace ombrix
