/*
 * Creates the timer groups of scene rules and dynamic tasks at construction, so LoadDCSceneRuleEx
 * can parse into limitTime without a null check.
 */
#include "game/data/derived_rows.h"

#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"

namespace ombrix {

DCSceneRuleEx::DCSceneRuleEx() : limitTime(std::make_shared<TimerGroup>()) {}

DynTaskDataEx::DynTaskDataEx()
    : limitServerTime(std::make_shared<ServerTimerGroup>()),
      limitTime(std::make_shared<TimerGroup>()),
      rewardServerTime(std::make_shared<ServerTimerGroup>()),
      rewardTime(std::make_shared<TimerGroup>()) {}

}  // namespace ombrix
