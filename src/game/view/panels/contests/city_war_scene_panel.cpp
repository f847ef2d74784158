/*
 * Drives the display over the city war's scene: camp scores, time left, cities to go for, mini map
 * and the war's task. OnStart looks up the scene's rule, fills every part and only then listens
 * for updates, each of which redraws just the part it concerns. City entries and map markers are
 * kept by city number and player markers by battle unit id, so the methods that fill these maps
 * must run before those that look things up in them. Messages add and remove the player markers,
 * while a timer moves them.
 */
#include "engine/time/timer_group.h"
#include "engine/time/timer_group_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/scene/monster_manager.h"
#include "game/scene/monster_unit.h"
#include "game/scene/scene_data.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/team_data.h"
#include "game/social/team_manager.h"
#include "game/view/panels/contests/city_war_panels.h"
#include "game/view/panels/contests/scene_task_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using Rule = SceneRuleType;

constexpr TextId kCampRowNames{633};  // one part a camp row, before the first scores
constexpr TextId kOwnScore{635};
constexpr TextId kCityScore{705};
constexpr TextId kGoFor{706};  // attack; defend
constexpr TextId kMarkerSprites{719};  // one part a camp
constexpr TextId kHarmAddition{720};
constexpr TextId kNotCaptain{738};
constexpr TextId kCityWarRules{4019};

constexpr u16 kWarRanking = 1;
constexpr u32 kMapTick = 50;
/// The mini map's size, in its own pixels.
constexpr float kMapWidth = 340;
constexpr float kMapHeight = 210;
/// The buff whose level raises the player's damage in the war.
constexpr Subtype kWarBuff = 20;

constexpr std::string_view kRankGroup = "Panel/RankGroup";
constexpr std::string_view kCityList = "Panel/BottomGroup/CityGrid";
constexpr std::string_view kCityMarkers = "Panel/MiniMap/CityGroup";
constexpr std::string_view kPlayerMarkers = "Panel/MiniMap/PlayerGroup";
constexpr std::string_view kTaskBtn = "Panel/BottomGroup/TaskBtn";

u32 OwnCamp() {
    return MainNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleCamp);
}

}  // namespace

void AcrossWarScenePanel::OnStart(const Args&) {
    SceneManager& scenes = SceneManager::Inst();
    _sceneCfg = DataConfigFactory::GetSceneRule(scenes.GetCurSceneType(), scenes.GetCurSceneIndex());
    // Without a rule nothing is wired: no timer, no button, no listener. UpdateTime and OnOpenTips
    // rely on this, as they read _sceneCfg without a check.
    if (!_sceneCfg) return;

    // The maps must start empty: an id left in _playerPosDic would make AddMiniPlayerItem skip
    // that player, whose old marker InitData clears away.
    _itemDic.clear();
    _cityMapDic.clear();
    _playerPosDic.clear();
    InitRankInfo();
    InitCityGrid();
    InitData();
    ShowGuardingBtn();
    // Has to follow InitCityGrid and InitData, because a city without both its list entry and its
    // map marker is skipped.
    SyncCrossBattleCityInfo(scenes.GetCrossBattleCityInfoList());
    ShowAcrossZhengBaTask();
    UpdateMiniMap();
    _mapUpdateTimer = Every(kMapTick, &AcrossWarScenePanel::UpdateMiniMap);

    OnClick(kTaskBtn, &AcrossWarScenePanel::OnGetTaskRewwaard);
    OnClick("Panel/BottomGroup/TeamBtn", &AcrossWarScenePanel::OnOpenTeamPanel);
    OnClick("Panel/BottomGroup/BianShenBtn", &AcrossWarScenePanel::OnOpenBianShenPanel);
    OnClick("Panel/BottomGroup/ExitBtn", &AcrossWarScenePanel::OnExit);
    OnClick("Panel/TipsBtn", &AcrossWarScenePanel::OnOpenTips);
    OnClick("Panel/BuffBtn", &AcrossWarScenePanel::OnShowBuff);
    OnClick("Panel/BuffTips/CloseMask", &AcrossWarScenePanel::OnCloseBuff);
    OnClick("Panel/GuardCityBtn", &AcrossWarScenePanel::OnOpenGuardCityPanel);

    scenes.RequestDamageRank(Rule::CrossZhengBa, kWarRanking);
    Listen<EventTypes::UpdateTask>([this](TaskEventType, TaskType type, TaskSubType subType) {
        // Only the war's daily tasks matter here; changes of other tasks leave the button as it
        // is.
        if (subType == TaskSubType::CrossWar && type == TaskType::Daily) ShowAcrossZhengBaTask();
    });
    Listen<EventTypes::UpdateNumerical>(&AcrossWarScenePanel::UpdateNumerical);
    Listen<EventTypes::UpdateCrossCampScore>(&AcrossWarScenePanel::UpdateCrossCampScore);
    Listen<EventTypes::SyncCrossBattleCityInfo>(&AcrossWarScenePanel::SyncCrossBattleCityInfo);
    Listen<EventTypes::UpdateScenePlayer>(&AcrossWarScenePanel::UpdateScenePlayer);
}

