#pragma once

#include <memory>

#include "engine/platform/ombrix_terminal.h"

namespace ombrix {

/// The terminal of a phone: hands the account operations to the platform SDK. Without an SDK they do nothing.
class OmbrixAndroid final : public OmbrixTerminal<OmbrixTerminalComponent> {
public:
    void Init(OmbrixJson& datas) override;
    void Login() override { CallSdk("Login"); }
    void Logout() override { CallSdk("Logout"); }
    void SwitchAccount() override { CallSdk("SwitchAccount"); }
    void Pay(const OmbrixJson& datas) override { CallSdk("Pay", datas.ToJson()); }
    void Report(const OmbrixJson& datas) override { CallSdk("Report", datas.ToJson()); }
    bool CanPay() override { return true; }

private:
    void CallSdk(const std::string& method, const std::string& argument = {});

    std::shared_ptr<sys::PlatformSdk> _ombrixSdk;
};

}  // namespace ombrix
