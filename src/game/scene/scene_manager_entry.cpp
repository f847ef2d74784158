/*
 * Takes the player from asking for a scene rule to standing in it. RequestSceneRule only checks
 * and sends; the change itself starts in Enter, which stores the rule, the place and the
 * direction, clears the last scene and sets _loading. OnSceneLoaded then builds the map if one is
 * needed, places the player, creates the units that were recorded in the meantime and queues
 * ShowCurScenePanel. While _loading is set, units and panels are held back. _isFirstEntry marks
 * the first finished load after ClearSceneInfo, which also starts the timers and asks for tasks
 * and mail.
 */
#include "engine/core/debug.h"
#include "engine/event/system_event_type.h"
#include "engine/time/ombrix_time.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/handlers/scene_msg_sender.h"
#include "game/player/guide_manager.h"
#include "game/player/pet_manager.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/scene/monster_manager.h"
#include "game/scene/robot_manager.h"
#include "game/scene/scene_manager.h"
#include "game/scene/scene_screens.h"
#include "game/scene/sound_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/mail_manager.h"
#include "game/social/prompt_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/account_enums.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

// The road into a scene rule: the request, the server's placement, the finished load and the HUD.
namespace ombrix {
namespace {

constexpr TextId kNeedsGuild{637};
constexpr TextId kBusyFighting{814};
constexpr TextId kCloudNineCooling{870};

constexpr u32 kBagRoomForDrops = 20;
constexpr u32 kModelRetryMilliseconds = 3'000;

bool NeedsGuild(SceneRuleType type) {
    using enum SceneRuleType;
    return type == TroopsCopymap || type == TroopsBoss || type == TroopsMap || type == TroopsBattle;
}

/// A stage battle gives way to anything; other battles must end first.
bool IsInBindingBattle() {
    const BattleManager& battle = BattleManager::Inst();
    const SceneRuleType type = battle.GetCurBattleRuleType();
    // PassBossLevel is not exempt here, although IsStage counts it as a stage, so a boss battle
    // has to end first.
    return battle.IsInBattle() && type != SceneRuleType::PassLevel && type != SceneRuleType::Max;
}

/// The notice that turns the player away from a rule, if there is one.
std::optional<std::string> RefusalOf(const PlayerUnit& player, SceneRuleType type) {
    // The first reason that applies is the one shown: a player without a guild hears of that even
    // while a battle is running.
    if (NeedsGuild(type) && player.troopsID() == 0) return TextOf(kNeedsGuild);
    if (type == SceneRuleType::CloudNine) {
        const u32 readyAt = player.GetNumerical(NumericalType::MiscNumerical, MiscType::CloudNineCoolTime);
        const u32 now = OmbrixTime::timestamp();
        // The subtraction is unsigned and holds only because now is the smaller: ready at 1000 and
        // now 940 gives 60, and from 1000 on the rule is open.
        if (now < readyAt) return TextOf(kCloudNineCooling, readyAt - now);
    }
    if (IsInBindingBattle()) return TextOf(kBusyFighting);
    return std::nullopt;
}

bool IsStage(SceneRuleType type) {
    return type == SceneRuleType::PassLevel || type == SceneRuleType::PassBossLevel;
}

/// A map that cannot be built leaves nothing to play on, and no way on but to sign in again, which loads one afresh.
void FailLoading() {
    OmbrixDebug::Error("scene init error");
    OpenPanel(PanelEnum::NetDisconnectPanel, {NetworkEventType::ReLogin});
}

void GreetPlayer(PlayerUnit& player) {
    if (PlayerManager::Inst().GetOfflineData()) {
        ClosePanel(PanelEnum::OfflinePanel);
        OpenPanel(PanelEnum::OfflinePanel);
    }
    // HasLogin is set at the end of this method, so a player who has it stored gets no guide list
    // and no welcome again.
    if (player.IsSettingOn(ClientSaveType::HasLogin)) return;
    GuideManager::Inst().InitGuideList();
    OpenPanel(PanelEnum::WelcomePanel);
    player.UpdateNumerical(NumericalType::ClientSaveValues, ClientSaveType::HasLogin, 1);
}

}  // namespace

void SceneManager::RequestSceneRule(SceneRuleType ruleType, u32 sceneIdx, bool checkConfig) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // Boss stages and challenges that run on by themselves may start with a full bag.
    const bool needsBagRoom = ruleType != SceneRuleType::PassBossLevel && !BattleManager::Inst().GetIsAutoChallenge();
    if (needsBagRoom && !player->CheckBag(kBagRoomForDrops, true)) return;
    // With checkConfig false, a missing rule row or an unmet condition does not stop the request
    // here.
    if (checkConfig) {
        const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(ruleType, sceneIdx);
        if (!rule || !player->itemContainer().CheckItemByList(rule->needNumerical, true)) return;
    }
    if (const std::optional<std::string> refusal = RefusalOf(*player, ruleType)) {
        AddBroadcast(*refusal);
        return;
    }