void AcrossWarScenePanel::Destroy() {
    // Both timers call into this panel and must end with it.
    _timerObj.Stop();
    CancelTimer(_mapUpdateTimer);
}

// The camps and the time

void AcrossWarScenePanel::InitRankInfo() {
    const auto window = TimerGroupManager::Inst().GetGroup(SceneManager::Inst().GetSceneOpenTimerGroupID(_sceneCfg->type));
    // Without an open time window no countdown is started and the time label is not touched.
    if (window) _timerObj.Start(window->nearEndTime(), [this](u32 secondsLeft) { UpdateTime(secondsLeft); });
    ShowRank();
}

void AcrossWarScenePanel::UpdateTime(u32 secondsLeft) {
    const ui::View label = view(kRankGroup)["TimeLab"];
    // At zero the label disappears and the countdown stops itself; the text is therefore never set
    // for 0 seconds.
    if (secondsLeft == 0) {
        label.Hide("");
        return _timerObj.Stop();
    }
    const std::string left = GameHelper::GetDateStr(secondsLeft, DurationStyle::TotalClock);
    label.Text("", _sceneCfg->type == Rule::CrossZhengBa ? TextOf(CommonText::kTimeLeft, left) : left);
}

void AcrossWarScenePanel::ShowRank() {
    // Placeholder names in row order with a score of 0, until UpdateCrossCampScore first fills the
    // rows.
    ForEachRow(view(kRankGroup)["Grid"], [](Row camp, int i) {
        camp.Text("CampName", TextPart(kCampRowNames, i)).Text("Score", "0");
    });
    ShowOwnScore();
}

void AcrossWarScenePanel::ShowOwnScore() {
    const u32 score = MainNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleScore);
    view(kRankGroup).Text("OwnScoreLab", TextOf(kOwnScore, score));
}

void AcrossWarScenePanel::UpdateCrossCampScore(const std::vector<CampScore>& list) {
    // The rows follow the order of the list, so a camp may change rows between two updates and its
    // name is written each time. Rows past the end of the list are blanked: with 2 scores, those
    // from index 2 on.
    ForEachRow(view(kRankGroup)["Grid"], [&](Row row, int i) {
        if (i < Count(list)) {
            row.Text("CampName", TextPart(CommonText::kCampNames, list[i].camp))
                .Text("Score", std::to_string(list[i].score));
        } else {
            row.Text("CampName", "").Text("Score", "");
        }
    });
}

void AcrossWarScenePanel::UpdateNumerical(NumericalType type, Subtype subtype) {
    // Subtypes have a meaning only within their type, so the type is checked before the subtype is
    // compared.
    if (type != NumericalType::MiscNumerical) return;
    if (subtype == MiscType::CrossBattleScore) ShowOwnScore();
    if (subtype == MiscType::CrossBattleOccupyNumber) ShowGuardingBtn();
}

void AcrossWarScenePanel::ShowGuardingBtn() {
    const u32 held = MainNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleOccupyNumber);
    // City numbers below kNoCity mean a held city. 0 counts as held too, as it is the capital's
    // number, so it cannot stand for "none".
    panel().Show("GuardCityBtn", held < kNoCity);
}

// The cities

void AcrossWarScenePanel::InitCityGrid() {
    const auto& cities = MonsterManager::Inst().GetMonsterListByType(MonsterType::City);
    const DCDynamic* scores = DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::CrossBattleRewardDatas), 1);
    // Without the score data _itemDic stays empty, and SyncCrossBattleCityInfo then skips every
    // city, its map marker included.
    if (!scores) return;
    ForEachRow(view(kCityList), [&](Row entry, int i) {
        // The row's index serves as the city's number: it is the key that SyncCrossBattleCityInfo
        // looks up and the number that OnAttack sends. The order of `cities` therefore has to
        // match the numbering in the city messages.
        _itemDic[i] = entry.node();
        entry.Show("", i < Count(cities));
        if (i >= Count(cities)) return;
        const DCMonster& city = *cities[i];
        // A city of level 0 gets the larger score, the others the smaller one.
        entry.Text("Label", city.name).Text("Score", TextOf(kCityScore, city.level == 0 ? scores->maxValue : scores->minValue));
        OmbrixParamBinder::BindParams(entry["Bg"].node(), {static_cast<u16>(city.id), i});
        entry.OnClick("Bg", this, [this, id = static_cast<u16>(city.id), i] { OnAttack(id, i); });
    });
}

