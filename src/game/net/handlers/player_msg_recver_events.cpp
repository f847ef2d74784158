// The role's state in a scene, its offline income, escorts and the quiz.
#include "engine/event/event_manager.h"
#include "game/battle/battle_manager.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {

void PlayerMsgRecver::OnDeadTimeMsg(const S2CDeadTimeMsg& msg) {
    // The sum turns a start and a wait into the moment at which the wait ends, so both must be in
    // the same unit: 1000 and 30 give 1030.
    BattleManager::Inst().SetRebirthTime(msg.deadTime + msg.rebirthTime);
}

void PlayerMsgRecver::OnPassWaveMsg(const S2CPassWaveMsg& msg) {
    PlayerManager::Inst().SetPassFlag(msg.passFlag);
}

void PlayerMsgRecver::OnSceneRuleTimeoutMsg(const S2CSceneRuleTimeoutMsg& msg) {
    if (const Ref<PlayerUnit> player = MainPlayer()) player->SetScenePassTime(msg.time);
}

void PlayerMsgRecver::OnGatherMsg(const S2CGatherMsg& msg) {
    Dispatch<EventTypes::Gather>(msg.time);
}

void PlayerMsgRecver::OnOfflineIncomeMsg(const S2COfflineIncomeMsg& msg) {
    // The figures must be in PlayerManager before the panel opens, because OpenPanel is given no
    // arguments below.
    PlayerManager::Inst().UpdateOfflineData(msg.baseMoney, msg.baseExp, msg.equips, msg.items, msg.offlineTime,
                                            msg.saleCount);
    // With no scene loaded the income is only stored, and no panel is shown by this message.
    if (!SceneManager::Inst().GetCurSceneData()) return;

    // An open panel would keep its old figures.
    ClosePanel(PanelEnum::OfflinePanel);
    OpenPanel(PanelEnum::OfflinePanel);
}

// A full list: the old escorts are cleared and the new ones added. The event can name just one
// player, so it takes the last in the list, or 0 if the list is empty: escorts of players 7 and 9
// give 9.
void PlayerMsgRecver::OnSyncEscortDataMsg(const S2CSyncEscortDataMsg& msg) {
    PlayerManager::Inst().ClearEscortData();
    for (const StEscortData& escort : msg.datas) PlayerManager::Inst().UpdataEscortData(escort);
    Dispatch<EventTypes::EscortEvent>(EscortEventType::SyncEscort, msg.datas.empty() ? 0 : msg.datas.back().playerID);
}

void PlayerMsgRecver::OnUpdateEscortDataMsg(const S2CUpdateEscortDataMsg& msg) {
    // OnSyncEscortDataMsg fills the cleared dictionary through the same UpdataEscortData call, so
    // without this check a late update could bring back an escort that has been removed.
    if (!PlayerManager::Inst().GetEscortDic().contains(msg.data.playerID)) return;
    PlayerManager::Inst().UpdataEscortData(msg.data);
    Dispatch<EventTypes::EscortEvent>(EscortEventType::UpdateEscort, msg.data.playerID);
}

void PlayerMsgRecver::OnRemoveEscortDataMsg(const S2CRemoveEscortDataMsg& msg) {
    // Erasing an id that isn't there does nothing, but the event is sent all the same.
    PlayerManager::Inst().GetEscortDic().erase(msg.playerID);
    Dispatch<EventTypes::EscortEvent>(EscortEventType::RemoveEscort, msg.playerID);
}

void PlayerMsgRecver::OnEscortCompletedMsg(const S2CEscortCompletedMsg& msg) {
    EscortCompleteData result{.beLootCount = msg.beLootCount, .isDouble = msg.isDouble, .infoList = {}};
    for (const StEscortInfoData& raid : msg.datas) result.infoList.push_back({raid.name, raid.resistSuccessfully});
    // The event below carries no data, so the result has to be stored before it. It stays until
    // the escort's end time falls to zero, when BeforeStoring in the numerical handlers clears it.
    PlayerManager::Inst().SetEscortCompleteData(std::move(result));
    Dispatch<EventTypes::EscortComplete>();
}

void PlayerMsgRecver::OnSyncQuestionsMsg(const S2CSyncQuestionsMsg& msg) {
    PlayerManager::Inst().UpdateAnswerData(msg.index, msg.questionID, msg.endTime);
}

void PlayerMsgRecver::OnAnswerResultMsg(const S2CAnswerResultMsg& msg) {
    PlayerManager::Inst().UpdateAnswerResult(msg.selfResult, msg.rightResult);
}

void PlayerMsgRecver::OnSyncAnswerRankMsg(const S2CSyncAnswerRankMsg& msg) {
    PlayerManager::Inst().UpdateAnswerScoreData(msg.datas, msg.selfRank, msg.selfScore);
}

void PlayerMsgRecver::OnAnswerEndMsg(const S2CAnswerEndMsg& msg) {
    // Both quiz panels are closed before the question data is set to zeros, so neither is left
    // showing an empty question. The result panel gets its rank and score as arguments and doesn't
    // depend on that data.
    for (const PanelEnum panel : {PanelEnum::AnswerPanel, PanelEnum::AnswerRankPanel}) {
        if (HasPanelOpened(panel)) ClosePanel(panel);
    }
    PlayerManager::Inst().UpdateAnswerData(0, 0, 0);
    OpenPanel(PanelEnum::AnswerResultPanel, {msg.rank, msg.score});
}

}  // namespace ombrix
