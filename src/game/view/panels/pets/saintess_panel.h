#pragma once

#include <array>

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;
class UpgradeComponent;

/// The saintess: her model, level and fight power above five pages: her level and skills, the skills of her
/// instruments, the chariot and the aura, and her ascension. Arguments: the `SaintessTabType` to open at.
class SaintessPanel final : public OmbrixUIPanel<SaintessPanel> {
public:
    /// Skill rows of an instrument that can be locked.
    static constexpr int kLockRows = 4;
    /// The lock mask of a re-roll: bit i keeps skill row i.
    static u8 LockMask(const std::array<bool, kLockRows>& locks);
    /// Whether locking `row` is allowed: at least one of the instrument's skills must stay free.
    static bool CanLock(const std::array<bool, kLockRows>& locks, int row, int skillCount);

private:
    // The frame, the top area and the events (saintess_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;

    /// Whether the tab's function is open; the refusal says why when `broadcast`.
    static bool CheckOpenFunc(SaintessTabType tab, bool broadcast);
    void OnChangeTab();
    void ShowTab();
    void OnShowRuleTips();
    void OnOpenAttrPanel();
    void ShowSaintessInfo();
    void ShowFightPower();
    void ShowShengnvModel();

    void UpdateNumerical(NumericalType type, u32 subType);
    void UpdateItem(ItemUpdateType type, u32 sn);
    void UpdateEquipItem(EquipType slot, bool isEquip);

    // The saintess's own page

    void InitShengnvPanel();
    void ShowShengnvPanel();
    void ShowShengnvPrompts();
    void UpdateShapeBtn();
    void OnCancelShape();
    void OnOpenLngZhuangPanel();
    void OnOpenAdvanceRewardPanel();

    // The instruments (saintess_panel_faqi.cpp)

    void InitFaqiPanel();
    void ShowFaqiPanel();
    void ShowFaqiItem(int slot);
    void ShowSelectFaqi();
    void ShowLockMoney();
    void ShowFaqiMaterial();
    void OnLock(int row);
    void OnSelectFaqi(int slot);
    /// True when the re-roll may go out now; else it asks first, since the result not yet saved holds a fine skill.
    bool IsTips(IsTipsType kind);
    void OnPressBaptize(IsTipsType kind);
    void OnConfirmBaptize(IsTipsType kind);
    void OnBaptize() { SendBaptize(/*high=*/false); }
    void OnHighBaptize() { SendBaptize(/*high=*/true); }
    void SendBaptize(bool high);
    void OnChange();
    void OnShowBaptizeTips();
    void FaqiBaptize(i32 slot);
    void SaveFaqiBaptize(i32 slot);
    void ShowMaterialCounts();

    // The chariot, the aura and the ascension (saintess_panel_ascension.cpp)

    /// Stops the automatic mode of the page being left.
    void ResetAutoUpgrade(SaintessTabType oldTab);
    void ShowHuanianPanel();
    void ShowLingqiPanel();
    void InitFeishengPanel();
    void ShowFeishengPanel();
    void ShowFirstStage(u32 level, u32 sub, bool finished);
    void ShowSecondStage(u32 level, u32 sub, bool finished);
    void ShowEquipItem(EquipType slot);
    void UpdateEquipBtn();
    void OnEquip();
    void OnShowEquipTips(EquipType slot);
    void OnOpenEuqipCompoundPanel();
    void OnOpenIntensifyEquipPanel();
    void OnUpgradeFeishengLevel();

    TabBar<SaintessTabType> _tabs;
    NumericalType _numType = NumericalType::XuanNvLevel;  // what the attribute view shows
    ModelPreview _showModel;

    int _selectFaqiIdx = 0;
    std::array<bool, kLockRows> _lockArr{};
    const ConfigCapital* _lockCost = nullptr;
    const ConfigCapital* _baptizeMaterial = nullptr;
    const ConfigCapital* _highBaptizeMaterial = nullptr;
    u32 _baptizeMaterialID = 0;
    u32 _highBaptizeMaterialID = 0;

    // Each page is empty until its tab is first drawn.
    ui::View _saintessPanel;
    ui::View _faqiPanel;
    ui::View _huanianPanel;
    ui::View _lingqiPanel;
    ui::View _feishengPanel;
    Ref<UpgradeComponent> _flyUpgradeComponent;
    bool _flyUpgradeInit = false;
    ui::View _curUpgradePanel;
    ui::View _curAdvancePanel;
};

}  // namespace ombrix