void AcrossWarScenePanel::SyncCrossBattleCityInfo(const std::vector<CrossBattleCityInfo>& list) {
    const u32 own = OwnCamp();
    for (const CrossBattleCityInfo& city : list) {
        const auto entry = _itemDic.find(city.number);
        const auto marker = _cityMapDic.find(city.number);
        // A number that has no entry or no marker is passed over, so a message naming more cities
        // than the display holds does no harm.
        if (entry == _itemDic.end() || marker == _cityMapDic.end()) continue;
        // The comparison picks the text part: 0, attack, for a city of another camp and 1, defend,
        // for the own one.
        ui::View(entry->second).Text("GoAttack", TextPart(kGoFor, city.camp == own));
        // The health comes as a percentage, so 75 fills the bar to 0.75. A free city, camp 0,
        // hides its camp sign.
        ui::View(marker->second)
            .Show("Camp", city.camp != 0)
            .Sprite("Camp", GameHelper::GetCrossBattleCampRes(city.camp, false))
            .Progress("HpSlider", city.hp / 100.0f);
    }
}

void AcrossWarScenePanel::OnAttack(u16 monsterID, int city) {
    const TeamPtr team = TeamManager::Inst().GetSceneMainTeamData();
    // In a team only the captain may set out; a player without a team passes this check.
    if (team && !team->isCaptain()) return AddBroadcast(TextOf(kNotCaptain));

    Ref<MonsterUnit> target;
    // The target is found by its config id among the monsters now in the scene, and the first
    // match is taken. If there is none, the click does nothing.
    for (const auto& [id, monster] : MonsterManager::Inst().GetAllMonster()) {
        if (monster && monster->monsterCfg() && monster->monsterCfg()->id == monsterID) {
            target = monster;
            break;
        }
    }
    const Ref<PlayerUnit> player = MainPlayer();
    const SceneData* map = SceneManager::Inst().GetCurSceneData();
    if (!target || !player || !map) return;
    const Vec2i cell = map->WorldPosToGridPos(Vec2(target->position()));
    // The city is asked about only once the player has arrived; a walk broken off asks nothing.
    // The player is fetched again at that point, since the callback may run much later, and the
    // panel is not captured, so it may be gone by then.
    player->Move(cell, [city](bool arrived) {
        if (!arrived) return;
        if (const Ref<PlayerUnit> self = MainPlayer()) {
            self->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::QueryCityInfo, city);
        }
    }, /*send=*/false);
}

void AcrossWarScenePanel::OnOpenGuardCityPanel() {
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::QueryCityInfo, 0);
    }
}

// The mini map

void AcrossWarScenePanel::InitData() {
    // The old markers are removed before the players now in the scene get theirs. Players who come
    // later are added through UpdateScenePlayer.
    ClearRows(view(kPlayerMarkers));
    ForEachRow(view(kCityMarkers), [this](Row marker, int i) { _cityMapDic[i] = marker.node(); });
    for (const auto& [id, player] : PlayerManager::Inst().GetAllPlayers()) {
        if (player) AddMiniPlayerItem(player->battleUnitID());
    }
}

void AcrossWarScenePanel::AddMiniPlayerItem(u32 battleUnitID) {
    const Ref<BattleUnit> unit = BattleUnitManager::Inst().GetBattleUnit(battleUnitID);
    // A unit may be reported twice, by InitData and by an Add message. A second marker would
    // replace the first in the map and leave that one standing still on the display.
    if (!unit || unit->type() != BattleUnitType::Player || _playerPosDic.contains(battleUnitID)) return;
    const Ref<PlayerUnit> self = MainPlayer();
    const Ref<PlayerUnit> player = unit.As<PlayerUnit>();
    const bool isSelf = self && player && player->playerID() == self->playerID();
    // The own camp is read from the player's numerical, that of others from their unit; a unit
    // that is not a player object falls back to camp 0.
    const u32 camp = isSelf ? OwnCamp() : (player ? player->camp() : 0);
    const Row marker = AddRow(view(kPlayerMarkers), "PlayerPositionItem");
    // Nothing is recorded when the row could not be made, so a later Add for the same unit can try
    // again.
    if (!marker) return;
    marker.Sprite("", TextPart(kMarkerSprites, camp));
    _playerPosDic[battleUnitID] = marker.node();
}

