/*
 * Creates, tracks and removes the players on the map, the main player among them. All of them are
 * in `_playerDic` by id, which `Update` walks; those that a scene announces are also in
 * `_scenePlayerList`. Units belong to `BattleUnitManager`, so a removal goes through it, and the
 * references left here are then swept out. A new main player replaces the old one in
 * `CreateMainPlayer`, which loads the record before it applies the settings stored in it.
 */
#include "game/player/player_manager.h"

#include "engine/core/debug.h"
#include "engine/core/engine_object_extension.h"
#include "engine/event/event_manager.h"
#include "engine/res/res_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/model_paths.h"
#include "game/net/records/player_records.h"
#include "game/net/records/scene_records.h"
#include "game/scene/monster_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"
#include "host/physics/collider.h"

namespace ombrix {
namespace {

std::string BodyPath(JobType job, SexType sex) {
    return Format(kCharacterModel, PlayerUnit::PlainModelID(job, sex));
}

// Finds out whether the model can be loaded by loading it and destroying the result at once.
bool HasBody(JobType job, SexType sex) {
    const Ref<Node> model = ResManager::Inst().LoadRes<Node>(ResType::Prefab, BodyPath(job, sex), false);
    if (!model) return false;
    ResManager::Inst().DestroyRes(model);
    return true;
}

/// For the role's own record or a scene's record of another player.
Ref<PlayerUnit> CreateUnit(const auto& record) {
    return BattleUnitManager::Inst().CreateBattleUnit<PlayerUnit>(BattleUnitType::Player, record.battleUnitID,
                                                                  record.id, 0, BodyPath(record.job, record.sex));
}

void ShowMainPlayer(PlayerUnit& player) {
    if (player.GetChosenLook(NumericalType::FashionLevel) != 0) player.UpdateFashion();
    player.UpdateShape();
    player.InitRenderData();
    player.UpdateHpShow(false);
}

void ApplySettings(PlayerUnit& player) {
    // The speed is saved as a whole number of thousandths, so 1500 gives 1.5.
    constexpr float kSpeedScale = 1000;
    const u32 speed = player.GetNumerical(NumericalType::ClientSaveValues, ClientSaveType::BattleoubleSpeed);
    BattleManager::Inst().SetBattleSpeed(static_cast<float>(speed) / kSpeedScale);
    player.UpdateGuideID(player.GetNumerical(NumericalType::ClientSaveValues, ClientSaveType::GuideID), false);
}

}  // namespace

Ref<PlayerUnit> MainPlayer() {
    return PlayerManager::Inst().GetMainPlayer();
}

// A result of 0 can mean either that the value is zero or that there is no main player.
u32 MainNumerical(NumericalType type, Subtype subtype) {
    const PlayerUnit* player = MainPlayer().get();
    return player ? player->GetNumerical(type, subtype) : 0;
}

Ref<PlayerUnit> PlayerManager::CreateMainPlayer(ByteArray bytes, const std::vector<StItemContainer>& containers) {
    if (!bytes.UnCompress()) {
        OmbrixDebug::Error("stPlayer net msg error");
        return {};
    }
    StPlayer record;
    ReadFields(bytes, record);  // what a short record lacks stays zero
    if (!_accountData) return {};

    // The player from before a reconnect makes way only for one that can be built.
    if (_mainPlayer && !HasBody(record.job, record.sex)) {
        _mainPlayer->SetLastLoginTime(record.lastLoginTime);
        _mainPlayer->SetLastLogoutTime(record.lastLogoutTime);
        return {};
    }
    // From here the old player is gone: if the creation below fails, there is no main player at
    // all.
    RemoveMainPlayer();
    BattleUnitManager::Inst().RemoveBattleUnit(record.battleUnitID);  // a unit of the last scene may hold that id
    const Ref<PlayerUnit> player = CreateUnit(record);
    if (!player) return {};

    // Comes before `LoadRecord`, so that `MainPlayer()` and `isMainPlayer()` already answer for
    // this unit while its data is loaded.
    SetMainPlayer(player);
    player->LoadRecord(record, containers);
    ShowMainPlayer(*player);
    player->UpdateNumerical(NumericalType::ClientUseUpdate, 0, 0);
    ApplySettings(*player);
    player->Stand();
    return player;
}

// Null unsets the main player but leaves its entry in `_playerDic`, which `RemoveMainPlayer`
// sweeps out afterwards. `BattleManager` is told in both cases.
void PlayerManager::SetMainPlayer(Ref<PlayerUnit> player) {
    _mainPlayer = player;
    if (player) {
        player->SetIsMainPlayer(true);
        _playerDic[player->id()] = player;
    }
    BattleManager::Inst().UpdateMainPlayer();
}

void PlayerManager::RemoveMainPlayer() {
    if (_mainPlayer) {
        // Followers are dismissed while their owner's unit still exists. The loop covers each kind
        // below `Max`, which itself stands for no following.
        for (u8 kind = 0; kind < ToNumber(FollType::Max); ++kind) {
            _mainPlayer->DismissFollower(static_cast<FollType>(kind));
        }
        BattleUnitManager::Inst().RemoveBattleUnit(_mainPlayer->battleUnitID());
    }
    SetMainPlayer(nullptr);
    ForgetRemovedPlayers();
}

// Relies on a `Ref` testing false, and equalling an empty one, once its unit has been removed. It
// must therefore run after `RemoveBattleUnit`, not before.
void PlayerManager::ForgetRemovedPlayers() {
    for (auto entry = _playerDic.begin(); entry != _playerDic.end();) {
        entry = entry->second ? std::next(entry) : _playerDic.erase(entry);
    }
    std::erase(_scenePlayerList, Ref<PlayerUnit>());
}

// Clears what belongs to the role but leaves `_accountData`, which `CreateMainPlayer` needs for
// the next one.
void PlayerManager::ResetRole() {
    RemoveMainPlayer();
    _role = {};
    _settingDic.clear();  // the scene switches were the last user's
    _autoChallengeDic.clear();
    _showItemCD.Cancel();
    _lookMasterCD.Cancel();
}

Ref<PlayerUnit> PlayerManager::OnCreatePlayer(const StScenePlayer& data) {
    const Ref<PlayerUnit> player = CreateUnit(data);
    if (!player) return {};

    // The record goes in first because the look, title and troop name below are drawn from the
    // player's data.
    player->LoadRecord(data);
    player->SetPosition({SceneData::PixelPosToWorldPos(data.pos), 0});
    player->AddComponent<CapsuleCollider>();  // for touches
    player->UpdateFashion();
    player->UpdateShape();
    player->UpdateTitle();
    player->UpdateTroopsName("");

    _playerDic[player->id()] = player;
    _scenePlayerList.push_back(player);
    return player;
}

void PlayerManager::RemovePlayer(u32 playerID) {
    const Ref<PlayerUnit> player = GetPlayer(playerID);
    if (!player) return;
    // The main player is never removed here: during a battle its shape is hidden, and otherwise
    // nothing happens.
    if (player->isMainPlayer()) {
        if (BattleManager::Inst().IsInBattle()) player->UpdateShapeShow(false);
        return;
    }

    player->Stop(0);
    player->StopMove(true);
    BattleUnitManager::Inst().RemoveBattleUnit(player->battleUnitID());
    _playerDic.erase(playerID);
    std::erase(_scenePlayerList, Ref<PlayerUnit>());
}

void PlayerManager::RemoveAllScenePlayer() {
    // The list is moved out before the walk, so calls made in the loop can't disturb it by
    // changing the member.
    for (const Ref<PlayerUnit>& player : std::exchange(_scenePlayerList, {})) {
        if (!player) continue;
        player->Stop(0);
        // The id may by now belong to another unit, whose entry has to stay. This also has to
        // precede the removal, while the player can still be asked for its id.
        if (GetPlayer(player->id()) == player) _playerDic.erase(player->id());
        BattleUnitManager::Inst().RemoveBattleUnit(player->battleUnitID());
    }
    ForgetRemovedPlayers();
}

void PlayerManager::Update() {
    if (SceneManager::Inst().IsLoading()) return;
    for (const auto& [playerID, player] : _playerDic) {
        if (player) player->Update();
    }
}

void PlayerManager::SetAllPlayerVisible(bool visible) {
    for (const Ref<PlayerUnit>& player : _playerDic.Values()) {
        if (!player || player->isMainPlayer()) continue;
        player->UpdateShapeShow(visible);
        player->SetSpiritShow(visible);
    }
}

void PlayerManager::SetAllPlayerShow(bool show) {
    for (const Ref<PlayerUnit>& player : _playerDic.Values()) {
        if (player) SetPlayerShow(*player, show);
    }
}

void PlayerManager::SetPlayerShow(PlayerUnit& player, bool show) {
    // Does nothing during a battle, whether showing or hiding, whereas `SetAllPlayerVisible` works
    // regardless of battle.
    if (BattleManager::Inst().IsInBattle() || player.isMainPlayer()) return;
    player.SetSpiritShow(show);
    EngineObjectExtension::Show(player.component().node(), show);
}

u32 PlayerManager::GetServerOpenDay() const {
    // The opening day itself is day 1: a difference of 0 days gives 1, and one of 6 gives 7. The 0
    // is for missing account data.
    return _accountData ? OmbrixTime::GetDiffDays(_accountData->serverOpenTime, OmbrixTime::timestamp()) + 1 : 0;
}

void PlayerManager::SetWorldLevel(u32 level) {
    _role.worldLevel = level;
    Dispatch<EventTypes::UpdateWorldLevel>();
}

void PlayerManager::SetClientValues(SaveValuesType type, bool value) {
    _settingDic[type] = value;
    // The settings say "hide", so the value is inverted: true for `HideBoss` makes bosses
    // invisible. Other types are only stored.
    if (type == SaveValuesType::HideBoss) MonsterManager::Inst().SetAllMonsterVisible(MonsterType::Boss, !value);
    if (type == SaveValuesType::HidePlayer) SetAllPlayerVisible(!value);
}

}  // namespace ombrix
