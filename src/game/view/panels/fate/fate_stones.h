#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/player/item_data.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/text_id.h"
#include "host/scene/ref.h"
#include "host/ui/view.h"

namespace ombrix {

struct DCNumericalEx;
struct DCSkill;

// What the fate panels share: the twelve slots, their stars, and how a stone is worded.
namespace fate {

/// The six common slots, then the six golden ones; 146 to 149 are no slots.
inline constexpr std::array kSlots{EquipType::MingGe1,       EquipType::MingGe2,       EquipType::MingGe3,
                            EquipType::MingGe4,       EquipType::MingGe5,       EquipType::MingGe6,
                            EquipType::YellowMingGe1, EquipType::YellowMingGe2, EquipType::YellowMingGe3,
                            EquipType::YellowMingGe4, EquipType::YellowMingGe5, EquipType::YellowMingGe6};

/// The golden slots, which take stones of the top quality.
inline constexpr std::array kGoldenSlots{EquipType::YellowMingGe1, EquipType::YellowMingGe2, EquipType::YellowMingGe3,
                                         EquipType::YellowMingGe4, EquipType::YellowMingGe5, EquipType::YellowMingGe6};

/// The subtype of the fate stones' fight power, kept with the slots' strengthening.
inline constexpr NumericalType kPowerSubtype = NumericalType::MingGeIntensifyLevel;

/// A golden slot, which takes stones of the top quality.
constexpr bool IsGolden(EquipType slot) {
    return slot >= EquipType::YellowMingGe1 && slot < EquipType::YellowMingGeMax;
}

/// Star `index` of a slot strengthened to `level`: lit below the level, and red once the level has gone round the
/// stars once more.
struct StarLook {
    bool lit = false;
    bool red = false;
};
StarLook StarOf(int index, u32 level);
/// Shows the lit stars among the children of `stars` and hides the others, or with `greyUnlit` dims them instead.
void ShowStars(ui::View stars, u32 level, bool greyUnlit = false);
/// A slot's strengthening level.
u32 IntensifyLevelOf(EquipType slot);

/// The row of a stone's own level, or of a level `ahead` of it.
const DCNumericalEx* LevelRowOf(const ItemData& stone, u32 ahead = 0);
/// One line for each attribute of a level row; empty without a row.
std::string AttrLines(const DCNumericalEx* row);
/// "Name Lv.n" in the colour of the stone's quality.
std::string NameAndLevel(const ItemData& stone, u32 level, bool dark);
/// The worth of a destiny attribute at an awakening level.
constexpr u32 DestinyValue(u32 base, u32 growth, u32 awaken) {
    return base + growth * awaken;
}
/// A destiny of a golden stone: a skill whose first attribute is what it gives, and the first attribute written in
/// its `needNumerical` what each awakening adds.
struct Destiny {
    const DCSkill* skill = nullptr;
    AttributeType type{};
    u32 base = 0;
    u32 growth = 0;

    u32 ValueAt(u32 awaken) const { return DestinyValue(base, growth, awaken); }
    /// "name+value" in the colour of the skill's quality, for a dark ground.
    std::string Text(u32 value) const;
};
/// Empty when the skill's rows lack either attribute.
std::optional<Destiny> DestinyOf(u16 skillID);

/// The stones of the bag that fit the common slots (every quality below the top, lowest first) or the golden ones.
std::vector<ItemPtr> BagStones(bool golden);
/// The stones in the bag that may be slotted: those whose kind is not already worn in a slot other than `except`.
std::vector<ItemPtr> SlottableStones(bool golden, EquipType except = EquipType::Max);
/// Whether any of the slots from `first` to before `end` holds a stone.
bool AnyWorn(EquipType first, EquipType end);

/// A slot in a list of slots ("FateItem"): its own sprite is the frame of the stone's quality, or the empty frame,
/// and "Icon" shows the stone.
void ShowSlotFrame(ui::View row, const ItemPtr& stone);

/// Fills `grid` anew with a "FateItem" row for each of `slots`, unmarked and drawn by `show`. While no slot is
/// chosen, the first that holds a stone is: its row is marked "Opt" and kept in `chosenRow`. A tap on a row calls
/// `onSelect` with its slot and row while `owner` lives.
void ShowSlotRows(ui::View grid, std::span<const EquipType> slots, EquipType& chosen, ui::View& chosenRow,
                  const std::function<void(ui::View, EquipType)>& show, Owner owner,
                  const std::function<void(EquipType, ui::View)>& onSelect);
/// Moves the choice to `slot` and its `row`, with the mark. A slot without a stone cannot be chosen: the player is
/// told `empty`. False where the choice stays as it was.
bool ChooseSlot(EquipType slot, ui::View row, EquipType& chosen, ui::View& chosenRow, TextId empty);

/// A stone as the picker lists it: "IconItem" with "ItemIcon", "ItemName", "AttrLabel" and "PowerLab".
void ShowStoneEntry(ui::View entry, const ItemData& stone);

}  // namespace fate
}  // namespace ombrix
