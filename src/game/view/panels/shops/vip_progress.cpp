#include "game/view/panels/shops/vip_progress.h"

#include <algorithm>

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kToNextVip{185};
/// Experience is shown as the money it stands for.
constexpr i64 kExpPerMoney = 100;

}  // namespace

void ShowVipProgress(ui::View window, const VipProgressWidgets& widgets, const PlayerUnit& player) {
    const u32 level = player.vipLevel();
    const u32 exp = player.vipExp();
    window.Text(widgets.level, level);
    const DCVip* next = DataConfigFactory::GetVip(ToNumber(NumericalType::VIPLevel), level + 1);
    if (!next) {
        window.Text(widgets.needed, TextPart(kToNextVip, 1)).Progress(widgets.slider, 1.0F).Text(widgets.value, exp);
        return;
    }
    // Signed, so that experience beyond the threshold needs nothing rather than wrapping round.
    const i64 missing = std::max<i64>(0, i64{next->exp} - i64{exp});
    const float progress = next->exp == 0 ? 1.0F : static_cast<float>(exp) / static_cast<float>(next->exp);
    window.Text(widgets.needed, TextPart(kToNextVip, 0, missing / kExpPerMoney, level + 1))
        .Progress(widgets.slider, progress)
        .Text(widgets.value, Format("{0}/{1}", exp, next->exp));
}

}  // namespace ombrix
