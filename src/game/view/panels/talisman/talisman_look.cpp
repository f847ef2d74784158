/*
 * Draws the parts shared by talisman cells. Quality picks both the frame and the name's colouring,
 * while the icon comes from the item's configuration.
 */
#include "game/view/panels/talisman/talisman_look.h"

#include "game/data/data_config_factory.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {

void ShowTalismanLook(ui::View cell, const ItemData& talisman) {
    constexpr u32 kTalismanFrames = 108;
    cell.Sprite("Quality", GameHelper::GetUIConfigRes(kTalismanFrames, 0, talisman.quality()))
        .Sprite("Icon", talisman.itemCfg()->icon)
        .Text("Name", GameHelper::GetQualityText(talisman.name(), talisman.quality()));
}

}  // namespace ombrix
