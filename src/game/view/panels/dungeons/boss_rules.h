#pragma once

#include <string>

#include "game/types/numerical_enums.h"
#include "game/view/ui/model_preview.h"
#include "host/ui/view.h"

namespace ombrix {

struct DCSceneRule;

// What the boss hall and its dialogs share: the entry counters of a boss, the clip of the treasure-hunt rows, and
// the treasure-hunt box.
namespace boss {

constexpr ClipShift kTreasureClip{.lowerLeft = {0, 160}, .upperRight = {0, 160}};

/// The entries of a boss's rule.
struct Entries {
    u32 enter = 0;    // used
    u32 total = 0;    // the limit and what was bought
    u32 entered = 0;  // fights so far, which open the sweep

    bool usedUp() const { return enter >= total; }
    u32 left() const { return usedUp() ? 0 : total - enter; }
};
Entries EntriesOf(const DCSceneRule& rule);

u32 Misc(MiscType type);
/// The time to a moment as minutes and seconds, the minutes counted whole past the hour ("75:00"); never below 0.
std::string MinutesTo(u32 moment);
/// A boss's health on a bar and, as a whole percentage, on its label.
void ShowHp(ui::View bar, ui::View label, u64 hp, u64 maxHp);

/// The pictures of a kind of treasure-hunt box: its name and the box.
void ShowBox(ui::View name, ui::View shape, u32 kind);
/// Opens the held box: at once when it is unlocked, else after the player has agreed to pay for the minutes left.
/// Nothing without a box, or for a locked one without a price.
void OpenHeldBox();

}  // namespace boss
}  // namespace ombrix
