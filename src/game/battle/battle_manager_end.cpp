// Leaving a turn battle: the stage goes, the scene comes back and the outcome is shown.
#include "engine/event/event_manager.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/drop_manager.h"
#include "game/battle/skill_manager.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/scene/scene_screens.h"
#include "game/scene/sound_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

// Every master task is fought under the one row of its rule.
constexpr u16 kMasterTaskRule = 1;
// ShowOutcome compares the index of a CloudNine battle with this one value, so a defeat at index 2
// or above leaves the saved auto challenge on.
constexpr u16 kLowestCloud = 1;

/// The display of the scene that a battle was fought in, which opens again after it; `None` when it has none.
PanelEnum ScenePanelAfterBattle(SceneRuleType rule, u16 index) {
    // The two special cases must be answered before the general lookup. A rule that ScenePanelOf
    // has no panel for falls back to `None`, which ShowOutcome reads as nothing to open.
    if (rule == SceneRuleType::XianMoDaZhan) return PanelEnum::XianMoFightPanel;
    if (rule == SceneRuleType::TroopsBattle && index == 0) return PanelEnum::None;
    return ScenePanelOf(rule).value_or(PanelEnum::None);
}

// The last test goes by the numeric order of the enum: a rule with a value above XianMoDaZhan is
// included without being named. A new enumerator placed there therefore clears the drop broadcast
// and opens no result panel, unless ShowOutcome catches it earlier.
bool OnlyAnnouncesDrops(SceneRuleType rule) {
    return rule == SceneRuleType::Normal || rule == SceneRuleType::SenLuoDian || rule == SceneRuleType::TroopsMap ||
           rule == SceneRuleType::GuardingCloud || rule > SceneRuleType::XianMoDaZhan;
}

}  // namespace

// The replay loop and the watchdog both end battles here. The stage goes first, then the scene
// resumes and the outcome is shown, while the rule, index and round count stay set until the last
// lines because those steps still read them.
void BattleManager::EndBattle(BattleResultType resultType, bool startRefreshMonster) {
    if (!_isInBattle) return;
    // Dropped before anything else, so that a nested or late second call returns at the guard and
    // the outcome is shown once.
    _isInBattle = false;
    // `None` means that the caller brings no verdict of its own. A battle stored as a win by
    // UpdateBattleRoundData and then ended by the watchdog with `None` is still shown as a win.
    if (resultType != BattleResultType::None) _battleResultType = resultType;

    ClearStage();
    ResumeScene(resultType);
    if (startRefreshMonster) SceneManager::Inst().StartRefreshMonsterTimer();
    ShowOutcome();

    if (_rebirthTime != 0 && MainPlayer()) {
        if (PlayerManager::Inst().GetClientValues(SaveValuesType::AutoRevive)) RequestRebirth();
        Dispatch<EventTypes::UpdateRebirthTime>();
    }

    // The rule and index travel with the event because the fields are reset right after it.
    // `_battleResultType` is not reset here and keeps its value until the next EnterBattle.
    Dispatch<EventTypes::EndBattle>(_battleRuleType, _battleRuleIdx);
    _battleRuleType = SceneRuleType::Max;
    _battleRuleIdx = 0;
    _maxRounds = 0;
    _totalRounds = 0;
}

void BattleManager::ClearStage() {
    if (_battleBG) GameResManager::Inst().DestroyObject(_battleBG);
    // EnterBattle builds a stage only while this is null, so the reset is what gives the next
    // battle new fighters.
    _battleBG = nullptr;
    SkillManager::Inst().ClearSkillEffect();
    ClearBattleUnit();

    _battleRoundsDatas.clear();
    _subbedDic.clear();
    _curRounds = 0;
    CancelTimer(_checkAttackTimerObj);
    _attackWaitTime = 0;
    _soundPlayBattleID.reset();
}

// The manager's group and the own map are emptied together, and the pending steps go with them,
// since those steps look units up by battle ID.
void BattleManager::ClearBattleUnit() {
    BattleUnitManager::Inst().RemoveBattleGroup();
    _battleUnits.clear();
    ClearTimer();
}

void BattleManager::ClearTimer() {
    // These are the steps queued through After, such as the next Run or the removal of a body. One
    // left running would act on the following battle.
    for (TimerHandle& timer : _battleTimerDic) CancelTimer(timer);
    _battleTimerDic.clear();
}

