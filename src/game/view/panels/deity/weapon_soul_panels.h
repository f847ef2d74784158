#pragma once

#include <array>

#include "game/types/numerical_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Condenses one divine weapon's primal soul, in stages shown as stars, and leads to its three soul skills.
/// Arguments: the u16 item id of the weapon.
class ShenQiYuanHunPanel final : public OmbrixUIPanel<ShenQiYuanHunPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowPanel();
    void ShowAttr();
    /// The primal soul stage that the soul's first level asks for; 0 where the tables do not say.
    u32 GetStageLevel(NumericalType soul) const;
    void OnUpgrade();
    void OnOpenTianHunPanel(NumericalType soul);
    void ShowSoulDots() const;
    void UpdateNumerical(NumericalType type, u32 subType);

    u16 _weaponID = 0;
};

/// Raises the heaven, earth and life souls of one divine weapon from their first level on; a soul still locked shows
/// what unlocks it. Arguments: the `NumericalType` of the soul to show and the u16 item id of the weapon.
class ShenQiTianHunPanel final : public OmbrixUIPanel<ShenQiTianHunPanel> {
public:
    static void Describe(ClassBuilder<ShenQiTianHunPanel> type);
    void OnUpgrade();

private:
    void OnStart(const Args& args) override;
    void InitData();
    void ShowSkillGrid(Row toggle, NumericalType soul) const;
    void OnSelectSkill(NumericalType soul);
    void ShowSkill();
    void UpdateNumerical(NumericalType type, u32 subType);

    u16 _weaponID = 0;
    NumericalType _numType = NumericalType::ShenQiTianHun;
    /// In the order of the toggles.
    static constexpr std::array _numList{NumericalType::ShenQiTianHun, NumericalType::ShenQiDiHun,
                                         NumericalType::ShenQiMingHun};
};

/// The primal soul stage in which the `level` of the primal soul falls; 0 without its row.
u32 PrimalSoulStage(u32 weaponID, u32 level);

}  // namespace ombrix
