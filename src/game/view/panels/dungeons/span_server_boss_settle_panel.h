#pragma once

#include <memory>

#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct CrossBossResultData;

/// The end of a cross-server boss fight: the guild and the player who took the kill, the rewards of the player's
/// damage rank and those of the fight. Argument: the `CrossBossResultData`. Closing it leaves the boss's field.
class SpanServerBossSettlePanel final : public OmbrixUIPanel<SpanServerBossSettlePanel> {
private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;

    void ShowPanel();

    std::shared_ptr<const CrossBossResultData> _data;
};

}  // namespace ombrix
