#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Lists the servers by zones of ids, after a first zone with those that this device has entered before.
class SelectServerPanel : public OmbrixUIPanel<SelectServerPanel> {
private:
    static constexpr i32 SERVER_COUNT = 200;
    static constexpr i32 kLandedArea = 0;

    void OnStart(const Args& args) override;

    void ShowAreaList();
    void AddArea(i32 area, const std::string& title);
    void ShowNearestLandGroup();
    void ShowServerList();
    void ClearServers();
    void AddServer(i32 idx, const std::string& title, const std::string& statusSprite);

    void OnSelectArea(i32 area);
    void OncClickServer(i32 idx);

    static i32 FirstIdOf(i32 area) { return SERVER_COUNT * (area - 1) + 1; }
    /// The multiples of `SERVER_COUNT` belong to no zone.
    static i32 LastIdOf(i32 area) { return SERVER_COUNT * area - 1; }

    i32 _curAreaIndex = kLandedArea;
};

}  // namespace ombrix
