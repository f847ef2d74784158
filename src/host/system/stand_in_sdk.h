#pragma once

#include <string>
#include <vector>

#include "host/system/platform_sdk.h"

namespace ombrix::sys {

/// The platform SDK of a desktop: it signs in one given user without asking, takes no money and keeps the reports.
class StandInSdk final : public PlatformSdk {
public:
    explicit StandInSdk(std::string userName) : _userName(std::move(userName)) {}

    void Call(const std::string& method, const std::string& argument) override;

    /// The JSON texts given to "Report", oldest first.
    const std::vector<std::string>& reports() const { return _reports; }

private:
    enum class Result { Init = 1, Login, Logout, Pay, SwitchUser };
    enum class Code { Success = 1, PayFail = 102 };

    void Answer(Result result, Code code, const std::string& message = {}) const;

    std::string _userName;
    std::string _receiver;
    std::vector<std::string> _reports;
};

}  // namespace ombrix::sys
