#pragma once

#include "game/types/battle_enums.h"
#include "game/types/contest_records.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The popup shown while the server looks for a cross-server opponent: the player on one side, a column of random
/// portraits scrolling on the other until the opponent is named. It starts the search itself. Arguments: the
/// `CrossMatchType`; without one it does nothing.
class MatchPanel final : public OmbrixUIPanel<MatchPanel> {
public:
    /// Units that one scroll moves the portraits up by: one slot.
    static constexpr float kSlotHeight = 302;

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowPanel();
    /// Brings the next portrait into view, and goes on until the opponent is known.
    void PlayAnimation();
    /// The slot at `index`, added when the column is shorter.
    ui::View SlotAt(int index);
    void ShowRandomPortrait(int index);
    void UpdateMatchPlayer(CrossMatchType type, const std::vector<DefierData>& players);
    void UpdateMatchStatus(MatchStatus status);
    void OnCancel();

    CrossMatchType _matchType = CrossMatchType::None;
    int _loadIdx = 1;
    bool _isMatchSuccess = false;
};

}  // namespace ombrix
