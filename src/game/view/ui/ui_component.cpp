/*
 * Keeps the type of each red dot that a component adds, so that all of them can be taken off later
 * by type and node. Destruction does this before it runs the `Destroy` hook.
 */
#include "game/view/ui/ui_component.h"

#include <utility>

#include "game/social/prompt_manager.h"

namespace ombrix {

void UIComponent::AddPromptPoint(PromptType type, NodeRef button, float right, float top) {
    _promptPoints.push_back(type);
    PromptManager::Inst().AddPromptPoint(type, button, right, top);
}

void UIComponent::AddTabPromptPoint(PromptType type, NodeRef tab) {
    _promptPoints.push_back(type);
    PromptManager::Inst().AddTabPromptPoint(type, tab);
}

void UIComponent::AddMainPromptPoint(PromptType type, NodeRef button) {
    _promptPoints.push_back(type);
    PromptManager::Inst().AddMainPromptPoint(type, button);
}

void UIComponent::RemoveRedPoint() {
    // The list is emptied as it is taken, so a repeated call finds nothing to remove.
    for (const PromptType type : std::exchange(_promptPoints, {}))
        PromptManager::Inst().RemovePromptPoint(type, node());
}

void UIComponent::OnDestroy() {
    RemoveRedPoint();
    Destroy();
}

}  // namespace ombrix
