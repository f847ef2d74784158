#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/social/mail_data.h"
#include "host/base/ordered_map.h"

namespace ombrix {

/// The role's mailbox. Reading a mail and taking its attachments mark it at once; only the server deletes one.
class MailManager : public OmbrixSingleton<MailManager> {
public:
    /// By id, in order of arrival.
    const OrderedMap<u64, MailPtr>& GetAllMail() const { return _mails; }
    MailPtr GetMail(u64 id) const { return _mails.Get(id); }
    /// The first mail with that cause, or null.
    MailPtr GetMailData(TriggerType trigger) const;
    std::vector<MailPtr> GetMailListByTrigger(TriggerType trigger) const;

    /// Most system mails are worded here, from their trigger and their value.
    std::string GetTitle(const MailData& mail) const;
    std::string GetContent(const MailData& mail) const;

    // Requests.
    void RequestMailData();
    void ReadMail(u64 id);
    void GetAttach(u32 id);
    /// Needs room in the bag, and says so.
    void GetAllAttach();
    /// Spares a mail whose attachments are still to take.
    void DelMail(u64 id);
    void DelMultiMail(std::span<const u32> ids);
    /// Deletes the mails that have been read and have nothing left to take.
    void RemoveAllUnAttachMail();

    // What the server reports.
    /// A mail that is known already keeps its stored record.
    void AddMail(std::span<const MailPtr> mails);
    void UpdateMail(u32 mailID, MailOperateType operateType, u8 mailFlag);

    /// Forgets the last role's mail.
    void Reset() { _mails.clear(); }

private:
    OrderedMap<u64, MailPtr> _mails;
};

}  // namespace ombrix
