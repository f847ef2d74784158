#pragma once

#include "game/player/task_data.h"
#include "game/social/mall_data.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class PlayerUnit;

/// The VIP levels page by page: each level's privileges, its free reward and its gift, with the player's own level
/// and the way to the next one. Opens on the first level with a reward to claim.
class VipPanel final : public OmbrixUIPanel<VipPanel> {
public:
    static void Describe(ClassBuilder<VipPanel> type);

private:
    void OnStart(const Args& args) override;

    void ShowVipInfo();
    void ShowVipPrivileges();
    void ShowVipReward();
    void ShowPrivilegeReward();
    void ShowVipGift();
    bool RightPrompt() const;
    bool LeftPrompt() const;
    /// Whether a gift of a level on that side of the page can be bought.
    bool GiftPrompt(bool above) const;
    void OnNextVipLv();
    void OnLastVipLv();
    void OnReceive();
    void OnOpenPayPanel();
    void SuccessTaskReward(u32 taskID);
    void BuyGoodsSuccess(u16 goodsID);

    Ref<PlayerUnit> _player;
    i32 _curVipLv = 0;
    TabBar<VIPTabType> _tabs;
    u32 _checkMaxLevel = 20;
    TaskPtr _curTask;
    GoodsPtr _curGoods;
};

}  // namespace ombrix
