/*
 * Hands the exchange kind in the first argument to the nested list component; without arguments
 * the list is not initialised.
 */
#include "game/view/panels/pets/pet_exchange_panel.h"

#include "game/view/panels/pets/pet_exchange_component.h"

namespace ombrix {

void PetExchangePanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _exchangeType = args.Get<ExchangeType>(0);
    if (const Ref<PetExchangeComponent> list = panel().Find<PetExchangeComponent>("PetExchangeComponent")) {
        list->Init(_exchangeType);
    }
}

}  // namespace ombrix
