#pragma once

#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/game_constant.h"
#include "game/types/friend_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class YinYuanTipsComponent;

/// The way into marriage. Unmarried, the player picks a mutual friend, a wedding grade and a role, and proposes;
/// married, the two spouses stand side by side with flowers, the certificate and divorce at hand. The second tab grows
/// the couple's house. Arguments: the `YinyuanTabType` to open on.
class YinYuanPanel final : public OmbrixUIPanel<YinYuanPanel> {
public:
    static void Describe(ClassBuilder<YinYuanPanel> type);

    static constexpr int kTopGrade = 5;

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    bool CanOpenTab(YinyuanTabType tab) const;
    void ShowTab();

    // Proposing
    void ShowQiuhunPanel();
    void OnSelectManOrWife(int index) { _isWife = index == 1; }
    void ShowMarriageReweard();
    void OnChangeGrade(int step);
    void ShowMarriageTarget(const FriendPtr& data);
    void OnMarriage();

    // Married life
    void ShowHunhouPanel();

    // The house (yin_yuan_panel_house.cpp)
    ui::View BuildHousePage();
    void ShowHousePanel();
    bool CanUpgrade() const;
    /// False when no step could be taken.
    bool OnUpgrade();
    void ShowAutoLabel(bool on);
    void OnOpenZhuangxiuPanel();

    void OnOpenTips(int slot);
    void OnCloseTips();
    void UpdateNumerical(NumericalType type, Subtype subType);

    TabBar<YinyuanTabType> _tabs;
    int _marriageNum = 1;
    u32 _qiuhunID = 0;
    bool _isWife = false;
    u32 _marriageTargetID = 0;
    OmbrixDataFunc _materialFun;
    AutoUpgrade _autoUpgrade{this, [this] { return OnUpgrade(); }, [this](bool on) { ShowAutoLabel(on); }};
    ModelPreview _showModel1;
    ModelPreview _showModel2;
    ui::View _qiuHunPanel;
    ui::View _hunhouPanel;
    ui::View _housePanel;
    Ref<YinYuanTipsComponent> _tipsComponent;
};

}  // namespace ombrix
