/*
 * Runs the frame of a tabbed dungeon panel and draws its material dungeon page. Showing a tab
 * stops the running counts, sets the fields that say which scene, ranking and counters the tab
 * works on, and then draws its page. Events from the game redraw only what belongs to the tab on
 * show, since a hidden page is drawn again when its tab returns. A material row and its click
 * handler read the same counters to choose between a fight, a free sweep and a paid one. The
 * countdown step and the row models at the end serve the other pages.
 */
#include "game/view/panels/dungeons/copy_map_panel.h"

#include "game/player/guide_manager.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/scene/sound_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using Tab = CopyMapTabType;

constexpr TextId kTitles{3016};
constexpr TextId kOpensAtLevel{352};
constexpr TextId kEntriesCaptions{356};
constexpr TextId kChallengeLabels{357};
constexpr TextId kTaskTarget{371};
constexpr TextId kRewardPrompt{379};

constexpr u32 kMaterialGuide = 112;
constexpr u32 kReturnGuide = 113;
constexpr u32 kTreasureGuide = 132;
/// From this many entries on, a material dungeon's free entries are sweeps.
constexpr u32 kEntriesBeforeSweeps = 3;
// The key of index 0. Its low byte is empty, which lets IsKeyOf use it as the start of a range of
// 256 keys.
constexpr u32 kMaterialKeys = ToNumber(SceneRuleType::MaterialCopymap) << 8;
constexpr u32 kXingXiuKeys = ToNumber(SceneRuleType::XingXiuHuanJing) << 8;

// Matched to the tab toggles by position, so the order here has to follow the order of the toggles
// in the panel.
constexpr std::array kTabDots{PromptType::MaterialTab,      PromptType::CangBaoTuTab,
                              PromptType::LingLongBaoTaTab, PromptType::YongChuangTianYaTab,
                              PromptType::XiangYaoChuMoTab, PromptType::XingXiuHuanJingTab};

u32 RuleKey(SceneRuleType type, u16 index) {
    // Only the low byte of the index is kept: 256 would give the same key as 0.
    return ToNumber(type) << 8 | (index & 0xFF);
}

bool IsKeyOf(u32 rules, Subtype subType) {
    // Works only for a base whose low byte is zero. With 0x500 it accepts 0x500 to 0x5FF, which is
    // every index of that one type.
    return subType >= rules && subType <= (rules | 0xFF);
}

/// The lowest VIP level whose purchases reach `enterCount`, else the first level beyond the table.
u32 VipLevelToBuy(u32 enterCount) {
    u32 level = 1;
    // Ends at the first level that has no VIP entry, so the levels have to follow each other from
    // 1 without a gap.
    for (; DataConfigExtraFactory::GetVipEx(ToNumber(NumericalType::VIPLevel), level); ++level) {
        const u32 count = PlayerManager::GetVipPrivilege(PrivilegeType::MaterialCopymapBuyCount, level);
        // A level that allows no purchases never matches, not even for 0 entries. If levels 1 to 3
        // allow 0, 2 and 4, then 3 entries stop at level 3, while 5 entries run off the table and
        // return 4.
        if (count != 0 && count >= enterCount) break;
    }
    return level;
}

}  // namespace

void CopyMapPanel::Describe(ClassBuilder<CopyMapPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnOpenMaterialMallPanel", &CopyMapPanel::OnOpenMaterialMallPanel);
}

void CopyMapPanel::OnStart(const Args& args) {
    const Tab first = args.Get(0, Tab::Materical);
    // Without a second argument the index stays 0.
    if (args.size() >= 2) _ruleIdx = args.Get<u16>(1);

    // The tab that the opener names is shown without the unlock check.
    _tabs.Bind(panel()["ScrollView/TogglesGroup"], first, [this] { ShowTab(); });
    _tabs.SetGuard([this](Tab tab) { return CheckOpenFunc(tab, true); });
    ShowTab();

    ForEachRow(panel()["ScrollView/TogglesGroup"], [this](Row tab, int index) {
        // Toggles beyond the length of the list get no dot, which also keeps the array access in
        // range.
        if (index < static_cast<int>(kTabDots.size())) AddPromptPoint(kTabDots[index], tab, 0, 0);
    });
    // Has to follow ShowTab: the material rows and the treasure page that guides point at exist
    // only after their tab has been drawn.
    AddGuides();

    Listen<EventTypes::UpdateNumerical>(&CopyMapPanel::UpdateNumerical);
    Listen<EventTypes::UpdateRankList>(&CopyMapPanel::UpdateRankList);
    Listen<EventTypes::UpdateMoney>(&CopyMapPanel::UpdateMoney);
    // A new level can unlock a row and a new VIP level can enable its button, so both redraw the
    // whole list.
    Listen<EventTypes::UpdateLevel>(&CopyMapPanel::RefillMaterialRows);
    Listen<EventTypes::UpdateVip>(&CopyMapPanel::RefillMaterialRows);
    Listen<EventTypes::EnterBattle>(&CopyMapPanel::OnEnterBattle);
    Listen<EventTypes::SuccessTaskReward>(&CopyMapPanel::SuccessTaskReward);
    Listen<EventTypes::UpdateBoss>(&CopyMapPanel::UpdateBoss);
}

void CopyMapPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
    // A pending count would otherwise still call a step on this panel after it is gone.
    RemoveTimers();
    _showModel.Clear();
    for (ModelPreview& model : _listShowModel) model.Clear();
}

void CopyMapPanel::OnClosePanel() {
    // Leaving the panel completes the guide for the return button, but only if that is the guide
    // the player is on.
    if (const Ref<PlayerUnit> player = MainPlayer(); player && player->guideID() == kReturnGuide) {
        GuideManager::Inst().FinishGuide();
    }
    UIManager::Inst().ClosePanel(PanelEnum::CopyMapPanel, true);
}

bool CopyMapPanel::CheckOpenFunc(Tab tab, bool notice) const {
    switch (tab) {
        case Tab::YongChuangTianYa: return OpenFunction(OpenFuncType::YongChuangTianTing, notice);
        case Tab::XiangYaoChuMo: return OpenFunction(OpenFuncType::XiangYaoChuMo, notice);
        case Tab::XingXiuHuanJing: return OpenFunction(OpenFuncType::XingXiuHuanJing, true);
        // The remaining tabs have no unlock condition here.
        default: return true;
    }
}

void CopyMapPanel::RemoveTimers() {
    CancelTimer(_treasureTimer);
    CancelTimer(_autotimerObj);
    CancelTimer(_timer);
    CancelTimer(_xingXiuTimer);
}

void CopyMapPanel::ShowTab() {
    SoundManager::Inst().ClearNPCSound();
    const Tab tab = _tabs.current();
    const ui::View page = panel();
    // The heaven trial and the demon hunt share one group, so switching between them leaves it
    // visible and only changes what it shows.
    page.Show("MaterialCopyMapPanelGroup", tab == Tab::Materical)
        .Show("TreasureMapPanelGroup", tab == Tab::CangBaoTu)
        .Show("LinglongBaotaPanelGroup", tab == Tab::LingLongBaoTa)
        .Show("YongchuangtiantingPanelGroup", tab == Tab::YongChuangTianYa || tab == Tab::XiangYaoChuMo)
        .Show("XingxiuHuanjingPanelGroup", tab == Tab::XingXiuHuanJing);
    // A count left running would challenge with the context of the tab shown next.
    RemoveTimers();

    switch (tab) {
        case Tab::Materical:
            InitMatericalCopyMapPanel();
            ShowMaterialCopymapPanel();
            break;
        case Tab::CangBaoTu: ShowTreasurePanel(); break;
        case Tab::LingLongBaoTa:
            // The pagoda and both trials take their ranking from the same manager, so the list of
            // the tab shown before is dropped first.
            RankListManager::Inst().ClearRankList();
            _type = RankListArea::Server;
            _subType = RankListType::Tower;
            _miscPassType = MiscType::LingLongPagodasPassCount;
            _sceneType = SceneRuleType::LingLongPagodas;
            ShowLinglongBaotaPanel();
            SoundManager::Inst().PlayNpcSound(SoundType::Tower);
            break;
        case Tab::YongChuangTianYa:
        case Tab::XiangYaoChuMo: {
            RankListManager::Inst().ClearRankList();
            // The two tabs differ only in the values picked here, and ShowYongChuangTianYa draws
            // for whichever set is in place. It must therefore run after the last of them.
            const bool isTrial = tab == Tab::YongChuangTianYa;
            _type = RankListArea::Server;
            _subType = isTrial ? RankListType::TianTing : RankListType::XiangYaoChuMo;
            _miscPassType = isTrial ? MiscType::YongChuangTianTingPassCount : MiscType::XiangYaoChuMoPassCount;
            _miscType = isTrial ? MiscType::YongChuangTianTingCount : MiscType::XiangYaoChuMoCount;
            _sceneType = isTrial ? SceneRuleType::YongChuangTianTing : SceneRuleType::XiangYaoChuMo;
            _taskSubType = isTrial ? TaskSubType::TianTing : TaskSubType::XiangYaoChuMo;
            ShowYongChuangTianYa();
            break;
        }
        case Tab::XingXiuHuanJing:
            // Set before drawing, because the realm's page looks up its bosses and its automatic
            // setting by this type.
            _sceneType = SceneRuleType::XingXiuHuanJing;
            ShowXingXiuHuanJingPanel();
            // The page is already drawn by now. Health that arrives later reaches the bar through
            // UpdateBoss.
            SceneManager::Inst().RequestAllBossData(SceneRuleType::XingXiuHuanJing, 0);
            break;
        default: return;
    }
    page.Text("TitleLab", TextPart(kTitles, tab));
    // The level named by the opener counts for one showing only. It is cleared after the page is
    // drawn, so that the page can still read it.
    _ruleIdx = 0;
}

