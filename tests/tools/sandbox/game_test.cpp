/*
 * Plays a Game in memory, without sockets: a request is built into a frame, handed to Receive, and
 * the answers are taken from the outgoing queue and decoded by type. Most of what a Game answers
 * depends on the Answers it was built with, so each test registers just the handlers it needs. A
 * login has to come first, since requests sent before it get no reply.
 */
#include "sandbox/game.h"

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "support/engine/hex.h"

namespace ombrix::sandbox {

// Declared outside the unnamed namespace; inside it they would name functions local to this file,
// and the calls below would not link.
void AddClockAnswers(Answers& answers);
void AddSettingAnswers(Answers& answers);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The clock and settings alone: other features would need the tables.
Answers BasicAnswers() {
    Answers answers;
    AddClockAnswers(answers);
    AddSettingAnswers(answers);
    return answers;
}

// Decodes the messages of type T in the order they were sent and skips the rest. Callers take
// at(0), which throws when none came, so a missing answer fails the test.
template <class T>
std::vector<T> Only(const std::vector<Frame>& frames) {
    std::vector<T> messages;
    for (const Frame& frame : frames) {
        ByteArray body(frame);
        OmbrixNetHeader header;
        header.Read(body);
        if (header.key() == T::kKey) messages.push_back(ReadMessage<T>(body));
    }
    return messages;
}

// Taking the queue empties it, so the result is what was sent since the last take, including
// anything an earlier Receive or Update left behind.
std::vector<Frame> Ask(Game& game, auto request) {
    game.Receive(BuildFrame(std::move(request)));
    return game.TakeOutgoing();
}

LoginResult ResultOf(const std::vector<Frame>& frames) {
    return Only<S2CPlayerLoginMsg>(frames).at(0).loginResult;
}

StPlayer PlayerIn(const std::vector<Frame>& frames) {
    StPlayer player;
    EXPECT_TRUE(UnCompressFields(Only<S2CPlayerDataMsg>(frames).at(0).data, player));
    return player;
}

C2SCreatePlayerMsg Create(std::string_view name) {
    return {Game::kAccountID, std::string(name), JobType::MoZu, SexType::Female};
}

TEST(SandboxGame, NewRoleIsCreatedOnceAndSurvivesAReconnect) {
    Game game({}, BasicAnswers());
    EXPECT_THAT(Ask(game, Create("Mei")), IsEmpty()) << "not logged in";
    EXPECT_EQ(ResultOf(Ask(game, C2SPlayerLoginMsg{})), LoginResult::NeedCreatePlayer);
    EXPECT_EQ(ResultOf(Ask(game, Create(Game::kTakenName))), LoginResult::PlayerNameRepeat);

    const auto entry = Ask(game, Create("Mei"));
    EXPECT_EQ(ResultOf(entry), kLoginSuccess);
    EXPECT_EQ(PlayerIn(entry).name, "Mei");

    const auto echo = Ask(game, C2SUpdateNumericalMsg{NumericalType::ClientSaveValues, 4, 9});
    // The length 0x10 is 16 and counts the whole frame, high byte first. Subtype 4 and the
    // eight-byte value 9 come low byte first.
    EXPECT_EQ(Hex(echo.at(0)), "00 10 04 04 00 12 04 00 09 00 00 00 00 00 00 00");
    game.Disconnect();
    // This login leads straight to the player's data with no second creation, and the value saved
    // before the disconnect is the last numerical in it.
    EXPECT_EQ(PlayerIn(Ask(game, C2SPlayerLoginMsg{})).numericals.back().value, 9u);
}

TEST(SandboxGame, RefusedSignatureGetsNoFurther) {
    const auto accept = [](const std::string&, const std::string& signature) { return signature == "good"; };
    Game game({.role = RoleKind::Veteran, .acceptSignature = accept}, BasicAnswers());
    const auto refusal = Ask(game, C2SPlayerLoginMsg{.signature = "bad"});
    EXPECT_EQ(ResultOf(refusal), LoginResult::AccountError);
    // The refusal must be the only frame: no player data may follow it.
    EXPECT_EQ(refusal.size(), 1u);
    EXPECT_THAT(Ask(game, C2SUpdateNumericalMsg{.type = NumericalType::ShowSkin}), IsEmpty());
    EXPECT_EQ(ResultOf(Ask(game, C2SPlayerLoginMsg{.signature = "good"})), kLoginSuccess);
}

TEST(SandboxGame, SyncsTheClockEveryMinute) {
    u32 now = 1'700'000'000;
    Game game({.role = RoleKind::Veteran, .clock = [&] { return now; }}, BasicAnswers());
    EXPECT_EQ(Only<S2CPlayerLoginMsg>(Ask(game, C2SPlayerLoginMsg{})).at(0).serverTime, now);
    // Stopping at 119 seconds fixes the period from both sides: one sync is due at 60, and the
    // next not before 120.
    for (int second = 0; second < 119; ++second) {
        ++now;
        game.Update();
    }
    const auto syncs = Only<S2CSyncServerTimeMsg>(game.TakeOutgoing());
    ASSERT_EQ(syncs.size(), 1u);
    EXPECT_EQ(syncs[0].serverTime, 1'700'000'060u);
}

TEST(SandboxGame, OnlyTheClosestNumericalAnswerRuns) {
    std::vector<std::string> ran;
    const auto note = [&](const char* name) { return [&ran, name](Game&, const auto&) { ran.push_back(name); }; };
    Answers answers;
    answers.OnOtherNumericals(note("general"));
    answers.OnNumerical(NumericalType::PetLevel, note("type"));
    answers.OnNumerical(NumericalType::PetLevel, 3, note("subtype"));
    EXPECT_THROW(answers.OnNumerical(NumericalType::PetLevel, note("again")), std::logic_error);

    Game game({.role = RoleKind::Veteran}, answers);
    Ask(game, C2SPlayerLoginMsg{});
    // Subtype 3 of PetLevel fits all three handlers and only the narrowest may run; subtype 4
    // falls back to the type's handler, and WingLevel to the general one.
    Ask(game, C2SUpdateNumericalMsg{NumericalType::PetLevel, 3});
    Ask(game, C2SUpdateNumericalMsg{NumericalType::PetLevel, 4});
    Ask(game, C2SUpdateNumericalMsg{NumericalType::WingLevel, 3});
    EXPECT_THAT(ran, ElementsAre("subtype", "type", "general"));
}

TEST(SandboxGame, SetUpIsSilentAndLaterChangesAreSent) {
    Answers answers;
    // Runs while the veteran is set up, so the item must reach the client inside the player's data
    // and not as an added item.
    answers.OnVeteran([](Game& game) { game.AddItem(ItemContainerType::RuneBag, {.count = 2}, TriggerType::Birth); });
    answers.On<C2SUseItemMsg>([](Game& game, const C2SUseItemMsg& request) {
        game.SetItemCount(request.sn, game.role().FindItem(request.sn)->count - request.count, TriggerType::UseItem);
    });
    Game game({.role = RoleKind::Veteran}, answers);

    const auto entry = Ask(game, C2SPlayerLoginMsg{});
    EXPECT_THAT(Only<S2CAddItemMsg>(entry), IsEmpty());
    const u32 sn = Only<S2CPlayerDataMsg>(entry).at(0).containers.at(0).items.at(0).sn;
    // Of the two pieces the first use leaves 1, which is sent as an update; the second leaves 0,
    // which removes the stack and is sent as a removal.
    EXPECT_EQ(Only<S2CUpdateItemMsg>(Ask(game, C2SUseItemMsg{sn, 1})).at(0).count, 1);
    EXPECT_EQ(Only<S2CRemoveItemMsg>(Ask(game, C2SUseItemMsg{sn, 1})).at(0).type, ItemContainerType::RuneBag);
    EXPECT_EQ(game.role().FindItem(sn), nullptr);
}

}  // namespace
}  // namespace ombrix::sandbox
