/*
 * Tweens are run on virtual time and judged by where the node is after a given number of
 * milliseconds. XAfter moves the clock on and reads x, so calls in one test add up: 400 and then
 * 350 means 750 from the start. Finish callbacks are counted, forbidden or chained to check when a
 * tween ends and whose lifetime its callback depends on.
 */
#include "screen_test_base.h"

namespace ombrix::ui {
namespace {

class TweenTest : public ScreenTest {
protected:
    /// Where the node is along x after some more time, give or take a frame.
    float XAfter(int milliseconds) {
        host.StepFor(milliseconds);
        return node->localPosition().x;
    }

    Ref<Node> node = Node::Create("Node", window);
};

TEST_F(TweenTest, OneFromATemplateWaitsPlaysAndPlaysBack) {
    node = Put(window, "Node", {10, 0}, "TweenPosition",
               {{"from", "-100 0"}, {"to", "0 0"}, {"relative", "true"}, {"delay", "0.5"}, {"curve", "EaseInOut"}});
    const Ref<Tween> tween = node->Get<Tween>();
    int finishes = 0;
    // Adding the same callback for the same owner twice must still give one call for each finish.
    for (int twice = 0; twice < 2; ++twice) tween->AddFinishCallback(window, [&] { ++finishes; });

    // The ends are relative to x = 10, so it runs from -90 to 10. During the delay the node
    // already waits at its start.
    EXPECT_EQ(XAfter(400), -90);
    // At 750 ms the delay has used 500, so a quarter of the second has been played. Easing turns
    // 0.25 into about 0.156, which is 15.6 of the 100 units.
    EXPECT_NEAR(XAfter(350), -90 + 15.6, 4);
    EXPECT_EQ(XAfter(1000), 10);
    EXPECT_EQ(finishes, 1);

    tween->PlayReverse();
    // 1100 ms are enough for the way back, so the delay of half a second is not waited out again.
    EXPECT_EQ(XAfter(1100), -90);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenTest, RepeatingStylesNeverFinish) {
    const Ref<TweenPosition> tween = TweenPosition::Begin(node, 1, {100, 0, 0});
    tween->SetFinishCallback({}, [] { ADD_FAILURE(); });
    tween->SetStyle(TweenStyle::PingPong);
    // After 1.25 rounds it is a quarter of the way back, at 75; one second later it is going
    // forward again at 25. As a loop it goes on from there: 0.25 + 1.1 leaves 0.35 of a round.
    EXPECT_NEAR(XAfter(1250), 75, 5);
    EXPECT_NEAR(XAfter(1000), 25, 5);
    tween->SetStyle(TweenStyle::Loop);
    EXPECT_NEAR(XAfter(1100), 35, 8);
}

TEST_F(TweenTest, AFinishCallbackMayStartTheNextLegOrDestroyTheNode) {
    std::vector<float> arrivals;
    std::function<void()> walk = [&] {
        const float x = node->localPosition().x;
        arrivals.push_back(x);
        // Comparing exactly works because a finished tween sets its end value itself. This
        // destroys the node from inside its own tween's callback.
        if (x == 20) return node->DestroyNow();
        // The first leg has no duration and must still finish and call back. `walk` is captured by
        // reference, so it has to live until the last leg is over.
        TweenPosition::Begin(node, x == 0 ? 0 : 0.1f, {x + 10, 0, 0})->SetFinishCallback(node, walk);
    };
    walk();
    host.StepFor(500);
    EXPECT_THAT(arrivals, testing::ElementsAre(0, 10, 20));
    EXPECT_FALSE(node);
}

TEST_F(TweenTest, FadingAGroupHidesWhatIsInIt) {
    const Ref<Node> child = PutTarget(node, "Child");
    const Ref<Node> owner = Node::Create("Owner");
    // The callback belongs to `owner` and must go with it, while the fade itself continues and
    // hides the child.
    TweenAlpha::Begin(node, 0.1f, 0)->SetFinishCallback(owner, [] { ADD_FAILURE(); });
    owner->DestroyNow();
    EXPECT_TRUE(IsShown(*child));
    host.StepFor(200);
    EXPECT_FALSE(IsShown(*child));
}

}  // namespace
}  // namespace ombrix::ui
