#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "support/game/tables.h"

namespace ombrix::sandbox {

/// Hands each frame that the game has sent since it was last asked to `each`, with its key and its body to read.
template <class F>
void ForEachSent(Game& game, F&& each) {
    for (Frame& frame : game.TakeOutgoing()) {
        ByteArray body(std::move(frame));
        OmbrixNetHeader header;
        header.Read(body);
        each(header.key(), body);
    }
}

/// The messages of one kind that the game has sent since it was last asked; the others are dropped.
template <class T>
std::vector<T> TakeSent(Game& game) {
    std::vector<T> found;
    ForEachSent(game, [&](u16 key, ByteArray& body) {
        if (key == T::kKey) found.push_back(ReadMessage<T>(body));
    });
    return found;
}

/// The sample game's veteran, logged in, with the login's replies already taken: answers are asked for by requests.
class VeteranGameTest : public testing::Test {
protected:
    VeteranGameTest() {
        LoadSampleTables();
        _game.emplace(GameOptions{.role = RoleKind::Veteran});
        Ask(C2SPlayerLoginMsg{});
        _game->TakeOutgoing();
    }

    void Ask(auto request) { _game->Receive(BuildFrame(std::move(request))); }
    Role& role() { return _game->role(); }

    /// Logs the veteran in afresh on a clock of the test's own, which stands at `start` and moves with `_now`.
    void UseClock(u32 start) {
        _now = start;
        _game.emplace(GameOptions{.role = RoleKind::Veteran, .clock = [this] { return _now; }});
        Ask(C2SPlayerLoginMsg{});
        _game->TakeOutgoing();
    }

    /// The messages of one kind sent since the last call; the others are dropped.
    template <class T>
    std::vector<T> Sent() {
        return TakeSent<T>(*_game);
    }

    std::optional<Game> _game;
    u32 _now = 0;
};

}  // namespace ombrix::sandbox
