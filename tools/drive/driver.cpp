/*
 * Plays script lines against the running client. Each line is split into words, looked up by its
 * first word in one static table, held to the argument forms given there and passed to the member
 * function that the entry names. Meanwhile the console capture sorts logged lines, under one
 * mutex, into faults and a short recent log; the end of a command turns collected faults into a
 * thrown `Failure`. Commands that wait do so by stepping the host's frames until a condition holds
 * or their time is up.
 */
#include "drive/driver.h"

#include <iostream>
#include <utility>

#include "drive/forms.h"
#include "host/application.h"
#include "host/system/environment.h"

namespace ombrix::drive {
namespace {

/// A Wednesday, 10:00 UTC.
constexpr u32 kDefaultTime = 1'767'780'000;
constexpr u32 kDefaultSeed = 1;
// Counts only lines that are not faults; those are kept apart, without this bound.
constexpr size_t kLogLinesKept = 12;
constexpr int kSettleFrames = 4;
/// On virtual time a wait is played at the game's own frame rate for this long, and beyond it at a rate whose frames
/// the scene still takes whole, so that the hours of a day of contests pass at a fraction of the cost.
constexpr i64 kFullRateMilliseconds = 120'000;
// On virtual time, a wait of 600,000 ms plays its first 120,000 ms at the game's rate and the
// other 480,000 ms in about 1,920 frames of 250 ms.
constexpr int kLongWaitFrameRate = 4;

// The last sentence of the text states `kFullRateMilliseconds` and `kLongWaitFrameRate` in words,
// so a change to either constant must be made here too.
constexpr const char* kScriptHelp = R"(
A PATH starts with a panel's name: LoginPanel/Panel/BtnLogin. A step is a child's name, #2 for the third shown child,
or ~text for the first child that shows that text. "Quotes" keep blanks in a word, and # starts a comment. A script
file may begin with its options: #! --role veteran
Every line is checked before the first one plays. The first failure, uncaught error, or missing widget, text, sprite
or template ends the run with exit status 1.
Against the sandbox, what a wait or an until lasts beyond two minutes is played at 4 frames a second.
)";

void MakeRepeatable(app::Options& options) {
    // The options count seconds and the clock milliseconds. Widening to `i64` comes before the
    // multiplication because the product, about 1.77 trillion for the default, does not fit in a
    // `u32`.
    sys::Environment::UseVirtualTime(i64{options.time.value_or(kDefaultTime)} * 1000);
    sys::Environment::SetUtcOffsetSeconds(0);
    sys::SetLockstep(true);
    // The virtual clock carries the start time from here on, so the option is cleared, but only
    // after the line that reads it.
    options.time.reset();
    options.seed = options.seed.value_or(kDefaultSeed);
}

/// Lowers the target frame rate for as long as it lives, unless the game sets one of its own meanwhile.
class SlowerFrames {
public:
    explicit SlowerFrames(int framesPerSecond)
        : _framesPerSecond(framesPerSecond), _before(Application::targetFrameRate()) {
        // The old rate is already in `_before`, since the initializer list runs ahead of this
        // body.
        Application::SetTargetFrameRate(framesPerSecond);
    }
    // A copy would put the old rate back a second time, when its own life ends.
    SlowerFrames(const SlowerFrames&) = delete;
    SlowerFrames& operator=(const SlowerFrames&) = delete;
    ~SlowerFrames() {
        // If the game has set 30 while this object held the rate at 4, the two differ and the 30
        // stays.
        if (Application::targetFrameRate() == _framesPerSecond) Application::SetTargetFrameRate(_before);
    }

private:
    int _framesPerSecond;
    int _before;
};

}  // namespace

// An aggregate: the rows of the table fill the fields in this order, so moving a field means
// reordering every row.
struct Driver::Command {
    /// `arguments` are the forms that `CheckArguments` holds the words to.
    std::string_view name, arguments;
    void (Driver::*run)(Words);
    std::string_view help;
};

