/*
 * Takes a snapshot of how many objects the scene and the engine's managers hold at the moment,
 * with event and touch listeners added into one count.
 */
#include "drive/usage.h"

#include "engine/event/event_manager.h"
#include "engine/input/ombrix_input.h"
#include "engine/res/res_manager.h"
#include "engine/time/timer_manager.h"
#include "host/scene/scene.h"

namespace ombrix::drive {

Usage Usage::Now() {
    return {
        .nodes = Scene::Inst().nodeCount(),
        .timers = TimerManager::Inst().timerCount(),
        .listeners = EventManager::Inst().listenerCount() + OmbrixInput::listenerCount(),
        .resources = ResManager::Inst().resourceCount(),
    };
}

}  // namespace ombrix::drive
