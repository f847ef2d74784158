/*
 * Lets code fill in a piece of UI by naming nodes with paths. Each method looks up its target,
 * changes it through the widget that is in charge of it, and returns the view, so that calls can
 * be chained. A target that is not found is skipped and the chain goes on. Where several widgets
 * could take a value, the more specific one is tried first: a text field before a label, a
 * progress bar before a picture.
 */
#include "host/ui/view.h"

#include "host/ui/button.h"
#include "host/ui/hit_area.h"
#include "host/ui/label.h"
#include "host/ui/slider.h"
#include "host/ui/sprite.h"
#include "host/ui/text_input.h"
#include "host/ui/toggle.h"

namespace ombrix::ui {
namespace {

/// The components `T` of a node and of its shown descendants.
template <class T>
std::vector<Ref<T>> AllWithin(Ref<Node> node) {
    // An empty node gives an empty list, so callers can pass the result of Find without testing
    // it.
    return node ? node->GetAllInChildren<T>() : std::vector<Ref<T>>();
}

// Switching off touches the top node and those descendants that are hittable now; switching on
// reaches every active descendant, not just those switched off earlier. Inactive children are
// skipped with all that is below them and keep their state.
void SetColliders(Node& node, bool enabled, bool isTop) {
    if (enabled || isTop || IsHittable(node)) SetHittable(node, enabled);
    for (const Ref<Node>& child : node.children()) {
        if (child->active()) SetColliders(*child, enabled, false);
    }
}

}  // namespace

const View& View::Text(std::string_view path, std::string_view text) const {
    // A text field often shows its value in a label on its own node. Writing to that label would
    // change the picture but not the field's value, so the field has to be tried first.
    if (const Ref<TextInput> field = NodeAs<TextInput>(Optional(path))) {
        field->SetValue(text);
    } else if (const Ref<Label> label = Find<Label>(path)) {
        label->SetText(text);
    }
    return *this;
}

const View& View::TextColor(std::string_view path, Color color) const {
    if (const Ref<Label> label = Find<Label>(path)) label->SetColor(color);
    return *this;
}

const View& View::Sprite(std::string_view path, std::string_view name) const {
    const Ref<ui::Sprite> sprite = Find<ui::Sprite>(path);
    if (!sprite) return *this;
    // On a button's node the name becomes the button's normal sprite instead of being set on the
    // sprite behind the button's back.
    if (const Ref<Button> button = sprite->Get<Button>()) {
        button->SetNormalSprite(name);
    } else {
        sprite->SetSpriteName(name);
    }
    return *this;
}

const View& View::SnappedSprite(std::string_view path, std::string_view name) const {
    Sprite(path, name);
    // The name is set first, so that the snap applies to the new picture and not to the old one.
    if (const Ref<ui::Sprite> sprite = NodeAs<ui::Sprite>(Optional(path))) sprite->SnapToPixelSize();
    return *this;
}

const View& View::Progress(std::string_view path, float amount) const {
    if (const Ref<ProgressBar> bar = NodeAs<ProgressBar>(Optional(path))) {
        bar->SetValue(amount);
    } else if (const Ref<PictureWidget> picture = Find<PictureWidget>(path)) {
        picture->SetFillAmount(amount);
    }
    return *this;
}

const View& View::Checked(std::string_view path, bool on) const {
    // This also switches off the toggle's peers in its group, but runs no change handler, as it is
    // not a click.
    if (const Ref<Toggle> toggle = Find<Toggle>(path)) toggle->SetValue(on);
    return *this;
}

const View& View::Alpha(std::string_view path, float alpha) const {
    // TweenAlpha writes through the same function, so one that is playing on this node replaces
    // the value on its next frame.
    if (const Ref<Node> target = Find(path)) SetAlpha(*target, alpha);
    return *this;
}

const View& View::Show(std::string_view path, bool shown) const {
    if (const Ref<Node> target = Find(path)) target->SetActive(shown);
    return *this;
}

const View& View::Touchable(std::string_view path, bool touchable) const {
    const Ref<Node> target = Find(path);
    if (!target) return *this;
    // The target counts as the top node, so its own state is set even if it was not hittable
    // before. Buttons are then enabled or disabled separately; those on hidden descendants are not
    // reached.
    SetColliders(*target, touchable, true);
    for (const Ref<Button>& button : AllWithin<Button>(target)) button->SetEnabled(touchable);
    return *this;
}

const View& View::Tint(std::string_view path, Color tint) const {
    // Only pictures shown at the time of the call are tinted; one that is shown later keeps its
    // own tint.
    for (const Ref<PictureWidget>& picture : AllWithin<PictureWidget>(Find(path))) picture->SetTint(tint);
    return *this;
}

const View& View::Grey(std::string_view path, bool grey) const {
    for (const Ref<PictureWidget>& picture : AllWithin<PictureWidget>(Find(path))) picture->SetGrey(grey);
    return *this;
}

const View& View::Bind(std::string_view path, Owner owner, ClickHandler handler) const {
    // The handler is handed over only if the node exists; otherwise it is dropped with the
    // argument.
    if (const Ref<Node> target = Find(path)) target->SetOnClick(owner, std::move(handler));
    return *this;
}

}  // namespace ombrix::ui
