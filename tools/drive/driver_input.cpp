/*
 * Carries out the tap, drag and type commands as touches and key presses on the host. Reach turns
 * a widget path into a screen point and fails rather than touch a hidden or covered widget. Each
 * command then settles the game before the next one runs.
 */
#include "drive/driver.h"
#include "drive/screen.h"
#include "host/base/utf8.h"
#include "host/ui/inspect.h"
#include "host/ui/text_input.h"
#include "host/ui/ui_system.h"

namespace ombrix::drive {

Vec2 Driver::Reach(std::string_view path) {
    const Ref<Node> node = FindWidget(path);
    if (!ui::IsShown(*node)) throw Failure("{} is hidden", path);
    if (const auto point = ui::TouchPoint(*node)) return *point;

    ui::ScrollIntoView(*node);
    host().Step();
    // The step ran a frame, which may have removed the widget, so the reference is tested again
    // before use.
    if (const auto point = node ? ui::TouchPoint(*node) : std::nullopt) return *point;

    const Ref<Node> cover = node ? ui::HitTest(ui::ScreenRect(*node).center()) : nullptr;
    throw cover ? Failure("{} is covered by {}", path, cover->path()) : Failure("{} takes no touches", path);
}

void Driver::Tap(Words words) {
    host().Tap(Reach(words[0]));
    Settle();
}

void Driver::Drag(Words words) {
    const Vec2 offset(ParseNumber(words[1]), ParseNumber(words[2]));
    const Vec2 from = Reach(words[0]);
    host().Drag(from, from + offset);
    Settle();
}

void Driver::Type(Words words) {
    const Ref<Node> field = FindWidget(words[0]);
    if (!field->Get<ui::TextInput>()) throw Failure("{} is not a text field", words[0]);

    host().Tap(Reach(words[0]));
    host().Press(Key::End);
    // End puts the caret last, so one Backspace for each character of the plain text empties the
    // field.
    for (int left = TextLength(*ui::PlainText(*field)); left > 0; --left) host().Press(Key::Backspace);
    host().Type(words[1]);
    Settle();
}

}  // namespace ombrix::drive
