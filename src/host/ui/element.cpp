/*
 * Reruns an element's layout when its stamp has changed, and schedules arranging elements once
 * enabled.
 */
#include "host/ui/element.h"

#include "host/ui/layout_schedule.h"

namespace ombrix::ui {

bool Element::ArrangeIfStale() {
    if (!arranges() || _layout.stamp == layoutStamp()) return false;
    Guarded(componentClass().name(), [this] { Arrange(); });
    // Read after Arrange, so that its own changes do not count as stale; Arrange may also destroy
    // the element.
    if (alive()) _layout.stamp = layoutStamp();
    return true;
}

void Element::OnEnable() {
    node().Touch();
    if (arranges()) LayoutSchedule::Inst().Add(*this);
}

}  // namespace ombrix::ui