    // This comes after the last check, so a refused request leaves the automatic challenge
    // running.
    if (!IsStage(ruleType)) BattleManager::Inst().SetIsAutoChallenge(false);
    player->StopMove(true);
    SceneMsgSender::EnterSceneRule(ruleType, static_cast<u16>(sceneIdx));
}

// Carries out a placement. The returns for an unknown rule and for one without a map come before
// the first write, so in both cases the present scene stays as it was.
void SceneManager::Enter(u32 battleUnitID, SceneRuleType ruleType, i32 sceneIdx, Vec3 pos, DirectionType dir) {
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(ruleType, sceneIdx);
    if (!rule) return;
    // A rule that is fought where the player stands has no map, and its loading screen would wait for ever.
    if (rule->terrainId == 0) {
        OmbrixDebug::Error("scene without a map：{0}---{1}", EnumName(ruleType), sceneIdx);
        return;
    }
    // While a load is under way no map is drawn, not even the one that it is loading.
    const bool isSameMap = GetTerrainObject() && _curSceneData->terrainID() == rule->terrainId;

    _enterDir = dir;
    _enterPos = pos;
    _isInEnd = false;
    // Set before the old scene is cleared; from here on BuildSceneBattle only stores its records,
    // until OnSceneLoaded clears the flag.
    _loading = true;
    _curSceneType = ruleType;
    _curSceneIdx = sceneIdx;
    _sceneName = rule->name;

    // The stage's refresh timer belongs to the scene being left; CreateSpecialMonsters starts it
    // anew if the next one is a PassLevel.
    StopRefreshMonsterTimer();
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->ClearAllFollowerMoveTimer();
        player->StopMove(true);
    }
    // On the same map the terrain is kept and only the units and their records go.
    ClearSceneData(!isSameMap);
    // Only now: units are removed by id, and one of the last scene's may have had this one.
    BattleUnitManager::Inst().ChangeBattleUnitID(battleUnitID);
    UIManager::Inst().CloseAllPanel(
        true, {PanelEnum::MainPanel, PanelEnum::BroadcastPanel, PanelEnum::BattlePanel, PanelEnum::BattleTrackingPanel,
               PanelEnum::CloudResultPanel, PanelEnum::BattleResultPanel});

    // Nothing has to be loaded, so the second half runs at once; false tells it to keep the map
    // that is there.
    if (isSameMap) {
        OnSceneLoaded(rule->terrainId, false);
    } else {
        OpenPanel(PanelEnum::LoadingPanel, {rule->terrainId});
    }
}