std::span<const Driver::Command> Driver::Commands() {
    // Built once and kept for the program's life, which lets `Check` hand out pointers into it.
    // `Help` prints the rows in this order.
    static const Command commands[] = {
        {"login", "", &Driver::Login, "plays from launch to the main screen"},
        {"wait", "MS", &Driver::Wait, "lets time pass"},
        {"until",
         "open|closed PANEL [MS], shown|hidden PATH [MS], text PATH TEXT [MS], riding MODEL [MS], following MONSTER "
         "[MS]",
         &Driver::Until, "lets time pass until it is so"},
        {"open", "PANEL [ARG...]", &Driver::Open, "opens a panel through the manager"},
        {"close", "PANEL", &Driver::Close, "closes one"},
        {"tap", "PATH", &Driver::Tap, "taps a widget, scrolling to it first"},
        {"drag", "PATH DX DY", &Driver::Drag, "drags from a widget; y is up"},
        {"type", "PATH TEXT", &Driver::Type, "replaces what a text field holds"},
        {"monkey", "N", &Driver::PlayMonkey, "N random actions and mishaps, drawn from --seed"},
        {"monkey-tour", "N", &Driver::PlayMonkeyTour,
         "opens every panel in an order drawn from --seed, N random actions after each; fails naming any never shown"},
        {"expect", "PATH TEXT", &Driver::Expect, "the widget shows this text; * is any run of characters"},
        {"expect-shown", "PATH", &Driver::ExpectShown, "the widget is shown"},
        {"expect-hidden", "PATH", &Driver::ExpectHidden, "it is hidden, or is a row or window that is not there"},
        {"remember", "PATH", &Driver::Remember, "notes the number that a widget shows"},
        {"expect-risen", "PATH", &Driver::ExpectRisen, "that number has grown; notes it again"},
        {"print", "PATH", &Driver::Print, "prints what a widget shows"},
        {"dump", "[PANEL]", &Driver::Dump, "prints the screen as JSON"},
        {"push", "HEX...", &Driver::Push, "a frame from the server"},
        {"expect-sent", "PATTERN...", &Driver::ExpectSent,
         "the client has sent this frame since the last one found; * is any bytes between pairs"},
        {"expect-unsent", "PATTERN...", &Driver::ExpectUnsent, "it has not"},
        {"drop", "", &Driver::Drop, "cuts the link"},
        {"silence", "on|off", &Driver::Silence, "has the server leave requests unanswered, or answer again"},
        {"kick", "", &Driver::Kick, "has the server throw the player out"},
        {"note-holdings", "", &Driver::NoteHoldings, "notes what the player holds in the bag, the moneys and the mail"},
        {"note-rewards", "PATH [N]", &Driver::NoteRewards,
         "adds up what the shown item and money cells at and below a widget are bound to, N times over; notes the "
         "holdings first unless they are noted"},
        {"expect-paid", "", &Driver::ExpectPaid,
         "since the holdings were noted, each noted reward has come exactly, to the bag, the moneys or new mail, and "
         "no other item or money has grown; without rewards noted, none has"},
        {"allow-errors", "", &Driver::AllowErrors, "a logged error no longer ends the script; a fault still does"},
        {"audit", "PANEL [VIEW]", &Driver::AuditPanel,
         "checks a panel's looks; with OMBRIX_GALLERY set, saves its picture there"},
        {"shot", "FILE", &Driver::Shot, "saves the screen as a PNG"},
        {"stats", "", &Driver::Stats, "prints the counts of nodes, timers, listeners, resources and draw calls"},
    };
    return commands;
}

