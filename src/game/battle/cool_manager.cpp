/*
 * Runs cool-downs as one-shot timers in two tables, one for single skills or items and one for
 * groups. An entry in a table is what makes something count as cooling. A timer that runs out
 * calls the same removal method that a caller would use, and that takes its entry out.
 */
#include "game/battle/cool_manager.h"

#include "engine/time/timer_manager.h"

namespace ombrix {
namespace {

u32 KeyOf(CoolType type, u16 subIDOrGroup) {
    // The type sits above the 16 bits of the sub id, so equal numbers of different types do not
    // clash: `Skill` with 5 gives 5, and `Consume` with 5 gives 65536 + 5 = 65541.
    return static_cast<u32>(type) << 16 | subIDOrGroup;
}

TimerHandle TimerIn(const auto& table, u32 id, u32 key) {
    const auto found = table.find({id, key});
    return found != table.end() ? found->second : nullptr;
}

void Cancel(auto& table, u32 id, u32 key) {
    if (auto entry = table.extract({id, key})) CancelTimer(entry.mapped());
}

}  // namespace

u64 CoolManager::Add(CoolType type, u32 id, u16 subID, u32 cd, u8 group, u32 groupCD) {
    // Old timers have to be cancelled first. If their handles were merely overwritten, they would
    // run on and their callbacks would erase the new entries too early. A duration of 0 therefore
    // ends a running cool-down and starts none.
    Remove(type, id, subID, group);
    TimerManager& timers = TimerManager::Inst();

    u32 groupKey = 0;
    if (group != 0 && groupCD != 0) {
        groupKey = KeyOf(type, group);
        _coolGroups[{id, groupKey}] =
            timers.AddListener({this, &CoolManager::RemoveGroupCool, type, id, subID, group}, groupCD, 1);
    }
    // Id 0 gets no single cool-down, though the group's may have started above.
    if (id == 0 || cd == 0) return groupKey;

    _cools[{id, KeyOf(type, subID)}] = timers.AddListener({this, &CoolManager::RemoveCool, type, id, subID}, cd, 1);
    return id;
}

bool CoolManager::IsCooling(CoolType type, u32 id, u16 subID, u8 group) const {
    // Group 0 is never stored by `Add`, so its lookup finds nothing.
    return GroupTimer(type, id, group) || SingleTimer(type, id, subID);
}

void CoolManager::Remove(CoolType type, u32 id, u16 subID, u8 group) {
    RemoveCool(type, id, subID);
    RemoveGroupCool(type, id, subID, group);
}

void CoolManager::RemoveCool(CoolType type, u32 id, u16 subID) {
    Cancel(_cools, id, KeyOf(type, subID));
}

// The sub id is ignored, because all members of a group share one entry per unit.
void CoolManager::RemoveGroupCool(CoolType type, u32 id, u16, u8 group) {
    Cancel(_coolGroups, id, KeyOf(type, group));
}

u64 CoolManager::GetStartTime(CoolType type, u32 id, u16 subID, u8 group) const {
    const TimerHandle single = SingleTimer(type, id, subID);
    const TimerHandle shared = GroupTimer(type, id, group);
    const TimerManager& timers = TimerManager::Inst();
    if (single && shared) return std::min(timers.GetStartTime(single), timers.GetStartTime(shared));
    // With one timer running, its start is the answer.
    return timers.GetStartTime(single ? single : shared);
}

float CoolManager::GetCD(CoolType type, u32 id, u16 subID, u8 group) const {
    const TimerManager& timers = TimerManager::Inst();
    return static_cast<float>(
        std::max(timers.GetDelay(SingleTimer(type, id, subID)), timers.GetDelay(GroupTimer(type, id, group))));
}

TimerHandle CoolManager::SingleTimer(CoolType type, u32 id, u16 subID) const {
    return TimerIn(_cools, id, KeyOf(type, subID));
}

TimerHandle CoolManager::GroupTimer(CoolType type, u32 id, u8 group) const {
    return TimerIn(_coolGroups, id, KeyOf(type, group));
}

}  // namespace ombrix
