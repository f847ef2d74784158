#include "game/player/guide_manager.h"

#include "game/data/data_config_factory.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "host/ui/inspect.h"
#include "host/ui/tween.h"
#include "host/ui/view.h"
#include "host/ui/widget.h"

namespace ombrix {
namespace {

constexpr u32 kFirstStep = 1;
constexpr float kSlideSeconds = 0.3f;
constexpr std::string_view kCircle = "Circle";

/// Shows the finger only while a tap would reach the widget under it: a window opened over that one, such as a
/// material's sources, hides it until it is closed, so that it never points at what cannot be tapped.
class ReachableOnly final : public Component {
    void OnLateFrame() override {
        const Ref<Node> target = node().parent();
        const float alpha = target && ui::TouchPoint(*target) ? 1 : 0;
        if (ui::AlphaOf(node()) != alpha) ui::SetAlpha(node(), alpha);
    }
};

}  // namespace

void GuideManager::InitGuideList() {
    if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateGuideID(kFirstStep, true);
}

bool GuideManager::AddGuide(u32 id, Ref<Node> obj) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || !obj || id != player->guideID() || !DataConfigFactory::GetGuide(id)) return false;

    // A pointer that goes down with the window it stood in cannot be moved out of it: a new one takes its place.
    if (_guideItem && !_guideItem->doomed()) {
        SlidePointer(*obj);
    } else {
        CreatePointer(*obj);
    }
    return true;
}

void GuideManager::FinishGuide(bool continueGuide, Ref<Node> continueGuideBtn) {
    if (_guideItem) _guideItem->SetActive(false);

    const Ref<PlayerUnit> player = MainPlayer();
    const DCGuide* step = player ? DataConfigFactory::GetGuide(player->guideID()) : nullptr;
    if (!step) return;

    player->UpdateGuideID(step->nextId, step->save != 0);
    if (continueGuide) AddGuide(player->guideID(), continueGuideBtn);
}

void GuideManager::CreatePointer(Node& target) {
    _guideItem = GameResManager::Inst().LoadUIComponent("GuideItem", UIPrefabType::Common, PanelEnum::None);
    if (!_guideItem) return;
    _guideItem->Add<ReachableOnly>();
    _guideItem->SetParent(target);
    _guideItem->SetLocalPosition(Vec3(0));
    _guideItem->SetLocalScale(1);
}

void GuideManager::SlidePointer(Node& target) {
    const ui::View pointer(_guideItem);
    pointer->SetActive(false);  // showing it anew restarts its animations
    pointer->SetParent(target, Keep::World);
    pointer->SetLocalScale(1);
    pointer->SetActive(true);

    const bool hasArrived = Vec2(pointer->localPosition()) == Vec2(0);
    pointer.Show(kCircle, hasArrived);
    if (hasArrived) return;
    ui::TweenPosition::Begin(pointer, kSlideSeconds, Vec3(0))->SetFinishCallback({}, [pointer] {
        pointer.Show(kCircle);
    });
}

}  // namespace ombrix
