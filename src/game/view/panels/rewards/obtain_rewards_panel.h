#pragma once

#include "game/types/enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// What a sky god's descent or a spirit child's summoning has brought, with buttons to draw again. No arguments: the
/// player manager knows the draw.
class ObtainRewardsPanel final : public OmbrixUIPanel<ObtainRewardsPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowButtons();
    void ShowSingleButton(int draws, std::string_view gift);
    /// Shows a draw's price and makes the group's button draw it; false when the tables have no such draw.
    bool BindDraw(ui::View group, TreasureBtnType button);
    void ShowSummonsLeft();

    void UpdateTreasureReward();
    void UpdateNumerical(NumericalType type, Subtype subType);
    void OnTreasure(TreasureBtnType button, const ConfigCapital& cost);

    MiscType _type{};
    TreasureBtnType _subType = TreasureBtnType::None;
};

}  // namespace ombrix
