#pragma once

#include <vector>

#include "host/scene/node.h"

namespace ombrix {

/// Copies a tree in steps, so that the copy can be placed before any of its hooks runs.
class NodeCloner {
public:
    /// Copies `source`; the copy belongs to nobody until `Adopt` or a template takes it.
    NodeCloner(const Node& source, bool stored);

    Node& copy() const { return *_copy; }

    /// Hands the copy to the scene.
    void Adopt(Node* parent);
    /// Runs the create hooks, children first.
    Ref<Node> Wake();

private:
    struct LinkedPair {
        const Component* source;
        Component* copy;
    };

    Node* CopyTree(const Node& source, Node* parent);
    void CopyComponent(const Component& source, Node& node);
    void RedirectLinks() const;
    static void ForgetTwins(const Node& source);

    bool _stored;
    std::vector<Component*> _childrenFirst;
    std::vector<LinkedPair> _linked;
    Node* _copy;
};

}  // namespace ombrix
