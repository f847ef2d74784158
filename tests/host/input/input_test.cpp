/*
 * Posts pointer events to the static Input state and checks what each BeginFrame call then
 * reveals. Events queue up between frames, so tests post first, step next and read last; the
 * fixture resets the shared state before each test.
 */
#include "host/input/input.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { Input::Reset(); }
};

TEST_F(InputTest, ATapWithinOneFrameStillShowsEveryPhase) {
    Input::PostPointerDown({10, 20});
    Input::PostPointerMove({11, 20});
    Input::PostPointerMove({14, 24});
    Input::PostPointerUp({14, 24});

    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::mousePressed());

    Input::BeginFrame();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    // Both moves merge into one phase, measured from the press: (14, 24) - (10, 20) = (4, 4).
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vec2(4, 4));
    EXPECT_TRUE(Input::mouseHeld());

    Input::BeginFrame();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::mouseReleased());

    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vec3(14, 24, 0));
}

TEST_F(InputTest, FingersAreTrackedApartAndHoveringIsNoTouch) {
    Input::PostPointerMove({5, 5});
    Input::PostPointerUp({5, 5});
    Input::PostPointerDown({1, 1}, 3);
    Input::PostPointerDown({2, 2}, 4);
    Input::PostPointerMove({9, 9}, 4);
    Input::BeginFrame();
    // The second frame shows finger 4's move, while finger 3, with no event left, turns
    // Stationary.
    Input::BeginFrame();

    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[1].fingerID, 4);
    EXPECT_EQ(Input::mousePosition(), Vec3(5, 5, 0));
    EXPECT_FALSE(Input::mouseHeld());
}

}  // namespace
}  // namespace ombrix
