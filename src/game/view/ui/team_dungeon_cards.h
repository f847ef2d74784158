#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/types/battle_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"

namespace ombrix {

struct ConfigCapital;

/// A team stage's boss may stand out above the top of its list by this much.
inline constexpr ClipShift kTeamBossClip{.lowerLeft = {0, 0}, .upperRight = {0, 100}};

/// The team dungeon that a list of them first shows: the one that the player last fought, else that of their team
/// room, else the last of the first run of stages whose conditions they meet; 0 for none.
u16 DefaultTeamDungeon(SceneRuleType rule);

/// What the player lacks for a stage whose first condition is `needed`; nothing when they have it.
using TeamDungeonLimit = std::function<std::optional<std::string>(const ConfigCapital& needed)>;

/// A "TroopsCopymapItem" card in the grid "Grid" of the scroll view `list` for each stage of `rule`, as long as both
/// its rows exist: the mark of the chosen stage, its boss clipped to the list, what the player lacks for it, else
/// whether they have run it, and what its first or a later run pays. A tap on a card calls `onSelect` with its
/// stage while `owner` lives. Adds the bosses' models to `models`, for the caller to release, and gives the chosen
/// card.
Row ShowTeamDungeonCards(ui::View list, SceneRuleType rule, u16 selected, const TeamDungeonLimit& limit, Owner owner,
                         const std::function<void(u16)>& onSelect, std::vector<Ref<Node>>& models);

/// Moves the mark of the chosen stage from the card `marked`, if there is one, to the card of `stage` in the grid
/// "Grid" of `list`, and gives that card.
Row MarkTeamDungeonCard(ui::View list, Row marked, u16 stage);

}  // namespace ombrix
