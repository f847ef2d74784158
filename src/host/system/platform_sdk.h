#pragma once

#include <memory>
#include <string>

namespace ombrix::sys {

/// A component that takes text messages sent to its node by name.
class MessageTarget {
public:
    virtual void OnMessage(const std::string& method, const std::string& text) = 0;

protected:
    ~MessageTarget() = default;
};

/// Delivers a message, at the end of the frame's updates, to the targets on the node of that name, if there is one.
void PostToNode(std::string nodeName, std::string method, std::string text);

/// The distribution platform's library for signing in, paying and reporting. Calls carry at most one JSON text;
/// answers come back through `PostToNode`. Main thread only.
class PlatformSdk {
public:
    virtual ~PlatformSdk() = default;

    /// The launcher installs one before the game starts.
    static void Install(std::shared_ptr<PlatformSdk> sdk);
    /// Null when none is installed.
    static std::shared_ptr<PlatformSdk> Find();

    virtual void Call(const std::string& method, const std::string& argument = {}) = 0;
};

}  // namespace ombrix::sys
