#pragma once

#include <map>
#include <optional>

#include "engine/time/timer_manager.h"
#include "game/player/task_data.h"
#include "game/types/contest_records.h"
#include "game/types/numerical_enums.h"
#include "game/types/battle_enums.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "game/view/ui/countdown.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCSceneRule;

/// The number of the held city that stands for none.
inline constexpr u32 kNoCity = 5;

/// The cross-server city war's scene display: the camps' scores and the time left, the own score, the mini map with
/// the cities and the players, the cities to go for, the war's next task, the buff and the ways to the teams, the
/// held city and out. No arguments.
class AcrossWarScenePanel final : public OmbrixUIPanel<AcrossWarScenePanel> {
public:
    void OnGetTaskRewwaard();
    void OnOpenTeamPanel();
    void OnOpenBianShenPanel() {}
    void OnExit();
    void OnOpenTips();
    void OnShowBuff();
    void OnCloseBuff();
    void OnOpenGuardCityPanel();
    void OnAttack(u16 monsterID, int city);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitRankInfo();
    void UpdateTime(u32 secondsLeft);
    void ShowRank();
    void ShowOwnScore();
    void InitCityGrid();
    void InitData();
    void ShowGuardingBtn();
    void ShowAcrossZhengBaTask();
    void UpdateCrossCampScore(const std::vector<CampScore>& list);
    void SyncCrossBattleCityInfo(const std::vector<CrossBattleCityInfo>& list);
    void AddMiniPlayerItem(u32 battleUnitID);
    void UpdateScenePlayer(UpdateScenePlayerType type, u32 battleUnitID);
    void UpdateMiniMap();
    void UpdateNumerical(NumericalType type, Subtype subtype);

    const DCSceneRule* _sceneCfg = nullptr;
    std::map<int, Ref<Node>> _itemDic;
    std::map<int, Ref<Node>> _cityMapDic;
    std::map<u32, Ref<Node>> _playerPosDic;
    Countdown _timerObj{this};
    TimerHandle _mapUpdateTimer;
    TaskPtr _task;
};

/// A city that the player holds: its holders, health, attack records, how long it has been held and what that has
/// earned, and the way to give it up. Argument: the city's `CrossBattleCityData`.
class CrossWarCityInfoPanel final : public OmbrixUIPanel<CrossWarCityInfoPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowCityInfo();
    void UpdateCityTime();
    void ShowCityRecords();
    void AddRecordItem(const CrossBattleRecordData& record);
    void UpdateOccupyPlayer(const std::vector<PlayerHeadData>& owners, u8 city, u64 curHp, u64 maxHp);
    void AddOccupyRecord(const CrossBattleRecordData& record, u8 city, u64 curHp, u64 maxHp);
    void OnExit();

    std::optional<CrossBattleCityData> _cityData;
    u32 _scorePetMin = 0;
    TimerHandle _timerObj;
};

/// A city of another camp, or one the player does not hold: its holders and health, what it pays, and the way to
/// occupy or attack it. Argument: the city's `CrossBattleCityData`.
class CrossWarOccupyPanel final : public OmbrixUIPanel<CrossWarOccupyPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowCityInfo();
    void UpdateOccupyPlayer(const std::vector<PlayerHeadData>& owners, u8 city, u64 curHp, u64 maxHp);
    void SyncCityCamp(const std::vector<CrossBattleCityInfo>& list);
    void OnAttackCity();

    std::optional<CrossBattleCityData> _cityData;
};

/// The war is over: the winning camp with its flag, the player's camp's place, and the war's rewards.
/// Arguments: the winning camp and the place.
class CrossBattleResultPanel final : public OmbrixUIPanel<CrossBattleResultPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPanelInfo();

    u32 _camp = 0;
    u32 _rankIdx = 0;
};

}  // namespace ombrix
