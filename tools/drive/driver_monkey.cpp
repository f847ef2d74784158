#include <ostream>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "host/system/environment.h"

namespace ombrix::drive {
namespace {

constexpr size_t kActionsReported = 8;

/// Garbled frames name art and texts that no content has; any other fault is one of the code.
bool IsMissingContent(const std::string& fault) {
    return fault.starts_with("missing ") || fault.starts_with("There is no sprite");
}

}  // namespace

void Driver::PlayMonkey(Words words) {
    AllowErrors({});
    Monkey monkey(host(), gameServer(), sys::Environment::randomSeed());
    std::deque<std::string> latest;

    const i64 actions = ParseNumber(words[0]);
    for (i64 number = 1; number <= actions; ++number) {
        monkey.Act();
        latest.push_back(fmt::format("{}: {}", number, monkey.lastAction()));
        if (latest.size() > kActionsReported) latest.pop_front();

        const std::lock_guard lock(_consoleLock);
        std::erase_if(_faults, IsMissingContent);
        if (!_faults.empty()) {
            _faults.push_back(fmt::format("after\n    {}", fmt::join(latest, "\n    ")));
            return;
        }
    }
    _output << monkey.Report() << std::endl;
}

}  // namespace ombrix::drive
