#include "game/view/ui/game_helper.h"

#include "game/data/derived_rows.h"

namespace ombrix {

u32 GameHelper::GetLevel(const OmbrixDataFunc& config, NumericalType type, bool isCheck) {
    for (const ConfigCapital* capital : config.capitals()) {
        if (NumericalTypeOf(*capital) != type) continue;
        const u32 amount = capital->count;
        return isCheck && amount == 0 ? 1 : amount;
    }
    return 0;
}

}  // namespace ombrix
