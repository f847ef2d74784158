#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/script.h"
#include "game/types/panel_enum.h"

// What the arguments of a command must look like, so that a whole script is checked before a line of it plays.
namespace ombrix::drive {

/// Fails unless `words` fit one of `forms`, which are written as in the help: "PATH DX DY", "PANEL [ARG...]",
/// "open|closed PANEL [MS], text PATH TEXT [MS]". Where there are several forms, the first word picks one. A word
/// in capitals is a placeholder: MS, N, DX and DY are whole numbers, PANEL a panel's name, PATH a path from one, HEX
/// hexadecimal pairs and PATTERN such pairs with `*` among them; any other takes any word. "on|off" is one of these
/// words, `[...]` may be left out and `...` takes the rest.
void CheckArguments(std::string_view forms, Words words);

/// The panel of this name; when there is none, fails naming the nearest.
PanelEnum ParsePanel(std::string_view name);

/// Up to `count` of `names` that are the fewest edits away from `name`, nearest first, so that a message can say
/// what was meant.
std::vector<std::string_view> NearestNames(std::string_view name, const std::vector<std::string_view>& names,
                                           size_t count = 3);

}  // namespace ombrix::drive
