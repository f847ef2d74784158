#pragma once

#include <span>
#include <vector>

#include "game/net/messages/login_messages.h"
#include "sandbox/answers.h"
#include "sandbox/game_options.h"
#include "sandbox/role.h"

namespace ombrix::sandbox {

using Frame = std::vector<u8>;

/// The game behind the sandbox's game port, without the socket: frames in, frames out. It logs the player in and
/// keeps the role; everything after that is up to its `Answers`.
class Game {
public:
    static constexpr u32 kServerID = 1;
    static constexpr u32 kAccountID = 1001;
    static constexpr u32 kPlayerID = 10001;
    /// The name that somebody else already has.
    static constexpr std::string_view kTakenName = "Taken";

    explicit Game(GameOptions options, Answers answers = AllAnswers());

    // For whoever carries the frames.
    void Receive(std::span<const u8> frame);
    void Update();
    /// The player has to log in again; the role stays.
    void Disconnect();
    std::vector<Frame> TakeOutgoing();

    // For the answers.
    Role& role() { return _role; }
    bool isVeteran() const { return _options.role == RoleKind::Veteran; }
    /// Unix seconds.
    u32 now() const;
    u32 serverOpenTime() const { return _serverOpenTime; }
    /// Which local calendar day now is, the day of `since` being the first, as the client counts the days of a
    /// server's or a role's life.
    u32 DayNumberSince(u32 since) const;

    void Send(const OmbrixNetMessage& message);

    template <MessageRecord T>
    void Send(T message) {
        Send(NetMessage(std::move(message)));
    }

    // Each of these changes the role and tells the client.
    void SetNumerical(NumericalType type, Subtype subtype, u64 value, TriggerType trigger = TriggerType::None);
    /// Sets a count that a new day starts afresh, telling the client only when it changes.
    void ResetNumerical(NumericalType type, Subtype subtype, u64 value = 0);
    /// The same for every subtype of a type that the role holds.
    void ResetNumericals(NumericalType type);
    void AddNumerical(NumericalType type, Subtype subtype, u64 gain, TriggerType trigger = TriggerType::None);
    void SetMoney(MoneyType type, u64 balance, TriggerType trigger);
    StItemData AddItem(ItemContainerType bag, StItemData item, TriggerType trigger);
    /// A count of 0 removes the stack. An unknown item is ignored.
    void SetItemCount(u32 sn, u16 count, TriggerType trigger);

private:
    enum class Stage { LoggedOut, CreatingRole, Playing };

    void OnLogin(const C2SPlayerLoginMsg& request);
    void OnCreatePlayer(const C2SCreatePlayerMsg& request);
    void CreateRole(const std::string& name, JobType job, SexType sex);
    void Enter();
    void SendLoginResult(LoginResult result);
    void Run(const std::vector<Answers::Step>& steps);
    /// Runs the new day's steps once the clock has passed a local midnight since it was last looked at.
    void TurnTheDay();
    bool hasRole() const { return _role.player.id != 0; }

    GameOptions _options;
    Answers _answers;
    Role _role;
    Stage _stage = Stage::LoggedOut;
    u32 _serverOpenTime = 0;
    u32 _loginTimes = 0;
    u32 _lastSeen = 0;  ///< the clock when the day was last looked at; 0 before the role exists
    std::vector<Frame> _outgoing;
};

}  // namespace ombrix::sandbox
