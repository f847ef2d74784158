#pragma once

#include <vector>

#include "game/social/mail_data.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The mailbox: every mail the server has sent, with a way to take all attachments at once.
class MailPanel final : public OmbrixUIPanel<MailPanel> {
public:
    static void Describe(ClassBuilder<MailPanel> type);

private:
    void OnStart(const Args& args) override;

    void ShowMail();
    void FillRow(Row row, const MailData& mail);
    void UpdateMail(u32 mailID);
    void RemoveMail() { ShowMail(); }
    void OnGetAllAttach();

    ui::View _grid;              // in one scroll view or the other
    std::vector<std::pair<u32, Row>> _rows;  // the shown rows, each with its mail
};

}  // namespace ombrix
