#pragma once

#include <array>

#include "engine/datacfg/config_data.h"
#include "game/types/ui_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Re-rolls the skills of one pet or spirit child: a new set is proposed beside the current one and kept only when
/// saved. Locked slots keep their skill, at a price that grows with the number of locks. Arguments: [u16 companion].
class SkillBaptizePanel final : public OmbrixUIPanel<SkillBaptizePanel> {
public:
    static void Describe(ClassBuilder<SkillBaptizePanel> type);

    static constexpr int kSlots = 6;

    /// Bit i keeps slot i.
    static u8 LockMask(const std::array<bool, kSlots>& locks);

private:
    void OnStart(const Args& args) override;

    void ShowBaptizeSkill();
    void ShowSkillItem(Row item, u16 skillID, bool hasOepn, int slot) const;
    void ShowLockMoney();
    void ShowMaterial();
    void OnLock(int slot);
    void OnBaptize();
    void OnHighBaptize();
    /// True when the request may go out now; else it asks first and the answer sends it.
    bool IsTips(IsTipsType type, const ConfigCapital* capital);
    void OnConfirmBaptize(IsTipsType type);
    void OnSave();
    void OnAutoBuy();
    void UpdateBaptizeSkill(u16 monsterID);
    void UpdateNumerical(NumericalType type, Subtype subType);
    void BuyGoods(u16 goodsID);

    u16 _monsterID = 0;
    const ConfigCapital* _material = nullptr;
    const ConfigCapital* _highMaterial = nullptr;
    std::array<bool, kSlots> _lockArr{};
    bool _isInit = false;
    bool _auotBuy = false;
    const ConfigCapital* _lockCost = nullptr;
};

}  // namespace ombrix
