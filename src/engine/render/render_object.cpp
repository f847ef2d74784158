/*
 * Ties a node to its id, and on destruction clears both before the node itself is released.
 */
#include "engine/render/render_object.h"

#include <utility>

#include "engine/core/engine_object_extension.h"

namespace ombrix {

void RenderObject::Init(u32 objID, Ref<Node> obj) {
    _id = objID;
    _referGameObj = obj;
}

void RenderObject::Destroy() {
    _id = 0;
    EngineObjectExtension::DestroyRes(std::exchange(_referGameObj, {}));
}

}  // namespace ombrix
