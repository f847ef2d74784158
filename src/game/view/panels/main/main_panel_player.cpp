/*
 * Fills in the main panel's player corner: name, head icon, level, experience, VIP, fight power,
 * rank badge and money. ShowPlayerInfo draws all of it but the money, while the other methods
 * refresh one part each from the main player's current values.
 */
#include "game/player/player_unit.h"
#include "game/view/panels/main/main_panel.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr float kNameX = -190;
constexpr float kNameXAfterBadge = -140;

}  // namespace

void MainPanel::ShowPlayerInfo() {
    const PlayerUnit& player = *MainPlayer();
    _playerGroup.Text("PlayerName", player.name())
        .Sprite("MainIcon", GameHelper::GetHeadIconRes(player.sex(), player.job()));
    UpdateLevel();
    UpdateExp();
    UpdateVip();
    ShowFightPower();
    ShowXianWei();
}

void MainPanel::ShowFightPower() {
    _playerGroup.Text("PowerGroup/Label", MainPlayer()->fightPower());
}

void MainPanel::ShowXianWei() {
    const u32 rank = MainPlayer()->xianWeiLevel();
    _playerGroup.Show("XianWei", rank != 0);
    if (rank != 0) _playerGroup.Sprite("XianWei", GameHelper::GetPlayerXianRes(rank, /*img=*/true));
    // The name moves from -190 to -140 to leave room for the badge, and back when the rank is
    // zero.
    _playerGroup["PlayerName"]->SetLocalX(rank != 0 ? kNameXAfterBadge : kNameX);
}

void MainPanel::ShowMoney() {
    const PlayerUnit& player = *MainPlayer();
    _playerGroup.Text("Money/Label", GameHelper::GetNumberStrFormat(player.GetMoney(MoneyType::Money)))
        .Text("BindDiamond/Label", player.GetMoney(MoneyType::BindDiamond))
        .Text("Diamond/Label", player.GetMoney(MoneyType::Diamond));
}

// Also refreshes the companion, ranking and luxury pay buttons, so a level change needs just this
// call.
void MainPanel::UpdateLevel() {
    _playerGroup.Text("LevelNum", MainPlayer()->level());
    UpdataZhuZhan();
    OnShowRankBtn();
    UpdateLuxuryPayBtn();
}

void MainPanel::UpdateExp() {
    const u64 exp = MainPlayer()->exp();
    const DCLevelUp* next = DataConfigFactory::GetLevelUp(MainPlayer()->level() + 1);
    const ui::View bar = _menuGroup["ExpBg"];
    // The target is the exp in the row of the next level: at level 10, that of row 11. Without
    // such a row, or with a zero in it, the bar is full and shows the bare amount, which also
    // keeps zero from being the divisor.
    if (next && next->exp != 0) {
        bar.Text("Label", Format("{0}/{1}", exp, next->exp)).Progress("Value", Ratio(exp, next->exp));
    } else {
        bar.Text("Label", exp).Progress("Value", 1);
    }
}

void MainPanel::UpdateVip() {
    _playerGroup.Text("VipBg/VipLevel", Format("v{0}", MainPlayer()->vipLevel()));
    UpdataZhuZhan();
}

}  // namespace ombrix
