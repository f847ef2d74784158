/*
 * Declares the window for a single mail, which holds an id and no mail data, so its methods fetch
 * the current state whenever they draw.
 */
#pragma once

#include "game/view/panels/social/yin_yuan_tips_component.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// One mail with its attachments. Arguments: the mail's id.
class MailContentPanel final : public OmbrixUIPanel<MailContentPanel> {
public:
    static void Describe(ClassBuilder<MailContentPanel> type);

private:
    void OnStart(const Args& args) override;

    void ShowMail();
    void ShowTakeButton();
    void UpdateMail(u32 mailID);
    void OnOpenTips(u16 style);
    void OnGetAllAttach();
    void OnClosePanel() override;

    // While this is 0 the take-all handler sends nothing.
    u32 _mailID = 0;
    Ref<YinYuanTipsComponent> _tipsComponent;
};

}  // namespace ombrix