// Finishes an entry, for a fresh map as well as for one that was kept. It needs the player's model
// and puts itself off until that exists.
void SceneManager::OnSceneLoaded(i32 sceneID, bool loadTerrian) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (player && !player->isRenderExist()) {
        OmbrixDebug::Log("render null");
        // Runs once per call and is set again by the retry itself: a model that is there after 7
        // seconds is noticed at the third try, after 9. _loading stays set meanwhile, so no unit
        // is placed too early.
        TimerManager::Inst().AddListener({this, &SceneManager::OnSceneLoaded, sceneID, loadTerrian},
                                         kModelRetryMilliseconds, 1);
        return;
    }
    if (!player || sceneID == 0) return;
    const DCSceneRule* rule = GetCurSceneRule();
    if (!rule) {
        OmbrixDebug::Error("config error：{0}---{1}", EnumName(_curSceneType), _curSceneIdx);
        return;
    }

    // Has to be cleared before InitSceneBattle below, because PlaceWhenReady turns every record
    // away while it is set.
    _loading = false;
    // LoadMap hands this name to the new map, so it must be set first.
    _sceneSpriteName = std::to_string(sceneID);
    if ((!_curSceneData || loadTerrian) && !LoadMap(rule->terrainId)) return FailLoading();
    PlacePlayer(*player);
    UpdateViewRange(false);
    // The exchange reads and clears the flag in one step, so later entries skip this until
    // ClearSceneInfo sets it again.
    if (std::exchange(_isFirstEntry, false)) RunFirstEntry(*player);
    // UpdataBattlePos ignores moves while this is set.
    _isInCopymap = rule->copymap;

    BattleManager::Inst().ClearBattleSelectEffect();
    OmbrixLateCall::Call(this, &SceneManager::ShowCurScenePanel);
    Dispatch<EventTypes::EnterScene>();
    // Creates the units whose records arrived during the load; it needs the map, whose conversion
    // gives them their world position.
    InitSceneBattle();
    CreateSpecialMonsters();
    player->StartAI();
    OmbrixDebug::Log("scene load complete:{0}---{1}", EnumName(_curSceneType), _curSceneIdx);
    SoundManager::Inst().PlayBgm(SoundType::PassLevel);
}

// Replaces the map. On failure _curSceneData is left null, which keeps PlaceWhenReady from
// creating units without a map.
bool SceneManager::LoadMap(u16 terrainID) {
    if (_curSceneData) _curSceneData->Destroy();
    _curSceneData = std::make_unique<SceneData>(terrainID);
    if (!_curSceneData->Init(_sceneSpriteName)) {
        _curSceneData.reset();
        return false;
    }
    // The absolute value keeps both sides from being negative, whichever way the conversion turns
    // an axis.
    _sceneSize = glm::abs(SceneData::PixelPosToWorldPos({_curSceneData->width(), _curSceneData->height()}));
    return true;
}

void SceneManager::PlacePlayer(PlayerUnit& player) {
    player.SetScene(_curSceneType, static_cast<u16>(_curSceneIdx));
    // _enterPos is in map pixels; its own depth is dropped and 0 put in its place.
    player.SetPosition({SceneData::PixelPosToWorldPos(Vec2(_enterPos)), 0});
    player.SetDirType(_enterDir);
    player.SetAttackTarget({});
    player.Stand();
}

void SceneManager::RunFirstEntry(PlayerUnit& player) {
    GreetPlayer(player);

    TaskManager::Inst().RequestTaskList();
    MailManager::Inst().RequestMailData();
    PlayerMsgSender::RequestDynTaskData();
    PlayerMsgSender::DynTaskStatus();
    PromptManager::Inst().LoginUpdatePrompt();
    TroopsManager::Inst().SendTroopsQueryInfo();

    // This and the tip timer below check for themselves whether they already run, so a second
    // first entry in the same run does not double them.
    InitTimerGroup();
    InitSystemBroadcastTimer();
    RequestAllBossData(SceneRuleType::TroopsBoss, 1);
    SoundManager::Inst().SetSoundEffectMute(player.IsSettingOn(ClientSaveType::CloseSoundEffect));
    // ClearSceneInfo removes this listener and also sets _isFirstEntry, so adding and removing
    // stay in pairs.
    AddListener<SystemEventType::AcrossDay>(this, &SceneManager::OnAcrossDay);
}

void SceneManager::CreateSpecialMonsters() {
    // Only index 1 of the guild battle gets these monsters.
    if (_curSceneType == SceneRuleType::TroopsBattle && _curSceneIdx == 1) {
        MonsterManager::Inst().CreateTroopsWarMonsters();
    } else if (_curSceneType == SceneRuleType::PassLevel) {
        StartRefreshMonsterTimer();
        MonsterManager::Inst().CreateFomalhautMonsters();
    }
}

