/*
 * Drives the guild war display for whichever of the three floors the player stands on, with the
 * floor number read once at start deciding which groups, buttons and texts appear. Starting asks
 * for the ranking and the boss data, draws what is already held, then wires the buttons and
 * listens for updates that redraw single parts. Two timers keep the clock and the post countdowns
 * running, and both are cancelled on destruction. Moving between floors, leaving and fighting are
 * requests to the scene and battle managers, so those handlers change little here beyond the exit
 * dialog.
 */
#include "game/view/panels/guild/troops_war_scene_panel.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group.h"
#include "game/battle/battle_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/scene/monster_manager.h"
#include "game/scene/monster_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/team_manager.h"
#include "game/view/panels/guild/troops_war_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using Rule = SceneRuleType;

constexpr TextId kMembersInSight{621};
constexpr TextId kPostScore{625};
constexpr TextId kPostPlaces{626};  // one part a post
constexpr TextId kPostBack{627};
constexpr TextId kMembersHere{628};
constexpr TextId kOwnDamage{638};
constexpr TextId kOwnClaims{639};
constexpr TextId kOwnScore{640};
constexpr TextId kOwnGuildScore{663};
constexpr TextId kNotThere{847};  // the dragon gone; the dragon still there; the cauldron gone
// Passed to TextPart to pick the message, so the order here must stay that of the parts in the
// text.
enum class NotThere { Dragon, DragonAlive, Cauldron };
constexpr TextId kRules{4027};

// The floor numbers are also the scene indices within Rule::TroopsBattle: they are compared with
// the current index and sent in requests, so they can't be renumbered here alone.
constexpr int kPostFloor = 1;
constexpr int kDragonFloor = 2;
constexpr int kCauldronFloor = 3;
// Both the last floor number and the divisor of the floor slider, which works because floors count
// from 1 without gaps.
constexpr int kFloorCount = 3;
constexpr u32 kTick = 1000;

// Position i belongs to post i + 1. The length of this array also sets how many posts the rebirth
// timer handles.
constexpr DynamicDataType kPostTypes[] = {DynamicDataType::TroopsBattleMonsters1, DynamicDataType::TroopsBattleMonsters2,
                                          DynamicDataType::TroopsBattleMonsters3, DynamicDataType::TroopsBattleMonsters4};

// Names of child nodes, used alone for lookups below the panel and as a piece of the click paths.
constexpr std::string_view kTaskGroup = "TaskGroup";
constexpr std::string_view kExitGroup = "ExitGroup";

// A floor outside 1 to 3 falls back to "RankGroup1", so the ranking code still gets a group name
// that exists: 2 gives "RankGroup2", 0 and 4 give "RankGroup1".
std::string RankGroupOf(int floor) {
    return Format("RankGroup{0}", floor >= kPostFloor && floor <= kFloorCount ? floor : kPostFloor);
}

}  // namespace

