#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "game/view/ui/rows.h"
#include "host/ui/toggle.h"

namespace ombrix {

/// Buttons of which one is chosen, each standing for a value of `Tab`: an enumeration or a number.
///
///     _tabs.Bind(panel()["TogglesGroup"], args.Get(0, BagTabType::Equip), [this] { ShowTab(); });
///     ShowTab();
template <class Tab>
class TabBar : public Tracked {
public:
    /// The children of `group` stand for `first`, the value after it, and so on. `onChange` runs whenever another tab
    /// gets chosen, but not for `current`.
    void Bind(NodeRef group, Tab current, std::function<void()> onChange, Tab first = {}) {
        Reset(current, std::move(onChange));
        ForEachRow(group,
                   [&](Row button, int index) { Add(button, static_cast<Tab>(static_cast<int>(first) + index)); });
    }

    /// For tabs that come from data: `Reset`, then `Add` each.
    void Reset(Tab current, std::function<void()> onChange) {
        _buttons.clear();
        _previous = _current = current;
        _onChange = std::move(onChange);
    }
    void Add(Row button, Tab tab) {
        button.OnClick(this, [this, tab] { Select(tab); });
        _buttons.push_back({button, tab});
        ShowChoice(_buttons.back());
    }

    /// A tab for which `canOpen` is false cannot be chosen; telling the player why is up to it.
    void SetGuard(std::function<bool(Tab)> canOpen) { _canOpen = std::move(canOpen); }

    Tab current() const { return _current; }
    /// The tab that was left last.
    Tab previous() const { return _previous; }
    /// Empty for a tab without a button.
    Row button(Tab tab) const {
        const auto found = std::ranges::find(_buttons, tab, &Button::tab);
        return found != _buttons.end() ? found->row : Row();
    }

    /// Acts like a tap on the tab.
    void Select(Tab tab) {
        const bool changes = tab != _current && (!_canOpen || _canOpen(tab));
        if (changes) _previous = std::exchange(_current, tab);
        // Also after a refusal, since a toggle flips before its handler runs.
        for (const Button& button : _buttons) ShowChoice(button);
        // The handler may bind the tabs anew, and so replace itself.
        if (const auto onChange = _onChange; changes && onChange) onChange();
    }

    /// Shows the current tab's page and hides the others. The paths are in the order of the buttons.
    void ShowPage(ui::View parent, std::initializer_list<std::string_view> pages) const {
        size_t index = 0;
        for (const std::string_view page : pages) {
            parent.Show(page, index < _buttons.size() && _buttons[index].tab == _current);
            ++index;
        }
    }

private:
    struct Button {
        Row row;
        Tab tab;
    };

    void ShowChoice(const Button& button) const {
        if (const Ref<ui::Toggle> toggle = NodeAs<ui::Toggle>(button.row)) toggle->SetValue(button.tab == _current);
    }

    std::vector<Button> _buttons;
    std::function<void()> _onChange;
    std::function<bool(Tab)> _canOpen;
    Tab _current{};
    Tab _previous{};
};

}  // namespace ombrix
