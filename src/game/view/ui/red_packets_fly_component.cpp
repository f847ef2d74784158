/*
 * Drops a red packet from a random place at the top of the screen and opens its panel on a tap.
 * `Init` must run first, as it stores the packet's id and name, starts the fall and binds the tap.
 */
#include "game/view/ui/red_packets_fly_component.h"

#include "engine/core/random.h"
#include "game/view/ui/ui_manager.h"
#include "host/render/screen.h"
#include "host/ui/tween.h"

namespace ombrix {
namespace {

constexpr i32 kSpread = 150;
constexpr i32 kLeastDrift = 10;
constexpr i32 kMostDrift = 40;
constexpr i32 kTop = Screen::height() / 2 - 60;

}  // namespace

OMBRIX_COMPONENT(RedPacketsFlyComponent);

void RedPacketsFlyComponent::Init(u32 redID, std::string name) {
    _redPackageID = redID;
    _redPackageName = std::move(name);

    const i32 x = OmbrixRandom::Range(-kSpread, kSpread);
    const i32 drift = OmbrixRandom::Range(kLeastDrift, kMostDrift);
    const Ref<ui::TweenPosition> fall = Get<ui::TweenPosition>();
    // The packet drifts towards the middle: from x 100 with a drift of 30 it ends at 70, and from
    // -100 at -70.
    fall->Play({x, kTop, 0}, {x < 0 ? x + drift : x - drift, -kTop, 0}, fall->duration());
    node().SetOnClick(this, [this](Ref<Node>) { OnOpenRedPacketPanel(); });
}

void RedPacketsFlyComponent::OnOpenRedPacketPanel() {
    // An open panel would keep the packet that it was opened for.
    if (HasPanelOpened(PanelEnum::RedPacketsOpenPanel)) ClosePanel(PanelEnum::RedPacketsOpenPanel);
    OpenPanel(PanelEnum::RedPacketsOpenPanel, {_redPackageID, _redPackageName});
    // Comes last, because the packet's own node goes here.
    UIManager::ClearItem(node());
}

}  // namespace ombrix
