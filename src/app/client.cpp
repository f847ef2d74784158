#include "app/client.h"

#include <malloc.h>

#include <cstdlib>

#include "engine/core/engine_root.h"
#include "game/net/http_config.h"
#include "host/system/environment.h"
#include "host/system/stand_in_sdk.h"

namespace ombrix::app {
namespace {

/// The client makes and frees large blocks in bursts: pictures inflated on their way to the graphics device, the
/// driver's buffers while a screen comes up. By default the C library raises the size from which it maps a block apart
/// to that of each such block freed, so that the next ones come from the heap, where the holes that they leave stay
/// resident: 8 MB at the login screen. Held at its first value, that size no longer moves, and a large block goes back
/// to the system as it is freed. The top of the heap keeps a few megabytes free for the next frame, which would
/// otherwise shrink and grow it hundreds of times a second on the field.
void GiveLargeBlocksBack() {
    constexpr int kMappedFrom = 128 << 10;
    constexpr int kFreeKeptAtTop = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kFreeKeptAtTop);
}

void SetUpDevice(const Options& options) {
    if (!options.dataFolder.empty()) sys::Environment::SetDataFolder(options.dataFolder);
    if (options.seed) sys::Environment::SetRandomSeed(*options.seed);
    if (options.time) sys::Environment::SetUnixMilliseconds(i64{*options.time} * 1000);
    sys::PlatformSdk::Install(std::make_shared<sys::StandInSdk>(options.user));
}

/// The game itself would only log each failed write and stop at its loading bar.
void RequireWritableDataFolder() {
    const sys::Path folder = sys::Environment::dataFolder();
    const sys::Path probe = folder / ".writable";
    try {
        sys::WriteFile(probe, {});
        sys::RemovePath(probe);
    } catch (const sys::FileError& error) {
        throw std::runtime_error(fmt::format("the data folder {} cannot be written; choose another with --data ({})",
                                             folder.string(), error.what()));
    }
}

}  // namespace

Client::Client(const Options& options, HostOptions hostOptions) {
    GiveLargeBlocksBack();
    SetUpDevice(options);
    RequireWritableDataFolder();
    ConnectToServers(options);

    _host = std::make_unique<Host>(std::move(hostOptions));
    if (_sandbox) _host->SetBeforeFrame([this] { _sandbox->Update(); });
    OmbrixEngineRoot::Launch();
}

Client::~Client() {
    _host.reset();  // the game says goodbye while its servers still listen
    sys::JoinTasks();
}

void Client::ConnectToServers(const Options& options) {
    if (options.usesSandbox()) {
        _sandbox = std::make_unique<sandbox::Sandbox>(sandbox::SandboxOptions{.role = options.role});
        HttpConfig::Configure({.publishWebRoot = _sandbox->webRoot(), .httpSecretKey = _sandbox->signKey()});
        return;
    }
    const char* key = std::getenv("OMBRIX_SIGN_KEY");
    if (!key || !*key) throw std::runtime_error("--web-root needs the signing key in OMBRIX_SIGN_KEY");
    HttpConfig::Configure({.publishWebRoot = options.webRoot, .httpSecretKey = key});
}

}  // namespace ombrix::app
