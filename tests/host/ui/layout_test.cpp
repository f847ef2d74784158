/*
 * Grids, tables, anchors, scroll views and recycled rows are checked by where their nodes end up
 * on the screen. Changes mostly just mark a layout as due, and host.Step() or StepFor() then
 * carries it out; where a test leaves out the step, it checks that the call acts at once. The
 * expected numbers are written as sums of edges, gaps and half sizes, with y growing upwards, so a
 * node's centre lies half its height below its top edge.
 */
#include "screen_test_base.h"

namespace ombrix::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LayoutTest = ScreenTest;

TEST_F(LayoutTest, AGridClosesUpByItselfButLeavesAMovedChildAlone) {
    const Ref<Node> grid =
        Put(window, "Grid", {}, "Grid", {{"cell", "100 50"}, {"maxPerLine", "2"}, {"sortByName", "true"}});
    // The children are added out of order on purpose. Sorted by name, A takes (0, 0), B (100, 0)
    // and C starts the second line at (0, -50).
    const Ref<Node> c = PutTarget(grid, "C");
    const Ref<Node> a = PutTarget(grid, "A");
    const Ref<Node> b = PutTarget(grid, "B");
    host.Step();
    EXPECT_THAT(b->localPosition(), IsAt(100, 0));
    EXPECT_THAT(c->localPosition(), IsAt(0, -50));

    // Moving a child by hand does not make the grid due for layout, so C keeps y = 7. Switching A
    // off does, and then C loses its manual place and moves up to the second cell.
    c->SetLocalY(7);
    host.Step();
    EXPECT_THAT(c->localPosition(), IsAt(0, 7));

    a->SetActive(false);
    host.Step();
    EXPECT_THAT(c->localPosition(), IsAt(100, 0));

    grid->Get<Grid>()->SetAlignment(Pivot::Center);
    grid->Get<Grid>()->Reposition();
    // Two cells of 100 centred on the grid have their centres at -50 and 50. Reposition() works at
    // once, without a step.
    EXPECT_THAT(b->localPosition(), IsAt(-50, 0));

    grid->Get<Grid>()->SetAlignment(Pivot::TopLeft);
    grid->Get<Grid>()->SetSize({400, 200});
    host.Step();
    // The top left corner of a 400 by 200 area is (-200, 100). Half a cell inwards, 50 across and
    // 25 down, gives (-150, 75).
    EXPECT_THAT(b->localPosition(), IsAt(-150, 75));
}

TEST_F(LayoutTest, ATableFollowsTheSizesOfNestedGridsAndLabels) {
    const Ref<Node> table = Put(window, "Table", {}, "Table", {{"gap", "0 10"}});
    const Ref<Node> text = Put(table, "Text", {}, "Label", {{"fontSize", "20"}, {"text", "一"}});
    const Ref<Node> grid = Put(table, "Grid", {}, "Grid", {{"direction", "Vertical"}});
    PutTarget(grid, "First");
    PutTarget(grid, "Second");
    const Ref<Node> last = PutTarget(table, "Last");
    table->Get<Table>()->Reposition();
    // Above Last lie the 24-high text line, the 200-high grid and two gaps of 10; the final 50 is
    // half of Last itself. That makes -294.
    EXPECT_THAT(CenterOf(last), IsAt(50, -(24 + 10 + 200 + 10 + 50)));

    PutTarget(grid, "Third");
    text->Get<Label>()->SetText("一\n二");
    // No Reposition() here: the new grid child and the second text line must reach the table
    // through the step alone. The text grows to 48 and the grid to 300, so Last moves to -418.
    host.Step();
    EXPECT_THAT(CenterOf(last), IsAt(50, -(48 + 10 + 300 + 10 + 50)));
}

TEST_F(LayoutTest, AnchorsMoveStretchAndTakeAnotherTarget) {
    const Ref<Node> group = Put(window, "Group", {30, 40}, "Widget");
    const Ref<Node> bar = Put(group, "Bar", {}, "Sprite Anchor", {{"size", "100 60"}, {"anchorBottom", "0 10"}});
    host.Step();
    // The bottom edge is 10 above the screen's, which lies at -640, and the centre is half the
    // height of 60 further up. With no side anchored, x still comes from the group.
    EXPECT_THAT(CenterOf(bar), IsAt(30, -640 + 10 + 30));

    const Ref<Node> box = PutTarget(window, "Box", {0, 200});
    bar->Get<Anchor>()->SetTarget(box);
    // With both top and bottom anchored the bar is stretched: the box is 100 high, less 10 at
    // either end, which leaves 80. Its centre follows the box to y = 300.
    bar->Get<Anchor>()->SetOffset(Edge::Top, -10);
    box->SetLocalY(300);
    host.Step();
    EXPECT_THAT(CenterOf(bar), IsAt(30, 300));
    EXPECT_EQ(bar->Get<Sprite>()->height(), 80);

    TweenPosition::Begin(bar, 0.1f, bar->localPosition() + Vec3(0, 25, 0));
    host.StepFor(200);
    box->DestroyNow();
    host.Step();
    // The bar stays where the tween left it, 25 above the anchored place, and losing the target
    // does not pull it back.
    EXPECT_THAT(CenterOf(bar), IsAt(30, 325));
}

