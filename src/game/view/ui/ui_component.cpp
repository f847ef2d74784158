#include "game/view/ui/ui_component.h"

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

void UIComponent::OnDestroy() {
    for (const PromptType type : _promptPoints) PromptManager::Inst().RemovePromptPoint(type, node());
    Destroy();
}

}  // namespace ombrix
