/*
 * Opens, updates and closes the game's panels. Opening passes the arguments to the panel's class,
 * loads its node if none is live, and shows it. Closing destroys the panel at once or lets its
 * tweens play backwards first, and may then open the panel recorded as its return. The pool
 * decides what counts as live, so a panel stays in it until it is really destroyed. `Init` has to
 * run before the first opening, since types without a registered class are ignored.
 */
#include "game/view/ui/ui_manager.h"

#include "game/data/game_res_manager.h"
#include "game/player/open_function_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/prompt_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_panel.h"
#include "game/view/ui/ui_panel_tween.h"
#include "host/render/camera.h"
#include "host/scene/scene.h"
#include "host/ui/grid.h"

namespace ombrix {
namespace {

constexpr std::string_view kCameraName = "UICamera";
/// Keeps the city behind the panels that share its depth.
constexpr float kMainCityZ = 0.01f;
constexpr int kMostRowsCleared = 300;

/// The HUD and the scene panels, which stay when the windows close. The city war's realm is a scene like the others:
/// without its screen a player in it would have no scores, no cities and no way out.
constexpr PanelEnum kKeptPanels[] = {
    PanelEnum::MainPanel,           PanelEnum::BroadcastPanel,      PanelEnum::MainCityPanel,
    PanelEnum::BattlePanel,         PanelEnum::BattleTrackingPanel, PanelEnum::ScenePanel,
    PanelEnum::TroopsWarScenePanel, PanelEnum::CloudScenePanel,     PanelEnum::XianDaoHuiScenePanel,
    PanelEnum::AcrossWarScenePanel,
};

bool Contains(std::span<const PanelEnum> panels, PanelEnum type) {
    return std::ranges::find(panels, type) != panels.end();
}

}  // namespace

void UIManager::Init() {
    _uiCamera = NodeAs<gfx::Camera>(Scene::Inst().TryFind(kCameraName));
    if (!_uiCamera) _uiCamera = NodeAs<gfx::Camera>(GameResManager::Inst().LoadCommon(kCameraName));
    RegisterPanelType();
}

// The classes as they are registered now: a class registered since the last time replaces the one before.
void UIManager::RegisterPanelType() {
    _panelTypePool.clear();
    for (auto number = ToNumber(PanelEnum::None) + 1; number < ToNumber(PanelEnum::Max); ++number) {
        const auto type = static_cast<PanelEnum>(number);
        // A type without a class gets no entry, which makes `OpenPanel` return without effect.
        if (const SetParams setParams = PanelClasses::Find(type)) _panelTypePool.emplace(type, setParams);
    }
}

void UIManager::Update() {
    if (SceneManager::Inst().IsLoading()) {
        if (const auto loading = GetPanel(PanelEnum::LoadingPanel)) loading->DoUpdate();
        return;
    }
    // Over a copy, so that an update may open and close panels.
    for (const Ref<IOmbrixUIPanel>& panel : _panelPool.Values()) {
        // The copy can still hold a panel that an earlier update in this pass has closed, hence
        // the test for doomed nodes.
        if (panel && panel->node().active() && !panel->node().doomed()) panel->DoUpdate();
    }
}

void UIManager::Destory() {
    PromptManager::Inst().Destroy();
}

void UIManager::OpenPanel(PanelEnum type, Args args) {
    const auto panelClass = _panelTypePool.find(type);
    if (panelClass == _panelTypePool.end()) return;
    if (!OpenFunctionManager::Inst().PanelOpened(type, true)) return;
    // The class receives the arguments before the node is loaded, so they are in place by the time
    // a new panel exists.
    panelClass->second(std::move(args));

    if (!GetPanel(type)) {
        const Ref<Node> object = GameResManager::Inst().LoadUI(EnumName(type));
        if (!object) return;
        _panelPool[type] = object->Find<IOmbrixUIPanel>("");
    }
    const Ref<Node> object = GetPanelObject(type);
    if (!object) return;
    object->SetActive(true);
    if (type == PanelEnum::MainCityPanel) object->SetLocalZ(kMainCityZ);
}

void UIManager::ClosePanel(PanelEnum type, bool needReturn) {
    if (const Ref<Node> object = GetPanelObject(type); object && !PlayClosingTweens(type, *object)) DestroyPanel(type);
    if (!needReturn) return;
    // The entry leaves the map before the panel opens, so a return happens once and the opened
    // panel may record a new one.
    if (auto entry = _returnPanelDic.extract(type)) OpenPanel(entry.mapped().panel, std::move(entry.mapped().args));
}

bool UIManager::PlayClosingTweens(PanelEnum type, Node& panel) {
    const std::vector<Ref<UIPanelTween>> tweens = panel.GetAllInChildren<UIPanelTween>();
    // False tells `ClosePanel` to destroy the panel itself: there is nothing to play, or the panel
    // is hidden.
    if (tweens.empty() || !panel.active()) return false;

    // One count serves all closing panels: an earlier one now goes together with this one.
    _tweenCount = Count(tweens);
    _closeList.push_back(type);
    for (const Ref<UIPanelTween>& tween : tweens) {
        tween->AddFinishCallback(this, [this] { TweenCloseCall(); });
        tween->PlayReverse();
    }
    return true;
}

void UIManager::TweenCloseCall() {
    // With two tweens, the first to finish leaves 1 and returns; the second reaches 0 and closes
    // the whole list.
    if (--_tweenCount > 0) return;
    // The list is swapped out first, so a panel that starts closing during the loop joins a fresh
    // one. A type listed twice is harmless, as its second round finds no node.
    for (const PanelEnum type : std::exchange(_closeList, {})) {
        SetPanelActive(type, /*hide=*/true);
        DestroyPanel(type);
    }
}

void UIManager::DestroyPanel(PanelEnum type) {
    const Ref<Node> object = GetPanelObject(type);
    if (!object) return;
    // Leaving the pool first means that lookups no longer find the panel while its node is being
    // destroyed.
    _panelPool.erase(type);
    GameResManager::Inst().DestroyUIComponent(type);
    GameResManager::Inst().DestroyObject(object);
}

void UIManager::CloseAllPanel(bool isCloseAll, const std::vector<PanelEnum>& excludePanels) {
    // This has to come first: `ClosePanel` below returns by default and would otherwise open
    // recorded panels in the middle of closing.
    ClearReturnPanels();
    // The loading screen is what finishes a scene's load, and nothing else would ever let the panels run again.
    const bool isLoadingScene = SceneManager::Inst().IsLoading();
    // Types are gathered before anything closes, because closing erases from the pool that the
    // loop walks.
    std::vector<PanelEnum> closing;
    for (const auto& [type, panel] : _panelPool) {
        const bool isKeptScreen = Contains(kKeptPanels, type) || (isLoadingScene && type == PanelEnum::LoadingPanel);
        const bool kept = !isCloseAll && isKeptScreen;
        // Excluded panels stay open even when `isCloseAll` is set; the kept screens do not.
        if (!kept && !Contains(excludePanels, type)) closing.push_back(type);
    }
    for (const PanelEnum type : closing) ClosePanel(type);
}

void UIManager::OpenOrClosePanel(PanelEnum type) {
    // Asked before the closing, which may destroy the panel and so change the answer.
    const bool wasOpen = HasPanelOpened(type);
    CloseAllPanel();
    if (!wasOpen) OpenPanel(type);
}

bool UIManager::SkipPanel(const PanelData* data) {
    if (!data) return false;
    // Without troops data the jump leads to the list of troops instead.
    if (data->panel == PanelEnum::TroopsPanel && !TroopsManager::Inst().GetMainTroopsData()) {
        OpenPanel(PanelEnum::TroopsListPanel);
    } else if (data->panel == PanelEnum::ScenePanel && data->tabIndex == ToNumber(SceneRuleType::TroopsMap)) {
        SceneManager::Inst().RequestSceneRule(SceneRuleType::TroopsMap, 1, true);
    } else {
        // A tab of 1 or more replaces the recorded arguments: tab 2 opens with just 2, tab 0 with
        // `args`.
        OpenPanel(data->panel, data->tabIndex >= 1 ? Args{data->tabIndex} : data->args);
    }
    return true;
}

void UIManager::SetNeedReturnPanel(PanelEnum key, PanelEnum panel, Args args) {
    // A later call for the same key replaces the earlier record.
    _returnPanelDic[key] = {.panel = panel, .args = std::move(args)};
}

Ref<IOmbrixUIPanel> UIManager::GetPanel(PanelEnum type) const {
    return _panelPool.Get(type);
}

Ref<Node> UIManager::GetPanelObject(PanelEnum type) const {
    return GetPanel(type).node();
}

bool UIManager::HasPanelOpened(PanelEnum type) const {
    const Ref<Node> object = GetPanelObject(type);
    return object && object->active();
}

void UIManager::SetPanelActive(PanelEnum type, bool hide) {
    if (const Ref<Node> object = GetPanelObject(type)) object->SetActive(!hide);
}

void UIManager::SetBigChatSize(bool value) {
    _isBigChatSize = value;
    Dispatch<EventTypes::UpdateMainChatSize>();
}

void UIManager::ClearUIGrid(Ref<ui::Grid> grid) {
    if (!grid) return;
    ClearGroup(grid.node());
    // The grid is laid out again only after its children are gone.
    grid->Reposition();
}

void UIManager::ClearGroup(Ref<Node> obj) {
    for (int cleared = 0; obj && obj->childCount() > 0 && cleared < kMostRowsCleared; ++cleared) {
        // Immediate destruction lowers the child count before the next pass, so child 0 is a new
        // one each time. The cap ends the loop in any case.
        GameResManager::Inst().DestroyObject(obj->Child(0), /*imm=*/true);
    }
}

void UIManager::ClearItem(Ref<Node> item) {
    if (!item) return;
    // Detaching first takes the item out of its parent's children at once, although its
    // destruction comes later.
    item->SetParent({});
    GameResManager::Inst().DestroyObject(item);
}

}  // namespace ombrix
