#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/ui_panel.h"

// The couple's house: its styles, and the rewards of the spouse's upgrades.
namespace ombrix {

class YinYuanTipsComponent;

/// Previews the styles above the house's own and moves it to one, for the difference between the two weddings.
class ZhuangXiuPanel final : public OmbrixUIPanel<ZhuangXiuPanel> {
public:
    static void Describe(ClassBuilder<ZhuangXiuPanel> type);

    static constexpr int kTopStyle = 5;

private:
    void OnStart(const Args& args) override;

    void ShowPanelInfo();
    /// The style on show, into the main view or into the confirmation.
    void ShowHouseReweard(ui::View view);
    void OnLastBtn();
    void OnNextBtn();
    void OnOpenConfirm();
    void OnConfirm();
    void OnCloseConfirm();
    void OnOpenTips(int slot);
    void OnCloseTips();
    void UpdateNumerical(NumericalType type, Subtype subType);

    int _curNum = 0;
    int _zhuangxiuNum = 1;
    u32 _money = 0;
    Ref<YinYuanTipsComponent> _tipsComponent;
};

/// The times at which the spouse upgraded the house, with one claim for all of them.
class HouseAdvanceRewardPanel final : public OmbrixUIPanel<HouseAdvanceRewardPanel> {
public:
    static void Describe(ClassBuilder<HouseAdvanceRewardPanel> type);

private:
    void OnStart(const Args& args) override;
    void ShowPanel();
    void OnReceiveBtn();
};

}  // namespace ombrix