void SceneManager::ShowCurScenePanel() {
    // Another placement, or a re-login, may have come since this was queued; the loading screen is then theirs.
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || _loading) return;

    using enum PanelEnum;
    // Closes the displays of other rules too, since the last scene may have left one open; the
    // right one is opened afterwards.
    for (const PanelEnum panel : {LoadingPanel, CreateRolePanel, ScenePanel, TroopsWarScenePanel, CloudScenePanel,
                                  XianDaoHuiScenePanel, AcrossWarScenePanel}) {
        ClosePanel(panel);
    }
    for (const PanelEnum panel : {MainPanel, BattleTrackingPanel, BroadcastPanel}) OpenPanel(panel);
    if (const std::optional<PanelEnum> panel = ScenePanelOf(_curSceneType)) {
        ClosePanel(MainCityPanel);
        OpenPanel(*panel);
    }

    // The bar is made once and kept, so later scenes skip this.
    if (!player->hpComponent()) {
        player->CreateHPBar();
        player->UpdateHpShow(false);
    }
    if (_curSceneType == SceneRuleType::PassLevel) {
        // ClearSceneData removed the pets of the last scene, so the follower is added again on
        // each return to the stage.
        player->AddFollowerPet();
        player->RandMove();
    }
}

// Records the result; leaving the scene is a separate step. Enter resets _isInEnd. A lost stage
// stops the automatic challenge, while a won one lets it go on.
void SceneManager::SceneRuleEnd(SceneRuleType ruleType, u32 /*index*/, bool success) {
    _isInEnd = true;
    _isSuccess = success;
    if (!success && IsStage(ruleType)) BattleManager::Inst().SetIsAutoChallenge(false);
    if (const Ref<PlayerUnit> player = MainPlayer()) player->SetAttackTarget({});
    Dispatch<EventTypes::SceneRuleEnd>(ruleType);
}

void SceneManager::SceneQuit() {
    // Relies on the order of the enum: PassLevel and anything before it send no request to quit.
    if (_curSceneType > SceneRuleType::PassLevel) SceneMsgSender::QuitSceneRule(false);
}

void SceneManager::ClearSceneData(bool clearTerrian) {
    if (clearTerrian && _curSceneData) _curSceneData->Destroy();
    // The ids are a copy, so a record may be erased during a removal without upsetting the loop.
    for (const u32 id : RecordIDs()) BattleManager::Inst().RemoveBattleUnit(id, false);
    // When Enter calls this, _curSceneType already names the rule being entered, not the one being
    // left.
    if (_curSceneType != SceneRuleType::PassLevel) BattleManager::Inst().ClearTeamRoomInfoData();
    _renderBattles.clear();
    _sceneBattleDatas.clear();
    // The count includes the main player, so it starts at 1 and not at 0; CreateScenePlayer adds
    // the guild mates.
    _troopsMemberCount = 1;

    PetManager::Inst().RemoveAllPet();
    RobotManager::Inst().RemoveAllRobot();
    MonsterManager::Inst().RemoveAllMonster();
    PlayerManager::Inst().RemoveAllScenePlayer();
}

// Brings the scene state back to where the next finished load counts as a first entry. The unit
// records are not touched here; ClearSceneData empties those.
void SceneManager::ClearSceneInfo() {
    _curSceneData.reset();
    _curSceneIdx = 0;
    _curSceneType = SceneRuleType::Max;
    _loading = false;  // a load that was under way will never finish
    _isFirstEntry = true;
    RemoveListener<SystemEventType::AcrossDay>(this, &SceneManager::OnAcrossDay);
}

void SceneManager::OnAcrossDay(u32 /*id*/) {
    // The old day's tasks are cleared before the new list is asked for, and listeners hear of the
    // new day last.
    TaskManager::Inst().AcrossDayClearTask();
    PlayerManager::Inst().CleanMentorOrPuilTaskData();
    TaskManager::Inst().RequestTaskList();
    Dispatch<EventTypes::AcrossDay>();
}

}  // namespace ombrix
