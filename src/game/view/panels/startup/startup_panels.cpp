/*
 * Applies OMBRIX_PANEL once to each of the six startup panels. The headers come first because the
 * macro is given the class names that they declare.
 */
#include "game/view/panels/startup/create_role_panel.h"
#include "game/view/panels/startup/loading_panel.h"
#include "game/view/panels/startup/login_panel.h"
#include "game/view/panels/startup/net_disconnect_panel.h"
#include "game/view/panels/startup/offline_panel.h"
#include "game/view/panels/startup/select_server_panel.h"

namespace ombrix {

OMBRIX_PANEL(CreateRolePanel);
OMBRIX_PANEL(LoadingPanel);
OMBRIX_PANEL(LoginPanel);
OMBRIX_PANEL(NetDisconnectPanel);
OMBRIX_PANEL(OfflinePanel);
OMBRIX_PANEL(SelectServerPanel);

}  // namespace ombrix
