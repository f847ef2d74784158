#pragma once

#include <set>
#include <string>

namespace ombrix {

/// The gallery holds one picture for each name. The driver's `audit`, in the scenarios and in the tests that play
/// lines through it, pictures a panel as a player reaches it, so a picture that it saves stands; a panel test
/// pictures what the driver does not, and the every-panel run the panels that neither pictures bare. These name what
/// each saves, by file name without ".png".
const std::set<std::string>& DriverPictures();
const std::set<std::string>& PanelTestPictures();

}  // namespace ombrix