void TroopsWarScenePanel::OnStart(const Args&) {
    // Must come first: the requests and ShowPanel below all choose by this index, which is not
    // read again later.
    _ruleIdx = SceneManager::Inst().GetCurSceneIndex();
    RequestScoreRank();
    RequestAllBossData();
    ShowPanel();

    OnClick("Panel/ExitBtn", &TroopsWarScenePanel::OnOpenExitGroup);
    OnClick("Panel/TaskGroup", &TroopsWarScenePanel::OnGetTaskRewwaard);
    OnClick("Panel/Buttons/NextFloorBtn", &TroopsWarScenePanel::OnEnterLingXiaoDian);
    OnClick("Panel/Buttons/DragonPalaceBtn", &TroopsWarScenePanel::OnEnterLongDian);
    OnClick("Panel/Buttons/TeamBtn", &TroopsWarScenePanel::OnOpenTeamPanel);
    OnClick("Panel/Buttons/ChallengeBtn", &TroopsWarScenePanel::OnChallenge);
    OnClick("Panel/Buttons/TipsBtn", &TroopsWarScenePanel::OnHelpShowTips);
    // These three only shut the exit dialog. Its other two buttons both leave the floor: Confirm
    // goes one floor down and Cancel quits the scene.
    for (const std::string_view closer : {"Mask", "Dialog/CloseBtn", "Dialog/ReturnBtn"}) {
        OnClick(Format("Panel/{0}/{1}", kExitGroup, closer), &TroopsWarScenePanel::OnCloseExitGroup);
    }
    OnClick(Format("Panel/{0}/Dialog/ConfirmBtn", kExitGroup), &TroopsWarScenePanel::OnLastPass);
    OnClick(Format("Panel/{0}/Dialog/CancelBtn", kExitGroup), &TroopsWarScenePanel::OnExit);

    Listen<EventTypes::UpdateDamageRank>(&TroopsWarScenePanel::UpdateDamageRank);
    // The boss events carry arguments that UpdateHp doesn't need, since it reads the boss data
    // from SceneManager itself. The lambdas just drop them.
    Listen<EventTypes::UpdateBoss>([this](SceneRuleType, u16) { UpdateHp(); });
    Listen<EventTypes::UpdateSingleBoss>([this](SceneRuleType, u16, u64, u16) { UpdateHp(); });
    Listen<EventTypes::UpdateTask>(&TroopsWarScenePanel::OnUpdateTask);
    Listen<EventTypes::UpdateNumerical>(&TroopsWarScenePanel::OnUpdateNumerical);
    Listen<EventTypes::UpdateSceneTroopsMemberCount>(&TroopsWarScenePanel::ShowSceneTroopsMemberCount);
}

// Both timers call members of this panel, so neither may outlive it. A new timer added to the
// class has to be cancelled here too.
void TroopsWarScenePanel::Destroy() {
    CancelTimer(_activeTimerObj);
    CancelTimer(_monsterRebirthTimerObj);
}

void TroopsWarScenePanel::RequestScoreRank() {
    BattleManager& battles = BattleManager::Inst();
    // The list is emptied before the request, so that rows from another floor's ranking are not
    // shown as this floor's while the answer is on its way.
    battles.CleanDamageRankList();
    // The palace ranks the guilds as the first floor does.
    battles.RequestDamageRank(Rule::TroopsBattle, static_cast<u8>(_ruleIdx == kCauldronFloor ? kPostFloor : _ruleIdx));
}

void TroopsWarScenePanel::RequestAllBossData() {
    SceneManager::Inst().RequestAllBossData(Rule::TroopsBattle, static_cast<u16>(_ruleIdx));
}

// Sets the visibility for the floor first and then fills in the parts it shows. MonsterGroup is
// hidden at the start and shown again on the first floor only.
void TroopsWarScenePanel::ShowPanel() {
    const ui::View hud = panel();
    hud.Hide("MonsterGroup")
        .Show("Buttons/TipsBtn", _ruleIdx == kCauldronFloor)
        .Show("BossGroup", _ruleIdx == kDragonFloor)
        .Show("Buttons/NextFloorBtn", _ruleIdx == kPostFloor)
        .Show("ScoreLab", _ruleIdx == kPostFloor)
        .Show("Buttons/DragonPalaceBtn", _ruleIdx == kDragonFloor)
        .Show("Buttons/ChallengeBtn", _ruleIdx != kPostFloor);
    // At most one ranking group stays visible. Unlike RankGroupOf there is no fallback here: an
    // index outside 1 to 3 hides all three.
    for (int floor = kPostFloor; floor <= kFloorCount; ++floor) hud.Show(RankGroupOf(floor), floor == _ruleIdx);

    if (_ruleIdx == kPostFloor) {
        hud.Show("MonsterGroup");
        InitMonster();
        ShowScore();
    } else if (_ruleIdx == kDragonFloor) {
        UpdateMonster();
        UpdateHp();
    } else if (_ruleIdx == kCauldronFloor) {
        UpdateMonster();
    }
    ShowMap();
    ShowTask();
    UpdateDamageRank();
}

