/*
 * Ties a panel to its enum value through its class name and keeps the table that maps each value
 * to its class's argument setter.
 */
#include "game/view/ui/ui_panel.h"

#include "game/view/ui/ui_manager.h"

namespace ombrix {

void IOmbrixUIPanel::Describe(ClassBuilder<IOmbrixUIPanel> type) {
    type.Property("titleID", &IOmbrixUIPanel::_titleID).Handler("OnClosePanel", &IOmbrixUIPanel::OnClosePanel);
}

PanelEnum IOmbrixUIPanel::panelType() const {
    return ParseEnum<PanelEnum>(componentClass().name()).value_or(PanelEnum::None);
}

void IOmbrixUIPanel::DoUpdate() {
    if (started()) OnUpdate();
}

void IOmbrixUIPanel::Close() {
    // Once closed, this panel must not take a newer one of its kind with it.
    if (!node().doomed()) ClosePanel(panelType());
}

PanelClasses::SetParams PanelClasses::Find(PanelEnum type) {
    const auto found = All().find(type);
    return found != All().end() ? found->second : nullptr;
}

// Null erases the entry, so that `Find` answers null again.
void PanelClasses::Restore(PanelEnum type, SetParams setParams) {
    if (setParams) {
        All()[type] = setParams;
    } else {
        All().erase(type);
    }
}

// Built on first use, because panels register from static initialisers in several files, whose
// relative order C++ doesn't fix.
std::map<PanelEnum, PanelClasses::SetParams>& PanelClasses::All() {
    static std::map<PanelEnum, SetParams> classes;
    return classes;
}

}  // namespace ombrix
