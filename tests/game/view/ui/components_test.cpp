/*
 * Puts small view parts on nodes under one shared window and drives them by hand: a test adds the
 * component, lets host time pass or posts clicks and pointer moves, and then reads positions,
 * texts or bound values from the nodes. Motion needs the host to be stepped, so the length of a
 * step decides whether a value is read on the way or at rest. The row tests need no steps; they
 * fill the same window several times to see what earlier fills leave behind.
 */
#include "engine/time/ombrix_time.h"
#include "game/types/event_types.h"
#include "game/types/player_enums.h"
#include "game/view/ui/countdown.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/rotate_component.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/scroll_btn_component.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel_tween.h"
#include "game/view/ui/ui_render_queue.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/widgets.h"
#include "support/game/panel_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

class ComponentsTest : public PanelTest {
protected:
    Ref<Node> AddSprite(Vec2 size) {
        const Ref<Node> node = Node::Create("Sprite", window);
        node->Add<ui::Sprite>()->SetSize(size);
        return node;
    }

    Ref<Node> window = ui::Root::CreateWindow("Window");
};

TEST_F(ComponentsTest, ASlideStartsOneWidgetOrOneScreenAway) {
    // With no direction the side follows x: at 200 the start is 200 + 640 to the right, at 0 it is
    // 640 to the left. Down starts the widget's own height of 300 below, while the sprite 100 wide
    // starts a whole 1280 above.
    const struct {
        TweenDir from;
        Vec2 size;
        float x;
        Vec3 start;
    } cases[] = {
        {TweenDir::None, {640, 300}, 200, {840, 0, 0}},
        {TweenDir::None, {640, 300}, 0, {-640, 0, 0}},
        {TweenDir::Down, {640, 300}, 0, {0, -300, 0}},
        {TweenDir::Up, {100, 300}, 0, {0, 1280, 0}},
    };
    for (const auto& slide : cases) {
        const Ref<Node> part = AddSprite(slide.size);
        part->SetLocalX(slide.x);
        part->Add<UIPanelTween>(TweenType::Position, slide.from)->SetCurrentValueToStart();
        EXPECT_EQ(part->localPosition(), slide.start);
        StepFor(1100);
        EXPECT_EQ(part->localPosition(), Vec3(slide.x, 0, 0));
    }
}

TEST_F(ComponentsTest, AFadeFallsBackOnTheFirstWidgetBelow) {
    const Ref<Node> group = Node::Create("Group", window);
    const Ref<Node> picture = AddSprite({10, 10});
    // The group has no widget of its own, so the picture must hang below it before the tween
    // samples.
    picture->SetParent(group);
    group->Add<UIPanelTween>(TweenType::FadeInOut)->Sample(0.25f, false);
    EXPECT_EQ(ui::AlphaOf(*picture), 0.25f);
}

TEST_F(ComponentsTest, LinkedRenderersFollowTheirPanelsQueue) {
    AddSprite({10, 10})->Get<ui::Sprite>()->SetSpriteName("Solid");
    const Ref<Node> holder = Node::Create("Holder", window);
    holder->Add<OmbrixUIRQ>(window->Get<ui::Panel>());
    // The model joins after the component, so the queue has to reach renderers that are added
    // later.
    const Ref<gfx::SpriteRenderer> model = Node::Create("Model", holder)->Add<gfx::SpriteRenderer>();
    host().Step();
    EXPECT_EQ(model->material()->renderQueue(), 3001);
}

TEST_F(ComponentsTest, PagingStopsAtBothEnds) {
    const Ref<ui::ScrollView> scroll = Node::Create("Scroll", window)->Add<ui::ScrollView>();
    scroll->SetSize({500, 100});
    scroll->SetMovement(ui::Movement::Horizontal);
    // With the view's own limit off, the stops at both ends are the buttons' work.
    scroll->SetRestrictWithinPanel(false);
    const Ref<Node> content = Node::Create("Content", scroll.node());
    content->Add<ui::Grid>();
    // The stops fit cells 100 wide: 17 active items take 1700 and the view shows 500, so 1200 is
    // the furthest scroll and the third click ends there instead of at -1500. The inactive item
    // adds nothing.
    for (int item = 0; item < 18; ++item) Node::Create("Item", content)->SetActive(item < 17);

    const auto pages = [&](bool left) {
        const Ref<Node> button = Node::Create("Button", window)->Add<ScrollBtnComponent>(scroll, left).node();
        std::vector<float> stops;
        for (int click = 0; click < 4; ++click) {
            button->Click();
            StepFor(2000);
            stops.push_back(scroll->node().localPosition().x);
        }
        return stops;
    };
    EXPECT_THAT(pages(false), ElementsAre(-500, -1000, -1200, -1200));
    EXPECT_THAT(pages(true), ElementsAre(-700, -200, 0, 0));
}

TEST_F(ComponentsTest, OnlyADragThroughTheTouchAreaTurnsTheModel) {
    const Ref<Node> model = Node::Create("Model", window);
    model->Add<RotateComponent>(AddSprite({400, 200}));
    // Time passes after each posted event, so that down, moves and up are seen one by one. The
    // expected 270 is -90 wrapped, which fits half a degree for each of the 180 pixels from 300 to
    // 480, with the first ten just starting the drag.
    const auto drag = [&](float y) {
        Input::PostPointerDown({290, y});
        host().Step();
        for (const float x : {300.0f, 480.0f}) {
            Input::PostPointerMove({x, y});
            host().Step();
        }
        Input::PostPointerUp({480, y});
        host().StepFor(1000);
    };
    drag(900);
    EXPECT_EQ(model->localEulerAngles().y, 0);
    drag(640);
    EXPECT_NEAR(model->localEulerAngles().y, 270, 0.1);
    Dispatch<EventTypes::UpdateModelRotate>();
    EXPECT_EQ(model->localRotation(), Quat(1, 0, 0, 0));
}

