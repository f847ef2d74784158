/*
 * Attaches values to a node through a binder component, added on the first bind; the pointer read
 * back points into that component.
 */
#include "game/view/ui/param_binder.h"

namespace ombrix {

void OmbrixParamBinder::BindParams(Ref<Node> obj, Args args) {
    if (obj) obj->GetOrAdd<OmbrixParamBinder>()->BindParams(std::move(args));
}

const Args* OmbrixParamBinder::GetParams(Ref<Node> obj) {
    const Ref<OmbrixParamBinder> binder = NodeAs<OmbrixParamBinder>(obj);
    return binder ? &binder->GetParams() : nullptr;
}

}  // namespace ombrix
