#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/view/ui/ui_manager.h"
#include "support/tools/panel_samples.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::Not;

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
            if (!HasPanelOpened(sample.type)) closedAtOnce.emplace(EnumName(sample.type));
            if (const char* shots = std::getenv("OMBRIX_GALLERY")) {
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
