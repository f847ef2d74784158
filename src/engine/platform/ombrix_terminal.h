#pragma once

#include "engine/core/engine_component.h"
#include "engine/platform/terminal.h"
#include "host/system/platform_sdk.h"

namespace ombrix {

/// Receives the platform's answers and raises them as `SystemEventType::PlatformResult`.
class OmbrixTerminalComponent : public OmbrixEngineComponent, public sys::MessageTarget {
public:
    /// Takes a JSON object with "result", "code" and "message"; anything else is ignored.
    void OnResult(const std::string& message);

    void OnMessage(const std::string& method, const std::string& text) override;
};

/// A terminal whose platform answers to a component `T` on a lasting node.
template <class T>
class OmbrixTerminal : public IOmbrixTerminal {
public:
    static constexpr const char* TerminalName = "OmbrixTerminal";

    /// Creates the node and adds its name to what the platform is told.
    void Init(OmbrixJson& datas) override {
        datas.Set("msgObject", TerminalName);
        if (_component) return;
        const Ref<Node> terminal = Node::Create(TerminalName);
        terminal->KeepAcrossScenes();
        _component = terminal->Add<T>();
    }

protected:
    Ref<T> _component;
};

}  // namespace ombrix
