#pragma once

#include <concepts>
#include <string>

#include "host/scene/node.h"

namespace ombrix::ui {

/// A node with one-call ways to fill the widgets below it. The empty path is the node itself. A path that leads nowhere
/// is a fault and changes nothing, and an empty view ignores everything.
///
///     View(row).Text("Name", item.name).Sprite("Icon", item.icon).Show("Lock", locked).OnClick(this, [id] { ... });
class View {
public:
    View() = default;
    View(Ref<Node> node) : _node(node) {}
    View(Node& node) : _node(node) {}

    Ref<Node> node() const { return _node; }
    operator Ref<Node>() const { return _node; }
    explicit operator bool() const { return static_cast<bool>(_node); }
    Node* operator->() const { return &*_node; }

    View operator[](std::string_view path) const { return Find(path); }
    /// For a descendant that only some templates have.
    View Optional(std::string_view path) const { return _node ? _node->TryFind(path) : Ref<Node>(); }
    View Child(int index) const { return _node ? _node->Child(index) : Ref<Node>(); }
    template <class T = Node>
    Ref<T> Find(std::string_view path) const {
        return _node ? _node->Find<T>(path) : Ref<T>();
    }

    const View& Text(std::string_view path, std::string_view text) const;
    const View& Text(std::string_view path, std::integral auto number) const {
        return Text(path, std::to_string(number));
    }
    const View& TextColor(std::string_view path, Color color) const;
    const View& Sprite(std::string_view path, std::string_view name) const;
    /// The sprite at its own pixel size.
    const View& SnappedSprite(std::string_view path, std::string_view name) const;
    /// Fills a progress bar, or else a sprite or texture.
    const View& Progress(std::string_view path, float amount) const;
    const View& Checked(std::string_view path, bool on) const;
    const View& Alpha(std::string_view path, float alpha) const;
    const View& Show(std::string_view path, bool shown = true) const;
    const View& Hide(std::string_view path) const { return Show(path, false); }

    /// Switches the colliders and buttons of a node and its shown descendants.
    const View& Touchable(std::string_view path, bool touchable) const;
    /// Tints, or takes the colours out of, the sprites and textures of a node and its shown descendants.
    const View& Tint(std::string_view path, Color tint) const;
    const View& Grey(std::string_view path, bool grey) const;

    /// The handler takes the clicked node or nothing, and is skipped once `owner` is gone.
    template <class Handler>
    const View& OnClick(std::string_view path, Owner owner, Handler handler) const {
        if constexpr (std::invocable<Handler&>) {
            return Bind(path, owner, [handler = std::move(handler)](Ref<Node>) mutable { handler(); });
        } else {
            return Bind(path, owner, std::move(handler));
        }
    }
    template <class Handler>
    const View& OnClick(std::string_view path, Handler handler) const {
        return OnClick(path, Owner(), std::move(handler));
    }
    template <class Handler>
    const View& OnClick(Owner owner, Handler handler) const {
        return OnClick("", owner, std::move(handler));
    }
    template <class Handler>
    const View& OnClick(Handler handler) const {
        return OnClick("", Owner(), std::move(handler));
    }

private:
    const View& Bind(std::string_view path, Owner owner, ClickHandler handler) const;

    Ref<Node> _node;
};

}  // namespace ombrix::ui
