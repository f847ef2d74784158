#pragma once

#include <memory>

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// Turns a material into twelve hours of the reached stage's coin income, a few times a day by VIP level. Without the
/// material the player may pay a substitute after confirming. No arguments.
class ExchangeMoneyPanel final : public OmbrixUIPanel<ExchangeMoneyPanel> {
private:
    void OnCreate() override;
    void OnStart(const Args& args) override;

    void ShowData();
    void ShowSurplusCount();
    void ChangeManey();
    static void OnConfirmChange(const std::shared_ptr<const ConfigCapital>& substitute);
    static void SendExchange();
    void UpdateItem(ItemUpdateType type, u32 sn);
    void UpdateNumerical(NumericalType type, u32 subType);
    void OnVipPanel();

    u16 _materialID = 0;
    ui::View _moneyLabel;
    ui::View _materialIcon;
    ui::View _materialLabel;
    ui::View _lastCount;
};

}  // namespace ombrix