/// A view 300 high at the centre of the screen, with rows 100 high.
class ScrollTest : public ScreenTest {
protected:
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) PutTarget(rows, std::to_string(i));
        host.Step();
    }

    // `rows` is built from this member, so it has to stay declared first.
    Ref<ScrollView> view = Put(window, "View", {}, "ScrollView", {{"size", "200 300"}})->Get<ScrollView>();
    Ref<Node> rows = Put(view.node(), "Rows", {}, "Grid", {{"direction", "Vertical"}});
};

TEST_F(ScrollTest, DraggingARowScrollsWithoutClickingAndSpringsBackFromTheEnd) {
    AddRows(10);
    EXPECT_THAT(CenterOf(rows->Child(0)), IsAt(0, 100));

    Drag({0, -100}, {0, 100});
    host.StepFor(1000);
    EXPECT_THAT(clicks, IsEmpty());
    // Row 0 starts with its centre at y = 100, and the drag of 200 carries the content up by two
    // rows. What moves is the view's own node, yet its rectangle on the screen stays centred, as
    // the next line checks.
    EXPECT_NEAR(view->node().localPosition().y, 100 + 200, 2);
    EXPECT_THAT(CenterOf(view.node()), IsAt(0, 0));
    TapAt(0, 100);
    // Row 1 is now at y = 200, outside the view, which ends at 150. Clipped rows take no taps, so
    // "2" stays the one name.
    TapAt(0, 200);
    EXPECT_THAT(clicks, ElementsAre("2"));

    Drag({0, 100}, {0, -500});
    host.StepFor(1500);
    EXPECT_FALSE(view->moving());
    EXPECT_THAT(CenterOf(rows->Child(0)), IsAt(0, 100));
}

TEST_F(ScrollTest, JumpsActOnRowsThatWereOnlyJustAdded) {
    for (int i = 0; i < 10; ++i) PutTarget(rows, "Row");
    // The rows have not been laid out by a step yet. The jump has to bring the grid up to date
    // itself, or it would work with a content height of nothing.
    view->SetScrollFraction(0, 1);
    EXPECT_THAT(CenterOf(rows->Child(9)), IsAt(0, -100));
    EXPECT_THAT(view->scrollFraction(), IsAt(0, 1));

    ScrollIntoView(*rows->Child(3));
    // Rows 7 to 9 were in view, so row 3 comes in from above and stops at the top edge.
    EXPECT_THAT(CenterOf(rows->Child(3)), IsAt(0, 100));
    view->ResetPosition();
    EXPECT_THAT(CenterOf(rows->Child(0)), IsAt(0, 100));

    // Ten rows are 1000 high and the view shows 300, so 700 is exactly the distance from start to
    // end.
    view->SpringTo(view->node().localPosition() + Vec3(0, 700, 0));
    host.StepFor(1500);
    EXPECT_THAT(CenterOf(rows->Child(9)), IsAt(0, -100));

    while (rows->childCount() > 2) rows->Child(2)->DestroyNow();
    // Two rows are shorter than the view, so there is nothing to scroll and the content returns to
    // the top.
    host.Step();
    EXPECT_THAT(CenterOf(rows->Child(0)), IsAt(0, 100));
}

TEST_F(ScrollTest, RecycledRowsShowTheEntriesInView) {
    const Ref<RecyclingList> list = rows->Add<RecyclingList>();
    int fills = 0;
    list->SetOnFillItem({}, [&](Ref<Node> row, int slot, int realIndex) {
        EXPECT_EQ(slot, row->siblingIndex());
        // PutTarget's handler reads the name at the time of the click, so after this renaming a
        // tap reports the entry that the row currently shows.
        row->SetName(std::to_string(realIndex));
        ++fills;
    });
    const auto entriesInView = [&] {
        // Recycling needs a step before the taps; without it they could meet rows that still carry
        // their former entries.
        host.Step();
        clicks.clear();
        for (const float y : {100, 0, -100}) TapAt(0, y);
        return clicks;
    };

    list->SetCount(1000);
    AddRows(5);
    EXPECT_THAT(entriesInView(), ElementsAre("0", "1", "2"));
    view->SetScrollFraction(0, 1);
    EXPECT_THAT(entriesInView(), ElementsAre("997", "998", "999"));

    fills = 0;
    view->ScrollBy({0, -200});
    EXPECT_THAT(entriesInView(), ElementsAre("995", "996", "997"));
    // Going back two rows must not refill the whole set of five: rows that already show a wanted
    // entry keep it.
    EXPECT_EQ(fills, 1);

    list->SetIndexRange(-19, 0);
    // In a range from -19 to 0 the entries run downwards from 0. The old position lies far beyond
    // the 20 entries, so the view ends up at the last three.
    EXPECT_THAT(entriesInView(), ElementsAre("-17", "-18", "-19"));
    list->SetEndless();
    view->ScrollBy({0, 3000});
    // The top of the view was 17 rows down and 3000 units are 30 more rows, which gives 47.
    // Without a range the index grows downwards.
    EXPECT_THAT(entriesInView(), ElementsAre("47", "48", "49"));

    // Rows too few to fill the view start at its top, even where the range holds more entries than rows.
    while (rows->childCount() > 1) rows->Child(1)->DestroyNow();
    list->SetIndexRange(0, 1);
    view->ResetPosition();
    EXPECT_THAT(entriesInView(), ElementsAre("0"));
}

}  // namespace
}  // namespace ombrix::ui
