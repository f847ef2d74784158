#pragma once

#include "game/types/social_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct RankListData;

/// The first twenty of one server ranking, with the player's own place: the stages passed, the pagoda and the two
/// daily climbs show how far each player came, the arena the daily reward of each place. Argument: the
/// `RankListType`. Every opening asks the server again.
class CustomsRankPanel final : public OmbrixUIPanel<CustomsRankPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowRankList();
    void UpdateRankList(RankListArea area, RankListType type);
    void UpdateSelfRankData(RankListArea area, RankListType type);
    /// The icons of an arena place's daily reward; left as they are when the place has none.
    static void ShowArenaReward(ui::View icons, u32 rankIdx);

    RankListType _rankListType = RankListType::FightPower;
    ui::View _rows;
};

}  // namespace ombrix
