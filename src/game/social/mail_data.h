#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/types/player_enums.h"
#include "game/types/social_enums.h"

namespace ombrix {

struct ConfigCapital;

enum class MailAttachType : u8 { Equip, Item };

/// One mail. `MailManager` has the title and the text to show.
struct MailData {
    explicit MailData(size_t attachCount = 0) : attachList(attachCount) {}

    u32 mailID = 0;
    u8 flag = 0;                              // MailFlag bits
    TriggerType trigger = TriggerType::None;  // chooses the title and the text that are shown
    u32 value = 0;                            // a rank, a score, an item or a scene rule, as the trigger has it
    std::string title;
    std::string content;
    std::vector<std::shared_ptr<const ConfigCapital>> attachList;  // a slot may be null
    u32 time = 0;
    u32 durationTime = 0;

    bool HaveAttach() const;
    /// Whether there are attachments still to take.
    bool HaveAttachGet() const { return !CheckFlag(MailFlag::GetReward) && HaveAttach(); }
    bool CheckFlag(MailFlag bits) const { return (flag & ToNumber(bits)) != 0; }
    /// `Read` takes the place of `UnRead`, and `GetReward` of both.
    void SetFlag(MailFlag bits);
};

using MailPtr = std::shared_ptr<MailData>;

}  // namespace ombrix
