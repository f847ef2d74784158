#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <mutex>
#include <optional>

#include "app/client.h"
#include "drive/monkey.h"
#include "drive/script.h"
#include "host/base/log.h"
#include "host/scene/node.h"
#include "sandbox/ledger.h"

namespace ombrix::drive {

/// Plays the real client without a window, one command a line. Against the embedded sandbox time is virtual, and the
/// same script and seed give the same run.
class Driver {
public:
    /// Launches the game. What commands print goes to `output`. In a window the game is played in real time.
    Driver(app::Options options, std::ostream& output, DisplayMode display = DisplayMode::Offscreen);
    ~Driver();

    /// Throws `Failure` when the command fails, or the game faults while it runs.
    void Execute(std::string_view line);
    /// Checks every line, then executes them until one fails. What fails is reported with its line number. True
    /// when nothing did.
    bool Play(std::span<const std::string> lines, std::string_view scriptName);
    /// Whether every line names a command and fits its arguments, without playing any. Reports each line that does
    /// not, so that a mistake on the last line costs no run.
    static bool CheckScript(std::span<const std::string> lines, std::string_view scriptName);

    /// One line for each command.
    static std::string Help();

    /// What the monkey passes to the panels that it opens by value, for every driver of the program.
    static void UsePanelArguments(PanelArguments arguments);

    app::Client& client() { return *_client; }
    Host& host() { return _client->host(); }

private:
    struct Command;
    static std::span<const Command> Commands();
    /// The command of a line whose words fit it; none for an empty line.
    static const Command* Check(const std::vector<std::string>& words);

    // Time and panels
    void Login(Words);
    void Wait(Words words);
    void Until(Words words);
    void Open(Words words);
    void Close(Words words);
    void AllowErrors(Words);

    // Input
    void Tap(Words words);
    void Drag(Words words);
    void Type(Words words);
    class MonkeyLog;
    void PlayMonkey(Words words);
    void PlayMonkeyTour(Words words);

    // The screen
    void Expect(Words words);
    void ExpectShown(Words words);
    void ExpectHidden(Words words);
    void Remember(Words words);
    void ExpectRisen(Words words);
    void Print(Words words);
    void Dump(Words words);
    void AuditPanel(Words words);
    void Shot(Words words);
    void Stats(Words);

    // The link
    void Push(Words words);
    void ExpectSent(Words words);
    void ExpectUnsent(Words words);
    void Drop(Words);
    void Silence(Words words);
    void Kick(Words);

    // What the player is paid
    void NoteHoldings(Words);
    void NoteRewards(Words words);
    void ExpectPaid(Words);

    void Await(std::string_view what, i64 limitMilliseconds, const std::function<bool()>& condition);
    /// Steps until the condition holds, false when the time runs out first. What lasts beyond two minutes of virtual
    /// time passes in fewer, longer frames.
    bool Pass(i64 limitMilliseconds, const std::function<bool()>& condition);
    /// Lets what a command set off reach the sandbox, be answered and be shown.
    void Settle();
    Vec2 Reach(std::string_view path);
    sandbox::GameServer& gameServer();
    void CollectSentFrames();

    void OnConsoleLine(console::Level level, std::string_view text);
    bool hasFault();
    void FailOnFault();

    std::ostream& _output;
    std::map<std::string, double> _remembered;
    /// What the client has sent and no check has passed over yet, as hexadecimal texts.
    std::deque<std::string> _sent;
    /// What the player held when the rewards that `_listed` adds up were noted.
    std::optional<sandbox::Ledger> _ledger;
    sandbox::Holdings _listed;

    std::mutex _consoleLock;
    std::deque<std::string> _recentLog;
    std::vector<std::string> _faults;
    bool _errorsAllowed = false;
    console::Capture _console;

    sys::TempFolder _scratch;
    std::optional<app::Client> _client;
};

}  // namespace ombrix::drive
