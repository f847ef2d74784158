/*
 * Drives the main city panel with simulated touches and frame steps, and checks how its layers
 * scroll, where its buildings take taps, what overlaps on the screen and which entries are shown.
 * OpenCity stores the panel's view in a member that the position and drag helpers read, so it must
 * run before either of them. Entries depend on the offers and on the player, and the tests change
 * that data first and then dispatch the event that makes the city look at it again.
 */
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/types/event_types.h"
#include "host/input/input.h"
#include "host/ui/geometry.h"
#include "host/ui/hit_area.h"
#include "host/ui/inspect.h"
#include "host/ui/sprite.h"
#include "host/ui/widget.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

class MainCityTest : public PanelTest {
protected:
    // The table row lists 15, 16 and 17 as products of one package, which the package tests below
    // depend on. The frame callback keeps the UI manager updating while time is stepped; the
    // player is given last.
    MainCityTest() {
        LoadSampleTables({{"ui_config", R"(
            type  subtype  res
            800   3        0;15;16;17
        )"}});
        OnGameFrame([] { UIManager::Inst().Update(); });
        GiveMainPlayer({.numericals = {{NumericalType::PassLevelID, 0, 2}}});
    }

    void OpenCity() { city = Open(PanelEnum::MainCityPanel)["Panel"]; }
    // Reads the position within the parent, so a layer that has not scrolled yet gives its
    // starting offset.
    float XOf(std::string_view layer) const { return city[layer]->localPosition().x; }

    /// Gives how far the buildings have moved once they are at rest.
    float Drag(Vec2 from, float distance, u32 holdMilliseconds) {
        // Taken before the touch, so the result is a signed distance, negative to the left,
        // whatever scrolling came earlier.
        const float before = XOf("BuildingView");
        Input::PostPointerDown(from);
        StepFor(40);
        // The first move only starts the scroll, so one pixel is spent on it and the full distance
        // is left for the second move.
        Input::PostPointerMove(from + Vec2(1, 0));
        // The hold decides whether the drag becomes a throw: 200 pixels over 340 ms end where the
        // finger stops, while the same 200 over 40 ms fling the city on.
        StepFor(40 + holdMilliseconds);
        const Vec2 end = from + Vec2(1 + distance, 0);
        Input::PostPointerMove(end);
        StepFor(40);
        Input::PostPointerUp(end);
        // Long enough for a throw or a spring back to come to rest before the position is read.
        StepFor(4000);
        return XOf("BuildingView") - before;
    }

    // A starting point that belongs to no building; a touch that goes down on a building would not
    // scroll the city.
    const Vec2 kSky{600, 1000};
    ui::View city;
};

TEST_F(MainCityTest, LayersFollowADragAtTheirOwnRatesAndAFlickThrowsThem) {
    OpenCity();
    // For 200 pixels of the street the background moves 100, the far row 170 and the front 260,
    // that is at rates of 0.5, 0.85 and 1.3, which gives the depth.
    EXPECT_NEAR(Drag(kSky, -200, 300), -200, 2);
    EXPECT_NEAR(XOf("BgView"), -100, 2);
    EXPECT_NEAR(XOf("BuildingView1"), -170, 2);
    EXPECT_NEAR(XOf("FrontView"), -260, 2);
    // Without the hold the city travels more than twice as far as the finger did.
    EXPECT_LT(Drag(kSky, -200, 0), -400);
}

TEST_F(MainCityTest, BothEndsSpringBack) {
    OpenCity();
    // Three flicks of 500 pixels are more than the city is wide, so the last ones run into its end
    // and the spring decides where it rests.
    for (int flick = 0; flick < 3; ++flick) Drag(kSky, -500, 0);
    EXPECT_NEAR(XOf("BuildingView"), -1552, 10);
    // Starts near the left edge so that the finger has room for 500 pixels to the right.
    for (int flick = 0; flick < 3; ++flick) Drag({100, 1000}, 500, 0);
    EXPECT_NEAR(XOf("BuildingView"), -40, 10);
}

TEST_F(MainCityTest, AnotherWindowTakesTheDrag) {
    OpenCity();
    Open(PanelEnum::GameSettingPanel);
    // Exactly zero: the open window must keep even the smallest movement from the city behind it.
    EXPECT_EQ(Drag(kSky, -200, 300), 0);
}

TEST_F(MainCityTest, TheBackRowTakesTapsOnlyOverItsBuildingsNotOnTheStreetBelow) {
    OpenCity();
    for (const char* building : {"BuildingView1/ImgCopyMap", "BuildingView1/ImgJingJi", "BuildingView1/ImgMaoXian"}) {
        SCOPED_TRACE(building);
        const Rect own = ui::OwnRect(*city[building].node());
        const Rect hit = ui::HitRect(*city[building].node());
        // Only the vertical extent is held to the building's own rectangle, since the street lies
        // below it. The minimum height of 56 keeps the area from shrinking to something too small
        // to tap.
        EXPECT_GE(hit.y, own.y);
        EXPECT_LE(hit.max().y, own.max().y);
        EXPECT_GE(hit.height, 56);
    }
}

TEST_F(MainCityTest, EveryBuildingTakesTapsOnItsSign) {
    OpenCity();
    for (const char* building : {"BuildingView1/ImgCopyMap", "BuildingView1/ImgJingJi", "BuildingView1/ImgMaoXian",
                                 "BuildingView/ImgAuction", "BuildingView/ImgBoss", "BuildingView/ImgTroops",
                                 "BuildingView/ImgAcross"}) {
        SCOPED_TRACE(building);
        // Both rectangles are taken on the screen, because the sign and the building have
        // different parents and local coordinates could not be compared.
        const Rect sign = ui::ScreenRect(*city[building]["Sign"].node());
        const Rect hit = ui::ScreenRect(*city[building].node());
        EXPECT_GE(sign.x, hit.x);
        EXPECT_GE(sign.y, hit.y);
        EXPECT_LE(sign.max().x, hit.max().x);
        EXPECT_LE(sign.max().y, hit.max().y);
    }
}

TEST_F(MainCityTest, NoEntryLiesUnderAWindowsCloseButton) {
    // With every entry shown, as a long-standing player has them: a second quick tap where a window was closed must
    // find no entry.
    OpenCity();
    for (const ui::View entry : city["TopIcons"]->children()) entry->SetActive(true);
    const ui::View window = Open(PanelEnum::SmeltPanel);
    // Lets the window settle, so the button is measured where it finally stands.
    StepFor(1000);
    const Rect close = ui::ScreenRect(*window["Panel/ReturnBtn"].node());
    // An empty rectangle intersects nothing, and every check below would then pass without testing
    // anything.
    ASSERT_FALSE(close.empty());
    for (const ui::View entry : city["TopIcons"]->children()) {
        EXPECT_TRUE(ui::ScreenRect(*entry.node()).Intersection(close).empty()) << entry->name();
    }
}

TEST_F(MainCityTest, TheFarSignsStayClearOfTheFrontSignsAndTheEntriesAlongTheWholeCity) {
    // The far row scrolls slower than the street, so a far sign at the height of a front one passes behind it somewhere
    // along the city. With four full rows of entries, as a long-standing player has them, at each stop of a walk from
    // one end to the other; the drags start in the column that the entries leave free.
    OpenCity();
    const auto entries = city["TopIcons"]->children();
    // Shows the first 28 entries, seven to a row, and hides the rest, whatever their offers say.
    for (size_t shown = 0; shown < entries.size(); ++shown) entries[shown]->SetActive(shown < 28);
    StepFor(100);
    // Six drags of 260 pixels make 1560, enough to cover the whole way to the far end, so the
    // seventh stop is the end itself.
    for (int stop = 0; stop < 7; ++stop) {
        SCOPED_TRACE(testing::Message() << "the street at " << XOf("BuildingView"));
        for (const char* far : {"BuildingView1/ImgCopyMap", "BuildingView1/ImgJingJi", "BuildingView1/ImgMaoXian"}) {
            const Rect sign = ui::ScreenRect(*city[far]["Sign"].node());
            for (const char* front : {"BuildingView/ImgAuction", "BuildingView/ImgBoss", "BuildingView/ImgTroops",
                                      "BuildingView/ImgAcross"}) {
                const Rect other = ui::ScreenRect(*city[front]["Sign"].node());
                EXPECT_TRUE(sign.Intersection(other).empty()) << far << ", " << front;
            }
            for (const ui::View entry : entries) {
                // A hidden entry still has a rectangle but covers nothing on the screen.
                if (!entry->active()) continue;
                const Rect caption = ui::ScreenRect(*entry["Caption"].node());
                EXPECT_TRUE(sign.Intersection(caption).empty()) << far << ", " << entry->name();
            }
        }
        Drag({700, 900}, -260, 300);
    }
}

TEST_F(MainCityTest, TheEntriesLeaveTheFarRowAndTheIslesUncoveredAlongTheWholeCity) {
    // With four full rows of entries, as a long-standing player has them: the far row's roofs and the floating isles
    // stand below the last row's captions wherever the city is scrolled and however high an isle has drifted.
    OpenCity();
    const auto entries = city["TopIcons"]->children();
    for (size_t shown = 0; shown < entries.size(); ++shown) entries[shown]->SetActive(shown < 28);
    StepFor(100);
    // Gives the screen rectangle of what a sprite really draws: the picture's own rectangle is
    // carried through the node's transform and then shifted by where the UI origin lies on the
    // screen, so that it can be joined with a caption's rectangle.
    const auto picture = [](ui::View view) {
        const Node& node = *view.node();
        const Rect local = node.Get<ui::Sprite>()->pictureRect();
        return ui::Translate(ui::TransformRect(local, ui::UiMatrix(node)), ui::UiToScreen({0, 0}));
    };
    // The isles drift up and down over six seconds: each stop is looked at through a whole drift.
    constexpr int kDriftMs = 6'000, kLookEveryMs = 250;
    for (int stop = 0; stop < 7; ++stop) {
        SCOPED_TRACE(testing::Message() << "the street at " << XOf("BuildingView"));
        for (int ms = 0; ms < kDriftMs; ms += kLookEveryMs) {
            SCOPED_TRACE(testing::Message() << ms << " ms into the drift");
            for (const char* below : {"BuildingView1/ImgCopyMap", "BuildingView1/ImgJingJi",
                                      "BuildingView1/ImgMaoXian", "BgView/Isle1", "BgView/Isle2"}) {
                const Rect drawn = picture(city[below]);
                for (const ui::View entry : entries) {
                    if (!entry->active()) continue;
                    // The entry's picture and its visible caption are taken as one rectangle, so
                    // the space between them counts as covered too.
                    const Rect covers = picture(entry).Union(ui::VisibleTextRect(*entry["Caption"].node()));
                    // Ends the test at the first overlap; going on would repeat the same failure
                    // for many of the looks that follow.
                    ASSERT_TRUE(covers.Intersection(drawn).empty()) << below << ", " << entry->name();
                }
            }
            StepFor(kLookEveryMs);
        }
        Drag({700, 900}, -260, 300);
    }
}

TEST_F(MainCityTest, WhereATouchGoesDownDecidesWhetherItScrolls) {
    // The bosses' cave spans x 378 to 618 at this height; each drag goes 400 pixels left in eight moves, and the first
    // move only starts the scroll.
    struct Case {
        const char* what;
        Vec2 from;
        // Expected movement of the street. The eight moves of 50 make 400, and without the first
        // one 350 are left.
        float scrolled;
    };
    const Case kCases[]{
        {"from the cave, and off it", {498, 480}, 0},
        {"from the street, over the cave", {640, 480}, -350},
        {"from the street, clear of it", {700, 900}, -350},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Opened anew for every case, since the scroll of the case before would shift the cave
        // away from the place given above.
        OpenCity();
        const float before = XOf("BuildingView");
        Input::PostPointerDown(c.from);
        StepFor(40);
        for (int move = 1; move <= 8; ++move) {
            Input::PostPointerMove(c.from - Vec2(50 * move, 0));
            StepFor(40);
        }
        // Keeps the finger still before it is lifted, so that no throw adds to the distance.
        StepFor(300);
        Input::PostPointerUp(c.from - Vec2(400, 0));
        StepFor(4000);
        EXPECT_NEAR(XOf("BuildingView") - before, c.scrolled, 2);
        UIManager::Inst().ClosePanel(PanelEnum::MainCityPanel);
        StepFor(100);
    }
}

TEST_F(MainCityTest, APackageShowsForAsLongAsThePlayersOfferLasts) {
    OpenCity();
    const ui::View totems = city["TopIcons/PackageTotem"];
    DynTaskManager::Inst().UpdateDynTaskData({{.type = DynTaskType::Pay, .subtype = 15, .maxCount = 1}});
    // The offer's subtype joins 100 in the upper bits with product 15 in the lower eight, 25600 +
    // 15 = 25615; its value is the second at which the offer ends.
    MainPlayer()->SetNumerical(NumericalType::PersonalPackTime, 100 << 8 | 15, OmbrixTime::timestamp() + 3);

    // The offer is already running, but product 40 is not in this package's row, so its update
    // must not show the entry. Product 16 is in the row and does, although the offer itself is for
    // 15.
    Dispatch<EventTypes::UpdateDynTask>(DynTaskType::Pay, Subtype(40));
    EXPECT_FALSE(totems->active()) << "another package's product";
    Dispatch<EventTypes::UpdateDynTask>(DynTaskType::Pay, Subtype(16));
    EXPECT_TRUE(totems->active());
    EXPECT_EQ(TextIn(totems["TimeLabel"]), "00:00:03");

    // Past the three seconds the time label is empty, and after the change of day the entry is
    // gone as well.
    StepFor(5000);
    EXPECT_EQ(TextIn(totems["TimeLabel"]), "");
    Dispatch<EventTypes::AcrossDay>();
    EXPECT_FALSE(totems->active());
}

TEST_F(MainCityTest, APackageGoesAtTheSecondItsOfferEnds) {
    OpenCity();
    const ui::View totems = city["TopIcons/PackageTotem"];
    DynTaskManager::Inst().UpdateDynTaskData({{.type = DynTaskType::Pay, .subtype = 15, .maxCount = 1}});
    struct Case {
        i64 endsIn;
        bool shown;
    };
    // The end is exclusive: an offer ending in this very second is already over, and one second
    // more still shows it.
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}}) {
        MainPlayer()->SetNumerical(NumericalType::PersonalPackTime, 100 << 8 | 15,
                                   static_cast<u32>(OmbrixTime::timestamp() + c.endsIn));
        Dispatch<EventTypes::UpdateDynTask>(DynTaskType::Pay, Subtype(15));
        EXPECT_EQ(totems->active(), c.shown) << "ending in " << c.endsIn << " s";
    }
}

