#pragma once

#include <memory>
#include <vector>

#include "game/types/numerical_enums.h"
#include "game/types/player_records.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The rival of the expedition's next stage, with the beasts that fight beside it, and the challenge. Argument: the
/// `ExpeditionEnemyData` that the server sent. The challenge first reminds of a free place in the line-up and offers
/// a revive when everyone is down.
class YuanZhengEnemyPanel final : public OmbrixUIPanel<YuanZhengEnemyPanel> {
private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;

    void ShowPanel();
    void OnChallenge();
    /// Whether the player and every companion of the line-up have no health left.
    bool IsLineUpDown() const;

    std::shared_ptr<const ExpeditionEnemyData> _data;
    std::vector<NumericalType> _assistTypeList;
};

}  // namespace ombrix
