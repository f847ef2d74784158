#pragma once

#include <array>

#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The blessing of the expedition's road: three cards, one bonus each, of which the player takes one, or pays
/// diamonds for another offer. Argument: true for the blessing of stage 4, false for that of stage 9.
class YuanZhengZhuFuPanel final : public OmbrixUIPanel<YuanZhengZhuFuPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowBuffs();
    void ShowPrice();
    void OnClickBuff(int index);
    void OnRefresh();
    void UpdateNumerical(NumericalType type, Subtype subType);
    /// The card taken, or 0.
    u32 Chosen() const;

    bool _firstBuff = true;
    std::array<ExpeditionAskBuff, 3> _list{};
    static constexpr std::array _attrList{AttributeType::HP, AttributeType::DC, AttributeType::PhysicDef};
};

/// The scholar of the expedition's road, who sells one goods of the caravan at a discount.
class YuanZhengShuShengPanel final : public OmbrixUIPanel<YuanZhengShuShengPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowOffer();
    void OnBuy();
    void BuyGoods(u16 goodsID);
    void UpdateNumerical(NumericalType type, Subtype subType);

    u32 _goodsID = 0;
};

}  // namespace ombrix
