/*
 * Starts the sandbox from the command line and runs it until SIGINT or SIGTERM. Options are parsed
 * first, then the key is read, the tables are loaded and the sandbox is built, and a loop on the
 * main thread keeps updating it. A standard exception on the way ends in `main` as a message and
 * exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <thread>

#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "sandbox/sandbox.h"

namespace {

using namespace ombrix;
using namespace ombrix::sandbox;

constexpr const char* kSignKeyVariable = "OMBRIX_SIGN_KEY";
constexpr std::chrono::milliseconds kTick{5};

// The signal handler does no more than set this; the loop in `Serve` sees it and returns, so the
// sandbox is destroyed in the normal way.
std::atomic<bool> interrupted = false;

/// Never an option: a command line is there for every user of the machine to read.
std::string SignKeyFromEnvironment() {
    const char* key = std::getenv(kSignKeyVariable);
    if (!key || !*key) throw std::runtime_error(fmt::format("set {} to the client's signing key", kSignKeyVariable));
    return key;
}

void LoadTables() {
    if (!DataConfigFactory::Load()) throw std::runtime_error("the packed tables are missing or damaged");
    DataConfigExtraFactory::Load();
}

void Serve(const SandboxOptions& options) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = true; });

    Sandbox sandbox(options);
    fmt::print("web root: {}\ngame port: {}\n", sandbox.webRoot(), sandbox.gameServer().port());
    // Into a pipe, stdout is buffered, and a program waiting for the port would see nothing while
    // the loop runs.
    std::fflush(stdout);
    while (!interrupted) {
        sandbox.Update();
        std::this_thread::sleep_for(kTick);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Stands in for the account service, the resource server and the game server, on the loopback address.",
                 "ombrix-sandbox");
    app.footer(fmt::format("Web requests must be signed with the key in {}.", kSignKeyVariable));
    SandboxOptions options;
    std::string role = "new";
    app.add_option("--role", role, "The role that the account has")->check(CLI::IsMember({"new", "veteran"}));
    app.add_option("--web-port", options.webPort, "The HTTP port; by default the system picks");
    app.add_option("--game-port", options.gamePort, "The game's TCP port; by default the system picks");
    app.add_option("--resources", options.resourceFolder, "A folder of version files and packages to publish")
        ->check(CLI::ExistingDirectory);
    // Returns from `main` on `--help` or a bad option, before the key is needed.
    CLI11_PARSE(app, argc, argv);

    try {
        // `IsMember` lets only two values through, so anything but `veteran` is `new` here.
        options.role = role == "veteran" ? RoleKind::Veteran : RoleKind::New;
        options.signKey = SignKeyFromEnvironment();
        LoadTables();
        Serve(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
