/*
 * Shows one mail and lets the player take what is attached to it. The window keeps the mail's id
 * and looks the mail up in the manager for each drawing, so a mail that is gone simply draws
 * nothing. Rows are built once on opening; a later update event redraws the claim button alone.
 */
#include "game/view/panels/social/mail_content_panel.h"

#include "game/social/mail_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/recharge_parts.h"

namespace ombrix {
namespace {

constexpr int kTakenPart = 2;
constexpr int kTakePart = 3;
/// The UI table's house styles, one subtype each.
constexpr u16 kHouseStyleConfig = 115;
/// The slot of the tips card that describes a house style.
constexpr int kHouseStyleSlot = 1;

}  // namespace

void MailContentPanel::Describe(ClassBuilder<MailContentPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnGetAllAttach", &MailContentPanel::OnGetAllAttach);
}

void MailContentPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _mailID = args.Get<u32>(0);
    // ShowMail adds rows without clearing the grid, so rows already in it would stay beside the
    // new ones.
    UIManager::ClearUIGrid(panel().Find<ui::Grid>("AttachView/Grid"));
    ShowMail();
    Listen<EventTypes::UpdateMailEvent>(&MailContentPanel::UpdateMail);
}

void MailContentPanel::ShowMail() {
    panel().Find<ui::ScrollView>("AttachView")->ResetPosition();
    MailManager& mails = MailManager::Inst();
    const MailPtr mail = mails.GetMail(_mailID);
    if (!mail) return;
    panel().Text("TitleLab", mails.GetTitle(*mail)).Text("TextView/Content", mails.GetContent(*mail));

    const ui::View grid = panel()["AttachView/Grid"];
    for (const auto& entry : mail->attachList) {
        if (!entry) continue;
        const Row item = AddRow(grid, "IconItem");
        // For a HouseQuality mail the entry's count is a style number and not an amount, which is
        // why its count label is blanked below.
        if (mail->trigger != TriggerType::HouseQuality) {
            GameHelper::ShowItemData(item, *entry);
            continue;
        }
        // A house style: its picture, framed in the colour of its quality, opens its tips.
        const auto style = static_cast<u16>(entry->count.value);
        const DCUiConfig* row = DataConfigFactory::GetUiConfig(kHouseStyleConfig, style);
        if (!row) return;
        // The mail counts styles from 0 and the quality frames from one higher: style 2 takes
        // frame 3. OnOpenTips adds the same 1 for the card.
        item.Sprite("", GameHelper::GetQualityRes(style + 1, 0))
            .Sprite("ItemIcon", row->res)
            .Text("Count", "")
            .OnClick(this, [this, style] { OnOpenTips(style); });
    }
    // An unread mail without attachments gets its GetAttach call on opening; one with attachments
    // waits for the button.
    if (mail->attachList.empty() && mail->CheckFlag(MailFlag::UnRead)) mails.GetAttach(_mailID);
    ShowTakeButton();
}

void MailContentPanel::ShowTakeButton() {
    const MailPtr mail = MailManager::Inst().GetMail(_mailID);
    if (!mail) return;
    const bool taken = mail->CheckFlag(MailFlag::GetReward);
    ShowClaimButton(panel()["TakeBtn"], !taken, TextPart(CommonText::kClaimStates, taken ? kTakenPart : kTakePart));
}

void MailContentPanel::UpdateMail(u32 mailID) {
    // The event names the mail that changed, and the other mails do not concern this window.
    if (mailID == _mailID) ShowTakeButton();
}

void MailContentPanel::OnOpenTips(u16 style) {
    if (!_tipsComponent) _tipsComponent = YinYuanTipsComponent::LoadInto(panel()["TipsGroup"]);
    // The card reads the row that the icon came from.
    _tipsComponent->Init(kHouseStyleSlot, style + 1u, true, style);
}

void MailContentPanel::OnGetAllAttach() {
    if (_mailID != 0) MailManager::Inst().GetAttach(_mailID);
}

void MailContentPanel::OnClosePanel() {
    // The mail list closes itself when it opens a mail, so leaving this window has to open it
    // again.
    OpenPanel(PanelEnum::MailPanel);
    Close();
}

}  // namespace ombrix
