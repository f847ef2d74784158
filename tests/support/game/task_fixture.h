#pragma once

#include "game/player/task_manager.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {

/// Tells the task manager where task `id` stands, as the server's task update does: one target of `kind` at `value`.
inline void ReportTask(u16 id, bool completed, i32 value, bool claimed, TaskTargetType kind) {
    TaskManager::Inst().UpdateTaskData({id, completed, claimed, {{kind, 0, 0, value}}});
}

/// A panel over the sample tables, with a task list that starts and ends empty.
class TaskPanelTest : public PanelTest {
protected:
    TaskPanelTest() {
        LoadSampleTables();
        TaskManager::Inst().Reset();
    }
    ~TaskPanelTest() override { TaskManager::Inst().Reset(); }
};

}  // namespace ombrix
