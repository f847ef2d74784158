// The heaven trial and the demon hunt: two daily climbs on one page, each with its own context.

#include <charconv>

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/dungeons/copy_map_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kBestPass{370};
constexpr TextId kTaskTarget{371};
constexpr TextId kShowcase{372};    // with a monster; with a picture
constexpr TextId kAutoLabels{386};  // counting; off
constexpr TextId kNothingToSweep{403};

constexpr u32 kAutoSeconds = 10;
constexpr u32 kLevelsShown = 3;
constexpr i32 kBoxesPerPage = 3;
/// A page of reward boxes spans nine levels of the bar.
constexpr i32 kLevelsPerPage = 9;
/// The bar's fill for 0 to 11 levels past the page's start; 12 and more fill it.
constexpr std::array kBarFill{0.0f, 0.05f, 0.07f, 0.12f, 0.28f, 0.38f, 0.5f, 0.65f, 0.75f, 0.86f, 0.92f, 0.97f};

// Returns the last entry in the container's own order, or null if the task has no progress, so
// callers must check before reading maxValue.
const TaskProgress* LastProgress(const TaskData& task) {
    const TaskProgress* last = nullptr;
    for (const auto& [key, progress] : task.progress()) last = &progress;
    return last;
}

// Levels before the page give an empty bar and those past the table a full one: -4 gives 0, 6
// gives 0.5 and 12 gives 1.
float BarFill(i32 levels) {
    if (levels < 0) return 0;
    return levels < static_cast<i32>(kBarFill.size()) ? kBarFill[levels] : 1;
}

// Takes the leading digits, so "1024ab" gives 1024. Text that is empty, starts with something else
// or holds too large a number leaves the id at 0, without an exception.
u32 MonsterOfShape(std::string_view shape) {
    u32 id = 0;
    std::from_chars(shape.data(), shape.data() + shape.size(), id);
    return id;
}

}  // namespace

// Both climbs use this page, and it is built once. The handlers read _sceneType and the other
// context fields when clicked, so they serve whichever climb is on show.
void CopyMapPanel::InitYongchuangTianyaPanel() {
    if (_tianTingPage) return;
    _tianTingPage = LoadPage(panel()["YongchuangtiantingPanelGroup"], "YongChuangTianTingPanelComponent");
    const ui::View page = _tianTingPage;
    page.OnClick("ViewRankBtn", this, [this] { OnOpenRankPanel(); })
        .OnClick("AutoChallenge", this, [this] { OnAutoChallenge(); })
        .OnClick("ClaeranceBtn", this, [this] { OnOneKeySweap(); })
        .OnClick("ChallengeBtn", this, [this] { OnXiangYaoChallenge(); })
        .OnClick("LeftBtn", this, [this] { LastPageTask(); })
        .OnClick("RightBtn", this, [this] { NextPageTask(); })
        .OnClick("ChuMoMallBtn", this, [this] { OnOpenChuMoMallPanel(); });
}

// The context fields (_sceneType, _miscType, _miscPassType, _taskSubType) must already belong to
// the climb on show, since the calls below draw from them.
void CopyMapPanel::ShowYongChuangTianYa() {
    InitYongchuangTianyaPanel();
    const ui::View page = _tianTingPage;
    const bool isDemons = IsShown(CopyMapTabType::XiangYaoChuMo);
    page.Hide("AutoChallenge/Select");
    _time = kAutoSeconds;
    page.Show("ChuMoMallBtn", isDemons);
    ShowTexture(page["Bg"], isDemons ? "ImgCopyMapBg2" : "ImgCopyMapBg1", PanelEnum::CopyMapPanel);
    page.Text("MaxPassCount", TextOf(kBestPass, Misc(_miscPassType)))
        .Text("AutoChallengeLab", TextPart(kAutoLabels, 1));

    RequestRankList();
    ShowChallengeInfo();
    // Has to run before ShowRewardGroup, because it chooses the _pageTask that the boxes and the
    // bar are drawn for.
    ShowReward();
    ShowRewardGroup();
    ShowAutoChallenge();
}

