#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/string_extension.h"
#include "engine/datacfg/ombrix_data_func.h"
#include "game/player/dyn_task_data.h"
#include "game/view/panels/welfare/gift_package_parts.h"

// The opening-server activities carry a different thing in their `icon` text on each tab; these say which.
namespace ombrix::open_server {

/// A growth ranking's header activity: the sprite of its tab, the second ';' part.
inline std::optional<std::string> RankingTabSprite(const DynTaskData& header) {
    return PackageTextPart(header.icon, 1);
}

/// The growth rewards' and the play goals' activities: the pattern of their progress line, {0} the value reached.
inline std::string_view ProgressPattern(const DynTaskData& activity) {
    return activity.icon;
}

/// An offer of the discount shop: the price it had before; 0 without one.
inline u32 FormerPrice(const DynTaskData& offer) {
    return StringExtension::ToUInt32(offer.icon);
}

/// A beast challenge: the gift that its stages lead to, as a capital list.
inline OmbrixDataFunc BeastGift(const DynTaskData& challenge) {
    return OmbrixDataFunc::FromText(challenge.icon);
}

}  // namespace ombrix::open_server
