// Friends, chat, mail, rankings, marriage and mentors: the panel classes of this area.

#include "game/view/panels/social/auction_panel.h"
#include "game/view/panels/social/chat_panel.h"
#include "game/view/panels/social/chuan_gong_panel.h"
#include "game/view/panels/social/delete_friend_tips_panel.h"
#include "game/view/panels/social/friend_panel.h"
#include "game/view/panels/social/give_flowers_panel.h"
#include "game/view/panels/social/house_panels.h"
#include "game/view/panels/social/mail_content_panel.h"
#include "game/view/panels/social/mail_panel.h"
#include "game/view/panels/social/marriage_proposal_panel.h"
#include "game/view/panels/social/private_chat_panel.h"
#include "game/view/panels/social/qiu_hun_dui_xiang_panel.h"
#include "game/view/panels/social/ranking_panel.h"
#include "game/view/panels/social/red_packets_open_panel.h"
#include "game/view/panels/social/shi_tu_panel.h"
#include "game/view/panels/social/wedding_panels.h"
#include "game/view/panels/social/yin_yuan_panel.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

// Each class listed needs its header among the includes above; one header can bring several, as
// wedding_panels.h does for InvitationCardsPanel, JieHunZhengShuPanel and DivorcePanel. Other
// panels open these through the PanelEnum value of the same name: YinYuanPanel passes
// PanelEnum::GiveFlowersPanel to OpenPanel together with the spouse's record, and such arguments
// arrive in the panel's OnStart.
OMBRIX_PANEL(FriendPanel);
OMBRIX_PANEL(DeleteFriendTipsPanel);
OMBRIX_PANEL(ChatPanel);
OMBRIX_PANEL(PrivateChatPanel);
OMBRIX_PANEL(MailPanel);
OMBRIX_PANEL(MailContentPanel);
OMBRIX_PANEL(RankingPanel);
OMBRIX_PANEL(RedPacketsOpenPanel);
OMBRIX_PANEL(AuctionPanel);
// Only the frame is listed. ShiTuPanelComponent is a UIComponent, so it is loaded by a host from
// its template and not opened as a panel.
OMBRIX_PANEL(ShiTuPanel);
OMBRIX_PANEL(ChuanGongPanel);
OMBRIX_PANEL(YinYuanPanel);
OMBRIX_PANEL(QiuHunDuiXiangPanel);
OMBRIX_PANEL(MarriageProposalPanel);
OMBRIX_PANEL(GiveFlowersPanel);
OMBRIX_PANEL(InvitationCardsPanel);
OMBRIX_PANEL(JieHunZhengShuPanel);
OMBRIX_PANEL(DivorcePanel);
OMBRIX_PANEL(ZhuangXiuPanel);
OMBRIX_PANEL(HouseAdvanceRewardPanel);

}  // namespace ombrix
