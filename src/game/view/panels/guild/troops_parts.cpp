/*
 * Words a person's presence from one text, whose parts differ for online and offline, with the
 * time away in its largest unit.
 */
#include "game/view/panels/guild/troops_parts.h"

#include "engine/time/ombrix_time.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {
namespace {

constexpr TextId kStatus{261};
constexpr int kOffline = 0;
constexpr int kOnline = 1;

}  // namespace

std::string TroopsStatusText(bool isOnline, u32 offlineTime) {
    if (isOnline) return TextPart(kStatus, kOnline);
    const u32 now = OmbrixTime::timestamp();
    // A logout time ahead of the clock counts as 0 away, since the unsigned difference would wrap.
    const u32 away = now > offlineTime ? now - offlineTime : 0;
    return TextPart(kStatus, kOffline, GameHelper::GetDateStr(away, DurationStyle::LargestUnit));
}

}  // namespace ombrix
