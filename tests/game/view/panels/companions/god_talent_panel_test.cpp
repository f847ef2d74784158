/*
 * Checks the god talent panel and its element dialog from the player's side: a test builds a
 * player, opens a panel, taps nodes by their paths and compares texts, active flags, positions and
 * outgoing requests. Prices, limits and bonuses come from the sample tables that the fixture loads
 * before anything is opened. A change made by the server is played by storing the value on the
 * main player and then dispatching the event, and the open panel must follow without being opened
 * again.
 */
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr u16 kWarden = 902;
constexpr u16 kAwakeningPearl = 21217, kElementDust = 21218;
constexpr u32 kFirstNeed = 40;  // the experience that each element's first level asks

class GodTalentPanelTest : public PanelTest {
protected:
    GodTalentPanelTest() { LoadSampleTables(); }

    // Takes its own copy of the role, because it adds level 120 and the warden's level 3 to what
    // the test asked for. The link is emptied last, so that a later Take holds only what the taps
    // sent and nothing from the opening.
    void Show(TestRole role) {
        role.level = 120;
        role.numericals.push_back({TianShenLevel, kWarden, 3});
        GiveMainPlayer(role);
        panel = Open(PanelEnum::GodTalentPanel, {kWarden})["Panel"];
        link.TakeSent();
    }
    // Looked up from the panel at each call, so it needs Show to have run first.
    ui::View Awake() const { return panel["BottomGroup/GodAwakeGroup/GodAwakePanelComponent"]; }
    // The value is stored before the event goes out: a page that reads the player while it handles
    // the event must find the new number.
    static void Update(NumericalType type, u32 value) {
        MainPlayer()->SetNumerical(type, kWarden, value);
        Dispatch<EventTypes::UpdateNumerical>(type, Subtype{kWarden});
    }

    FakeLink link;
    ui::View panel;
};