TEST_F(MainCityTest, TheLuxuryEntryWaitsForTheLevelItsOfferAsks) {
    DynTaskManager::Inst().UpdateDynTaskData({{.type = DynTaskType::TabType, .subtype = 3, .needNumerical = "#1|50"}});
    OpenCity();
    for (const auto& [level, shown] : {std::pair<u16, bool>{49, false}, {50, true}, {51, true}}) {
        GiveMainPlayer({.level = level});
        // Giving a new player is followed by this event so that the entry is judged again with the
        // new level.
        Dispatch<EventTypes::UpdateDynTask>(DynTaskType::None, Subtype(0));
        EXPECT_EQ(city["TopIcons/OpenServerLuxury"]->active(), shown) << "level " << level;
    }
}

TEST_F(MainCityTest, EntriesFollowTheirActivitiesAndThePlayersLevel) {
    DynTaskManager::Inst().UpdateDynTaskData({
        {.type = DynTaskType::HeavenGift},
        {.type = DynTaskType::TabType, .subtype = 3, .needNumerical = "#1|50"},
        {.type = DynTaskType::FirstChargeFive, .subtype = 1},
    });
    OpenCity();
    const ui::View icons = city["TopIcons"];
    // These three have their activity in the data above and no unmet condition. Of the hidden
    // ones, the luxury offer is there but asks for level 50, which the player has not reached.
    for (const char* shown : {"BtnHeavenGift", "ShouChong", "KaiFuHuoDong"})
        EXPECT_TRUE(icons[shown]->active()) << shown;
    for (const char* hidden : {"OpenServerLuxury", "DailyFirstCharge", "PayFeedback", "Welfare"}) {
        EXPECT_FALSE(icons[hidden]->active()) << hidden;
    }

    GiveMainPlayer({.level = 50});
    // The level event is enough for the welfare entry, whereas the luxury entry is checked after
    // the activities have been announced again.
    Dispatch<EventTypes::UpdateNumerical>(NumericalType::Level, Subtype(0));
    EXPECT_TRUE(icons["Welfare"]->active());
    Dispatch<EventTypes::UpdateDynTask>(DynTaskType::None, Subtype(0));
    EXPECT_TRUE(icons["OpenServerLuxury"]->active());
}

}  // namespace
}  // namespace ombrix
