#include "game/view/panels/social/mail_panel.h"

#include "game/social/mail_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kReadStates{65};  // read, unread
/// Rows are named with falling numbers, so that a list sorted by name shows the latest mail first.
constexpr int kFirstRowName = 10000;

}  // namespace

void MailPanel::Describe(ClassBuilder<MailPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnGetAllAttach", &MailPanel::OnGetAllAttach);
}

void MailPanel::OnStart(const Args&) {
    _grid = panel()["TallView/Grid"];
    ShowMail();
    Listen<EventTypes::UpdateMailEvent>(&MailPanel::UpdateMail);
    Listen<EventTypes::RemoveMailEvent>(&MailPanel::RemoveMail);
    Listen<EventTypes::RequestMailEvent>(&MailPanel::ShowMail);
}

void MailPanel::ShowMail() {
    const std::vector<MailPtr> mails = MailManager::Inst().GetAllMail().Values();
    _rows.clear();
    bool anyToTake = false;
    FillRows(_grid, "MailItem", mails, [&](Row row, const MailPtr& mail, int index) {
        // Named by its place, so that a redraw keeps the order of the first drawing.
        row->SetName(std::to_string(kFirstRowName - 1 - index));
        _rows.push_back({mail->mailID, row});
        FillRow(row, *mail);
        const u32 id = mail->mailID;
        row.OnClick(this, [this, id] {
            OpenPanel(PanelEnum::MailContentPanel, {id});
            Close();
        });
        anyToTake = anyToTake || mail->HaveAttachGet();
    });

    // The list leaves room for the take-all button only while there is something to take.
    const ui::View view = panel()[anyToTake ? "ShortView" : "TallView"];
    _grid->SetParent(view.node());
    _grid->SetLocalScale(1);
    _grid->SetLocalPosition({0, 0, 0});
    if (const auto grid = _grid.Find<ui::Grid>("")) grid->Reposition();
    panel().Show("TakeAllBtn", anyToTake);
    NextFrame([this] { panel().Find<ui::ScrollView>("ShortView")->ResetPosition(); });
}

void MailPanel::FillRow(Row row, const MailData& mail) {
    row.Text("Title", MailManager::Inst().GetTitle(mail))
        .Text("Date", GameHelper::GetDateFormatEx(mail.time, DateStyle::Date))
        .Text("State", TextPart(kReadStates, mail.CheckFlag(MailFlag::UnRead) ? 1 : 0))
        .Show("RewardMark", mail.HaveAttachGet());
}

void MailPanel::UpdateMail(u32 mailID) {
    const MailPtr mail = MailManager::Inst().GetMail(mailID);
    if (!mail) return;
    for (const auto& [id, row] : _rows) {
        if (id == mailID) FillRow(row, *mail);
    }
}

void MailPanel::OnGetAllAttach() {
    MailManager::Inst().GetAllAttach();
}

}  // namespace ombrix
