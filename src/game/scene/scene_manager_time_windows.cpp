/*
 * Runs the timer groups behind timed activities and answers whether an activity is open.
 * InitTimerGroup starts the groups and listens to them; the TimerGroup handlers compare the id
 * they get with the stored ones and post the matching notice or close panels. Some getters start
 * their group on first use, so an id may exist before InitTimerGroup runs. Whatever reads or
 * starts a stored group first calls ForgetGroupsOfOldTables, directly or through a getter, so that
 * ids from replaced tables are not handed out.
 */
#include "engine/event/event_manager.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "engine/event/system_event_type.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/data/capital_conditions.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/chat_manager.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kGuildWarBegins{673};
constexpr TextId kCrossBossBegins{675};
constexpr TextId kCityWarComing{727};
constexpr TextId kCityWarBegins{728};
constexpr TextId kCrossBossComing{881};
constexpr TextId kFactionWarComing{892};
constexpr TextId kFactionWarBegins{893};
constexpr TextId kDoubleEscortBegins{984};
constexpr TextId kFactionWarOver{986};

/// The row that speaks for a whole rule type.
constexpr u16 kFirstRule = 1;

u32 StartGroup(ConstantType times) {
    return TimerGroupManager::Inst().Start(GameConstant::GetStr(times));
}

u32 StartGroupOnce(u32& groupID, ConstantType times) {
    // An id of 0 means not started; any other is returned as it is, so one activity never gets two
    // groups here.
    if (groupID == 0) groupID = StartGroup(times);
    return groupID;
}

void Announce(TextId notice, bool needHorn = true) {
    ChatManager::Inst().AddSystemNotice(TextOf(notice), false, needHorn);
}

}  // namespace

void SceneManager::InitTimerGroup() {
    // Must come before the test below: after a reload it clears _hasTimerGroups, and without that
    // the new tables would get no groups.
    ForgetGroupsOfOldTables();
    if (std::exchange(_hasTimerGroups, true)) return;

    _doubleEscortTimerGroupID = StartGroup(ConstantType::EscortDoubleTime);
    // A getter may have started this group already; its id is then kept. The plain StartGroup
    // calls are for groups that no getter starts.
    StartGroupOnce(_filedBossCloseTimerGroupID, ConstantType::FieldBossCloseTime);
    _crossBattleNoticeTimerGroupID = StartGroup(ConstantType::CrossBattleBroaadcastTime);
    StartGroupOnce(_xianDaoHuiApplyTimerGroupID, ConstantType::XianDaoHuiApplyTime);
    _crossBossNoticeTimerGroupID = StartGroup(ConstantType::CrossBossBrodcastTime);
    _xianMoFightTimerGroupID = StartGroup(ConstantType::XianMoFightBroaadcastTime);
    StartGroupOnce(_acrossTeamTimerGroupID, ConstantType::CrossTeamDoubleTime);

    // Only the first row of a type decides its opening hours here, and a type without hours gets
    // no entry in the dictionary.
    for (u8 type = 1; type < ToNumber(SceneRuleType::Max); ++type) {
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(type, kFirstRule);
        if (!rule || rule->limitTime.empty()) continue;
        _sceneOpenTimerGroupDic[rule->type] = TimerGroupManager::Inst().Start(rule->limitTime);
    }

    // Forgetting old groups leaves these listeners in place, so they are taken off first;
    // otherwise a second pass after a reload could have each event handled twice.
    RemoveListener<SystemEventType::TimerGroupStart>(this, &SceneManager::TimerGroupStart);
    RemoveListener<SystemEventType::TimerGroupTrigger>(this, &SceneManager::TimerGroupTrigger);
    RemoveListener<SystemEventType::TimerGroupEnd>(this, &SceneManager::TimerGroupEnd);
    AddListener<SystemEventType::TimerGroupStart>(this, &SceneManager::TimerGroupStart);
    AddListener<SystemEventType::TimerGroupTrigger>(this, &SceneManager::TimerGroupTrigger);
    AddListener<SystemEventType::TimerGroupEnd>(this, &SceneManager::TimerGroupEnd);
}

// The groups are made of the tables, once for the run as the tables load once. Tables that load again bring times of
// their own: the groups of the ones before go, with the activities presented in them, and the next first entry starts
// those of the new ones.
void SceneManager::ForgetGroupsOfOldTables() const {
    if (!DataConfigTablePool::Inst().ReloadedSince(_groupTables)) return;
    TimerGroupManager& groups = TimerGroupManager::Inst();
    for (u32* id : {&_doubleEscortTimerGroupID, &_filedBossCloseTimerGroupID, &_crossBattleNoticeTimerGroupID,
                    &_xianDaoHuiApplyTimerGroupID, &_crossBossNoticeTimerGroupID, &_xianMoFightTimerGroupID,
                    &_acrossTeamTimerGroupID}) {
        // Setting the id to 0 as the group goes is what lets StartGroupOnce start a new one.
        groups.Remove(std::exchange(*id, 0));
    }
    // The groups are removed before the dictionary is emptied, since it holds the only ids by
    // which to find them.
    for (const auto& [type, id] : _sceneOpenTimerGroupDic) groups.Remove(id);
    _sceneOpenTimerGroupDic = {};
    _limitActiveList.clear();
    _hasTimerGroups = false;
}

