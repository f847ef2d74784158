#pragma once

#include <functional>

#include "engine/time/timer_manager.h"

namespace ombrix {

class OmbrixDataFunc;

/// The switch that lets the server take diamonds for missing material. There is one, for all pages.
namespace auto_buy {

bool IsOn();
/// These two only ask: the switch changes with the server's update of `NumericalType::AutoBuy`.
void SwitchOff();
void Toggle();

/// In diamonds, for the whole of the first material however much of it is held.
u64 Price(const OmbrixDataFunc& materials);
/// Whether a step would be bought: the switch is on and the materials are not held.
bool IsNeeded(const OmbrixDataFunc& materials);
/// Whether a step can be paid, with its materials or, while the switch is on, with either kind of diamonds alone.
/// Only while it is off is the player told what is missing.
bool CanPay(const OmbrixDataFunc& materials);

}  // namespace auto_buy

/// The automatic mode of an upgrade button: one step after another, each a moment after the server has answered the
/// last. At most one step is pending, and none once the mode is off or its owner gone.
///
///     AutoUpgrade _auto{this, [this] { return TryUpgrade(); }, [this](bool on) { ShowAutoLabel(on); }};
///     _auto.Toggle();    // the button
///     _auto.Continue();  // the update that answers a step
class AutoUpgrade {
public:
    /// Requests one step, or asks the player about it. False when none can be taken, which ends the mode.
    using Step = std::function<bool()>;
    /// Runs whenever the mode changes.
    using ShowMode = std::function<void(bool on)>;

    AutoUpgrade(Owner owner, Step step, ShowMode showMode);
    AutoUpgrade(const AutoUpgrade&) = delete;
    AutoUpgrade& operator=(const AutoUpgrade&) = delete;
    ~AutoUpgrade() { CancelTimer(_timer); }

    bool isOn() const { return _isAutoUpgrade; }

    /// Switches the mode off, or on with a first step at once.
    void Toggle() { Toggle(_step); }
    /// The same, where the first step follows another rule than the rest.
    void Toggle(const Step& firstStep);
    /// While the mode is on, arms the next step in place of any that is pending.
    void Continue();
    void Stop();

private:
    void Run(const Step& step);

    Owner _owner;
    Step _step;
    ShowMode _showMode;
    TimerHandle _timer;
    bool _isAutoUpgrade = false;
};

}  // namespace ombrix