// Compares the player's war score with what the second floor demands for entry. With a demand of
// 50, a score of 30 reads 30/50 in the first colour, and a score of 50 already takes the second,
// as only a lower score counts as short. Without a rule row the demand is 0.
void TroopsWarScenePanel::ShowScore() {
    const u32 score = MainNumerical(NumericalType::MiscNumerical, MiscType::TroopsBattleScore);
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(Rule::TroopsBattle, kDragonFloor);
    const u32 needed = rule ? WarScoreOf(rule->needNumerical) : 0;
    // The colour is left open, as the score text has it.
    const std::string shown = Format(score < needed ? "[DB0000]{0}" : "[009500]{0}", score);
    panel().Text("ScoreLab", TextOf(CommonText::kScore, Format("{0}/{1}", shown, needed)));
}

void TroopsWarScenePanel::InitMonster() {
    // A row's name is found by a chain of tables: the post's dynamic row gives the battle group,
    // that gives the monster to show, and that gives the name. If a link is missing, the row is
    // skipped and gets no text, countdown label or click handler.
    ForEachRow(panel()["MonsterGroup"], [this](Row entry, int i) {
        if (i >= static_cast<int>(std::size(kPostTypes))) return;
        const u16 type = ToNumber(kPostTypes[i]);
        const DCDynamic* row = DataConfigFactory::GetDynamic(type, 1);
        const DCDynamicEx* rowEx = DataConfigExtraFactory::GetDynamicEx(type, 1);
        const DCBattleGroup* group = row ? DataConfigFactory::GetBattleGroup(row->dataValue, BattleGroupType::Normal) : nullptr;
        const DCMonster* monster = group ? DataConfigFactory::GetMonster(group->showMonster) : nullptr;
        if (!rowEx || !monster) return;

        // Rows count from 0 and posts from 1. The post number is the key for the label, the
        // rebirth time and the monster on the map.
        const int number = i + 1;
        entry.Text("NameLab", Format("[u][009500]{0}[952e00]{1}", monster->name, TextPart(kPostPlaces, i)))
            .Text("ScoreLab", TextOf(kPostScore, WarScoreOf(rowEx->firstCapitals)));
        // Kept so that the timer can reach the label later without going through the rows again.
        _monsterRebirthDic[number] = entry["TimeLab"].node();
        entry.OnClick("Bg", this, [this, number] { OnAttackMonster(number); });
    });
    // Called once directly so that labels and monsters are right at once, not only after the first
    // tick. The check on the handle keeps a second call of InitMonster from starting a second
    // timer.
    UpdateMonsterRebirthTime();
    if (!_monsterRebirthTimerObj) _monsterRebirthTimerObj = Every(kTick, &TroopsWarScenePanel::UpdateMonsterRebirthTime);
}

// Compares the time now with the moment each post returns. With a return at 1030 and the time at
// 1000, the label shows 30 and the monster is away; at 1030 the label disappears and the monster
// is back.
void TroopsWarScenePanel::UpdateMonsterRebirthTime() {
    const u32 now = OmbrixTime::timestamp();
    for (u16 number = 1; number <= std::size(kPostTypes); ++number) {
        const u32 back = MainNumerical(NumericalType::TroopsBattleMonsterTime, number);
        // A post without its label still comes and goes on the map.
        if (const auto label = _monsterRebirthDic.find(number); label != _monsterRebirthDic.end()) {
            const ui::View view(label->second);
            view.Show("", now < back);
            // The subtraction is unsigned, so it must stay behind the test that the return time is
            // still ahead; otherwise it would wrap to a huge number.
            if (now < back) view.Text("", TextOf(kPostBack, back - now));
        }
        MonsterManager::Inst().UpdateTroopsWarMonster(number, now >= back);
    }
}

void TroopsWarScenePanel::OnAttackMonster(int number) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || number < 1) return;
    // The same limit as on the map: at the very second of the return the post may be attacked.
    // Before that the click does nothing and gives no message.
    if (OmbrixTime::timestamp() < MainNumerical(NumericalType::TroopsBattleMonsterTime, number)) return;
    player->MoveAttackMonster(MonsterManager::Inst().GetTroopsWarMonsterBattleID(number));
}

