// Gift packs, opening-server events and the welfare hall: the panel classes of this area.

#include "game/view/panels/welfare/gift_package_panel.h"
#include "game/view/panels/welfare/growth_package_panel.h"
#include "game/view/panels/welfare/growth_rank_panel.h"
#include "game/view/panels/welfare/login_gift_panel.h"
#include "game/view/panels/welfare/luxury_panel.h"
#include "game/view/panels/welfare/money_package_panel.h"
#include "game/view/panels/welfare/open_server_panel.h"
#include "game/view/panels/welfare/shake_money_box_panel.h"
#include "game/view/panels/welfare/test_welfare_panel.h"
#include "game/view/panels/welfare/welfare_hall_panel.h"
#include "game/view/panels/welfare/zero_gift_panel.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

// Panels are named to the macro together in this one place, and none of the hall's own sources
// repeats it, whereas a component such as WelfareXiYouComponent names itself in its own source.
// The macro takes the class name, so the header that declares the class has to be included above.
OMBRIX_PANEL(AdvanceRankPanel);
OMBRIX_PANEL(GrowthPackagePanel);
OMBRIX_PANEL(LoginGiftPanel);
OMBRIX_PANEL(MoneyPackagePanel);
OMBRIX_PANEL(OpenServerLuxuryPanel);
OMBRIX_PANEL(OpenServerPanel);
OMBRIX_PANEL(PackagePanel);
OMBRIX_PANEL(TestWelfarePanel);
OMBRIX_PANEL(WelfareHallPanel);
OMBRIX_PANEL(ShakeMoneyBoxPanel);
OMBRIX_PANEL(ZeroYuanGiftPanel);

}  // namespace ombrix