void BattleManager::ResumeScene(BattleResultType resultType) {
    BattleUnitManager::Inst().SetAllBattleUnitVisible(true);
    // ClearSceneForBattle changes the music for battles other than PassLevel, so only those have
    // to bring it back. The reward branch tests the argument and not the stored verdict: a call
    // with `None` still reports.
    if (_battleRuleType != SceneRuleType::PassLevel) {
        SoundManager::Inst().PlayBgm(SoundType::PassLevel);
    } else if (resultType != BattleResultType::PlayerQuit) {
        Report(ClientUseUpdateType::PassLevelReward);
    }

    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const SceneRuleType scene = SceneManager::Inst().GetCurSceneType();
    // What the player resumes depends on the scene now shown and not on the rule of the battle.
    // The pet is added again because ClearSceneForBattle removed all pets.
    if (scene == SceneRuleType::PassLevel) player->AddFollowerPet();
    if (scene == SceneRuleType::PassLevel || scene == SceneRuleType::TroopsMap) player->StartAI();
    player->SetIsInPassLevelBattle(false);
    Report(ClientUseUpdateType::BattleFinish);
}

void BattleManager::ShowOutcome() {
    const SceneRuleType rule = _battleRuleType;
    const u16 index = _battleRuleIdx;
    // Anything but `Win` counts as not won, including `None` when no verdict was ever stored.
    const bool isWin = _battleResultType == BattleResultType::Win;
    PlayerManager& players = PlayerManager::Inst();

    if (rule == SceneRuleType::CrossTeamCopymap || rule == SceneRuleType::TroopsCopymap) {
        players.SetChallengeTeamCopymapIndex(rule, index);
    }

    // The order of this chain matters: PassLevel and the drop-only rules are taken out first, and
    // a rule that no branch claims ends in the plain result panel.
    if (rule == SceneRuleType::PassLevel) {
        DropManager::Inst().ClearRewardBroadcasts(TriggerType::PassLevel);
    } else if (OnlyAnnouncesDrops(rule)) {
        DropManager::Inst().ClearDropBroadcast();
    } else if (rule == SceneRuleType::CaptureThePet && isWin) {
        OpenBattleEndNeedPanel();
    } else if (rule == SceneRuleType::CaptureThePet) {
        OpenPanel(PanelEnum::PetCatchPanel, {false, u32{0}});
    } else if (rule == SceneRuleType::TreasureMap) {
        // Only this rule hands over the number of rounds. It comes from `_totalRounds`, because
        // ClearStage has already emptied the round list.
        OpenPanel(PanelEnum::BattleResultPanel, {isWin, rule, index, static_cast<u32>(_totalRounds)});
    } else {
        // A FomalhautTask battle with index 7 is shown under row 1, while a rule without this
        // exception keeps its 7.
        const u16 ruleRow = rule == SceneRuleType::FomalhautTask ? kMasterTaskRule : index;
        OpenPanel(PanelEnum::BattleResultPanel, {isWin, rule, ruleRow});
    }
    if (const PanelEnum panel = ScenePanelAfterBattle(rule, index); panel != PanelEnum::None) OpenPanel(panel);

    // A defeat stops whatever would only run into it again.
    if (rule == SceneRuleType::PassBossLevel && !isWin) SetIsAutoChallenge(false);
    // This asks for `Failure` itself, so a battle ended with `None` or `PlayerQuit` leaves the
    // setting alone, unlike the PassBossLevel test above, which takes anything but a win.
    if (rule == SceneRuleType::CloudNine && index == kLowestCloud && _battleResultType == BattleResultType::Failure) {
        players.SetClientValues(SaveValuesType::CloudNineAutoChallenge, false);
    }
}

void BattleManager::OpenBattleEndNeedPanel() {
    const std::optional<PanelData> target = PlayerManager::Inst().GetBattleEndNeedPanel();
    if (!target || target->panel == PanelEnum::None) return;
    UIManager::Inst().SkipPanel(*target);
    // Storing `None` uses the request up. Without it the same panel would open again after the
    // next won battle of this kind.
    PlayerManager::Inst().SaveBattleEndNeedPanel(PanelEnum::None);
}

}  // namespace ombrix
