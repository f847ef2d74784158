#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/scene/scene_screens.h"
#include "game/view/ui/ui_manager.h"
#include "host/base/enum.h"
#include "support/game/gallery.h"
#include "support/tools/panel_samples.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::Not;

/// The display of a scene of its own shows only in that scene, where the scenarios picture it; opened here, over the
/// field and the main screen's buttons, it would make a picture of a screen that the game never shows.
bool ShowsOnlyInItsScene(PanelEnum type) {
    return std::ranges::any_of(EnumValues<SceneRuleType>(),
                               [type](SceneRuleType rule) { return ScenePanelOf(rule) == type; });
}

/// The driver's audit or a panel test pictures a panel as a player reaches it, which this run, opening it bare over the
/// field, may not: the city came out with the field's buttons over it. Their picture stands, and no run's end decides.
bool PicturedElsewhere(PanelEnum type) {
    const std::string name{EnumName(type)};
    return DriverPictures().contains(name) || PanelTestPictures().contains(name);
}

TEST(EveryPanelTest, TheSourcesTellWhichPanelsReadTheirArguments) {
    const std::vector<std::string> readers = QuietGame::PanelsReadingArguments();
    EXPECT_THAT(readers, Contains("TipsPanel"));       // by index, with no fallback
    EXPECT_THAT(readers, Contains("ShapeSkinPanel"));  // in the class, by count
    EXPECT_THAT(readers, Not(Contains("BagPanel")));   // only a tab, with a fallback
    EXPECT_THAT(readers, Not(Contains("MainPanel")));  // none
}

/// Each panel opens and closes twice with the veteran's data; the second visit must leave nothing behind that the
/// first, which fills the caches, did not.
TEST(EveryPanelTest, EachOpensAndClosesCleanly) {
    QuietGame game;
    if (const auto unknown = QuietGame::PanelsWithoutKnownArguments(); !unknown.empty()) {
        std::cout << fmt::format("Opened without the arguments that they read: {}\n", fmt::join(unknown, ", "));
    }
    const std::vector<PanelSample> samples = QuietGame::AllPanels();
    EXPECT_GT(samples.size(), QuietGame::CorePanels().size());
    // Some close by themselves where the game's state gives them nothing to show, which is worth knowing.
    std::set<std::string> closedAtOnce;
    for (const PanelSample& sample : samples) {
        SCOPED_TRACE(EnumName(sample.type));
        const auto visit = [&] {
            game.Open(sample);
            const bool opened = HasPanelOpened(sample.type);
            if (!opened) closedAtOnce.emplace(EnumName(sample.type));
            // A panel that closed at once is not on the screen to be pictured.
            const char* shots = std::getenv("OMBRIX_GALLERY");
            if (shots && opened && !ShowsOnlyInItsScene(sample.type) && !PicturedElsewhere(sample.type)) {
                game.driver().Execute(fmt::format("shot {}/{}.png", shots, EnumName(sample.type)));
            }
            game.Close(sample.type);
            game.driver().Execute("wait 0");  // fails on an uncaught error
        };
        EXPECT_NO_THROW(visit());
        drive::Usage before;
        ASSERT_NO_THROW(before = game.UsageAtRest());
        EXPECT_NO_THROW(visit());
        drive::Usage after;
        ASSERT_NO_THROW(after = game.UsageAtRest());
        EXPECT_EQ(after.nodes, before.nodes);
        EXPECT_EQ(after.timers, before.timers);
        EXPECT_EQ(after.listeners, before.listeners);
        EXPECT_EQ(after.resources, before.resources);
    }
    if (!closedAtOnce.empty()) std::cout << fmt::format("Closed at once: {}\n", fmt::join(closedAtOnce, ", "));
}

}  // namespace
}  // namespace ombrix
