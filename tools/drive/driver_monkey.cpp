/*
 * Lets the monkey loose from a script, either for a number of random actions or on a tour of the
 * panels with some actions at each stop. After each move MonkeyLog looks through the driver's
 * faults, and play ends at the first that is not about missing content. The play then returns
 * without a report or an exception: the fault stays in the driver's list, followed by the trail of
 * what led to it.
 */
#include <ostream>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "host/system/environment.h"

namespace ombrix::drive {
namespace {

// Counts entries of the log, each of which may stand for a whole run of equal actions.
constexpr size_t kActionsReported = 12;

/// Garbled frames name art and texts that no content has; any other fault is one of the code.
bool IsMissingContent(const std::string& fault) {
    return fault.starts_with("missing ") || fault.starts_with("There is no sprite");
}

PanelArguments& TheArguments() {
    // Built on first use, so it can be set even while other statics are still being initialised.
    static PanelArguments arguments;
    return arguments;
}

}  // namespace

void Driver::UsePanelArguments(PanelArguments arguments) {
    TheArguments() = std::move(arguments);
}

/// The latest actions, which a fault is reported after.
class Driver::MonkeyLog {
public:
    explicit MonkeyLog(Driver& driver) : _driver(driver) {}

    /// False once the game has faulted.
    bool Note(const Monkey& monkey) {
        ++_actions;
        // A hang is a long run of the same wait, which would hide what led to it.
        if (!_latest.empty() && _latest.back().action == monkey.lastAction()) {
            // Five waits as actions 5 to 9 share one entry, printed as "5-9: wait".
            _latest.back().last = _actions;
        } else {
            _latest.push_back({_actions, _actions, monkey.lastAction()});
            if (_latest.size() > kActionsReported) _latest.pop_front();
        }

        const std::lock_guard lock(_driver._consoleLock);
        // Erased from the driver's own list, not just passed over, so they are gone for its later
        // readers too.
        std::erase_if(_driver._faults, IsMissingContent);
        if (_driver._faults.empty()) return true;
        std::string trail = "after";
        for (const Step& step : _latest) {
            trail += step.first == step.last ? fmt::format("\n    {}: {}", step.first, step.action)
                                             : fmt::format("\n    {}-{}: {}", step.first, step.last, step.action);
        }
        _driver._faults.push_back(std::move(trail));
        return false;
    }

private:
    struct Step {
        i64 first, last;
        std::string action;
    };

    Driver& _driver;
    i64 _actions = 0;
    std::deque<Step> _latest;
};

void Driver::PlayMonkey(Words words) {
    AllowErrors({});
    Monkey monkey(host(), gameServer(), sys::Environment::randomSeed(), TheArguments());
    MonkeyLog log(*this);

    const i64 actions = ParseNumber(words[0]);
    for (i64 number = 1; number <= actions; ++number) {
        monkey.Act();
        if (!log.Note(monkey)) return;
    }
    _output << monkey.Report() << std::endl;
}

void Driver::PlayMonkeyTour(Words words) {
    AllowErrors({});
    Monkey monkey(host(), gameServer(), sys::Environment::randomSeed(), TheArguments());
    MonkeyLog log(*this);

    const i64 actionsEach = ParseNumber(words[0]);
    // Opening is noted as an action of its own, so with 5 actions each a stop adds 6 to the count.
    while (monkey.OpenNextOfAll()) {
        if (!log.Note(monkey)) return;
        for (i64 number = 1; number <= actionsEach; ++number) {
            monkey.Act();
            if (!log.Note(monkey)) return;
        }
    }
    _output << monkey.Report() << std::endl;
    // Comes after the report, so the output is complete even when the tour fails.
    if (const std::vector<PanelEnum> never = monkey.NeverOpened(); !never.empty()) {
        throw Failure("{} panels were never on show: {}", never.size(), PanelNames(never));
    }
}

}  // namespace ombrix::drive
