#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/value.h"
#include "game/types/panel_data.h"
#include "game/types/panel_enum.h"
#include "game/types/ui_enums.h"
#include "host/base/ordered_map.h"
#include "host/scene/ref.h"

namespace ombrix {

class IOmbrixUIPanel;

namespace gfx {
class Camera;
}
namespace ui {
class Grid;
}

/// Owns the screens of the game: at most one live panel per `PanelEnum` value. Main thread only.
class UIManager : public OmbrixSingleton<UIManager>, public Tracked {
public:
    /// Finds or loads the UI camera and learns the panel classes.
    void Init();
    void RegisterPanelType();
    void InitScreenPanels() {}
    /// The fixed step of the active panels; while a scene loads, of the loading panel alone.
    void Update();
    /// Tears down what outlives the panels, at re-login and at exit.
    void Destory();

    // Opening and closing

    /// Does nothing for a locked function. A live panel is only shown again: it keeps its first arguments.
    void OpenPanel(PanelEnum type, Args args = {});
    /// Closes at once or after the closing tweens. `needReturn` reopens what `SetNeedReturnPanel` recorded.
    void ClosePanel(PanelEnum type, bool needReturn = true);
    /// Spares `excludePanels` and, unless `isCloseAll`, the HUD and scene panels. Forgets all return panels.
    void CloseAllPanel(bool isCloseAll = false, const std::vector<PanelEnum>& excludePanels = {});
    /// Closes all windows, then opens `type` unless it was one of them.
    void OpenOrClosePanel(PanelEnum type);
    /// Jumps to a panel and tab. False only without a target; a refused jump is not reported.
    bool SkipPanel(const PanelData* data);
    bool SkipPanel(const PanelData& data) { return SkipPanel(&data); }

    /// Closing `key` will open `panel`.
    void SetNeedReturnPanel(PanelEnum key, PanelEnum panel, Args args = {});
    void ClearReturnPanels() { _returnPanelDic.clear(); }

    /// Still true while the closing tweens run.
    bool HasPanelOpened(PanelEnum type) const;
    Ref<Node> GetPanelObject(PanelEnum type) const;
    Ref<Node> GetBroadcastPanel() const { return GetPanelObject(PanelEnum::BroadcastPanel); }
    void SetPanelActive(PanelEnum type, bool hide);

    void SetBigChatSize(bool value);
    bool GetIsBigChatSize() const { return _isBigChatSize; }

    // Emptying lists; each of the first two destroys at most 300 children, at once.

    static void ClearUIGrid(Ref<ui::Grid> grid);
    static void ClearGroup(Ref<Node> obj);
    /// Detaches the node now and destroys it when the scene next settles.
    static void ClearItem(Ref<Node> item);

    // Coordinates. "UI space" is the world as the UI camera sees it; a missing camera gives zero.

    Ref<gfx::Camera> GetUICamera() const { return _uiCamera; }
    /// Scene to UI space, and back.
    Vec3 GetUIPos(Vec3 pos) const;
    Vec3 GetWorldPos(Vec3 pos) const;
    /// Screen pixels to UI space.
    Vec3 GetScreenUIPos(Vec3 pos) const;
    /// Where a node lies in the main panel, and a panel's descendant in that panel.
    Vec3 GetObjPos(Ref<Node> obj) const;
    Vec3 GetIconLocalPos(PanelEnum panel, std::string_view urlName) const;
    /// Screen pixels to the pixels of a panel's root, both from the bottom-left corner.
    static Vec3 GetInPanelPos(Ref<Node> panelObj, Vec3 pos);

    /// Where wings and mounts sit on a figure that wears `fashinShape`; zero unless the tables say otherwise.
    Vec3 GetWingModelOffsetPos(u32 fashinShape, u32 wingShape);
    Vec3 GetMountModelOffsetPos(u32 fashinShape, u32 mountShape);

    // Flying things

    /// A shower of coins towards the main panel's purse.
    void FlyMoney();
    void FlyRedPackage(u32 redID, std::string redName);
    /// These two destroy the item when it arrives.
    static void FlyItem(Ref<Node> item, Vec3 srcPos, Vec3 targetPos, float scale, bool isScal);
    static void FunctionOpenFlyItem(Ref<Node> item, Vec3 startPos, Vec3 targetPos, u32 flyTime);
    /// The first position given for a type stays.
    void SetOpenFuncFlyType(FunctionOpenFlyType type, Vec3 pos);
    Vec3 GetOpenFuncFlyType(FunctionOpenFlyType type) const;
    /// Rolls a row of digit strips, made from the item template `componentName`, to `power` in `speed` seconds.
    static void DynamicFightPower(Ref<ui::Grid> grid, u32 power, PanelEnum panel, std::string_view componentName,
                                  int fontSize, float speed);

private:
    using SetParams = void (*)(Args);
    /// By fashion shape, then by wing or mount.
    using ModelOffsets = std::map<std::pair<u32, u32>, Vec3>;

    Ref<IOmbrixUIPanel> GetPanel(PanelEnum type) const;
    bool PlayClosingTweens(PanelEnum type, Node& panel);
    void TweenCloseCall();
    void DestroyPanel(PanelEnum type);
    void LoadModelOffsets();

    OrderedMap<PanelEnum, Ref<IOmbrixUIPanel>> _panelPool;
    std::map<PanelEnum, SetParams> _panelTypePool;
    Ref<gfx::Camera> _uiCamera;
    i32 _tweenCount = 0;
    std::vector<PanelEnum> _closeList;
    std::map<PanelEnum, PanelData> _returnPanelDic;
    std::map<FunctionOpenFlyType, Vec3> _functionOpenFlyDic;
    bool _isBigChatSize = false;
    std::optional<ModelOffsets> _wingOffsetPos;
    std::optional<ModelOffsets> _mountOffsetPos;
};

// Short forms of the three calls that are made everywhere.

inline void OpenPanel(PanelEnum type, Args args = {}) {
    UIManager::Inst().OpenPanel(type, std::move(args));
}

inline void ClosePanel(PanelEnum type, bool needReturn = true) {
    UIManager::Inst().ClosePanel(type, needReturn);
}

inline bool HasPanelOpened(PanelEnum type) {
    return UIManager::Inst().HasPanelOpened(type);
}

}  // namespace ombrix
