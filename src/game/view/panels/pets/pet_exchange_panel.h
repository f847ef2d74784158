#pragma once

#include "game/types/item_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// A frame round the exchange list of one kind of companion. Arguments: [ExchangeType].
class PetExchangePanel final : public OmbrixUIPanel<PetExchangePanel> {
private:
    void OnStart(const Args& args) override;

    ExchangeType _exchangeType = ExchangeType::None;
};

}  // namespace ombrix