// Takes the first monster on the map as the floor's boss, which goes into the cauldron's field on
// the third floor and the dragon's on the second. When no monster is found the earlier reference
// stays, so callers must still ask whether it is dead.
void TroopsWarScenePanel::UpdateMonster() {
    if (_ruleIdx != kDragonFloor && _ruleIdx != kCauldronFloor) return;
    const Ref<MonsterUnit> boss = FirstMapMonster();
    if (!boss) return;
    (_ruleIdx == kCauldronFloor ? _longDing : _dragon) = boss;
}

void TroopsWarScenePanel::UpdateHp() {
    // The data is looked up for the dragon's floor whatever the current floor is, because the boss
    // events arrive without a filter. The bars are then shown on the second floor only.
    const BossPtr boss = SceneManager::Inst().GetBossData(Rule::TroopsBattle, kDragonFloor);
    const ui::View bars = panel()["BossGroup"];
    // Missing data and a dead boss look the same: the whole group disappears, and no share is
    // worked out from absent values.
    if (!boss || boss->hp == 0) {
        bars.Hide("");
        return;
    }
    bars.Show("", _ruleIdx == kDragonFloor)
        .Progress("HpGroup/Slider", HealthShare(boss->hp, boss->maxHp))
        .Text("HpGroup/Value", Format("{0}%", HealthPercent(boss->hp, boss->maxHp)))
        .Progress("ShieldGroup/Slider", static_cast<float>(boss->shield) / kFullShield)
        .Text("ShieldGroup/Value", Format("{0}%", boss->shield / 100));
}

void TroopsWarScenePanel::OnUpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    // Redraws for the war's own daily tasks alone, as the event also reports other types.
    if (type == TaskType::Daily && subType == TaskSubType::TroopsBattleTask) ShowTask();
}

void TroopsWarScenePanel::OnUpdateNumerical(NumericalType type, Subtype subtype) {
    if (type == NumericalType::MiscNumerical && subtype == MiscType::TroopsBattleScore) ShowScore();
}

// Shows one task at a time, the first in the list whose reward is still unclaimed. An empty list
// leaves the group as it is.
void TroopsWarScenePanel::ShowTask() {
    const TaskList& tasks = TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::TroopsBattleTask);
    if (tasks.empty()) return;
    const auto shown = std::ranges::find_if(tasks, [](const TaskPtr& task) { return task && !task->reward; });
    const ui::View group = panel()[kTaskGroup];
    group.Show("AwardIcon", shown != tasks.end());
    // With every reward claimed, the remembered task id is left alone. A press on the group then
    // finds a task already claimed and sends nothing.
    if (shown == tasks.end()) {
        group.Text("Condition", TextPart(CommonText::kAllTasksDone, 0))
            .Text("LabDesc", TextPart(CommonText::kAllTasksDone, 1))
            .Text("AwardNum", "")
            .Text("Completed", "");
        return;
    }

    // The goal is that of the first unclaimed task, the progress that of the last: the tasks count one score.
    const TaskData& task = **shown;
    const TaskProgress* goal = task.firstProgress();
    // If the first unclaimed goal is 100 and the last task has counted 150, the text reads
    // 150/100, in the colour for a goal reached.
    const TaskProgress* reached = tasks.back() ? tasks.back()->firstProgress() : nullptr;
    const u32 max = goal ? goal->maxValue : 0;
    const u32 cur = reached ? reached->curValue : 0;
    // Remembered for OnGetTaskRewwaard, so that a press claims the task on display.
    _shownTaskID = task.id();
    if (const DCTask* row = task.taskCfg()) {
        group.Text("Condition", row->name).Text("LabDesc", Format(row->desc, cur));
    }
    const std::string_view colour = cur < max ? TextColor::kRed : TextColor::kGoalReached;
    group.Text("Completed", Format("[{0}]{1}/[4FEC02]{2}", colour, cur, max));
    const ConfigCapital* reward = task.taskCfgEx() ? task.taskCfgEx()->rewards.GetCapital() : nullptr;
    if (reward) {
        group.Text("AwardNum", std::to_string(reward->count.value))
            .Sprite("AwardIcon", GameHelper::GetItemIcon(reward->id, reward->subType, reward->type, /*isSmall=*/true));
    }
}

