/*
 * Edits a line of text and shows it through a label. The text is held as code points with the
 * caret as an index into it, and Show() turns both into what the label displays. At most one field
 * has the focus, held in a shared reference that Focus() and Blur() hand on. Edits by the player
 * run the change handler, while SetValue() does not.
 */
#include "host/ui/text_input.h"

#include "host/base/utf8.h"
#include "host/ui/label.h"

namespace ombrix::ui {
namespace {

constexpr Color kPlaceholderTint = kWhite.WithAlpha(0.5f);

Ref<TextInput>& FocusedField() {
    static Ref<TextInput> field;
    return field;
}

/// Cuts `text` to what fits in `width` round the caret, and gives the caret's place in what is left.
size_t CutToFit(std::u32string& text, size_t caret, const TextStyle& style, float width) {
    // Takes characters to the left of the caret first, then fills what width remains to its right.
    // With 8 characters 10 wide, the caret at 6 and a width of 50, characters 1 to 5 stay and the
    // caret becomes 5.
    size_t begin = caret;
    size_t end = caret;
    while (begin > 0 && style.Advance(text[begin - 1]) <= width) width -= style.Advance(text[--begin]);
    while (end < text.size() && style.Advance(text[end]) <= width) width -= style.Advance(text[end++]);
    text = text.substr(begin, end - begin);
    return caret - begin;
}

}  // namespace

OMBRIX_COMPONENT(TextInput);

void TextInput::Describe(ClassBuilder<TextInput> type) {
    type.Property<std::string>("value", [](TextInput& self, std::string value) { self._value = DecodeUtf8(value); })
        .Property("placeholder", &TextInput::_placeholder)
        .Property("limit", &TextInput::_characterLimit)
        .Property("digitsOnly", &TextInput::SetDigitsOnly)
        .Link("label", &TextInput::_label);
}

Ref<TextInput> TextInput::Focused() {
    return FocusedField();
}

std::string TextInput::value() const {
    return EncodeUtf8(_value);
}

void TextInput::SetValue(std::string_view value) {
    std::u32string limited = DecodeUtf8(_characterLimit > 0 ? TruncateText(value, _characterLimit) : value);
    // Setting the same text again leaves the caret and any composition alone, so an owner may
    // write the value back while the player types.
    if (limited != _value) {
        _value = std::move(limited);
        _editing = Editing{.caret = _value.size()};
    }
    Show();
}

void TextInput::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    // Cuts the present text to the new limit.
    SetValue(value());
}

void TextInput::SetPlaceholder(std::string_view text) {
    _placeholder = text;
    Show();
}

bool TextInput::focused() const {
    return FocusedField().get() == this;
}

void TextInput::Focus() {
    if (focused() || !running()) return;
    // The old field must blur first: Blur acts only while its field has the focus, and it turns
    // text entry off, which would undo the call below.
    if (const Ref<TextInput> previous = FocusedField()) previous->Blur();
    FocusedField() = this;
    Input::SetTextEntry(true);
    _editing = Editing{.caret = _value.size()};
    Show();
}

void TextInput::Blur() {
    if (!focused()) return;
    // Cleared before Show and the handler, so both find the field without focus and a nested Blur
    // returns at once.
    FocusedField() = nullptr;
    Input::SetTextEntry(false);
    _editing.composition.clear();
    Show();
    if (_digitsOnly && _value.empty() && running()) _onChange();
}

void TextInput::Type(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    // Refused characters go before the limit is applied, so they use up no room. With a limit of
    // 10 and 8 in the field, 2 more are taken.
    std::erase_if(typed, [this](char32_t c) { return !Accepts(c); });
    if (_characterLimit > 0) {
        typed = DecodeUtf8(TruncateText(EncodeUtf8(typed), std::max(0, _characterLimit - TextLength(value()))));
    }

    _value.insert(_editing.caret, typed);
    // Typed text ends the composition, even if none of it was accepted.
    _editing = Editing{.caret = _editing.caret + typed.size()};
    Show();
    if (!typed.empty()) _onChange();
}

void TextInput::Compose(std::string_view text) {
    // Kept apart from the value: Show splices it in for display only, and no change is reported.
    _editing.composition = DecodeUtf8(text);
    Show();
}

void TextInput::PressKey(Key key) {
    if (!_editing.composition.empty()) return;  // the keys belong to the input method

    size_t& caret = _editing.caret;
    switch (key) {
        case Key::Backspace:
            // The caret steps back first, so its new place is the index to erase: "abc" with the
            // caret at 2 becomes "ac" with the caret at 1.
            if (caret > 0) Erase(--caret);
            return;
        case Key::Delete: return Erase(caret);
        case Key::Escape: return Blur();
        // Blur comes first, so an emptied number is reported as a change before the submit handler
        // runs.
        case Key::Enter: Blur(); return _onSubmit();
        case Key::Left: caret -= caret > 0 ? 1 : 0; break;
        case Key::Right: caret = std::min(caret + 1, _value.size()); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = _value.size(); break;
        default: return;
    }
    Show();
}

void TextInput::OnCreate() {
    if (!_label) _label = node().GetOrAdd<Label>();
    // Typed text is to appear as it is, not be read as markup.
    _label->SetMarkup(false);
    _editing.caret = _value.size();
    Show();
}

void TextInput::OnDisable() {
    Blur();
}

bool TextInput::Accepts(char32_t c) const {
    // Without digitsOnly, just the control characters below the space are refused, such as tabs
    // and line breaks.
    return _digitsOnly ? c >= U'0' && c <= U'9' : c >= U' ';
}

void TextInput::Erase(size_t index) {
    // Delete at the end of the text lands here and changes nothing.
    if (index >= _value.size()) return;
    _value.erase(index, 1);
    Show();
    // An emptied number is reported on leaving the field, or its owner would put a 1 back before the next digit.
    if (!_digitsOnly || !_value.empty()) _onChange();
}

void TextInput::Show() {
    // Without a label there is nothing to update; OnCreate calls this again once it has one.
    if (!_label) return;
    const bool idleAndEmpty = !focused() && _value.empty();
    _label->SetTint(idleAndEmpty && !_placeholder.empty() ? kPlaceholderTint : kWhite);

    std::u32string shown = _value;
    shown.insert(_editing.caret, _editing.composition);
    // The caret stands behind the composition. Without focus it is 0, so a text that is too long
    // shows its beginning.
    size_t caret = focused() ? _editing.caret + _editing.composition.size() : 0;
    if (_label->overflow() == Overflow::Wrap || _label->overflow() == Overflow::Shrink) {
        caret = CutToFit(shown, caret, _label->style(), _label->contentRect().width - 1);
    }
    _label->SetText(idleAndEmpty ? _placeholder : EncodeUtf8(shown));
    _label->SetCaret(focused() ? std::optional(caret) : std::nullopt);
}

}  // namespace ombrix::ui
