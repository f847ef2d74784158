#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

struct ConfigCapital;
struct DCNumericalEx;

/// Raises one level of the main player step by step: an experience bar, the cost, and the upgrade, automatic and
/// auto-buy buttons. A host includes or loads the template "UpgradeComponent", which is 656 x 124.
class UpgradeComponent final : public UIComponent {
public:
    /// Binds the widget to a level and redraws it. `monsterID` is the level's subtype: a companion, a stage, a totem;
    /// another one than before ends the automatic mode. `isInit` also switches auto-buy off.
    void Init(NumericalType type, u16 monsterID, bool isInit);
    /// For hosts to call when the page is left.
    void OnResetAutoUpgrade() { _autoUpgrade.Stop(); }

private:
    void OnCreate() override;

    /// Picks the experience and the rows that go with `_type`. False for a companion that the tables lack.
    bool ChooseRows();
    u32 level() const;
    const DCNumericalEx* RowAt(u32 level) const;
    /// The saintess's first two ascension stages have no bar, and words of their own on the buttons.
    bool isEarlyAscension() const;

    void ShowMaterial();
    void ShowExp(const DCNumericalEx& next);
    void ShowMaterialCount(const ConfigCapital& material);
    void ShowAscensionLabels();
    void ShowAutoLabel(bool on);

    bool CanUpgrade();
    /// True when the step may go out at once; else the player is being asked, or there is no step to take.
    bool IsTips(NumericalType type);
    /// A step that the player has asked for. False when none can be taken.
    bool OnUpgrade();
    void OnAutoUpgrade();
    /// A later step of the automatic mode, which asks nothing.
    bool TakeAutoStep();
    void OnConfirmUpdateNumerical();
    void OnAutoBuy() { auto_buy::Toggle(); }

    void UpdateNumerical(NumericalType type, u32 subType);
    void BuyGoods(u16 goodsID);

    ui::View _materialGroup;
    NumericalType _type{};
    NumericalType _expType{};
    u16 _monsterID = 0;  // the subtype of the player's level and experience
    u16 _subType = 0;    // the subtype of the table's rows
    u32 _materialID = 0;
    AutoUpgrade _autoUpgrade{this, [this] { return TakeAutoStep(); }, [this](bool on) { ShowAutoLabel(on); }};
};

}  // namespace ombrix
