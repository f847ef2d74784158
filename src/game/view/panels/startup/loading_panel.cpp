/*
 * Moves the progress bar and the status line through one of two courses, chosen in OnStart. The
 * start-up course is a chain of callbacks: remote version, resource update, then the server list
 * and the tables side by side, until enough completions are counted to start the game. The scene
 * course advances in OnUpdate instead and needs a non-zero `_sceneID`. The two never mix, because
 * a start-up run sets that id to 0.
 */
#include "game/view/panels/startup/loading_panel.h"

#include "engine/core/debug.h"
#include "game/data/game_res_manager.h"
#include "game/game_main.h"
#include "game/net/login_manager.h"
#include "game/scene/scene_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr i32 kDots = 3;
/// The server list, the tables and their derived rows.
constexpr i32 kPreLoads = 3;
constexpr u32 kFullBarMs = 500;
/// Long enough to read what was repaired.
constexpr u32 kRepairNoticeMs = 4000;
/// A part for each `InstalledFile`.
constexpr TextId kRepairedFiles{992};
constexpr float kPercentPerStep = 1.5f;

/// A step of the panel as a callback for work that may outlast it.
template <class... Parameters>
auto StepOf(Ref<LoadingPanel> panel, void (LoadingPanel::*step)(Parameters...)) {
    // The callback keeps a reference that it tests on each call; once the panel is gone, a late
    // answer does nothing.
    return [panel, step](Parameters... arguments) {
        if (panel) std::invoke(step, *panel, arguments...);
    };
}

u64 Percent(u32 part, u32 whole) {
    // Widened before multiplying, since `part * 100` would overflow 32 bits from about 43 million
    // bytes on. For 50,000,000 of 200,000,000 it gives 25. `whole` must not be 0.
    return u64{part} * 100 / whole;
}

std::string DescribeDownload(u32 curBytes, u32 totalBytes, u32 speed) {
    constexpr double kKilobyte = 1024;
    constexpr double kMegabyte = kKilobyte * kKilobyte;
    // From one megabyte per second on the unit changes: 1,048,576 reads as 1.00MB/s, 524,288 as
    // 512.00KB/s.
    const bool isFast = speed >= kMegabyte;
    const std::string sizes = Format("{0:F2}M / {1:F2}M  {2:F2}{3}/s", curBytes / kMegabyte, totalBytes / kMegabyte,
                                     speed / (isFast ? kMegabyte : kKilobyte), isFast ? "MB" : "KB");
    return Format("正在下载资源{0}% {1}", Percent(curBytes, totalBytes), sizes);
}

}  // namespace

void LoadingPanel::OnCreate() {
    _slideProgress = Find<ui::ProgressBar>("Panel/Progress");
    _resStatusLabel = Find<ui::Label>("Panel/LabelStatus");
    _slideProgress->SetValue(0);
}

void LoadingPanel::OnStart(const Args& args) {
    const auto mode = args[0].As<i32>();
    _hasUpdate = mode < 0;
    _sceneID = _hasUpdate ? 0 : static_cast<u16>(mode);
    // Starts from the text the label already has, so a wait without steps of its own still shows
    // moving dots.
    _loadingText.emplace(_resStatusLabel, _resStatusLabel->text(), ". ", kDots);
    if (_hasUpdate) LoginManager::Inst().GetRemoteVersion(StepOf(this, &LoadingPanel::OnUpdateRes));
}

void LoadingPanel::Destroy() {
    if (_loadingText) _loadingText->Destroy();
}

// Without a version the update has nothing to compare, and the game starts with what is installed.
void LoadingPanel::OnUpdateRes(bool) {
    GameResManager::Inst().UpdateRes(StepOf(this, &LoadingPanel::OnAllCompleted),
                                     StepOf(this, &LoadingPanel::OnUpdateResError),
                                     StepOf(this, &LoadingPanel::OnUpdateResProgress));
}

void LoadingPanel::OnUpdateResProgress(StorageStatus status, u32 curBytes, u32 totalBytes, u32 speed) {
    // Handled before the test of the total, so these two phases show their text even without any
    // byte counts.
    if (status == StorageStatus::CheckUpdate || status == StorageStatus::RequestVersion) {
        return ShowStep("正在检测资源更新", 0);
    }
    // Both the ratio and the percentage divide by the total. The last step stays on screen
    // meanwhile.
    if (totalBytes == 0) return;

    const float progress = Ratio(curBytes, totalBytes);
    if (status == StorageStatus::DownloadResource) {
        ShowStep(DescribeDownload(curBytes, totalBytes, speed), progress);
    } else if (status == StorageStatus::VerifyUncompress) {
        ShowStep(Format("正在校验并解压资源（此过程不消耗流量）{0}%", Percent(curBytes, totalBytes)), progress);
    }
}

void LoadingPanel::OnAllCompleted() {
    _slideProgress->SetValue(0);
    if (_hasUpdate) PreLoadingStart();
}

void LoadingPanel::PreLoadingStart() {
    ShowStep("正在预加载资源（此过程不消耗流量）", 0);
    // Neither load waits for the other. Both report to the same counter, so the order in which
    // they finish does not matter.
    LoginManager::Inst().LoadServerList(StepOf(this, &LoadingPanel::OnPreLoadingCompleted));
    GameResManager::Inst().LoadDataTable(StepOf(this, &LoadingPanel::OnPreLoadingCompleted));
}

void LoadingPanel::OnPreLoadingCompleted(bool hasError) {
    // A failed load is not counted, so this call brings the start no closer.
    if (hasError) return OmbrixDebug::Error("LoadingPanel: the server list or the tables failed to load.");
    _slideProgress->SetValue(Ratio(++_preLoadCount, kPreLoads));
    // The bar goes to one third, two thirds and full. Testing for the exact count schedules the
    // start only once.
    if (_preLoadCount != kPreLoads) return;
    const u32 wait = ShowRepairs() ? kRepairNoticeMs : kFullBarMs;
    // The callback uses nothing of the panel, so it does not depend on the panel still being
    // there.
    TimerManager::Inst().AddListener([] { GameMain::Inst().Start(); }, wait, 1);
}

// The texts come with the tables, so this waits until they are in.
bool LoadingPanel::ShowRepairs() {
    std::string notice;
    for (const InstalledFile file : OmbrixStorage::repaired()) {
        notice += (notice.empty() ? "" : "\n") + TextPart(kRepairedFiles, file);
    }
    if (notice.empty()) return false;
    Find<ui::Label>("Panel/Tip")->SetText(notice);
    return true;
}

void LoadingPanel::ShowStep(std::string text, float progress) {
    // The text passes through the dot animation and appears with its next tick, while the bar
    // moves at once.
    if (_loadingText) _loadingText->ChangeText(std::move(text));
    _slideProgress->SetValue(progress);
}

// The map is read in one go at the end; the bar only paces the wait.
void LoadingPanel::OnUpdate() {
    // An id of 0 means start-up or a plain wait, and neither may load a scene.
    if (_sceneID == 0 || _sceneLoaded) return;
    _progressVal += kPercentPerStep;
    _slideProgress->SetValue(_progressVal / 100);
    _resStatusLabel->SetText(Format("场景加载中（此过程不消耗流量）{0}%", static_cast<i32>(_progressVal)));
    // At 1.5 per update, 66 updates reach 99 and the 67th reaches 100.5, which ends the wait.
    if (_progressVal <= 100) return;

    // Set before loading, so that a further update cannot load the scene a second time.
    _sceneLoaded = true;
    SceneManager::Inst().OnSceneLoaded(_sceneID, true);
    Close();
}

}  // namespace ombrix
