/*
 * Sorts the client's frames by stage and turns changes of the role into frames for it. A login is
 * taken at any stage, a new role only after a login has asked for one, and everything else goes to
 * the `Answers` once the role is playing. The setters change the role first and then queue the
 * news through `Send`; the frames wait in `_outgoing` until `TakeOutgoing` collects them.
 */
#include "sandbox/game.h"

#include "engine/network/net_packet.h"
#include "engine/time/ombrix_time.h"
#include "host/system/environment.h"

namespace ombrix::sandbox {

Game::Game(GameOptions options, Answers answers) : _options(std::move(options)), _answers(std::move(answers)) {}

void Game::Receive(std::span<const u8> frame) {
    ByteArray body(Frame(frame.begin(), frame.end()));
    OmbrixNetHeader header;
    header.Read(body);
    if (header.key() == C2SPlayerLoginMsg::kKey) {
        OnLogin(ReadMessage<C2SPlayerLoginMsg>(body));
    } else if (_stage == Stage::CreatingRole && header.key() == C2SCreatePlayerMsg::kKey) {
        OnCreatePlayer(ReadMessage<C2SCreatePlayerMsg>(body));
    } else if (_stage == Stage::Playing) {
        // Turned before the request is answered, so that an answer sees the new day's counts.
        TurnTheDay();
        _answers.Run(*this, header.key(), body);
        Run(_answers._settle);
    }
}

void Game::Update() {
    if (_stage != Stage::Playing) return;
    TurnTheDay();
    Run(_answers._update);
}

void Game::TurnTheDay() {
    if (!hasRole()) return;
    const u32 time = now();
    // Stored before the steps run, so the same midnight is not turned twice. An absence of several
    // days runs the steps once, not once a day.
    const u32 last = std::exchange(_lastSeen, time);
    if (last == 0 || !OmbrixTime::HasAcrossDay(last, time)) return;
    Run(_answers._newDay);
    Run(_answers._settle);
}

// The logout time is stamped only for a role that was playing, and frames not yet collected are
// dropped.
void Game::Disconnect() {
    if (_stage == Stage::Playing) _role.player.lastLogoutTime = now();
    _stage = Stage::LoggedOut;
    _outgoing.clear();
}

std::vector<Frame> Game::TakeOutgoing() {
    return std::exchange(_outgoing, {});
}

u32 Game::now() const {
    return _options.clock ? _options.clock() : static_cast<u32>(sys::Environment::unixMilliseconds() / 1000);
}

u32 Game::DayNumberSince(u32 since) const {
    return OmbrixTime::GetDiffDays(since, now()) + 1;
}

void Game::Send(const OmbrixNetMessage& message) {
    // A role is set up before the client has it, and reaches it whole in the player data.
    const bool isLoginMessage = message.key() >> 8 == ToNumber(MainProtocol::Login);
    // Anything else sent outside `Playing` is dropped, not kept for later.
    if (_stage == Stage::Playing || isLoginMessage) _outgoing.push_back(BuildFrame(message));
}

void Game::SetNumerical(NumericalType type, Subtype subtype, u64 value, TriggerType trigger) {
    _role.SetNumerical(type, subtype, value);
    Send(S2CUpdateNumericalMsg{.trigger = trigger, .type = type, .subtype = static_cast<u16>(subtype), .value = value});
}

void Game::ResetNumerical(NumericalType type, Subtype subtype, u64 value) {
    if (_role.GetNumerical(type, subtype) != value) SetNumerical(type, subtype, value);
}

void Game::ResetNumericals(NumericalType type) {
    // Gathered first, since `SetNumerical` writes to the role whose list is being walked. Entries
    // already at 0 are skipped and send nothing.
    std::vector<u16> held;
    for (const StNumericalUpData& entry : _role.player.numericals) {
        if (entry.type == type && entry.value != 0) held.push_back(entry.subtype);
    }
    for (const u16 subtype : held) SetNumerical(type, subtype, 0);
}

void Game::AddNumerical(NumericalType type, Subtype subtype, u64 gain, TriggerType trigger) {
    SetNumerical(type, subtype, _role.GetNumerical(type, subtype) + gain, trigger);
}

void Game::SetMoney(MoneyType type, u64 balance, TriggerType trigger) {
    _role.SetMoney(type, balance);
    Send(S2CUpdateMoneyMsg{.trigger = trigger, .type = type, .money = balance});
}

StItemData Game::AddItem(ItemContainerType bag, StItemData item, TriggerType trigger) {
    // The item as the role returns it, not as it was passed in, goes to the client and the caller.
    item = _role.AddItem(bag, std::move(item));
    Send(S2CAddItemMsg{.trigger = trigger, .type = bag, .item = item});
    return item;
}

void Game::SetItemCount(u32 sn, u16 count, TriggerType trigger) {
    StItemData* item = _role.FindItem(sn);
    if (!item) return;
    // Looked up while the role still holds the item, as the message after the removal needs the
    // bag.
    const ItemContainerType bag = _role.BagOf(sn);
    if (count == 0) {
        _role.RemoveItem(sn);
        Send(S2CRemoveItemMsg{.trigger = trigger, .type = bag, .sn = sn});
        return;
    }
    item->count = count;
    Send(S2CUpdateItemMsg{.trigger = trigger, .type = bag, .sn = sn, .count = count});
}

void Game::Run(const std::vector<Answers::Step>& steps) {
    for (const auto& step : steps) step(*this);
}

}  // namespace ombrix::sandbox
