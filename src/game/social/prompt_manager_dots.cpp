/*
 * Hangs dot nodes on buttons and shows them by the values that the prompt tree has computed. The
 * pool keeps one reference per type, which may be null or point to a dot about to go with its
 * panel, so entries are tested before use.
 */
#include <algorithm>

#include "game/data/game_res_manager.h"
#include "game/social/prompt_manager.h"
#include "host/base/ray.h"
#include "host/ui/widget.h"

namespace ombrix {
namespace {

/// A panel that has just been closed still holds its dots until the scene settles.
bool IsLasting(Ref<Node> node) {
    // One doomed ancestor is enough to make the dot count as gone, so the climb goes on up to the
    // root.
    if (!node || node->doomed()) return false;
    return !node->parent() || IsLasting(node->parent());
}

// The dot goes one above the deepest of the button and its direct children: 5 and 7 give 8. A
// button 100 wide and a dot 20 wide put it 40 right of the centre, or 30 with an inset of 10.
void PlaceInCorner(ui::Widget& dot, const ui::Widget& button, Vec2 inset) {
    int depth = button.depth();
    for (const Node* child : button.node().childList()) depth = std::max(depth, ui::DepthOf(*child));
    dot.SetDepth(depth + 1);

    // The button's centre is its node's position only when its pivot is in the middle.
    const Vec2 corner(button.width() / 2 - dot.width() / 2, button.height() / 2 - dot.height() / 2);
    dot.node().SetLocalPosition(Vec3(button.rect().center() + corner - inset, 0));
}

}  // namespace

void PromptManager::AddPromptPoint(PromptType type, Ref<Node> parent, float right, float top) {
    // Looking the type up creates a null entry if there was none, which `UpdateRedPoint` skips.
    if (!parent || IsLasting(_promptPool[type])) return;
    const Ref<Node> dot =
        GameResManager::Inst().LoadUIComponent("PromptComponent", UIPrefabType::Item, PanelEnum::None);
    if (!dot) return;

    if (const Ref<ui::Widget> button = parent->Get<ui::Widget>()) {
        PlaceInCorner(*dot->Get<ui::Widget>(), *button, {right, top});
    }
    dot->SetParent(parent);
    dot->SetLocalScale(1);
    dot->SetLayer(kUiLayer);
    _promptPool[type] = dot;
    UpdateRedPoint();
}

void PromptManager::RemovePromptPoint(PromptType type) {
    const auto entry = _promptPool.extract(type);
    if (entry && entry.mapped()) GameResManager::Inst().DestroyObject(entry.mapped(), true);
}

// Climbs from the dot towards the root and removes it if the panel is among its ancestors.
void PromptManager::RemovePromptPoint(PromptType type, const Node& panel) {
    for (Ref<Node> above = _promptPool[type]; above; above = above->parent()) {
        if (&*above == &panel) return RemovePromptPoint(type);
    }
}

void PromptManager::UpdateRedPoint() {
    for (const auto& [type, dot] : _promptPool) {
        if (dot) dot->SetActive(GetPromptVisible(type));
    }
}

// Starts from the first entry each time because removal invalidates its iterator. Null entries are
// extracted as well, so the loop ends.
void PromptManager::Destroy() {
    while (!_promptPool.empty()) RemovePromptPoint(_promptPool.begin()->first);
}

}  // namespace ombrix
