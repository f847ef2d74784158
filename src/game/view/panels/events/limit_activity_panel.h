#pragma once

#include <memory>

#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "game/view/ui/countdown.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class TimerGroup;

/// One activity that opens only at set hours: what it may drop, when it runs, the time to its next opening, its
/// rules, and the way in (for the tournament, the way to sign up).
class LimitActivityPanel final : public OmbrixUIPanel<LimitActivityPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPanel();
    void ShowTime();
    void UpdateTime(u32 endTime);
    void ShowActivityTime();
    void OnEnter();
    static void OnShowTipsPanel(Ref<Node> button);
    void UpdateNumerical(NumericalType type, Subtype subType);

    /// The hours of the activity: of its scene, or for the tournament those of the sign-up. Null when none are known.
    std::shared_ptr<TimerGroup> Window() const;

    LimitActivityType _type{};
    SceneRuleType _sceneType{};
    Countdown _timer{this};
};

}  // namespace ombrix
