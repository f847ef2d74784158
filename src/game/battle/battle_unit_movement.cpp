/*
 * Walks units along lists of pixel points and makes followers trail behind. `Move` finds a path
 * itself and `OnSyncMove` takes a ready one; both fill `_moveList`, and `OnMove` then starts one
 * leg per call. The end of each leg's tween calls `OnMove` again until the list is used up and
 * `FinishWalk` runs. `StopMove` resets the path, the index and the callback, so it has to run
 * before a new walk is stored. Followers hold paths of their own, which a repeating timer starts
 * once the unit ahead is far enough away.
 */
#include "engine/time/timer_manager.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit.h"
#include "game/battle/unit_cells.h"
#include "game/data/data_config_factory.h"
#include "game/net/handlers/scene_msg_sender.h"
#include "game/scene/scene_data.h"
#include "game/scene/scene_manager.h"

namespace ombrix {
namespace {

// 50 checks at 50 ms give a follower 2.5 seconds to fall behind; after that the timer ends.
constexpr u32 kFollowerCheckMilliseconds = 50;
constexpr u32 kFollowerChecks = 50;
/// In cells: just beyond the eight neighbours.
constexpr float kFollowerGap = 1.5f;

}  // namespace

// False means that the order was refused and the callback is not called. True with
// `callback(false)` means that there was nothing to walk.
bool BattleUnit::Move(Vec2i targetGridPos, MoveCallback callback, bool send) {
    const SceneData* scene = SceneManager::Inst().GetCurSceneData();
    if (_isAttacking || dead() || !scene) return false;
    const DCSceneRule* rule = SceneManager::Inst().GetCurSceneRule();
    if (!rule) return false;

    const auto stay = [&callback] {
        if (callback) callback(false);
        return true;
    };
    const Vec2i cell = CellOf(*scene, *this);
    // Tested before `StopMove`, so an order to the cell the unit is in leaves a running walk
    // alone. When no path is found further down, the old walk has been stopped already.
    if (cell == targetGridPos) return stay();

    StopMove();
    const GridPath path = scene->FindPath(cell, targetGridPos, 0, false);
    if (path.empty()) return stay();

    for (const Vec2i& turn : path) _moveList.push_back(scene->GetGridPixelPos(turn));
    LeadFollowers(SceneData::WorldPosToPixelPos(position()));

    // Stored only now, because `StopMove` above clears the callback.
    _moveCall = std::move(callback);
    if (send && !rule->copymap && !BattleManager::Inst().IsInBattle()) SceneMsgSender::SendMove(_battleUnitID, _moveList);
    OnMove();
    PlayAction(ActionType::Move);
    return true;
}

void BattleUnit::OnSyncMove(std::vector<Vec2> list) {
    StopMove();
    _moveList = std::move(list);
    // An empty list starts no animation; `OnMove` then goes straight to `FinishWalk`, which lets
    // the unit stand.
    if (!_moveList.empty()) PlayAction(ActionType::Move);
    OnMove();
}

void BattleUnit::OnMove() {
    if (!SceneManager::Inst().GetCurSceneData()) return;

    // With three points the indices 0, 1 and 2 each start a leg, and the fourth call finds 3 and
    // ends the walk.
    if (std::cmp_less(_curMoveIdx, _moveList.size())) {
        StartLeg(Vec3(SceneData::PixelPosToWorldPos(_moveList[_curMoveIdx++]), 0));
    } else {
        FinishWalk();
    }
}

void BattleUnit::StartLeg(Vec3 waypoint) {
    if (!transform()) return;
    Turn(waypoint);

    const Vec3 start = position();
    const float speed = moveSpeed() > 0 ? moveSpeed() : kWalkSpeed;  // nothing gives a monster a speed
    if (!_tween) _tween = AddComponent<ui::TweenPosition>();
    _tween->SetFinishCallback(this, [this] { OnMove(); });
    // Time is distance over speed, so long and short legs look equally fast: 6 units at speed 3
    // take 2 seconds. Depth does not count.
    _tween->Play(start, waypoint, glm::distance(Vec2(start), Vec2(waypoint)) / speed);
    _isMoving = true;
}

void BattleUnit::FinishWalk() {
    Stand();
    // Followers halt where they are when their leader arrives, and their remaining path is
    // dropped.
    for (const Ref<BattleUnit>& follower : _followers) {
        if (follower) follower->StopMove();
    }
    // A copy, because a callback that starts the next walk drops the stored one.
    if (const MoveCallback callback = _moveCall) callback(true);
}

void BattleUnit::StopMove(bool) {
    if (_tween) _tween->SetEnabled(false);
    _isMoving = false;
    // Dropped without being called: a walk that is interrupted reports nothing to whoever ordered
    // it.
    _moveCall = nullptr;
    ClearPath();
    Stand();
    StopTurn();
}

void BattleUnit::ClearPath() {
    _moveList.clear();
    _curMoveIdx = 0;
}

void BattleUnit::FollowPlayer(Vec2i pos) {
    Turn(Vec3(pos, 0));
    Move(pos, [this](bool) { Stand(); });
}

bool BattleUnit::AddFollower(Ref<BattleUnit> follower, FollType type) {
    // A taken slot is refused, not replaced. A slot whose unit is gone holds an empty handle and
    // counts as free.
    if (!follower || type >= FollType::Max || GetFollower(type)) return false;
    _followers[ToNumber(type)] = follower;
    return true;
}

void BattleUnit::RemoveFollower(FollType type) {
    if (type < FollType::Max) _followers[ToNumber(type)] = {};
}

Ref<BattleUnit> BattleUnit::GetFollower(FollType type) const {
    return type < FollType::Max ? _followers[ToNumber(type)] : nullptr;
}

/// Each follower is to walk to where the unit ahead of it stands now, and from there along that unit's path.
void BattleUnit::LeadFollowers(Vec2 startPixel) {
    // For a leader at L with the path P1, P2 and followers at A and B, the first follower gets L,
    // P1, P2 and the second gets A, L, P1, P2.
    const std::vector<Vec2>* chain = &_moveList;
    Vec2 pointAhead = startPixel;

    for (i32 slot = 0; slot < std::ssize(_followers); ++slot) {
        const Ref<BattleUnit> follower = _followers[slot];
        if (!follower) continue;

        follower->StopMove();
        follower->_moveList = *chain;
        follower->_moveList.insert(follower->_moveList.begin(), pointAhead);

        ClearFollowerMoveTimer(follower->battleUnitID());
        _moveTimerDic[follower->battleUnitID()] = TimerManager::Inst().AddListener(
            {this, &BattleUnit::CheckFollowerMove, slot}, kFollowerCheckMilliseconds, kFollowerChecks);
        // The first check is made at once, so a follower that is already far enough behind does
        // not wait for the timer.
        CheckFollowerMove(slot);

        pointAhead = SceneData::WorldPosToPixelPos(follower->position());
        chain = &follower->_moveList;
    }
}

// Empty slots are skipped: with slots 0 and 2 filled, the unit ahead of slot 2 is the one in slot
// 0, and slot 0 follows this unit.
Ref<BattleUnit> BattleUnit::UnitAheadOf(size_t slot) {
    while (slot-- > 0) {
        if (_followers[slot]) return _followers[slot];
    }
    return this;
}

void BattleUnit::CheckFollowerMove(i32 idx) {
    const SceneData* scene = SceneManager::Inst().GetCurSceneData();
    if (idx < 0 || idx >= std::ssize(_followers) || !scene) return;

    const Ref<BattleUnit> ahead = UnitAheadOf(idx);
    const Ref<BattleUnit> follower = _followers[idx];
    if (!ahead->renderObject() || !follower) return;
    // Still too close, so the timer is left running and checks again.
    if (CellDistance(*scene, *follower, *ahead) < kFollowerGap) return;

    // Cancelled before the start, as another tick would call `OnMove` again and skip a point of
    // the path.
    ClearFollowerMoveTimer(follower->battleUnitID());
    // In this order a follower whose path was dropped when its leader arrived ends up standing, not running on the
    // spot.
    follower->PlayAction(ActionType::Move);
    follower->OnMove();
}

void BattleUnit::ClearFollowerMoveTimer(u32 battleUnitID) {
    if (auto entry = _moveTimerDic.extract(battleUnitID)) CancelTimer(entry.mapped());
}

void BattleUnit::ClearAllFollowerMoveTimer() {
    for (auto& [battleUnitID, timer] : _moveTimerDic) CancelTimer(timer);
    _moveTimerDic.clear();
}

}  // namespace ombrix
