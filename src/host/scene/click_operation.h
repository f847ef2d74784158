#pragma once

#include <string>
#include <string_view>

#include "host/scene/node.h"

namespace ombrix {

/// A click as a template names it: "OnClose", "OnTab(2)", "BagPanel.OnClose".
struct ClickOperation {
    struct Target {
        Ref<Component> component;
        const HandlerInfo* handler = nullptr;
    };

    static ClickOperation Parse(std::string_view text);

    /// The nearest component at or above `clicked` that has the operation; no handler when there is none.
    Target FindTarget(const Node& clicked) const;

    std::string className;  // empty: any
    std::string name;
    std::string argument;
};

}  // namespace ombrix
