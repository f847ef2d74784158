/*
 * Holds the lookups and the reward drawing shared by the marriage windows, reading the main
 * player's marriage values and the configuration tables.
 */
#include "game/view/panels/social/marriage_parts.h"

#include "game/player/player_unit.h"
#include "game/view/panels/social/yin_yuan_tips_component.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kMarriagesLeft{130};

}  // namespace

u32 Marriage(MarriageSubtype subtype) {
    return MainNumerical(NumericalType::MarriageData, subtype);
}

std::string MarriagesLeftText() {
    // A count of 0 gives 1 in the text, and any other count gives 0.
    return TextOf(kMarriagesLeft, Marriage(MarriageSubtype::TodayMarriageCount) == 0 ? 1 : 0);
}

const DCDynamicEx* GradeRow(u32 grade) {
    return DataConfigExtraFactory::GetDynamicEx(DynamicDataType::MarriageData, static_cast<u16>(grade));
}

void ShowGradeRewards(ui::View slots, u32 grade, u32 quality, Owner owner, std::function<void(int)> onOpenTips) {
    ForEachRow(slots, [&](Row slot, int index) {
        const DCUiConfig* reward = YinYuanTipsComponent::GetReward(index, grade);
        slot.Sprite("", GameHelper::GetQualityRes(quality)).Sprite("Icon", reward ? reward->res : "");
        // The callback is copied into each slot's handler, because taps come after this call has
        // returned.
        if (onOpenTips) slot.OnClick(owner, [onOpenTips, index] { onOpenTips(index); });
    });
}

}  // namespace ombrix
