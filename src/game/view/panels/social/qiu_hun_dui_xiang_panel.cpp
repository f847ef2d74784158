/*
 * Offers the followed players who can be proposed to and announces the chosen one. OnStart takes
 * both friend lists from the manager, sorts and filters the followed ones and fills the rows; a
 * click passes the record to OnSelect, which dispatches it as SelectMarriageTarget and then closes
 * the panel.
 */
#include "game/view/panels/social/qiu_hun_dui_xiang_panel.h"

#include <algorithm>

#include "game/social/friend_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

void QiuHunDuiXiangPanel::OnStart(const Args&) {
    _fansList = FriendManager::Inst().GetFriendList(FriendType::Fans).Values();
    _list = FriendManager::Inst().GetFriendList(FriendType::Attention).Values();
    // Puts online friends (offlineTime 0) first, then higher power; the stable sort leaves equals
    // in list order.
    std::ranges::stable_sort(_list, [](const FriendPtr& a, const FriendPtr& b) {
        if ((a->offlineTime == 0) != (b->offlineTime == 0)) return a->offlineTime == 0;
        return a->power > b->power;
    });

    std::vector<FriendPtr> candidates;
    std::ranges::copy_if(_list, std::back_inserter(candidates), [this](const FriendPtr& entry) {
        return IsCandidate(*entry);
    });
    FillRows(panel()["ScrollView/Grid"], "DuixiangItem", candidates, [this](Row row, const FriendPtr& entry) {
        row.Text("NameLab", entry->name).Text("LevelLab", entry->level).Text("PowerLab", entry->power);
        row.OnClick("SelectBtn", this, [this, entry] { OnSelect(entry); });
    });
    panel().Show("NoFriendGroup", _list.empty());
    panel().OnClick("NoFriendGroup/LinkBtn", this, [] {
        OpenPanel(PanelEnum::FriendPanel);
        ClosePanel(PanelEnum::QiuHunDuiXiangPanel, true);
    });
}

// Mutual means followed and also found in _fansList by id, so OnStart must fill that list before
// filtering.
bool QiuHunDuiXiangPanel::IsCandidate(const FriendData& friendData) const {
    return friendData.onlineStatus && friendData.partnerName.empty() &&
           std::ranges::any_of(_fansList, [&](const FriendPtr& fan) { return fan->id == friendData.id; });
}

void QiuHunDuiXiangPanel::OnSelect(const FriendPtr& data) {
    Dispatch<EventTypes::SelectMarriageTarget>(data);
    ClosePanel(PanelEnum::QiuHunDuiXiangPanel, true);
}

}  // namespace ombrix
