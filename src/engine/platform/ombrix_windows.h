#pragma once

#include "engine/platform/ombrix_terminal.h"
#include "host/system/native_library.h"

namespace ombrix {

/// The terminal of a Windows desktop, which has a native plug-in for windows, alerts, web pages and their scripts.
/// The phone build never creates one. An operation throws `sys::MissingEntryPoint` when its library is absent.
class OmbrixWindows final : public OmbrixTerminal<OmbrixTerminalComponent> {
public:
    using WindowHandle = std::uintptr_t;
    using WNDENUMPROC = std::function<bool(WindowHandle window, u32 lParam)>;
    using NativeCallback = void (*)(Text method, Text args);

    static constexpr sys::NativeLibrary kPlugin{"OmbrixWindows"};
    static constexpr sys::NativeLibrary kUser32{"user32.dll"};
    static constexpr sys::NativeLibrary kKernel32{"kernel32.dll"};

    void Init(OmbrixJson& datas) override;
    void Destroy();
    void OpenURL(Text url) override;
    void ShowWindow(i32 cmd);

    using OmbrixTerminal::ShowAlert;
    /// `callback`, if any, gets the plug-in's result.
    void ShowAlert(Text title, Text message, u32 mask, const std::function<void(u32)>& callback);

    bool OpenURLWindow(Text url, Text title, u32 width, u32 height, u32 styles, bool moveable, bool syncPos);
    void CloseURLWindow();
    /// Calls a function of the open page; gives an object with "result" and "message".
    OmbrixJson CallJS(Text func, const std::vector<std::string>& args);

    /// The process's first top-level window without a parent, or 0.
    static u32 GetMainWnd();

    /// Starts the plug-in, which from then on may call `callback`. `Init` does not do this.
    static u32 InitPlugin(NativeCallback callback, u32 window, Text args);
    /// The plug-in's callback, for any thread: the message reaches the receiving component in the next frame.
    static void PostNativeMessage(Text method, Text args);

private:
    static inline Ref<OmbrixTerminalComponent> _msgComponent;
};

}  // namespace ombrix
