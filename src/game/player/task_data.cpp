/*
 * Sets up a task from its table rows and tracks how far its targets have come. The targets fix
 * which progress entries exist, under a packed key of type, subtype and id. Server records are
 * matched through the same key and change nothing but the current values.
 */
#include "game/player/task_data.h"

#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/records/common_records.h"

namespace ombrix {

TaskData::TaskData(u32 id) : _id(static_cast<u16>(id)) {
    if (id == 0) return;
    _taskCfg = DataConfigFactory::GetTask(id);
    _taskCfgEx = DataConfigExtraFactory::GetTaskEx(id);
    // Both rows are needed. If either is missing, the type stays `None` and there is no progress.
    if (!_taskCfg || !_taskCfgEx) return;
    SetType(_taskCfg->type, _taskCfg->subtype);
    ParseProgress(_taskCfgEx->targets);
}

void TaskData::SetType(TaskType type, TaskSubType subType) {
    _type = type;
    _subType = subType;
}

const TaskProgress* TaskData::GetTaskProgress(TaskTargetType type, Subtype subType, u32 id) const {
    return _progress.Find(TaskTargetKey(type, subType, id));
}

const TaskProgress* TaskData::firstProgress() const {
    return _progress.empty() ? nullptr : &_progress.begin()->second;
}

void TaskData::ParseProgress(const TaskTargets& targets) {
    for (const auto& [key, target] : targets) {
        // The key holds the type in the top 8 bits, the subtype in the next 8 and the id in the
        // low 16: 0x02030005 is type 2, subtype 3, id 5. Assigning a whole new entry also sets its
        // current value back to 0.
        _progress[key] = {.targetID = key & 0xffff,
                          .targetType = static_cast<TaskTargetType>(key >> 24),
                          .targetSubType = (key >> 16) & 0xff,
                          .maxValue = target.value};
    }
}

void TaskData::UpdateProgress(const std::vector<StTaskProgress>& records) {
    for (const StTaskProgress& record : records) {
        TaskProgress* progress =
            _progress.Find(TaskTargetKey(record.targetType, record.targetSubType, record.targetID));
        if (progress) progress->curValue = static_cast<u32>(record.value);
    }
}

void TaskData::Clear() {
    value = 0;
    reward = false;
    completed = false;
    // The entries and their required values stay, so the next update still finds its targets.
    for (auto& [key, progress] : _progress) progress.curValue = 0;
}

}  // namespace ombrix
