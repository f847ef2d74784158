/*
 * Describes the held unit by type name and ID, and accepts new values through `std::any`.
 */
#include "engine/ai/shared_game_unit.h"

#include "host/scene/type_name.h"

namespace ombrix {

std::string SharedGameUnit::ToString() const {
    const IGameUnit* unit = value.get();
    return unit ? fmt::format("{}[{}]", TypeName(typeid(*unit)), unit->gameUnitID()) : "null";
}

void SharedGameUnit::SetValue(const std::any& unit) {
    const bool none = !unit.has_value() || unit.type() == typeid(std::nullptr_t);
    // Anything but a `Ref<IGameUnit>`, even a plain pointer, makes the cast throw
    // `std::bad_any_cast`.
    value = none ? nullptr : std::any_cast<Ref<IGameUnit>>(unit);
}

}  // namespace ombrix
