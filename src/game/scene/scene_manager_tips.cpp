#include "engine/core/random.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "game/data/data_config_factory.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"

namespace ombrix {
namespace {

/// The UI-config rows that hold the tips, from subtype 1.
constexpr u16 kTipsConfig = 950;
constexpr u32 kFirstTipMilliseconds = 1000;
constexpr u32 kTipIntervalMilliseconds = 300'000;

}  // namespace

// Once for the run, as the tables load once; tables that load again bring tips of their own and start the timer over.
void SceneManager::InitSystemBroadcastTimer() {
    if (DataConfigTablePool::Inst().ReloadedSince(_tipTables)) {
        CancelTimer(_firstTipTimerObj);
        CancelTimer(_systemBroadcastTimerObj);
    }
    if (_systemBroadcastTimerObj) return;
    _systemBroadcastDic.clear();
    for (u16 subtype = 1; const DCUiConfig* tip = DataConfigFactory::GetUiConfig(kTipsConfig, subtype); ++subtype) {
        _systemBroadcastDic[subtype] = tip->desc;
    }

    const auto postTip = [this] { AddSystemBroacastTips(); };
    _firstTipTimerObj = TimerManager::Inst().AddListener(postTip, kFirstTipMilliseconds, 1);
    _systemBroadcastTimerObj = TimerManager::Inst().AddListener(postTip, kTipIntervalMilliseconds, kForever);
}

void SceneManager::AddSystemBroacastTips() {
    if (u32 seen = _tipTables; DataConfigTablePool::Inst().ReloadedSince(seen)) {  // until the next first entry
        CancelTimer(_firstTipTimerObj);
        CancelTimer(_systemBroadcastTimerObj);
        return;
    }
    if (_systemBroadcastDic.empty()) return;
    const auto tip = std::make_shared<ChatData>();
    tip->channelType = ChatChannelEnum::SystemChat;
    tip->message = std::next(_systemBroadcastDic.begin(), OmbrixRandom::Range(0, _systemBroadcastDic.size()))->second;
    ChatManager::Inst().RecverChatMessage(tip);
}

}  // namespace ombrix
