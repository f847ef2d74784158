// Cloud guarding: the veteran's four posts, in every state that a post can be in.

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/item_messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"
#include "sandbox/role.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// The keys of a post under its own numerical type.
constexpr Subtype kLevel = 0;
constexpr Subtype kGod = 1;
constexpr Subtype kPatrolEnd = 2;
constexpr Subtype kOccupyEnd = 3;

constexpr u32 kHour = 3'600;
/// How long a post is held before its income comes in again.
constexpr u32 kOccupation = 8 * kHour;
constexpr u16 kPatrollingGod = 902;

constexpr NumericalType kPosts[]{GuardingCloud1, GuardingCloud2, GuardingCloud3, GuardingCloud4};

/// The east gate is left as a new role has it; the south gate's patrol is back and its income comes in two hours; the
/// west gate's income is in; the north gate is at its last level, its patrol out for an hour more.
void Garrison(Game& game) {
    Role& role = game.role();
    const u32 now = game.now();
    const struct {
        NumericalType post;
        u32 level, god, patrolEnd, occupyEnd;
    } posts[]{{GuardingCloud2, 2, kPatrollingGod, now - 60, now + 2 * kHour},
              {GuardingCloud3, 1, 0, 0, now - 60},
              {GuardingCloud4, 5, kPatrollingGod, now + kHour, now + 5 * kHour}};
    for (const auto& post : posts) {
        role.SetNumerical(post.post, kLevel, post.level);
        role.SetNumerical(post.post, kGod, post.god);
        role.SetNumerical(post.post, kPatrolEnd, post.patrolEnd);
        role.SetNumerical(post.post, kOccupyEnd, post.occupyEnd);
    }
    role.SetNumerical(MiscNumerical, ToNumber(MiscType::GuardingCloudCount), 2);
}

u32 Value(Game& game, NumericalType post, Subtype key) {
    return static_cast<u32>(game.role().GetNumerical(post, key));
}

/// A patrol that is back hands over what its god gathered, and the post waits for the next god.
void EndPatrol(Game& game, const C2SUpdateNumericalMsg& request) {
    const u32 god = Value(game, request.type, kGod);
    const DCExchangeEx* haul = DataConfigExtraFactory::GetExchangeEx(god, ToNumber(ExchangeType::TianShen));
    if (god == 0 || game.now() < Value(game, request.type, kPatrolEnd) || !haul) return;
    Grant(game, haul->materials, TriggerType::None);
    game.SetNumerical(request.type, kGod, 0);
    game.SetNumerical(request.type, kPatrolEnd, 0);
}

/// A post whose time is up pays the income of its level and is held again.
void CollectIncome(Game& game, const C2SUpdateNumericalMsg& request) {
    const DCNumericalEx* level =
        DataConfigExtraFactory::GetNumericalEx(ToNumber(request.type), kLevel, Value(game, request.type, kLevel));
    if (game.now() < Value(game, request.type, kOccupyEnd) || !level) return;
    Grant(game, level->incomes, TriggerType::None);
    game.SetNumerical(request.type, kOccupyEnd, game.now() + kOccupation);
}

}  // namespace

void AddCloudGuardingAnswers(Answers& answers) {
    answers.OnVeteran(Garrison);
    for (const NumericalType post : kPosts) {
        answers.OnNumerical(post, kPatrolEnd, EndPatrol);
        answers.OnNumerical(post, kOccupyEnd, CollectIncome);
    }
}

}  // namespace ombrix::sandbox
