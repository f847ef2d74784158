// Malls, money exchange, recharge, VIP and the recharge events: the panel classes of this area.

#include "game/view/panels/shops/ascend_panel.h"
#include "game/view/panels/shops/daily_luxury_package_panel.h"
#include "game/view/panels/shops/discount_gift_panel.h"
#include "game/view/panels/shops/equip_mall_panel.h"
#include "game/view/panels/shops/every_day_first_recharge_panel.h"
#include "game/view/panels/shops/exchange_money_panel.h"
#include "game/view/panels/shops/heavenly_drop_package_panel.h"
#include "game/view/panels/shops/first_recharge_panel.h"
#include "game/view/panels/shops/luxury_pay_panel.h"
#include "game/view/panels/shops/mall_panel.h"
#include "game/view/panels/shops/mystery_mall_panel.h"
#include "game/view/panels/shops/pay_feedback_panel.h"
#include "game/view/panels/shops/pay_panel.h"
#include "game/view/panels/shops/single_mall_panel.h"
#include "game/view/panels/shops/vip_panel.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

// One entry stands here for each panel header included above, and the two lists have to stay in
// step. A new panel class in this area needs both its include and its own entry, and a removed one
// has to lose both. The includes come first because they supply the class that each entry names.
// The entries follow the order of the includes, which makes a missing one easy to spot.
OMBRIX_PANEL(AscendPanel);
OMBRIX_PANEL(DailyLuxuryPackagePanel);
OMBRIX_PANEL(DiscountGiftPanel);
OMBRIX_PANEL(EquipMallPanel);
OMBRIX_PANEL(EveryDayFirstRechargePanel);
OMBRIX_PANEL(ExchangeMoneyPanel);
OMBRIX_PANEL(HeavenlyDropPackagePanel);
OMBRIX_PANEL(FirstRechargePanel);
OMBRIX_PANEL(LuxuryPayPanel);
OMBRIX_PANEL(MallPanel);
OMBRIX_PANEL(MysteryMallPanel);
OMBRIX_PANEL(PayFeedbackPanel);
OMBRIX_PANEL(PayPanel);
OMBRIX_PANEL(SingleMallPanel);
OMBRIX_PANEL(VipPanel);

}  // namespace ombrix
