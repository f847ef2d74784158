#pragma once

#include <optional>

#include "engine/storage/storage.h"
#include "game/view/panels/startup/loading_text.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

namespace ui {
class ProgressBar;
}

/// The screen of every wait. Its argument says which: a negative number runs the start-up sequence (version, resource
/// update, server list and tables), a scene id loads that scene, and 0 waits until somebody closes the panel.
class LoadingPanel : public OmbrixUIPanel<LoadingPanel> {
public:
    // The steps of the start-up sequence, in order.
    void OnUpdateRes(bool hasVersion);
    void OnUpdateResProgress(StorageStatus status, u32 curBytes, u32 totalBytes, u32 speed);
    /// The update logs its errors and starts over by itself.
    void OnUpdateResError(StorageStatus, const std::string&) {}
    void OnAllCompleted();
    void PreLoadingStart();
    void OnPreLoadingCompleted(bool hasError);

private:
    void OnCreate() override;
    void OnStart(const Args& args) override;
    void OnUpdate() override;
    void Destroy() override;

    void ShowStep(std::string text, float progress);
    /// Says which damaged files this start has dropped; false when none.
    bool ShowRepairs();

    Ref<ui::ProgressBar> _slideProgress;
    Ref<ui::Label> _resStatusLabel;
    std::optional<LoadingText> _loadingText;
    bool _hasUpdate = false;
    i32 _preLoadCount = 0;
    u16 _sceneID = 0;
    float _progressVal = 0;
    bool _sceneLoaded = false;
};

}  // namespace ombrix
