#include "game/view/panels/dialogs/broadcast_panel.h"
#include "game/view/panels/dialogs/bulletin_panel.h"
#include "game/view/panels/dialogs/buy_panel.h"
#include "game/view/panels/dialogs/ceiling_layer_panel.h"
#include "game/view/panels/dialogs/drop_rewards_panel.h"

namespace ombrix {

OMBRIX_PANEL(BroadcastPanel);
OMBRIX_PANEL(BulletinPanel);
OMBRIX_PANEL(BuyPanel);
OMBRIX_PANEL(CeilingLayerPanel);
OMBRIX_PANEL(DropRewardsPanel);

}  // namespace ombrix