void CopyMapPanel::AddGuides() {
    GuideManager& guides = GuideManager::Inst();
    // If the panel opened on another tab, the grid has not been built and this guide is left out.
    if (const Row first = Row(_materialCopymapGrid).Child(0)) {
        guides.AddGuide(kMaterialGuide, first["ChallengeGroup/ChallengeButton"]);
    }
    if (_treasurePage) guides.AddGuide(kTreasureGuide, _treasurePage["TreasureBtn"]);
    guides.AddGuide(kReturnGuide, panel()["ReturnBtn"]);
}

void CopyMapPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    switch (type) {
        case NumericalType::MiscNumerical:
            // Each page follows its counters only while its tab is shown; showing a tab redraws it whole.
            if (subType == _miscType && (IsShown(Tab::YongChuangTianYa) || IsShown(Tab::XiangYaoChuMo))) {
                ShowChallengeInfo();
            }
            if (subType == MiscType::TreasureMapCount || subType == MiscType::TreasureMapPassCount) {
                if (IsShown(Tab::CangBaoTu)) ShowTreasurePanel();
            } else if (subType == MiscType::XingXiuHuanJingCount) {
                // ShowBossHp and ShowXingXiuChallengeInfo write to the page without loading it,
                // unlike ShowXingXiuHuanJingPanel, so it has to exist already.
                if (IsShown(Tab::XingXiuHuanJing) && _xingXiuPage) {
                    ShowBossHp();
                    ShowXingXiuChallengeInfo();
                }
            } else if (subType == MiscType::XingXiuHuanJingIndex) {
                // A new index means a different boss, so the name, model and rewards change too
                // and the whole page is redrawn.
                if (IsShown(Tab::XingXiuHuanJing)) ShowXingXiuHuanJingPanel();
            }
            break;
        case NumericalType::RuleEnterCount:
        case NumericalType::RuleBuyCount:
            // These counters are kept per rule, and the subtype is the rule's key. The range test
            // picks out the keys of one scene type, whatever the index.
            if (IsShown(Tab::Materical) && IsKeyOf(kMaterialKeys, subType)) ShowMaterialCopymapPanel();
            if (IsShown(Tab::XingXiuHuanJing) && _xingXiuPage && IsKeyOf(kXingXiuKeys, subType)) {
                ShowXingXiuHuanJingPanel();
            }
            break;
        default: break;
    }
}

void CopyMapPanel::UpdateMoney(MoneyType type) {
    if (type == MoneyType::Diamond || type == MoneyType::BindDiamond) RefillMaterialRows();
}

void CopyMapPanel::RefillMaterialRows() {
    if (IsShown(Tab::Materical)) ShowMaterialCopymapPanel();
}

void CopyMapPanel::OnEnterBattle(SceneRuleType type, u16) {
    if (type == SceneRuleType::LingLongPagodas) UIManager::Inst().ClosePanel(PanelEnum::MainCityPanel, true);
}