// Looks the task up again at the press, since its state may have changed since it was drawn. An
// unfinished task gives a message, a finished one is claimed, and one already claimed is ignored.
void TroopsWarScenePanel::OnGetTaskRewwaard() {
    const TaskPtr task = _shownTaskID != 0 ? TaskManager::Inst().GetTaskData(_shownTaskID) : nullptr;
    if (!task) return;
    if (!task->completed) return AddBroadcast(TextOf(CommonText::kTaskNotCompleted));
    if (!task->reward) TaskManager::Inst().SendTaskReward(task->id(), false);
}

void TroopsWarScenePanel::UpdateDamageRank() {
    // The palace dialog has put the first floor's ranking in the store meanwhile.
    if (HasPanelOpened(PanelEnum::DragonPalaceTipsPanel)) return;
    BattleManager& battles = BattleManager::Inst();
    const DamageRankData& own = battles.GetSelfDamageRankData();
    // Each floor's group has its own labels: the third shows the guild's score, the second a place
    // and damage, the first claims and score. The labels written must belong to the group chosen
    // here.
    const ui::View group = panel()[RankGroupOf(_ruleIdx)];
    if (_ruleIdx == kCauldronFloor) {
        group.Text("OwnRankLab", TextOf(kOwnGuildScore, own.rankValue));
    } else if (_ruleIdx == kDragonFloor) {
        // An index of 0 means that there is no place yet, so the text for unranked stands in for
        // the number.
        const std::string place = own.index != 0 ? std::to_string(own.index) : TextOf(CommonText::kUnranked);
        group.Text("OwnRankLab", TextOf(kOwnDamage, place, own.rankValue));
    } else {
        group.Text("OwnCountLab", TextOf(kOwnClaims, own.attach)).Text("OwnScoreLab", TextOf(kOwnScore, own.rankValue));
    }

    // Rows beyond the end of the ranking are cleared, not skipped, or they would keep names from a
    // longer list shown before.
    ForEachRow(group["Rows"], [&](Row row, int i) {
        const DamageRankData* entry = battles.GetDamageRankData(i);
        row.Text("RankIdx", entry ? std::to_string(entry->index) : "")
            .Text("TroopsName", entry ? entry->name : "")
            .Text("Score", entry ? std::to_string(entry->rankValue) : "");
        // Not every floor's rows have this column, hence the optional lookup before writing.
        if (row.Optional("Count")) row.Text("Count", entry ? std::to_string(entry->attach) : "");
    });
}

void TroopsWarScenePanel::ShowMap() {
    const ui::View map = panel()["MapGroup"];
    // Markers count from 0 and floors from 1, and the test includes the floor itself. On floor 2
    // the markers 0, 1 and 2 are enabled and the slider stands at 2/3.
    ForEachRow(map["FloorSlider/Markers"], [this](Row marker, int i) { GameHelper::EnableControl(marker.node(), i <= _ruleIdx); });
    map.Progress("FloorSlider", static_cast<float>(_ruleIdx) / kFloorCount);
    ShowMemberCount();
    ShowTime();
}

// A first count from the players that PlayerManager holds. It stays until the scene's member count
// arrives and ShowSceneTroopsMemberCount overwrites the same label with another text.
void TroopsWarScenePanel::ShowMemberCount() {
    const Ref<PlayerUnit> self = MainPlayer();
    const u32 guild = self ? self->troopsID() : 0;
    int count = 0;
    for (const auto& [id, player] : PlayerManager::Inst().GetAllPlayers()) {
        // A guild id of 0 means no guild. Without the test for it, a player without a guild would
        // count all others without one as members.
        count += player && player->troopsID() != 0 && player->troopsID() == guild;
    }
    panel().Text("MapGroup/MemberLab", TextOf(kMembersInSight, count));
}

void TroopsWarScenePanel::ShowSceneTroopsMemberCount() {
    panel().Text("MapGroup/MemberLab", TextOf(kMembersHere, SceneManager::Inst().GetSceneTroopsMemberCount()));
}