std::string Driver::Help() {
    std::string help;
    for (const Command& command : Commands()) {
        // The first column is padded to 24 characters but never cut, so a long form such as that
        // of `until` pushes its help text to the right.
        help += fmt::format("  {:<24} {}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return help + kScriptHelp;
}

Driver::Driver(app::Options options, std::ostream& output, DisplayMode display)
    : _output(output), _console([this](console::Level level, std::string_view text) { OnConsoleLine(level, text); }) {
    // Must come before the client is made, which receives the changed options and starts on the
    // clock set here.
    if (options.usesSandbox() && display != DisplayMode::Window) MakeRepeatable(options);
    if (options.dataFolder.empty()) options.dataFolder = _scratch.path();
    // Real servers fail for real; only the sandbox owes a run without errors.
    _errorsAllowed = !options.usesSandbox();
    // Comes last because the launch can already log, and `OnConsoleLine` judges errors by
    // `_errorsAllowed`.
    _client.emplace(options, HostOptions{.display = display});
}

// Members go in reverse order of declaration: the client first, then the scratch folder, then the
// console capture, so lines logged while the client closes still find the lock and lists they
// need.
Driver::~Driver() = default;

const Driver::Command* Driver::Check(const std::vector<std::string>& words) {
    if (words.empty()) return nullptr;
    const auto command = std::ranges::find(Commands(), words.front(), &Command::name);
    if (command == Commands().end()) {
        std::vector<std::string_view> names;
        for (const Command& known : Commands()) names.push_back(known.name);
        throw Failure("there is no command '{}'; the nearest are {}", words.front(),
                      fmt::join(NearestNames(words.front(), names), ", "));
    }
    try {
        // Dropping the first word is sound because an empty line has returned above.
        CheckArguments(command->arguments, Words(words).subspan(1));
    } catch (const Failure& error) {
        throw Failure("{}\n  usage: {} {}", error.what(), command->name, command->arguments);
    }
    return &*command;
}

bool Driver::CheckScript(std::span<const std::string> lines, std::string_view scriptName) {
    bool isSound = true;
    for (size_t index = 0; index < lines.size(); ++index) {
        try {
            // Splitting happens inside the `try` too, so a line that cannot be split is reported
            // like a wrong command and the loop goes on to the next.
            Check(SplitWords(lines[index]));
        } catch (const std::exception& error) {
            std::cerr << fmt::format("{}:{}: {}\n  {}\n", scriptName, index + 1, lines[index], error.what());
            isSound = false;
        }
    }
    return isSound;
}

void Driver::Execute(std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    const Command* command = Check(words);
    if (!command) return;

    try {
        (this->*command->run)(Words(words).subspan(1));
    } catch (const std::exception&) {
        // Throws the collected faults in place of the command's own exception. If a tap misses its
        // widget because an error broke the panel, the report shows that error; with no fault
        // collected, the original is rethrown below.
        FailOnFault();  // the likelier cause
        throw;
    }
    // A command that returned normally still fails if something was logged as a fault while it
    // ran.
    FailOnFault();
}

bool Driver::Play(std::span<const std::string> lines, std::string_view scriptName) {
    if (!CheckScript(lines, scriptName)) return false;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        try {
            Execute(line);
        } catch (const std::exception& error) {
            // Guards `_recentLog` against lines that arrive during the printing. The faults are
            // not among these lines; they come in the exception's text.
            const std::lock_guard lock(_consoleLock);
            for (const std::string& logged : _recentLog) std::cerr << "log: " << logged << '\n';
            std::cerr << fmt::format("{}:{}: {}\n  {}\n", scriptName, index + 1, line, error.what());
            return false;
        }
    }
    return true;
}

void Driver::Await(std::string_view what, i64 limitMilliseconds, const std::function<bool()>& condition) {
    // A fault ends the wait at once: with a limit of 5,000 ms and a fault after 200, the remaining
    // 4,800 are not played. It is tested first, so `condition` is not asked once a fault is known.
    if (!Pass(limitMilliseconds, [&] { return hasFault() || condition(); })) {
        throw Failure("not so after {} ms: {}", limitMilliseconds, what);
    }
    // `Pass` also returns true when a fault stopped it, and this tells that case from a condition
    // that was met.
    FailOnFault();
}

bool Driver::Pass(i64 limitMilliseconds, const std::function<bool()>& condition) {
    const i64 start = sys::Environment::uptimeMilliseconds();
    if (host().StepUntil(condition, std::min(limitMilliseconds, kFullRateMilliseconds))) return true;
    if (limitMilliseconds <= kFullRateMilliseconds || !sys::Environment::isTimeVirtual()) return false;

    // Lives until the stepping in the return statement is over, and puts the rate back even when
    // that throws.
    const SlowerFrames slower(kLongWaitFrameRate);
    // Subtracts the time really passed, not a flat 120,000 ms, since the last frame may overshoot.
    // With a limit of 300,000 and 120,010 gone, 179,990 remain.
    return host().StepUntil(condition, limitMilliseconds - (sys::Environment::uptimeMilliseconds() - start));
}

void Driver::Settle() {
    for (int frame = 0; frame < kSettleFrames; ++frame) host().Step();
}

void Driver::AllowErrors(Words) {
    // Errors collected before this point stay in `_faults` and still count.
    const std::lock_guard lock(_consoleLock);
    _errorsAllowed = true;
}

void Driver::OnConsoleLine(console::Level level, std::string_view text) {
    const std::lock_guard lock(_consoleLock);
    // An error that is allowed falls through to the recent log, where it can help explain a later
    // failure.
    if (level == console::Level::Fault || (level == console::Level::Error && !_errorsAllowed)) {
        // The same text is kept once, so an error logged on every frame of a long wait does not
        // flood the report.
        if (std::ranges::find(_faults, text) == _faults.end()) _faults.emplace_back(text);
        return;
    }
    _recentLog.emplace_back(text);
    if (_recentLog.size() > kLogLinesKept) _recentLog.pop_front();
}

bool Driver::hasFault() {
    // The mutex is not recursive: neither this nor `FailOnFault` may be called by code that
    // already holds it.
    const std::lock_guard lock(_consoleLock);
    return !_faults.empty();
}

void Driver::FailOnFault() {
    const std::lock_guard lock(_consoleLock);
    // Empties the list as it throws, so a fault is reported once and the next command starts
    // without it.
    if (!_faults.empty()) throw Failure("{}", fmt::join(std::exchange(_faults, {}), "\n  "));
}

}  // namespace ombrix::drive
