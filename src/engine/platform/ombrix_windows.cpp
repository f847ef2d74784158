/*
 * Calls the native plugin and the Windows API through functions looked up by name at each call.
 * The signature written in `Find` is the one the call uses, so it must match the exported
 * function. Messages come the other way through `PostNativeMessage`, which reaches the component
 * that `Init` has put into `_msgComponent`.
 */
#include "engine/platform/ombrix_windows.h"

#include <fmt/format.h>

#include "engine/core/string_extension.h"
#include "engine/platform/platform_enums.h"

namespace ombrix {
namespace {

OmbrixJson ScriptReply(i32 result, std::string message) {
    return OmbrixJson::Object({{"result", result}, {"message", std::move(message)}});
}

}  // namespace

void OmbrixWindows::Init(OmbrixJson& datas) {
    OmbrixTerminal::Init(datas);
    // The base `Init` must run first, as it creates `_component`; the copy serves
    // `PostNativeMessage`, whose deferred call has no object to ask.
    _msgComponent = _component;
}

u32 OmbrixWindows::InitPlugin(NativeCallback callback, u32 window, Text args) {
    return kPlugin.Find<u32(NativeCallback, u32, Text)>("OmbrixWindows_Common_Init")(callback, window, args);
}

void OmbrixWindows::Destroy() {
    kPlugin.Find<u32()>("OmbrixWindows_Common_Destroy")();
}

void OmbrixWindows::OpenURL(Text url) {
    kPlugin.Find<void(Text)>("OmbrixWindows_Common_OpenURL")(url);
}

void OmbrixWindows::ShowWindow(i32 cmd) {
    kPlugin.Find<void(i32)>("OmbrixWindows_Common_ShowWindow")(cmd);
}

void OmbrixWindows::ShowAlert(Text title, Text message, u32 mask, const std::function<void(u32)>& callback) {
    const u32 result = kPlugin.Find<u32(Text, Text, u32)>("OmbrixWindows_Common_ShowAlert")(title, message, mask);
    // Runs before `ShowAlert` returns, on the caller's thread.
    if (callback) callback(result);
}

bool OmbrixWindows::OpenURLWindow(Text url, Text title, u32 width, u32 height, u32 styles, bool moveable,
                                  bool syncPos) {
    const auto open = kPlugin.Find<bool(Text, Text, u32, u32, u32, bool, bool)>("OmbrixWindows_Common_OpenURLWindow");
    return open(url, title, width, height, styles, moveable, syncPos);
}

void OmbrixWindows::CloseURLWindow() {
    kPlugin.Find<void()>("OmbrixWindows_Common_CloseURLWindow")();
}

OmbrixJson OmbrixWindows::CallJS(Text func, const std::vector<std::string>& args) {
    const auto call = kPlugin.Find<std::string(Text, Text)>("OmbrixWindows_Common_CallJS");
    // The arguments are joined as they are, without quotes: "1" and "2" are passed as 1,2.
    const auto reply = OmbrixJson::Parse(call(func, fmt::to_string(fmt::join(args, ","))));
    // A reply that does not parse becomes a `SystemError` with an empty message, so callers find
    // the same two keys either way.
    if (!reply) return ScriptReply(ToNumber(OmbrixResultCode::SystemError), {});

    const auto result = (*reply)["result"].ToScalar<i32>();
    const std::string message = (*reply)["message"].ToText();
    // Only the message of a `JSError` is taken as Base64; decoding the others would garble plain
    // text.
    const bool isEncoded = result == ToNumber(OmbrixResultCode::JSError);
    return ScriptReply(result, isEncoded ? StringExtension::FromBase64(message) : message);
}

u32 OmbrixWindows::GetMainWnd() {
    WindowHandle found = 0;
    const auto visit = [&found](WindowHandle window, u32 lParam) {
        // Returning true moves on to the next window, so windows with a parent or of another
        // process are passed over.
        if (kUser32.Find<WindowHandle(WindowHandle)>("GetParent")(window) != 0) return true;
        u32 processId = 0;
        kUser32.Find<u32(WindowHandle, u32*)>("GetWindowThreadProcessId")(window, &processId);
        if (processId != lParam) return true;
        found = window;
        // Stopping makes the enumeration report failure; only the last error tells that from a real one.
        kKernel32.Find<void(u32)>("SetLastError")(0);
        return false;
    };
    kUser32.Find<bool(const WNDENUMPROC&, u32)>("EnumWindows")(visit, sys::CurrentProcessId());
    // The answer is 0 when no window matched, and also when the last error is not 0.
    return found != 0 && kKernel32.Find<u32()>("GetLastError")() == 0 ? static_cast<u32>(found) : 0;
}

void OmbrixWindows::PostNativeMessage(Text method, Text args) {
    OmbrixLateCall::Call([method, args] {
        // Tested when the deferred call runs and not when it is posted, because the component may
        // come or go in between.
        if (_msgComponent) _msgComponent->OnMessage(method, args);
    });
}

}  // namespace ombrix