// Each call sets a single timer for the next one, so the clock keeps itself going. Once there is
// no war window it returns before doing so, and the clock stops with its last text.
void TroopsWarScenePanel::ShowTime() {
    const auto window = TroopsWarWindow();
    if (!window) return;
    panel().Text("MapGroup/TimeLab", TroopsWarTimeLeft(*window, DurationStyle::TotalClock));
    _activeTimerObj = After(kTick, &TroopsWarScenePanel::ShowTime);
}

void TroopsWarScenePanel::OnEnterLingXiaoDian() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (_ruleIdx != kPostFloor || !player) return;
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(Rule::TroopsBattle, kDragonFloor);
    // Checked here with a prompt so that the player learns what is lacking before any request goes
    // out. A missing rule row ends the attempt silently.
    if (!rule || !player->itemContainer().CheckItemByList(rule->needNumerical, /*isPrompt=*/true)) return;
    SceneManager::Inst().RequestSceneRule(Rule::TroopsBattle, kDragonFloor, /*checkConfig=*/true);
}

void TroopsWarScenePanel::OnEnterLongDian() {
    if (_ruleIdx != kDragonFloor) return;
    // Only a dragon known to be alive bars the way. No reference counts as gone, so the dialog
    // opens in that case too.
    if (_dragon && !_dragon->dead()) return AddBroadcast(TextPart(kNotThere, NotThere::DragonAlive));
    OpenPanel(PanelEnum::DragonPalaceTipsPanel, {true});
}

void TroopsWarScenePanel::OnChallenge() {
    // A floor fills just one of the two fields, so this looks the boss up again at each press on
    // the upper floors and picks up one that appeared after the panel was drawn.
    if (!_longDing || !_dragon) UpdateMonster();
    if (_ruleIdx == kCauldronFloor) {
        if (!_longDing || _longDing->dead()) return AddBroadcast(TextPart(kNotThere, NotThere::Cauldron));
        const BossPtr boss = SceneManager::Inst().GetBossData(Rule::TroopsBattle, kCauldronFloor);
        if (!boss) return;
        // With no owner recorded the cauldron is attacked at once. Otherwise the dialog opens
        // first, with false where OnEnterLongDian passes true.
        if (boss->owerDatas.empty()) return BattleManager::Inst().BattleAttack(_longDing->battleUnitID());
        return OpenPanel(PanelEnum::DragonPalaceTipsPanel, {false});
    }
    if (_ruleIdx == kDragonFloor) {
        if (!_dragon || _dragon->dead()) return AddBroadcast(TextPart(kNotThere, NotThere::Dragon));
        BattleManager::Inst().BattleAttack(_dragon->battleUnitID());
    }
}

void TroopsWarScenePanel::OnHelpShowTips() {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kRules)});
}

void TroopsWarScenePanel::OnOpenTeamPanel() {
    // A player already in a scene team sees that team; anyone else gets the team panel for this
    // war.
    if (TeamManager::Inst().GetSceneMainTeamData()) return OpenPanel(PanelEnum::SceneTeamInfoPanel);
    OpenPanel(PanelEnum::SceneTeamPanel, {Rule::TroopsBattle});
}

void TroopsWarScenePanel::OnOpenExitGroup() {
    // Above the first floor there is a choice between going down and leaving, so the dialog asks.
    // On the first floor there is nothing below, and the scene is left straight away.
    if (_ruleIdx > kPostFloor) {
        panel().Show(kExitGroup);
    } else {
        SceneManager::Inst().SceneQuit();
    }
}

void TroopsWarScenePanel::OnCloseExitGroup() {
    panel().Hide(kExitGroup);
}

void TroopsWarScenePanel::OnLastPass() {
    // The dialog with this button is opened above the first floor only, so the target is at least
    // 1.
    SceneManager::Inst().RequestSceneRule(Rule::TroopsBattle, static_cast<u32>(_ruleIdx - 1), /*checkConfig=*/true);
}

void TroopsWarScenePanel::OnExit() {
    SceneManager::Inst().SceneQuit();
}

}  // namespace ombrix