void CopyMapPanel::SuccessTaskReward(u32 taskID) {
    const TaskPtr task = TaskManager::Inst().GetTaskData(taskID);
    if (!task || task->type() != TaskType::Achievement) return;
    if (task->subType() == TaskSubType::TreasureMapBox && IsShown(Tab::CangBaoTu)) {
        ShowTreasureStarRewards();
        ShowTreasureMap();
    }
    // Not tied to the tab on show: _taskSubType still holds the last trial's value while another
    // tab is open.
    if (task->subType() == _taskSubType) TrialTaskRewarded(taskID);
}

// The material dungeons

void CopyMapPanel::InitMatericalCopyMapPanel() {
    // The rows are built once and reused. Later showings only fill them again.
    if (_materialCopymapGrid) return;
    _materialCopymapGrid = panel()["MaterialCopyMapPanelGroup/ScrollView/Grid"];
    ClearRows(_materialCopymapGrid);
    for (const DCSceneRule* rule : SceneManager::Inst().GetGeRenBossList(SceneRuleType::MaterialCopymap, true)) {
        // Stops instead of skipping. ShowMaterialCopymapPanel pairs rows and rules by position,
        // and a skipped rule would shift all later rows by one.
        if (!rule || !DataConfigExtraFactory::GetSceneRuleEx(rule->type, rule->index)) break;
        AddRow(_materialCopymapGrid, "MatericalCopyMayItem");
    }
}

void CopyMapPanel::ShowMaterialCopymapPanel() {
    const auto list = SceneManager::Inst().GetGeRenBossList(SceneRuleType::MaterialCopymap, true);
    int index = 0;
    for (const DCSceneRule* rule : list) {
        const Row row = Row(_materialCopymapGrid).Child(index);
        // The list is fetched again and may be longer than the number of rows built, so filling
        // ends at the first missing row.
        if (!row || !rule) break;
        row->SetActive(true);
        ShowMaterialCopymapItem(row, rule->index);
        ++index;
    }
    // Rows past the last filled one could still show an earlier dungeon, so they are hidden.
    HideRowsFrom(_materialCopymapGrid, index);
}

void CopyMapPanel::ShowMaterialCopymapItem(Row row, u16 index) {
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::MaterialCopymap, index);
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::MaterialCopymap, index);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!rule || !ex || !player) return;

    const bool unlocked = player->itemContainer().CheckItemByList(ex->needNumerical, false);
    row.Show("OpenConditionLab", !unlocked).Show("ChallengeGroup", unlocked);
    // A reused row shows its own dungeon, locked or not.
    row.Sprite("CopeNameImg", rule->desc);
    GameHelper::ShowCapitalData(row["RewardGroup"], ex->firstPassIncomes);
    if (!unlocked) {
        // Only the first condition is put into words, as a level.
        if (const auto* need = ex->needNumerical.GetCapital(0)) {
            row.Text("OpenConditionLab", TextOf(kOpensAtLevel, need->count.value));
        }
        // The challenge group is hidden for a locked row, so its counters and button need no
        // filling.
        return;
    }

    const u32 key = RuleKey(SceneRuleType::MaterialCopymap, index);
    // Two counters with different jobs: this one decides between free and paid, while the next one
    // decides whether a free entry is a fight or a sweep.
    const u32 enterCount = MainNumerical(NumericalType::RuleEnterCount, key);
    const u32 entered = MainNumerical(NumericalType::RuleEntered, key);
    const u32 free = rule->freeEnterCount;
    const ui::View group = row["ChallengeGroup"];
    group.Show("ChallengeButton/Prompt", enterCount < free).Show("MatricalGroup", enterCount >= free);

    bool enabled = true;
    if (enterCount < free) {
        // With 2 free entries, 1 used and 5 fights so far, the entry is free and part 1 is shown.
        // With 2 fights so far it would be part 0.
        const u32 part = entered >= kEntriesBeforeSweeps ? 1 : 0;
        group.Text("SweapLab", TextPart(kEntriesCaptions, part, free))
            .Text("ChallengeButton/Label", TextPart(kChallengeLabels, part));
    } else {
        const u32 level = VipLevelToBuy(enterCount);
        group.Text("SweapLab", TextPart(kEntriesCaptions, 2, level))
            .Text("ChallengeButton/Label", TextPart(kChallengeLabels, 2));
        // If no VIP level allows another entry, the level lies beyond the table, so a player
        // within the table gets a disabled button.
        enabled = player->vipLevel() >= level;
        if (const auto* cost = ex->rapidMaterials.GetCapital(0)) {
            ShowCost(group["MatricalGroup/MatericalIcon"], group["MatricalGroup/MatericalCount"], AsMoney(*cost));
        }
    }
    // Set at every fill: the row may have shown a dungeon beyond the player's VIP level before.
    GameHelper::EnableControl(group["ChallengeButton"].node(), enabled);
    // Only the index is captured. OnChallenge looks up the rule and the counters again, as they
    // may have changed since the row was filled.
    group.OnClick("ChallengeButton", this, [this, index] { OnChallenge(index); });
}

