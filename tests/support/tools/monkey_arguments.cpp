#include "support/tools/panel_samples.h"

namespace ombrix {
namespace {

/// What the samples give the panel, drawn afresh from the game as it stands.
Args SampleArguments(PanelEnum panel) {
    for (PanelSample& sample : QuietGame::AllPanels()) {
        if (sample.type == panel) return std::move(sample.args);
    }
    return {};
}

// Linked into the driver program, whose monkey then opens each panel as one of its openers would.
[[maybe_unused]] const bool kUsesSamples = (drive::Driver::UsePanelArguments(&SampleArguments), true);

}  // namespace
}  // namespace ombrix