TEST_F(GodTalentPanelTest, AwakeningWaitsForAllFourElements) {
    TestRole role{.items = {{kAwakeningPearl, 1}}};
    // Three elements hold 40 experience, just what their first level asks, so the fourth alone
    // keeps the awakening back. The single pearl is enough for the request further down, which
    // rules out a lack of material as the reason for the refusal.
    for (const NumericalType exp : {TianShenElementExp1, TianShenElementExp2, TianShenElementExp3}) {
        role.numericals.push_back({exp, kWarden, kFirstNeed});
    }
    Show(std::move(role));
    Tap(panel["TogglesGroup/Awake"]);
    EXPECT_FALSE(Awake()["MaterialGroup/UpgradeBtn/Prompt"]->active());
    // The button can be pressed even without its prompt; the press then ends in a notice instead
    // of a request.
    Tap(Awake()["MaterialGroup/UpgradeBtn"]);
    EXPECT_THAT(ShownNotices(), testing::Contains("Fill all four elements first"));
    EXPECT_TRUE(link.Take<C2SUpdateNumericalMsg>().empty());

    // The fourth element reaches 40 of 40 while the page is open, and the prompt has to appear on
    // this event alone.
    Update(TianShenElementExp4, kFirstNeed);
    EXPECT_TRUE(Awake()["MaterialGroup/UpgradeBtn/Prompt"]->active());
    EXPECT_FALSE(Awake()["InjectBtn"]->active());  // every element is full
    Tap(Awake()["MaterialGroup/UpgradeBtn"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, TianShenAwakenLevel);
    EXPECT_EQ(sent[0].subtype, kWarden);
}

TEST_F(GodTalentPanelTest, AnElementUpdateLeavesTheShownHeaderAlone) {
    Show({.numericals = {{TianShenDestinyLevel, kWarden, 2}}, .items = {{kElementDust, 5}}});
    Tap(panel["TogglesGroup/TianMing"]);
    EXPECT_EQ(TextIn(panel["BottomGroup/Level"]), "2");
    // The level label hangs in BottomGroup, outside the awakening page. An update for an element
    // must therefore not write over the destiny level 2 that the label shows at this moment.
    Update(TianShenElementExp1, 10);
    EXPECT_EQ(TextIn(panel["BottomGroup/Level"]), "2");
    // Shown again, the awakening page has the update.
    Tap(panel["TogglesGroup/Awake"]);
    EXPECT_EQ(TextIn(Awake()["AwakeGrid/Element1/Label"]), "10/40");
    // With 10 of 40 the element still has room and there is dust in the bag, so the button is
    // offered, unlike in the test where all the elements are full.
    EXPECT_TRUE(Awake()["InjectBtn"]->active());
}

TEST_F(GodTalentPanelTest, AFullElementRefusesBothInjections) {
    // The second element already has its 40 experience. Five units of both items are in the bag,
    // so missing material does not explain why nothing is sent.
    GiveMainPlayer({.level = 120,
                    .numericals = {{TianShenLevel, kWarden, 3}, {TianShenElementExp2, kWarden, kFirstNeed}},
                    .items = {{kElementDust, 5}, {21219, 5}}});
    const ui::View dialog = Open(PanelEnum::GodElementPanel, {TianShenElementlevel2, kWarden})["Panel"];
    link.TakeSent();
    EXPECT_EQ(TextIn(dialog["AwakeItem/Label"]), "40/40");
    // Both buttons are pressed before the link is read, so the one empty list speaks for the two
    // of them.
    for (const char* button : {"MaterialGroup/BtnUpgarde", "MaterialGroup/BtnHighUpgrade"}) Tap(dialog[button]);
    EXPECT_TRUE(link.Take<C2SUpdateNumericalMsg>().empty());
    EXPECT_THAT(ShownNotices(), testing::Contains("This element is full"));

    // At the last level: no costs, a full icon reading 0/0.
    MainPlayer()->SetNumerical(TianShenElementlevel2, kWarden, 4);
    // Level 4 was stored without an event of its own. The event for the experience has to be
    // enough for the dialog to read both values anew.
    Update(TianShenElementExp2, 0);
    EXPECT_FALSE(dialog["MaterialGroup"]->active());
    EXPECT_TRUE(dialog["MaxLevel"]->active());
    EXPECT_EQ(TextIn(dialog["AwakeItem/Label"]), "0/0");
    // With no next level to stand beside it, the column of current attributes moves to the middle,
    // x 0.
    EXPECT_EQ(dialog["CurrentAttr"]->localPosition(), Vec3(0, -33, 0));
}

TEST_F(GodTalentPanelTest, DestinyShowsItsGainAndCentresAtTheTop) {
    // No row for level 0: the bonus is 0 and the first level's 3% is all gain.
    Show({});
    Tap(panel["TogglesGroup/TianMing"]);
    const ui::View page = panel["BottomGroup/GodDestinyGroup/GodDestinyPanelComponent"];
    EXPECT_EQ(TextIn(page["CurrentAttr/AttrGrid/Line2"]), "Attack bonus+0%");
    EXPECT_EQ(TextIn(page["NextAttr/AttrGrid/Line2"]), "Attack bonus+3%");
    EXPECT_EQ(TextIn(page["NextAttr/AttrGrid/Line2/AddAttrLab"]), "+3%");
    // While there is a next level the two columns share the page and the current one stands at x
    // -150; at level 10, below, it goes to x 0.
    EXPECT_EQ(page["CurrentAttr"]->localPosition(), Vec3(-150, -110, 0));

    Update(TianShenDestinyLevel, 10);
    // This event names the numerical type in its subtype, where the one before it names the
    // warden. The page is read only after both have gone out.
    Dispatch<EventTypes::UpdateNumerical>(ClientUseUpdate, Subtype{ToNumber(TianShenDestinyLevel)});
    EXPECT_EQ(TextIn(page["CurrentAttr/AttrGrid/Line2"]), "Attack bonus+30%");
    EXPECT_FALSE(page["NextAttr"]->active());
    EXPECT_EQ(page["CurrentAttr"]->localPosition(), Vec3(0, -110, 0));
}

TEST_F(GodTalentPanelTest, AnElementsLinesAddItsExperienceToItsLevel) {
    // The fourth element gives HP 150 and attack 10 a level, and grows by 8 and 1 for every 10 experience.
    const struct {
        u32 level, exp;
        const char* hp;
        const char* attack;
    } cases[] = {
        {0, 0, "HP+0", "Attack+0"},
        {0, 15, "HP+12", "Attack+1"},
        {1, 0, "HP+150", "Attack+10"},
        {1, 15, "HP+162", "Attack+11"},
    };
    // Part of a ten counts, and the result is rounded down: at 15 experience HP gains 8 * 15 / 10
    // = 12, and attack gains 1 * 15 / 10 = 1.5, shown as 1. The level's share is added to that, so
    // level 1 gives 150 + 12 = 162 and 10 + 1 = 11.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", experience " << c.exp);
        GiveMainPlayer({.level = 120,
                        .numericals = {{TianShenLevel, kWarden, 3},
                                       {TianShenElementlevel4, kWarden, c.level},
                                       {TianShenElementExp4, kWarden, c.exp}}});
        const ui::View dialog = Open(PanelEnum::GodElementPanel, {TianShenElementlevel4, kWarden})["Panel"];
        EXPECT_EQ(TextIn(dialog["CurrentAttr/AttrGrid/Attr1"]), c.hp);
        EXPECT_EQ(TextIn(dialog["CurrentAttr/AttrGrid/Attr2"]), c.attack);
        // This element has two attributes, so the third line of the grid is hidden and not left
        // with an old text.
        EXPECT_FALSE(dialog["CurrentAttr/AttrGrid/Attr3"]->active());
        // Closed here so that the next case opens the dialog anew for its own player.
        ClosePanel(PanelEnum::GodElementPanel);
    }
}

}  // namespace
}  // namespace ombrix
