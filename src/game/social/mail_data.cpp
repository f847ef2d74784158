/*
 * Finds whether a mail has an attachment with a nonzero count, and sets flag bits while clearing
 * those that the new state replaces.
 */
#include "game/social/mail_data.h"

#include <algorithm>

#include "engine/datacfg/config_data.h"

namespace ombrix {

bool MailData::HaveAttach() const {
    return std::ranges::any_of(attachList, [](const auto& slot) { return slot && slot->count.value != 0; });
}

void MailData::SetFlag(MailFlag bits) {
    // The comparison is with the whole value, so combined bits clear nothing and are only added.
    if (bits == MailFlag::GetReward) flag &= ~ToNumber(MailFlag::Read);
    if (bits == MailFlag::GetReward || bits == MailFlag::Read) flag &= ~ToNumber(MailFlag::UnRead);
    flag |= ToNumber(bits);
}

}  // namespace ombrix
