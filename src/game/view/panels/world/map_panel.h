#pragma once

#include "game/types/task_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCUiConfig;

/// The world map: how far the player has come, each map's stage rewards, and the way on to the next map.
class MapPanel final : public OmbrixUIPanel<MapPanel> {
private:
    void OnStart(const Args&) override;

    void UpdateTask(TaskEventType, TaskType type, TaskSubType subType);
    void ShowMaps();
    void ShowMapData(ui::View entry, const DCUiConfig& map);
    void ScrollTo(ui::View entry);
    void GoToNextScene(const DCUiConfig& map);
};

}  // namespace ombrix
