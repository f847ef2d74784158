/*
 * Holds the installed platform library and carries its answers back to scene nodes as text
 * messages, delivered from a scene routine rather than inside the call that posts them.
 */
#include "host/system/platform_sdk.h"

#include "host/scene/scene.h"

namespace ombrix::sys {
namespace {

std::shared_ptr<PlatformSdk>& Installed() {
    // Created on first use, so installing works even during static initialisation.
    static std::shared_ptr<PlatformSdk> sdk;
    return sdk;
}

void Deliver(const std::string& nodeName, const std::string& method, const std::string& text) {
    // Looked up at delivery, not when posted; if the node is gone by then, the message is dropped.
    const Ref<Node> node = Scene::Inst().TryFind(nodeName);
    if (!node) return;
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        if (auto* target = dynamic_cast<MessageTarget*>(component.get())) target->OnMessage(method, text);
    }
}

}  // namespace

void PostToNode(std::string nodeName, std::string method, std::string text) {
    Scene::Inst().StartRoutine({},
                               [nodeName = std::move(nodeName), method = std::move(method), text = std::move(text)] {
                                   Deliver(nodeName, method, text);
                                   return false;
                               });
}

void PlatformSdk::Install(std::shared_ptr<PlatformSdk> sdk) {
    Installed() = std::move(sdk);
}

std::shared_ptr<PlatformSdk> PlatformSdk::Find() {
    return Installed();
}

}  // namespace ombrix::sys