void CopyMapPanel::ShowChallengeInfo() {
    if (!_tianTingPage) return;
    const u32 today = Misc(_miscType);
    // With 4 levels climbed today this gives 4 - 1 + 1 = 4, so levels 4 to 6 show, with 4 marked
    // as passed and 5 as next. With 3 climbed it also gives 4.
    const u32 first = today - today % kLevelsShown + 1;
    ForEachRow(_tianTingPage["PassGroup"], [&](Row row, int i) {
        const u32 level = first + i;
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(_sceneType, level);
        // Beyond the last level a row would show a level of the other climb.
        row->SetActive(rule != nullptr);
        if (!rule) {
            // The models are kept apart from the rows, so hiding a row does not clear its model.
            // The bound matters because the page may have more rows than there are models.
            if (static_cast<size_t>(i) < _listShowModel.size()) _listShowModel[i].Clear();
            return;
        }
        row.Show("TopGroup/PassedImg", today >= level)
            .Show("TopGroup/Select", level == today + 1)
            .Text("TopGroup/PassCount", TextPart(kTaskTarget, 0, level));
        if (DataConfigFactory::GetMonster(rule->showMonster) && static_cast<size_t>(i) < _listShowModel.size()) {
            ShowListModel(i, row["ModelShow"], rule->showMonster);
        }
    });
    // The same test as in OnOneKeySweap: there is something to sweep while today's climb is below
    // the best one.
    _tianTingPage.Show("ClaeranceBtn/Prompt", today < Misc(_miscPassType));
}

// Paging, drawing and the reward event all take their tasks from here, so a position means the
// same box in each of them.
const TaskList& CopyMapPanel::RewardBoxTasks() const {
    return TaskManager::Inst().GetTaskList(TaskType::Achievement, _taskSubType);
}

// One walk does two jobs: it finds the page of the first unclaimed box, and the showcase for the
// first unfinished task that has a chapter. If all boxes are claimed, _pageTask stays as it was.
void CopyMapPanel::ShowReward() {
    const ui::View page = _tianTingPage;
    const TaskList& tasks = RewardBoxTasks();
    page.Hide("PassRewardBg");
    const bool isDemons = IsShown(CopyMapTabType::XiangYaoChuMo);
    bool pageChosen = false;
    for (size_t position = 0; position < tasks.size(); ++position) {
        const TaskPtr& task = tasks[position];
        if (!task) continue;
        // Done before the showcase checks, because those may skip the task or leave the method. An
        // unclaimed task at position 4 gives page 4 / 3 = 1.
        if (!pageChosen && !task->reward) {
            _pageTask = static_cast<i32>(position) / kBoxesPerPage;
            pageChosen = true;
        }
        if (task->completed || !task->taskCfg() || task->taskCfg()->chapterId == 0) continue;

        const TaskPtr chapter = TaskManager::Inst().GetTaskData(task->taskCfg()->chapterId);
        if (!chapter || !chapter->taskCfgEx()) return;
        // Index 1 is the second reward of the chapter task; a chapter without one gets no
        // showcase.
        const ConfigCapital* entry = chapter->taskCfgEx()->rewards.GetCapital(1);
        if (!entry) return;
        page.Show("PassRewardBg");
        const DCItem* item = DataConfigFactory::GetItem(entry->id);
        if (!item) continue;

        std::string name = item->name;
        if (isDemons) {
            page.Hide("PassRewardBg/ModelShow").Show("PassRewardBg/BottomGroup/ShowChuMoReward");
            ShowTexture(page["PassRewardBg/BottomGroup/ShowChuMoReward"], item->uiRes, PanelEnum::CopyMapPanel);
        } else {
            // The item's shape holds the id of the monster to show, and the monster's name then
            // replaces the item's in the label.
            const DCMonster* monster = DataConfigFactory::GetMonster(MonsterOfShape(item->shape));
            if (!monster) continue;
            name = monster->name;
            page.Show("PassRewardBg/ModelShow").Hide("PassRewardBg/BottomGroup/ShowChuMoReward");
            // The old preview is cleared first, as the new one takes over the same node and the
            // same field.
            _showModel.Clear();
            _showModel = ModelPreview(page["PassRewardBg/ModelShow"]);
            _showModel.ShowMonster(monster->id);
        }
        const TaskProgress* need = LastProgress(*chapter);
        page.Text("PassRewardBg/RewardItemLab", TextPart(kShowcase, isDemons ? 1 : 0, need ? need->maxValue : 0, name));
        return;
    }
}