void AcrossWarScenePanel::UpdateScenePlayer(UpdateScenePlayerType type, u32 battleUnitID) {
    // Any type other than Add removes the marker. An id without a marker is ignored.
    if (type == UpdateScenePlayerType::Add) return AddMiniPlayerItem(battleUnitID);
    const auto marker = _playerPosDic.find(battleUnitID);
    if (marker == _playerPosDic.end()) return;
    if (marker->second) {
        marker->second->SetParent(nullptr);
        GameResManager::Inst().DestroyObject(marker->second, /*imm=*/true);
    }
    // Erased last, because the iterator is still needed to take the node off the display.
    _playerPosDic.erase(marker);
}

void AcrossWarScenePanel::UpdateMiniMap() {
    const SceneData* map = SceneManager::Inst().GetCurSceneData();
    // Width and height are divisors below, so a map without a size is left out.
    if (!map || map->width() == 0 || map->height() == 0) return;
    for (const auto& [id, marker] : _playerPosDic) {
        const Ref<BattleUnit> unit = BattleUnitManager::Inst().GetBattleUnit(id);
        // A marker whose unit cannot be found stays where it was until a message removes it.
        if (!unit || !marker) continue;
        // The unit's place on the map, in the mini map's pixels from its top left corner (world y runs up).
        const Vec2 at = SceneData::WorldPosToPixelPos(Vec2(unit->position()));
        // Scales from map pixels to mini map pixels, each axis by itself: on a map of 1000 by 600,
        // the point 500, 300 lands at 170, 105.
        marker->SetLocalPosition({at.x * kMapWidth / map->width(), at.y * kMapHeight / map->height(), 0});
    }
}

// The war's tasks

void AcrossWarScenePanel::ShowAcrossZhengBaTask() {
    const TaskList& tasks = TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::CrossWar);
    if (tasks.empty()) return;
    const SceneTask shown = ShownSceneTask(tasks);
    // The task shown is also the one that a click on the button claims, so text and claim stay
    // together. An empty task list leaves both as they were.
    _task = shown.task;
    // Every task claimed: nothing is left to count.
    view(kTaskBtn).Text("AwardNum", _task ? SceneTaskProgress(shown) : "");
}

void AcrossWarScenePanel::OnGetTaskRewwaard() {
    ClaimSceneTask(_task);
}

// Buttons

void AcrossWarScenePanel::OnExit() {
    SceneManager::Inst().SceneQuit();
}

void AcrossWarScenePanel::OnOpenTips() {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(_sceneCfg->type == Rule::CrossZhengBa ? kCityWarRules : TextId{})});
}

void AcrossWarScenePanel::OnOpenTeamPanel() {
    // A player already in a team sees that team; one without a team gets the panel for the war's
    // teams instead.
    if (TeamManager::Inst().GetSceneMainTeamData()) return OpenPanel(PanelEnum::SceneTeamInfoPanel);
    OpenPanel(PanelEnum::SceneTeamPanel, {Rule::CrossZhengBa});
}

void AcrossWarScenePanel::OnShowBuff() {
    const u32 level = MainNumerical(NumericalType::RuleSceneBuff, kWarBuff);
    // The bonus of the row for level 1 is multiplied by the player's level, so no row is looked up
    // for higher levels. The division by 100 comes last and drops the remainder: level 3 with a
    // value of 250 gives 750 and shows 7. Level 0 or an absent bonus shows 0.
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(ToNumber(NumericalType::RuleSceneBuff), kWarBuff, 1);
    const ConfigAttribute* bonus = row ? row->attributes.GetAttribute() : nullptr;
    // 32 bits, as the server counts it.
    const u32 addition = level == 0 || !bonus ? 0 : static_cast<u32>(level * bonus->value.value) / 100;
    panel().Show("BuffTips").Text("BuffTips/Dialog/HarmAddition", TextOf(kHarmAddition, addition));
}

void AcrossWarScenePanel::OnCloseBuff() {
    panel().Hide("BuffTips");
}

}  // namespace ombrix