TEST_F(ComponentsTest, ABoundRowTellsItsValuesAndAnUnboundOneTheDefaults) {
    const Ref<Node> row = Node::Create("Row", window);
    const Ref<Node> bare = Node::Create("Bare", window);
    OmbrixParamBinder::BindParams(row, {JobType::RenZu, SexType::Male});
    OmbrixParamBinder::BindParams({}, {JobType::MoZu});

    EXPECT_EQ(OmbrixParamBinder::GetParam<JobType>(row, 0), JobType::RenZu);
    EXPECT_EQ(OmbrixParamBinder::GetParam<i32>(row, 1), ToNumber(SexType::Male));
    EXPECT_EQ(OmbrixParamBinder::GetParam<JobType>(bare, 0), JobType::None);
    EXPECT_EQ(OmbrixParamBinder::GetParams(bare), nullptr);

    // An empty list still counts as bound: GetParams gives a list without entries here and null
    // for the bare node.
    OmbrixParamBinder::BindParams(row, {});
    EXPECT_TRUE(OmbrixParamBinder::GetParams(row)->empty());
}

TEST_F(ComponentsTest, RowsAreReusedAndTheSurplusHidden) {
    const auto fill = [&](const std::vector<int>& numbers) {
        // Adding the index shows that rows count from 0 in each fill: 20 in the second row reads
        // 21.
        FillRows(window, "AttrItem", numbers, [](Row row, int number, int index) { row.Text("", number + index); });
        std::vector<std::string> shown;
        ForEachRow(window, [&](Row row, int) { shown.push_back(row->active() ? TextIn(row) : "hidden"); });
        return shown;
    };
    EXPECT_THAT(fill({10, 20}), ElementsAre("10", "21"));
    EXPECT_THAT(fill({30}), ElementsAre("30", "hidden"));
    EXPECT_THAT(fill({40, 50, 60}), ElementsAre("40", "51", "62"));
}

TEST_F(ComponentsTest, HiddenRowsLoseWhatWasBoundWhereTheListSays) {
    const auto fill = [&](const std::vector<int>& ids) {
        FillRows(window, "LoginGiftItem", ids, Unbind("", "ObtainBtn"), [](Row row, int id) {
            OmbrixParamBinder::BindParams(row, {id});
            OmbrixParamBinder::BindParams(row["ObtainBtn"], {id});
            OmbrixParamBinder::BindParams(row["Rewards"], {id});
        });
    };
    const auto bound = [&](int index, std::string_view path) {
        return OmbrixParamBinder::GetParam<int>(Row(window).Child(index)[path]);
    };
    fill({7, 8, 9});
    fill({4});
    EXPECT_EQ(bound(0, ""), 4);
    EXPECT_EQ(bound(0, "ObtainBtn"), 4);
    for (const int surplus : {1, 2}) {
        SCOPED_TRACE(surplus);
        EXPECT_FALSE(Row(window).Child(surplus)->active());
        EXPECT_EQ(bound(surplus, ""), 0);
        EXPECT_EQ(bound(surplus, "ObtainBtn"), 0);
        EXPECT_EQ(bound(surplus, "Rewards"), 7 + surplus);  // not named, so left as it was
    }
    // A plain hide keeps what was bound.
    HideRowsFrom(window, 0);
    EXPECT_EQ(bound(0, "ObtainBtn"), 4);
}

TEST_F(ComponentsTest, TabsReportChangesAndUndoARefusedTap) {
    for (int tab = 0; tab < 3; ++tab) {
        const Ref<Node> button = AddSprite({100, 60});
        button->SetLocalX(120.0f * tab);
        // The group number is the one that Bind gets below; the tabs are then numbered from first,
        // here 1 to 3.
        button->Add<ui::Toggle>()->SetGroup(1);
    }
    TabBar<int> tabs;
    std::vector<int> changes;
    tabs.Bind(
        window, 1, [&] { changes.push_back(tabs.current()); }, /*first=*/1);
    tabs.SetGuard([](int tab) { return tab != 3; });
    host().Step();

    // The tap on 1 changes nothing, the first on 2 is reported, the second is not, and 3 is
    // refused by the guard, so the toggle of 2 must be on again.
    for (const int tab : {1, 2, 2, 3}) Tap(tabs.button(tab));
    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_EQ(tabs.previous(), 1);
    EXPECT_TRUE(tabs.button(2)->Get<ui::Toggle>()->value());
    EXPECT_FALSE(tabs.button(3)->Get<ui::Toggle>()->value());
}

TEST_F(ComponentsTest, ACountdownEndsOnceAndDiesWithItsOwner) {
    Countdown countdown{window};
    std::vector<int> seen;
    const auto tick = [&](u32 left) { seen.push_back(static_cast<int>(left)); };
    countdown.StartFrom(9, tick);
    // Replaces the running countdown: 9 was told at once, and the next values come from 2 alone.
    countdown.StartFrom(2, tick, [&] { seen.push_back(-1); });
    StepFor(5000);
    EXPECT_THAT(seen, ElementsAre(9, 2, 1, 0, -1));
    EXPECT_FALSE(countdown.running());

    seen.clear();
    // Start takes the time of the end, not what is left, and tells 5 at once; destroying the
    // window stops the rest.
    countdown.Start(OmbrixTime::timestamp() + 5, tick);
    window->Destroy();
    StepFor(3000);
    EXPECT_THAT(seen, ElementsAre(5));
}

}  // namespace
}  // namespace ombrix
