#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/storage/update_files.h"

namespace ombrix {

struct InstallOutcome {
    /// Told to stop: there is nothing to report.
    bool stopped = false;
    /// Why the pass ended early, and how many packages it left; empty and 0 when it did not.
    std::string error;
    size_t packagesLeft = 0;
};

/// Turns downloaded packages into installed files, oldest version first. Each is final before the next is opened, so
/// a pass that is cut short goes on where it stopped. Runs on any one thread, and so do its hooks.
class PackageInstaller {
public:
    /// An entry of a resource package is read starting with this many bytes, which hold its name and length.
    static constexpr size_t kHeadWindow = 100;

    struct Hooks {
        std::function<bool()> shouldStop = [] { return false; };
        std::function<void(u64 bytesDone)> onProgress = [](u64) {};
        std::function<void(const Package&)> onInstalled = [](const Package&) {};
    };

    explicit PackageInstaller(Hooks hooks) : _hooks(std::move(hooks)) {}

    /// The packages lie in the storage's package folder. A bad data package or client archive is logged and passed
    /// over; a bad resource package ends the pass, since later patches build on it. All three are deleted.
    InstallOutcome Install(std::vector<Package> packages);

private:
    enum class Result { Installed, PassedOver, Malformed, Stopped };

    Result InstallPackage(const Package& package, const std::string& path, u64 size);
    Result InstallDataConfig(const std::string& path);
    Result InstallClient(const std::string& path);
    Result InstallResources(const std::string& path, u64 size);
    /// Installs the next entry and takes it off `left`; false when it is malformed.
    bool InstallEntry(std::istream& package, u64& left);

    Hooks _hooks;
    u64 _bytesDone = 0;
    std::vector<u8> _chunk;
};

}  // namespace ombrix