// Posts at most one notice for each start. The cross boss asks whether its function is open, the
// three wars ask CheckTime, and the double escort is announced to everybody, without a horn.
void SceneManager::TimerGroupStart(u32 groupID) {
    const auto opensForPlayer = [&](SceneRuleType type) {
        return groupID == GetSceneOpenTimerGroupID(type) && CheckTime(type);
    };
    if (groupID == GetSceneOpenTimerGroupID(SceneRuleType::CrossBoss) && OpenFunction(OpenFuncType::CrossBoss)) {
        Announce(kCrossBossBegins);
    } else if (opensForPlayer(SceneRuleType::CrossZhengBa)) {
        Announce(kCityWarBegins);
    } else if (opensForPlayer(SceneRuleType::TroopsBattle)) {
        Announce(kGuildWarBegins);
    } else if (opensForPlayer(SceneRuleType::XianMoDaZhan)) {
        Announce(kFactionWarBegins);
    } else if (groupID == _doubleEscortTimerGroupID) {
        Announce(kDoubleEscortBegins, false);
    }
}

// The early notices. The city war uses a trigger of its own opening group, whose start gives the
// notice that it begins; the other two have separate groups just for the notice.
void SceneManager::TimerGroupTrigger(u32 groupID) {
    if (groupID == GetSceneOpenTimerGroupID(SceneRuleType::CrossZhengBa) && CheckTime(SceneRuleType::CrossZhengBa)) {
        Announce(kCityWarComing);
    } else if (groupID == _crossBossNoticeTimerGroupID && OpenFunction(OpenFuncType::CrossBoss)) {
        Announce(kCrossBossComing);
    } else if (groupID == _xianMoFightTimerGroupID && CheckTime(SceneRuleType::XianMoDaZhan)) {
        Announce(kFactionWarComing);
    }
}

// Only the end of the faction war matters here. The closing broadcast goes to a player who still
// has the fight panel open; one who only waits in the match panel sees it close without a word.
void SceneManager::TimerGroupEnd(u32 groupID) {
    if (groupID != GetSceneOpenTimerGroupID(SceneRuleType::XianMoDaZhan)) return;
    if (HasPanelOpened(PanelEnum::MatchPanel)) ClosePanel(PanelEnum::MatchPanel);
    if (HasPanelOpened(PanelEnum::XianMoFightPanel)) {
        ClosePanel(PanelEnum::XianMoFightPanel);
        AddBroadcast(TextOf(kFactionWarOver));
    }
}

bool SceneManager::CheckSceneOpenTime(SceneRuleType type, u32 index) const {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(type, index);
    // Here the hours of the given row count, not those of the first, and a missing row means
    // closed.
    return rule && rule->limitTime->Contain(OmbrixTime::timestamp());
}

bool SceneManager::CheckTimeGroup(u32 groupID) const {
    const auto group = TimerGroupManager::Inst().GetGroup(groupID);
    // The other way round from CheckSceneOpenTime: a group that does not exist sets no limit and
    // counts as open.
    return !group || group->Contain(OmbrixTime::timestamp());
}

// Looks at no clock. It takes the first condition in the type's first row that names a server day
// and asks whether the player meets it.
bool SceneManager::CheckTime(SceneRuleType type) const {
    const Ref<PlayerUnit> player = MainPlayer();
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(type, kFirstRule);
    if (!player || !rule) return false;
    for (const ConfigCapital* condition : rule->needNumerical.capitals()) {
        // The first such condition decides alone; later ones and those of other kinds are not
        // looked at.
        if (NamesOpenServerDay(*condition)) return player->itemContainer().CheckItem(condition, false);
    }
    // A rule without such a condition counts as not open, so its notices stay silent.
    return false;
}

u32 SceneManager::GetSceneOpenTimerGroupID(SceneRuleType type) const {
    ForgetGroupsOfOldTables();
    return _sceneOpenTimerGroupDic.Get(type);
}

u32 SceneManager::GetDoubleEscortStartGroupID() const {
    ForgetGroupsOfOldTables();
    // Starts nothing itself: after a reload this gives 0 until InitTimerGroup has run again.
    return _doubleEscortTimerGroupID;
}

u32 SceneManager::GetFiledBossCloseGroupID() {
    ForgetGroupsOfOldTables();
    // Works before the first entry as well, and InitTimerGroup then keeps the group started here.
    return StartGroupOnce(_filedBossCloseTimerGroupID, ConstantType::FieldBossCloseTime);
}

u32 SceneManager::GetAcrossTeamStartGroup() {
    ForgetGroupsOfOldTables();
    return StartGroupOnce(_acrossTeamTimerGroupID, ConstantType::CrossTeamDoubleTime);
}

u32 SceneManager::GetXianDaoHuiApplyGroupID() {
    ForgetGroupsOfOldTables();
    return StartGroupOnce(_xianDaoHuiApplyTimerGroupID, ConstantType::XianDaoHuiApplyTime);
}

}  // namespace ombrix
