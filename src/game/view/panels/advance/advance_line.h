#pragma once

#include "game/types/battle_enums.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/panel_enum.h"
#include "game/types/table_enums.h"
#include "game/types/ui_enums.h"

namespace ombrix {

/// What belongs to one of the ten lines that grow in stages. What a line lacks is 0.
struct AdvanceLine {
    static constexpr int kEquipSlots = 4;

    NumericalType numType{};  // the stage
    NumericalType expType{};
    NumericalType skillType{};
    NumericalType skinType{};
    EquipType startEquip{};
    ItemSubType subType{};      // of its skin items
    UIConfigType configType{};  // of its looks, one row per stage
    UIConfigType titleType{};   // of the titles that it has in place of looks
    ModelType modelType = ModelType::Attackers;
    PanelEnum openPanel{};  // the panel and tab that show it
    u32 panelIdx = 0;
    bool canRotate = false;

    /// Null for a numerical that is no line's stage.
    static const AdvanceLine* Find(NumericalType numType);

    bool hasSkins() const { return skinType != NumericalType{}; }
    bool hasTitles() const { return titleType != UIConfigType::None; }
    bool HasSlot(EquipType slot) const;
};

}  // namespace ombrix