void CopyMapPanel::ShowRewardGroup() {
    const ui::View page = _tianTingPage;
    const TaskList& tasks = RewardBoxTasks();
    ForEachRow(page["BoxRewardGroup"], [&](Row box, int i) {
        // On page 1, box 2 stands for position 1 * 3 + 2 = 5. A position past the end of the list
        // gives no task, and the box is hidden.
        const size_t position = static_cast<size_t>(_pageTask * kBoxesPerPage + i);
        const TaskPtr task = position < tasks.size() ? tasks[position] : nullptr;
        box->SetActive(task != nullptr);
        if (!task) return;
        const TaskProgress* need = LastProgress(*task);
        box.Text("PassCount", TextPart(kTaskTarget, 0, need ? need->maxValue : 0))
            .Show("FinishImg", task->reward)
            .Show("Prompt", task->isClaimable());
        GameHelper::EnableControl(box.Find<ui::Graphic>(""), task->completed);
        box.OnClick("Sprite", this, [this, task] { OnOpenRewardPanel(task); });
    });
    // With a best pass of 20, page 2 starts at 18 and leaves 2 levels, a fill of 0.07. The cast to
    // a signed type comes first, because a page beyond the player's progress gives a negative
    // number.
    page.Progress("Slider", BarFill(static_cast<i32>(Misc(_miscPassType)) - kLevelsPerPage * _pageTask));
}

void CopyMapPanel::LastPageTask() {
    // The first page is 0, so going back from it just draws it again.
    _pageTask = std::max(_pageTask - 1, 0);
    ShowRewardGroup();
}

void CopyMapPanel::NextPageTask() {
    const TaskList& tasks = RewardBoxTasks();
    if (tasks.empty()) return;
    _pageTask = std::min(_pageTask + 1, static_cast<i32>(tasks.size()) / kBoxesPerPage);
    ShowRewardGroup();
}

void CopyMapPanel::TrialTaskRewarded(u32) {
    // Only the page shown follows: a hidden one would replace the model of the page in its place.
    if (!_tianTingPage || !(IsShown(CopyMapTabType::YongChuangTianYa) || IsShown(CopyMapTabType::XiangYaoChuMo)))
        return;
    const TaskList& tasks = RewardBoxTasks();
    if (tasks.empty()) return;
    bool pageHasUnclaimed = false;
    for (i32 i = 0; i < kBoxesPerPage; ++i) {
        const size_t position = static_cast<size_t>(_pageTask * kBoxesPerPage + i);
        if (position < tasks.size() && tasks[position] && !tasks[position]->reward) pageHasUnclaimed = true;
    }
    // The player keeps the current page while it has an unclaimed box. Once its last box is
    // claimed, ShowReward moves on to the first unclaimed one: with positions 0 to 2 claimed,
    // position 3 opens page 1.
    if (!pageHasUnclaimed) ShowReward();
    ShowRewardGroup();
}

// Used by the button and the countdown alike. Past the last level there is no config, so the call
// ends without a request.
void CopyMapPanel::OnXiangYaoChallenge() {
    const Ref<PlayerUnit> player = MainPlayer();
    const u32 level = Misc(_miscType) + 1;
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(_sceneType, level);
    if (!player || !ex) return;
    // The level's required items are checked first, and the scene is requested only if the check
    // passes.
    if (player->itemContainer().CheckItemByList(ex->needNumerical, true)) {
        SceneManager::Inst().RequestSceneRule(_sceneType, level, true);
    }
}

void CopyMapPanel::OnOneKeySweap() {
    // At 5 of 5 there is nothing left to sweep; at 4 of 5 the request goes out.
    if (Misc(_miscType) >= Misc(_miscPassType)) return AddBroadcast(TextOf(kNothingToSweep));
    SceneManager::Inst().RequestRapid(_sceneType, 0);
}

void CopyMapPanel::ShowAutoChallenge() {
    // A step left over from the climb shown before would otherwise go on beside the new countdown.
    CancelTimer(_timer);
    const bool on = PlayerManager::Inst().GetSceneAutoChallenge(_sceneType);
    _tianTingPage.Show("AutoChallenge/Select", on);
    if (on) {
        ShowAutoChallengeTime();
    } else {
        _tianTingPage.Text("AutoChallengeLab", TextPart(kAutoLabels, 1));
    }
}

void CopyMapPanel::ShowAutoChallengeTime() {
    // The counting text is part 0 here, as this file's labels come in the order counting, off.
    StepAutoChallenge(_timer, _time, _tianTingPage.Optional("AutoChallengeLab"), kAutoLabels, 0,
                      &CopyMapPanel::ShowAutoChallengeTime, &CopyMapPanel::OnXiangYaoChallenge);
}

void CopyMapPanel::OnAutoChallenge() {
    PlayerManager& players = PlayerManager::Inst();
    const bool wasOn = players.GetSceneAutoChallenge(_sceneType);
    players.SetSceneAutoChallenge(_sceneType, !wasOn);
    // Turning the countdown off restores its full length, so that the next start does not go on
    // from where this one stopped.
    if (wasOn) _time = kAutoSeconds;
    ShowAutoChallenge();
}

void CopyMapPanel::OnOpenChuMoMallPanel() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::ChuMo});
}

}  // namespace ombrix
