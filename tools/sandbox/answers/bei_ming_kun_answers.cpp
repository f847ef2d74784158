// The gathering of the Kun: each of the first gather tasks, once claimed, brings in its piece of the jigsaw, and the
// jigsaw can be claimed once all of its pieces are in. The veteran has three pieces, and three more tasks to claim.

#include <bit>

#include "engine/core/format.h"
#include "game/net/messages/task_messages.h"
#include "game/types/numerical_enums.h"
#include "game/types/task_enums.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"

namespace ombrix::sandbox {
namespace {

using enum TaskTargetType;

constexpr DynTaskType kGathering = DynTaskType::BeiMingKun;
constexpr u8 kJigsaw = 100;
/// Gather task n brings piece n - 1, up to the last piece; the tasks after it give their rewards alone.
constexpr u8 kPieceCount = 6;
constexpr u8 kVeteranClaims[] = {1, 2, 4};

std::string Target(TaskTargetType type, u32 value) {
    return Format("{0}|={1}", ToNumber(type), value);
}

/// A gather task; a `desc` leads to the panel where it is done.
StDynTaskData GatherTask(u8 subtype, std::string name, std::string targets, std::string rewards,
                         std::string desc = {}) {
    return {.type = kGathering,
            .subtype = subtype,
            .name = std::move(name),
            .manual = true,
            .targets = std::move(targets),
            .rewards = std::move(rewards),
            .maxCount = 1,
            .desc = std::move(desc)};
}

std::vector<OfferedActivity> Gathering() {
    using enum ActivityState;
    // The veteran is on login day 31, at level 120 and VIP 6; the arena and the guild station count from nothing.
    return {
        {Open, {.type = kGathering, .subtype = 0, .name = "Gathering of the Kun"}},
        {Open, GatherTask(1, "Log in on 3 days", Target(LoginDay, 3), "24302|2;$1|20")},
        {Open, GatherTask(2, "Reach level 100", Target(Level, 100), "24301|1;$0|20000")},
        {Open, GatherTask(3, "Log in on 7 days", Target(LoginDay, 7), "24302|3;$1|30")},
        {Open, GatherTask(4, "Reach VIP 3", Target(VIPLevel, 3), "24301|1;$2|50")},
        {Open, GatherTask(5, "Reach VIP 5", Target(VIPLevel, 5), "24301|2;$2|80")},
        {Open, GatherTask(6, "Log in on 14 days", Target(LoginDay, 14), "24302|5;$1|50")},
        {Open, GatherTask(7, "Win 20 arena fights", Target(Arena, 20), "24301|3;$0|50000", "ArenaPanel|0")},
        {Open, GatherTask(8, "Gather 30 herbs at the guild station", Target(TroopsStationGather, 30),
                          "24302|6;$2|100")},
        {Open,
         {.type = kGathering,
          .subtype = kJigsaw,
          .name = "The whole Kun",
          .manual = true,
          .targets = Target(Jigsaw, kPieceCount),
          .rewards = "24300|1",
          .maxCount = 1}},
    };
}

u32 Pieces(Game& game) {
    return static_cast<u32>(game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::JigsawValue));
}

/// After the claim itself has been answered: a claimed task that brings a piece not yet in adds it, and the jigsaw
/// moves on with it.
void GatherPiece(Game& game, const C2SDynTaskRewardMsg& request) {
    if (request.type != kGathering || request.subtype < 1 || request.subtype > kPieceCount) return;
    const u32 piece = 1u << (request.subtype - 1);
    if (TimesTaken(game, kGathering, request.subtype) == 0 || (Pieces(game) & piece) != 0) return;
    game.SetNumerical(NumericalType::MiscNumerical, MiscType::JigsawValue, Pieces(game) | piece, TriggerType::DynTask);
    SendActivityState(game, kGathering, kJigsaw);
}

}  // namespace

void AddBeiMingKunAnswers(Answers& answers) {
    answers.OnVeteran([](Game& game) {
        AddActivities(game, Gathering());
        u32 pieces = 0;
        for (const u8 subtype : kVeteranClaims) {
            MarkActivityClaimed(game, kGathering, subtype);
            pieces |= 1u << (subtype - 1);
        }
        game.role().SetNumerical(NumericalType::MiscNumerical, MiscType::JigsawValue, pieces);
    });
    answers.On<C2SDynTaskRewardMsg>(GatherPiece);
}

}  // namespace ombrix::sandbox