void CopyMapPanel::OnChallenge(u16 index) {
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::MaterialCopymap, index);
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::MaterialCopymap, index);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!rule || !ex || !player) return;
    // The click itself completes the guide, even if a check below then turns the entry down.
    if (player->guideID() == kMaterialGuide) GuideManager::Inst().FinishGuide();

    const u32 key = RuleKey(SceneRuleType::MaterialCopymap, index);
    const u32 enterCount = MainNumerical(NumericalType::RuleEnterCount, key);
    const u32 entered = MainNumerical(NumericalType::RuleEntered, key);
    SceneManager& scenes = SceneManager::Inst();
    // The same split as in ShowMaterialCopymapItem. The two have to change together, or the
    // button's label would promise something other than what the click requests.
    if (enterCount < rule->freeEnterCount) {
        if (!player->itemContainer().CheckItemByList(ex->needNumerical, true)) return;
        if (entered < kEntriesBeforeSweeps) {
            scenes.RequestSceneRule(SceneRuleType::MaterialCopymap, index, true);
        } else {
            scenes.RequestRapid(SceneRuleType::MaterialCopymap, 0);
        }
    } else if (player->itemContainer().CheckItemByList(ex->rapidMaterials, true)) {
        scenes.RequestRapid(SceneRuleType::MaterialCopymap, index);
    }
}

void CopyMapPanel::OnOpenMaterialMallPanel() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::Material});
}

void CopyMapPanel::OnOpenRewardPanel(const TaskPtr& task) {
    if (!task || !task->taskCfgEx()) return;
    // The title that ShowTab wrote for the current tab is reused in the prompt. Without the label,
    // the prompt gets an empty title.
    const Ref<ui::Label> titleLabel = panel().Find<ui::Label>("TitleLab");
    const std::string title = titleLabel ? titleLabel->text() : std::string();
    std::string text;
    for (const auto& [key, entry] : task->progress()) {
        // On the treasure tab the sentence also takes the entry's targetID. The other tabs give
        // only the amount to reach.
        const std::string target = IsShown(Tab::CangBaoTu) ? TextPart(kTaskTarget, 2, entry.targetID, entry.maxValue)
                                                           : TextPart(kTaskTarget, 1, entry.maxValue);
        text = TextOf(kRewardPrompt, title, target);
    }
    // The rewards are passed as a pointer into the task's config, not as a copy.
    OpenPanel(PanelEnum::RewardShowPanel, {&task->taskCfgEx()->rewards, text, static_cast<u16>(task->id()),
                                           static_cast<i32>(IsShown(Tab::CangBaoTu) ? 1 : 2)});
}

u32 CopyMapPanel::Misc(MiscType type) {
    return MainNumerical(NumericalType::MiscNumerical, type);
}

void CopyMapPanel::StepAutoChallenge(TimerHandle& timer, u32& seconds, ui::View label, TextId texts, u32 counting,
                                     Step again, Step challenge) {
    // A count that has reached 0 stays stopped until its page sets the seconds again.
    if (!label || seconds == 0) return;
    --seconds;
    label.Text("", TextPart(texts, counting, seconds));
    if (seconds != 0) {
        // The handle is stored in the page's own timer field, which is how RemoveTimers can stop
        // the count between two steps.
        timer = After(kAutoStepMs, again);
        return;
    }
    CancelTimer(timer);
    // The texts have two parts, 0 and 1, so this picks the one that was not used for counting.
    label.Text("", TextPart(texts, 1 - counting));
    (this->*challenge)();
}

void CopyMapPanel::ShowListModel(size_t slot, NodeRef holder, u32 monsterID) {
    // Slots run from 0 to 2, and at() throws for anything higher.
    ModelPreview& model = _listShowModel.at(slot);
    // The model of the previous level is cleared before its preview is replaced by one under the
    // new holder.
    model.Clear();
    model = ModelPreview(holder);
    model.ShowMonster(monsterID);
}

}  // namespace ombrix
