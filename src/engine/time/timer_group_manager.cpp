#include "engine/time/timer_group_manager.h"

namespace ombrix {

u32 TimerGroupManager::Start(std::string_view timeStr) {
    if (timeStr.empty()) return 0;
    const auto group = std::make_shared<TimerGroup>();
    if (!group->Parse(timeStr)) return 0;
    _groups[group->id()] = group;
    group->Start();
    return group->id();
}

std::shared_ptr<TimerGroup> TimerGroupManager::GetGroup(u32 id) const {
    const auto entry = _groups.find(id);
    return entry == _groups.end() ? nullptr : entry->second;
}

void TimerGroupManager::Stop(u32 id) {
    if (const auto group = GetGroup(id)) group->Stop();
}

void TimerGroupManager::Remove(u32 id) {
    if (const auto entry = _groups.extract(id)) entry.mapped()->Destroy();
}

void TimerGroupManager::Destroy() {
    for (const auto& [id, group] : _groups) group->Destroy();
    _groups.clear();
}

}  // namespace ombrix
