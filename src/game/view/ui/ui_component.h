#pragma once

#include <vector>

#include "engine/core/engine_component.h"
#include "game/types/prompt_type.h"
#include "game/view/ui/node_ref.h"
#include "host/ui/view.h"

namespace ombrix {

/// Base of the panels and of the pages and behaviours within them. Listeners, timers and red dots that one starts end
/// with it, so few need a `Destroy`.
class UIComponent : public OmbrixEngineComponent {
protected:
    /// This component's node, or one below it, ready to be filled.
    ui::View view(std::string_view path = {}) const { return Find(path); }

    /// Makes a tap on the node at `path` call one of this component's methods:
    /// `OnClick("Panel/BtnUse", &BagPanel::Use, item)`.
    template <class Self, class Result, class... Parameters, class... Arguments>
    void OnClick(std::string_view path, Result (Self::*method)(Parameters...), Arguments... arguments) {
        view().OnClick(path, this, [=, this] { (static_cast<Self*>(this)->*method)(arguments...); });
    }

    // Red dots, inset from the button's top right corner.
    void AddPromptPoint(PromptType type, NodeRef button, float right, float top);
    void AddTabPromptPoint(PromptType type, NodeRef tab);
    void AddMainPromptPoint(PromptType type, NodeRef button);
    /// Takes off every red dot that this component has added; destruction does it as well.
    void RemoveRedPoint();

    /// Runs on destruction, even when the component never started.
    virtual void Destroy() {}

private:
    void OnDestroy() final;

    std::vector<PromptType> _promptPoints;
};

}  // namespace ombrix
