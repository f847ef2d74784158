#include "drive/driver.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "game/data/game_constant.h"
#include "game/data/game_res_manager.h"
#include "host/application.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"
#include "host/ui/root.h"
#include "host/ui/widgets.h"

namespace ombrix::drive {
namespace {

using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    DriverTest() {
        // The windows made here are no panel's, and their faults are on purpose: they belong in no gallery.
        unsetenv("OMBRIX_GALLERY");
        driver.Execute("login");
    }

    /// Why a command fails; empty when it does not.
    std::string FailureOf(std::string_view line) {
        try {
            driver.Execute(line);
            return {};
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    std::ostringstream output;
    Driver driver{{.role = sandbox::RoleKind::Veteran}, output};
};

/// A window of the test's own, under the name of a panel that the game never opens, since paths start at panels.
constexpr std::string_view kWindow = "ExperienceFindPanel";

/// The line with its window.
std::string In(std::string_view line) {
    std::string filled(line);
    for (size_t at; (at = filled.find("W/")) != std::string::npos;) filled.replace(at, 1, kWindow);
    if (filled.ends_with(" W")) filled.replace(filled.size() - 1, 1, kWindow);
    return filled;
}

TEST_F(DriverTest, EachCheckFailsWhenItShould) {
    const Ref<Node> window = ui::Root::CreateWindow(std::string(kWindow), 1000);
    for (const char* name : {"Gone", "Coins", "Cover"}) {
        const Ref<Node> node = Node::Create(name, window);
        node->Add<ui::Label>()->SetText(name == std::string("Coins") ? "1,200" : "A wider text");
        ui::View(node).OnClick([] {});
    }
    ui::View(window).Hide("Gone");
    for (const char* line : {"expect W/#0 1,2*", "expect-shown W/~wider", "expect-hidden W/Gone", "remember W/Coins"}) {
        EXPECT_EQ(FailureOf(In(line)), "") << line;
    }

    const std::pair<const char*, const char*> cases[] = {
        {"jump", "no command 'jump'"},
        {"drag W/Coins 5", "usage: drag PATH DX DY"},
        {"expect-hidden V/Gone", "no panel 'V'"},
        {"expect W/Coins 1,20", "shows \"1,200\""},
        {"expect W/Gone *", "is hidden"},
        {"expect-shown W/Con", "no 'Con' among [Gone, Coins, Cover]"},
        {"expect-hidden W/Coins", "is shown"},
        {"until hidden W/Lost/Gone", "no 'Lost'"},
        {"until closed MainPanel 100", "not so after 100 ms"},
        {"expect-risen W/Coins", "went from 1200 to 1200"},
        {"tap W/Gone", "is hidden"},
        {"tap W/Coins", "covered by W/Cover"},
        {"type W/Cover 5", "not a text field"},
        {"open GoMallPanel", "did not open"},
        {"close BuyPanel", "is not open"},
        {"audit W", "W/Coins: overlaps W/Cover"},
        {"expect-sent ff ff *", "no such frame"},
        {"expect-unsent *", "the client sent"},
    };
    for (const auto& [line, reason] : cases) EXPECT_THAT(FailureOf(In(line)), HasSubstr(In(reason))) << line;
}

TEST_F(DriverTest, AMistakeOfTheGameFailsTheCommandDuringWhichItHappens) {
    const Ref<Node> node = Node::Create("Probe");
    const std::pair<std::function<void()>, const char*> mistakes[] = {
        {[] { throw std::runtime_error("boom"); }, "boom"},
        {[&] { node->Find("Child"); }, "Probe has no child"},
        {[] { TextOf(TextId{65'000}); }, "missing text 65000"},
        {[&] { node->Add<ui::Sprite>()->SetSpriteName("NoSuchSprite"); }, "NoSuchSprite"},
        {[] { GameResManager::Inst().LoadUI("NoSuchPanel"); }, "NoSuchPanel"},
        {[] { console::Error("the link is lost"); }, "the link is lost"},
    };
    for (const auto& [mistake, reason] : mistakes) {
        Scene::Inst().StartRoutine(node, [run = mistake] {
            run();
            return false;
        });
        EXPECT_THAT(FailureOf("wait 100"), HasSubstr(reason));
    }

    driver.Execute("allow-errors");
    console::Error("the link is lost");
    EXPECT_EQ(FailureOf("wait 100"), "");
    node->Find("Child");
    EXPECT_THAT(FailureOf("wait 100"), HasSubstr("Probe has no child"));
}

TEST_F(DriverTest, AWindowIsFoundWhereverAndWheneverItComesAndGoes) {
    const auto found = [&] { return FailureOf(In("print W")).empty(); };
    // Under a node that was already looked through: as a new child, and as a node that becomes a window.
    const Ref<Node> holder = Node::Create("Holder");
    ASSERT_FALSE(found());
    const Ref<Node> window = Node::Create(std::string(kWindow), holder);
    EXPECT_FALSE(found());
    window->Add<ui::Root>();
    EXPECT_TRUE(found());
    window->DestroyNow();
    EXPECT_FALSE(found());
    const Ref<Node> another = ui::Root::CreateWindow(std::string(kWindow));
    EXPECT_TRUE(found());
    another->SetParent(holder);
    EXPECT_TRUE(found());
    another->SetParent(nullptr);
    holder->DestroyNow();
    EXPECT_TRUE(found());
}

TEST_F(DriverTest, AWaitOnTheClockOfTheDayEndsOnTimeInFewerFrames) {
    using sys::Environment;
    const int frameRate = Application::targetFrameRate();
    const Ref<Node> window = ui::Root::CreateWindow(std::string(kWindow), 1000);
    Node::Create("Gone", window)->Add<ui::Label>()->SetText("Soon gone");

    // Five minutes of waiting: the first two at the game's rate, the rest in longer frames. What comes to pass late
    // in the wait still ends it within a frame.
    const i64 goneAt = Environment::uptimeMilliseconds() + 300'000;
    const u64 firstFrame = Scene::Inst().frameCount();
    Scene::Inst().StartRoutine(window, [&] {
        if (Environment::uptimeMilliseconds() < goneAt) return true;
        ui::View(window).Hide("Gone");
        return false;
    });
    EXPECT_EQ(FailureOf(In("until hidden W/Gone 3600000")), "");
    EXPECT_LE(Environment::uptimeMilliseconds() - goneAt, 1000 / 4);
    EXPECT_LT(Scene::Inst().frameCount() - firstFrame, 300u * frameRate * 2 / 3);
    EXPECT_EQ(Application::targetFrameRate(), frameRate);

    // A plain wait lasts its time, and a limit still fails.
    const i64 start = Environment::uptimeMilliseconds();
    EXPECT_THAT(FailureOf(In("until shown W/Gone 150000")), HasSubstr("not so after 150000 ms"));
    EXPECT_EQ(Application::targetFrameRate(), frameRate);
    driver.Execute("wait 130000");
    EXPECT_GE(Environment::uptimeMilliseconds() - start, 280'000);
    EXPECT_LT(Environment::uptimeMilliseconds() - start, 280'000 + 2 * 1000 / 4);
    EXPECT_EQ(Application::targetFrameRate(), frameRate);
}

}  // namespace
}  // namespace ombrix::drive
