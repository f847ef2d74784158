// Keeps the client's clock and world level in step.

#include "game/net/messages/sync_messages.h"
#include "sandbox/game.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kSyncIntervalSeconds = 60;

struct ClockSync {
    u32 lastTime = 0;
};

// The login answer has just set the clock.
void StartSyncing(Game& game) {
    game.role().State<ClockSync>().lastTime = game.now();
    game.Send(S2CSyncWorldLevelMsg{.worldLevel = game.role().player.level});
}

void SyncWhenDue(Game& game) {
    u32& lastTime = game.role().State<ClockSync>().lastTime;
    if (game.now() < lastTime + kSyncIntervalSeconds) return;
    lastTime = game.now();
    game.Send(S2CSyncServerTimeMsg{.serverTime = lastTime});
}

}  // namespace

void AddClockAnswers(Answers& answers) {
    answers.OnEnter(StartSyncing);
    answers.OnUpdate(SyncWhenDue);
}

}  // namespace ombrix::sandbox
