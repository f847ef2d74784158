#pragma once

#include <optional>
#include <string>

#include "sandbox/game_options.h"

namespace CLI {
class App;
}

namespace ombrix::app {

/// What the launcher may decide about a run; `ombrix` and `ombrix-drive` share these.
struct Options {
    /// The persistent folder; empty for the user's own.
    std::string dataFolder;
    /// A real account service. Without one the sandbox starts in the process.
    std::string webRoot;
    std::string user = "player";
    sandbox::RoleKind role = sandbox::RoleKind::New;
    std::optional<u32> seed;
    /// The device clock at launch, in Unix seconds.
    std::optional<u32> time;

    bool usesSandbox() const { return webRoot.empty(); }

    /// Lets a command line fill these, which must outlive its parsing.
    void AddTo(CLI::App& commandLine);
};

}  // namespace ombrix::app
