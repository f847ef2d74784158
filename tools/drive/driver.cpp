#include "drive/driver.h"

#include <iostream>
#include <utility>

#include "host/system/environment.h"

namespace ombrix::drive {
namespace {

/// A Wednesday, 10:00 UTC.
constexpr u32 kDefaultTime = 1'767'780'000;
constexpr u32 kDefaultSeed = 1;
constexpr size_t kLogLinesKept = 12;
constexpr int kSettleFrames = 4;
constexpr size_t kAny = 1000;

constexpr const char* kScriptHelp = R"(
A PATH starts with a panel's name: LoginPanel/Panel/BtnLogin. A step is a child's name, #2 for the third shown child,
or ~text for the first child that shows that text. "Quotes" keep blanks in a word, and # starts a comment. A script
file may begin with its options: #! --role veteran
The first failure, uncaught error, or missing widget, text, sprite or template ends the run with exit status 1.
)";

void MakeRepeatable(app::Options& options) {
    sys::Environment::UseVirtualTime(i64{options.time.value_or(kDefaultTime)} * 1000);
    sys::Environment::SetUtcOffsetSeconds(0);
    sys::SetLockstep(true);
    options.time.reset();
    options.seed = options.seed.value_or(kDefaultSeed);
}

}  // namespace

struct Driver::Command {
    std::string_view name, arguments;
    size_t fewest, most;
    void (Driver::*run)(Words);
    std::string_view help;
};

std::span<const Driver::Command> Driver::Commands() {
    static const Command commands[] = {
        {"login", "", 0, 0, &Driver::Login, "plays from launch to the main screen"},
        {"wait", "MS", 1, 1, &Driver::Wait, "lets time pass"},
        {"until", "open|closed PANEL [MS], shown|hidden PATH [MS], text PATH TEXT [MS], riding MODEL [MS]", 2, 4,
         &Driver::Until, "lets time pass until it is so"},
        {"open", "PANEL [ARG...]", 1, kAny, &Driver::Open, "opens a panel through the manager"},
        {"close", "PANEL", 1, 1, &Driver::Close, "closes one"},
        {"tap", "PATH", 1, 1, &Driver::Tap, "taps a widget, scrolling to it first"},
        {"drag", "PATH DX DY", 3, 3, &Driver::Drag, "drags from a widget; y is up"},
        {"type", "PATH TEXT", 2, 2, &Driver::Type, "replaces what a text field holds"},
        {"monkey", "N", 1, 1, &Driver::PlayMonkey, "N random actions and mishaps, drawn from --seed"},
        {"expect", "PATH TEXT", 2, 2, &Driver::Expect, "the widget shows this text; * is any run of characters"},
        {"expect-shown", "PATH", 1, 1, &Driver::ExpectShown, "the widget is shown"},
        {"expect-hidden", "PATH", 1, 1, &Driver::ExpectHidden, "it is hidden, or is a row or window that is not there"},
        {"remember", "PATH", 1, 1, &Driver::Remember, "notes the number that a widget shows"},
        {"expect-risen", "PATH", 1, 1, &Driver::ExpectRisen, "that number has grown; notes it again"},
        {"print", "PATH", 1, 1, &Driver::Print, "prints what a widget shows"},
        {"dump", "[PANEL]", 0, 1, &Driver::Dump, "prints the screen as JSON"},
        {"push", "HEX", 1, kAny, &Driver::Push, "a frame from the server"},
        {"expect-sent", "HEX", 1, kAny, &Driver::ExpectSent,
         "the client has sent this frame since the last one found; * is any bytes"},
        {"expect-unsent", "HEX", 1, kAny, &Driver::ExpectUnsent, "it has not"},
        {"drop", "", 0, 0, &Driver::Drop, "cuts the link"},
        {"silence", "on|off", 1, 1, &Driver::Silence, "has the server leave requests unanswered, or answer again"},
        {"kick", "", 0, 0, &Driver::Kick, "has the server throw the player out"},
        {"allow-errors", "", 0, 0, &Driver::AllowErrors,
         "a logged error no longer ends the script; a fault still does"},
        {"audit", "PANEL [VIEW]", 1, 2, &Driver::AuditPanel,
         "checks a panel's looks; with OMBRIX_GALLERY set, saves its picture there"},
        {"shot", "FILE", 1, 1, &Driver::Shot, "saves the screen as a PNG"},
        {"stats", "", 0, 0, &Driver::Stats, "prints the counts of nodes, timers, listeners, resources and draw calls"},
    };
    return commands;
}

std::string Driver::Help() {
    std::string help;
    for (const Command& command : Commands()) {
        help += fmt::format("  {:<24} {}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return help + kScriptHelp;
}

Driver::Driver(app::Options options, std::ostream& output, DisplayMode display)
    : _output(output), _console([this](console::Level level, std::string_view text) { OnConsoleLine(level, text); }) {
    if (options.usesSandbox() && display != DisplayMode::Window) MakeRepeatable(options);
    if (options.dataFolder.empty()) options.dataFolder = _scratch.path();
    // Real servers fail for real; only the sandbox owes a run without errors.
    _errorsAllowed = !options.usesSandbox();
    _client.emplace(options, HostOptions{.display = display});
}

Driver::~Driver() = default;

void Driver::Execute(std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;

    const auto command = std::ranges::find(Commands(), words.front(), &Command::name);
    if (command == Commands().end()) throw Failure("there is no command '{}'", words.front());
    const Words arguments = Words(words).subspan(1);
    if (arguments.size() < command->fewest || arguments.size() > command->most) {
        throw Failure("usage: {} {}", command->name, command->arguments);
    }

    try {
        (this->*command->run)(arguments);
    } catch (const std::exception&) {
        FailOnFault();  // the likelier cause
        throw;
    }
    FailOnFault();
}

bool Driver::Play(std::istream& script, std::string_view scriptName) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Execute(line);
        } catch (const std::exception& error) {
            const std::lock_guard lock(_consoleLock);
            for (const std::string& logged : _recentLog) std::cerr << "log: " << logged << '\n';
            std::cerr << fmt::format("{}:{}: {}\n  {}\n", scriptName, number, line, error.what());
            return false;
        }
    }
    return true;
}

void Driver::Await(std::string_view what, i64 limitMilliseconds, const std::function<bool()>& condition) {
    if (!host().StepUntil([&] { return hasFault() || condition(); }, limitMilliseconds)) {
        throw Failure("not so after {} ms: {}", limitMilliseconds, what);
    }
    FailOnFault();
}

void Driver::Settle() {
    for (int frame = 0; frame < kSettleFrames; ++frame) host().Step();
}

void Driver::AllowErrors(Words) {
    const std::lock_guard lock(_consoleLock);
    _errorsAllowed = true;
}

void Driver::OnConsoleLine(console::Level level, std::string_view text) {
    const std::lock_guard lock(_consoleLock);
    if (level == console::Level::Fault || (level == console::Level::Error && !_errorsAllowed)) {
        if (std::ranges::find(_faults, text) == _faults.end()) _faults.emplace_back(text);
        return;
    }
    _recentLog.emplace_back(text);
    if (_recentLog.size() > kLogLinesKept) _recentLog.pop_front();
}

bool Driver::hasFault() {
    const std::lock_guard lock(_consoleLock);
    return !_faults.empty();
}

void Driver::FailOnFault() {
    const std::lock_guard lock(_consoleLock);
    if (!_faults.empty()) throw Failure("{}", fmt::join(std::exchange(_faults, {}), "\n  "));
}

}  // namespace ombrix::drive
