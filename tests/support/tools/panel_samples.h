#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "drive/usage.h"
#include "engine/core/value.h"
#include "game/types/panel_enum.h"

namespace ombrix {

/// A panel, and arguments that give it something to show.
struct PanelSample {
    PanelEnum type;
    Args args{};
};

/// The whole client, signed in as the sandbox's veteran, on a field where nothing happens by itself.
class QuietGame {
public:
    QuietGame();

    /// The panels of the start-up, the main screen, the city, the battles and the common dialogs.
    static std::vector<PanelSample> CorePanels();
    /// Every panel that the program has, each with the arguments that a place opening it passes: those of
    /// `CorePanels` last, in their order. A panel that no sample names opens without arguments.
    static std::vector<PanelSample> AllPanels();
    /// The panels that read arguments without a fallback although no sample gives them any, found in their sources.
    static std::vector<std::string> PanelsWithoutKnownArguments();
    /// The panels whose start hook reads an argument with no fallback, or hands the arguments on whole.
    static std::vector<std::string> PanelsReadingArguments();

    /// Opens a panel and runs the frame in which it starts.
    void Open(const PanelSample& sample);
    /// Closes it, and lets its closing tween end.
    void Close(PanelEnum type);
    /// What the game holds once its sounds and notices have ended.
    drive::Usage UsageAtRest();

    drive::Driver& driver() { return _driver; }

private:
    std::ostringstream _output;
    drive::Driver _driver{{.role = sandbox::RoleKind::Veteran}, _output};
};

}  // namespace ombrix
