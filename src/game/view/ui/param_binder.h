#pragma once

#include "engine/core/engine_component.h"
#include "engine/core/value.h"

namespace ombrix {

/// Values attached to a widget, for code that is handed the widget later. A handler that is bound row by row needs
/// none: its lambda captures them.
class OmbrixParamBinder final : public OmbrixEngineComponent {
public:
    /// Replaces what was bound. An absent node is ignored.
    static void BindParams(Ref<Node> obj, Args args);
    /// Null for a node without a binder.
    static const Args* GetParams(Ref<Node> obj);
    /// An empty `T` where nothing is bound.
    template <class T>
    static T GetParam(Ref<Node> obj, int index = 0) {
        const Args* params = GetParams(obj);
        return params ? params->Get<T>(index) : T{};
    }

    void BindParams(Args args) { _parames = std::move(args); }
    const Args& GetParams() const { return _parames; }
    template <class T>
    T GetParam(int index) const {
        return _parames.Get<T>(index);
    }

private:
    Args _parames;
};

}  // namespace ombrix
