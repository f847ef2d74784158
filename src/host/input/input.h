#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/base/types.h"

namespace ombrix {

enum class Key : u8 { None, Backspace, Delete, Enter, Escape, Tab, Left, Right, Home, End };

/// One thing the player did. Positions are screen pixels from the bottom-left corner.
struct InputEvent {
    enum class Kind : u8 {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        Wheel,
        KeyDown,
        Text,         ///< Typed, pasted or committed by an input method.
        Composition,  ///< The input method's unfinished text; replaces the previous one.
    };

    Kind kind = Kind::PointerMove;
    int finger = 0;
    Vec2 position{};
    float wheel = 0;  ///< Notches; positive is away from the player.
    Key key = Key::None;
    std::string text{};
};

enum class TouchPhase : u8 { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerID = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 deltaPosition{};
};

/// The input of the current frame, as a list of events and as state to poll. The mouse is finger 0 while its button is
/// held. A finger changes phase at most once a frame: the rest of a very quick tap waits for the next frame.
class Input {
public:
    static std::span<const InputEvent> events();

    static std::span<const Touch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    static Vec3 mousePosition();
    static bool mouseHeld();
    static bool mousePressed();
    static bool mouseReleased();

    /// Shows or hides the keyboard and the input method; a text field calls it as it gains and loses the focus.
    static void SetTextEntry(bool active);
    static bool textEntry();

    /// Queue an event for the next frame, as the window and scripted play do.
    static void Post(InputEvent event);
    static void PostPointerDown(Vec2 position, int finger = 0);
    static void PostPointerMove(Vec2 position, int finger = 0);
    static void PostPointerUp(Vec2 position, int finger = 0);
    static void PostKey(Key key);
    static void PostText(std::string_view text);
    /// Whether posted events still wait for a frame.
    static bool hasPending();

    /// For the host: makes the waiting events those of a new frame.
    static void BeginFrame();
    /// For the host: forgets all events and fingers.
    static void Reset();
};

}  // namespace ombrix
