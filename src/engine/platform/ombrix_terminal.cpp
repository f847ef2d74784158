/*
 * Turns messages from the platform into events: `OnMessage` lets only the method "OnResult"
 * through, and `OnResult` parses the JSON and dispatches its three values.
 */
#include "engine/platform/ombrix_terminal.h"

#include "engine/event/system_event_type.h"
#include "engine/platform/platform_enums.h"

namespace ombrix {

void OmbrixTerminalComponent::OnResult(const std::string& message) {
    const auto answer = OmbrixJson::Parse(message);
    if (!answer || !answer->isObject()) return;
    const auto result = (*answer)["result"].TryScalar<i32>();
    const auto code = (*answer)["code"].TryScalar<i32>();
    // An object that lacks either number, such as {"result": 1}, raises no event.
    if (!result || !code) return;
    Dispatch<SystemEventType::PlatformResult>(OmbrixResultType{*result}, OmbrixResultCode{*code},
                                              (*answer)["message"].ToText());
}

void OmbrixTerminalComponent::OnMessage(const std::string& method, const std::string& text) {
    if (method == "OnResult") OnResult(text);
}

}  // namespace ombrix
