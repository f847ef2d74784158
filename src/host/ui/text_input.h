#pragma once

#include "host/input/input.h"
#include "host/ui/element.h"
#include "host/ui/pointer.h"

namespace ombrix::ui {

class Label;

/// A one-line text field. It shows its value in a label: its node's own, unless the template links another.
class TextInput : public Element, public PointerListener {
public:
    static void Describe(ClassBuilder<TextInput> type);

    /// The field that has the keyboard, if any.
    static Ref<TextInput> Focused();

    std::string value() const;
    /// Cut to the limit. Setting it from code runs no handler.
    void SetValue(std::string_view value);
    /// In UTF-16 units; 0 for none.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    /// Shown, faded, while the field is empty and idle.
    void SetPlaceholder(std::string_view text);
    void SetDigitsOnly(bool digitsOnly) { _digitsOnly = digitsOnly; }

    /// Run after each edit by the player, and on the Enter key.
    void SetOnChange(Owner owner, std::function<void()> handler) { _onChange.Set(owner, std::move(handler)); }
    void SetOnSubmit(Owner owner, std::function<void()> handler) { _onSubmit.Set(owner, std::move(handler)); }

    bool focused() const;
    void Focus();
    void Blur();

    void Type(std::string_view text);
    /// Shows an input method's unfinished text at the cursor; it is no part of the value.
    void Compose(std::string_view text);
    void PressKey(Key key);

    void OnClick(const Pointer&) override { Focus(); }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct Editing {
        std::u32string composition;
        size_t caret = 0;
    };

    bool Accepts(char32_t c) const;
    void Erase(size_t index);
    void Show();

    Uncloned<Callback<>> _onChange;
    Uncloned<Callback<>> _onSubmit;
    Uncloned<Editing> _editing;
    Ref<Label> _label;
    std::u32string _value;
    std::string _placeholder;
    int _characterLimit = 0;
    bool _digitsOnly = false;
};

}  // namespace ombrix::ui
