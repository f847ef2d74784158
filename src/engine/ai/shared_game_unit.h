#pragma once

#include "engine/unit/game_unit_interfaces.h"
#include "host/ai/shared_variable.h"

namespace ombrix {

/// A behaviour-tree variable that holds a unit, or none.
class SharedGameUnit final : public ai::SharedVariable {
public:
    Ref<IGameUnit> value;

    std::string ToString() const override;
    std::any GetValue() const override { return value; }
    /// Takes a `Ref<IGameUnit>`, null or nothing.
    void SetValue(const std::any& unit) override;
};

}  // namespace ombrix
