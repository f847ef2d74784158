/*
 * Fills a zone list and, beside it, the servers of the chosen zone. OnStart draws the zones and
 * the landed servers, which fits the initial _curAreaIndex. A zone click refills the server grid
 * through OnSelectArea; a server click hands its row's number to LoginManager and closes the
 * panel. That number is a position in the server list, not the id shown in the title.
 */
#include "game/view/panels/startup/select_server_panel.h"

#include "game/net/login_manager.h"
#include "game/net/platform_manager.h"
#include "game/view/panels/startup/server_entry.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kLandedServerTitle{14};
constexpr TextId kLandedAreaTitle{16};

constexpr std::string_view kAreaGrid = "Panel/SeverZoneListGroup/ScrollView/Grid";
constexpr std::string_view kServerScroll = "Panel/SeverItemListGroup/ScrollView";
constexpr std::string_view kServerGrid = "Panel/SeverItemListGroup/ScrollView/Grid";

}  // namespace

void SelectServerPanel::OnStart(const Args&) {
    ShowAreaList();
    ShowNearestLandGroup();
}

void SelectServerPanel::ShowAreaList() {
    ClearRows(view(kAreaGrid));
    AddArea(kLandedArea, TextOf(kLandedAreaTitle));

    // Rounds up, so a part-filled zone still gets a row: 200 servers make 1 zone, 201 make 2, and
    // an empty list leaves only the landed zone.
    const i32 areas = (Count(LoginManager::Inst().GetServerList()) + SERVER_COUNT - 1) / SERVER_COUNT;
    for (i32 area = 1; area <= areas; ++area) AddArea(area, Format("{0}-{1}", FirstIdOf(area), LastIdOf(area)));
}

void SelectServerPanel::AddArea(i32 area, const std::string& title) {
    AddRow(view(kAreaGrid), "SeverZoneItem")
        .Text("Label", title)
        .Text("SelectLabel", title)
        .Checked("", area == _curAreaIndex)
        .OnClick(this, [this, area] { OnSelectArea(area); });
}

void SelectServerPanel::ShowNearestLandGroup() {
    ClearServers();
    const std::vector<u8>& landed = PlatformManager::Inst().GetLandedServers();
    // Runs from the back, so the last landed entry is listed first; entries without a server are
    // skipped.
    for (auto idx = landed.rbegin(); idx != landed.rend(); ++idx) {
        const OmbrixJson* server = LoginManager::Inst().GetServer(*idx);
        if (!server) continue;
        const ServerEntry entry(*server);
        AddServer(*idx, TextOf(kLandedServerTitle, entry.id, entry.name), entry.statusSprite());
    }
}

void SelectServerPanel::ShowServerList() {
    ClearServers();
    const std::vector<OmbrixJson>& servers = LoginManager::Inst().GetServerList();
    for (i32 idx = Count(servers) - 1; idx >= 0; --idx) {
        const ServerEntry entry(servers[idx]);
        // The id decides the zone, while idx stays the list position: zone 2 takes ids 201 to 399.
        if (entry.id < FirstIdOf(_curAreaIndex) || entry.id > LastIdOf(_curAreaIndex)) continue;
        AddServer(idx, entry.title(), entry.statusSprite());
    }
}

void SelectServerPanel::ClearServers() {
    ClearRows(view(kServerGrid));
    Find<ui::ScrollView>(kServerScroll)->ResetPosition();
}

void SelectServerPanel::AddServer(i32 idx, const std::string& title, const std::string& statusSprite) {
    AddRow(view(kServerGrid), "SeverItem")
        .Text("SeverName", title)
        .Sprite("StatusImg", statusSprite)
        .OnClick(this, [this, idx] { OncClickServer(idx); });
}

void SelectServerPanel::OnSelectArea(i32 area) {
    // Stores the new zone and compares the old one, so a repeated click keeps the grid and its
    // scroll position.
    if (std::exchange(_curAreaIndex, area) == area) return;
    if (area == kLandedArea) {
        ShowNearestLandGroup();
    } else {
        ShowServerList();
    }
}

void SelectServerPanel::OncClickServer(i32 idx) {
    LoginManager::Inst().SelectServer(idx);
    Close();
}

}  // namespace ombrix
