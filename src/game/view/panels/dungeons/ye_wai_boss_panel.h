#pragma once

#include "engine/time/timer_manager.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// One field boss: its state, the time before it flees, its drops, its ticket and its owner, whose claim keeps others
/// off it for a while. Argument: the boss's rule index. A player who owns one field boss may challenge no other.
class YeWaiBossPanel final : public OmbrixUIPanel<YeWaiBossPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void Draw();
    void TickFlee();
    void ShowOwner();
    void TickOwner();
    void OnChallenge();
    void OnGetTicket();

    u32 _index = 0;
    ModelPreview _showModel;
    const ConfigCapital* _material = nullptr;  // the ticket, in the rule's row
    TimerHandle _bossTimerObj;                 // the flight
    TimerHandle _guishuTimerObj;               // the owner's protection
};

}  // namespace ombrix
