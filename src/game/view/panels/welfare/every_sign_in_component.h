#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

/// The welfare hall's daily sign-in page: the login days with the reward of the cumulative login, and the day's three
/// rewards for logging in, for logging in as a VIP and for recharging. The hall loads the template
/// "EverySignInComponent" and calls `Init` whenever the tab shows; the page redraws on its own while it lives.
class EverySignInComponent final : public UIComponent {
public:
    void Init();

private:
    void ShowLoginRewards();
    void ShowEveryDayRewards();
    void OnGetReward(Ref<Node> button);
    void UpdateNumerical(NumericalType type, Subtype subType);

    bool _isInit = false;
};

}  // namespace ombrix
