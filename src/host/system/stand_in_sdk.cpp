#include "host/system/stand_in_sdk.h"

#include <nlohmann/json.hpp>

#include "host/base/log.h"
#include "host/base/utf8.h"

namespace ombrix::sys {

using nlohmann::json;

void StandInSdk::Call(const std::string& method, const std::string& argument) {
    if (method == "Init") {
        _receiver = json::parse(argument).at("msgObject");
        Answer(Result::Init, Code::Success);
    } else if (method == "Login") {
        const std::string name = RepairUtf8(_userName);
        Answer(Result::Login, Code::Success, json{{"userID", name}, {"userName", name}}.dump());
    } else if (method == "Logout") {
        Answer(Result::Logout, Code::Success);
    } else if (method == "SwitchAccount") {
        Answer(Result::SwitchUser, Code::Success);
    } else if (method == "Pay") {
        Answer(Result::Pay, Code::PayFail, "This platform takes no payments.");
    } else if (method == "Report") {
        _reports.push_back(argument);
    } else {
        console::Fault("the platform SDK has no method " + method);
    }
}

void StandInSdk::Answer(Result result, Code code, const std::string& message) const {
    PostToNode(_receiver, "OnResult", json{{"result", result}, {"code", code}, {"message", message}}.dump());
}

}  // namespace ombrix::sys
