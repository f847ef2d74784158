#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The guild war's dialog of its last floor, in one of two views: the dragon palace, with the guilds that lead the
/// war, and the way in; or the divine cauldron, with the guild that holds it, its health, and the attack on it.
/// Argument 0: true for the palace, false for the cauldron; without it the dialog stays empty.
class DragonPalaceTipsPanel final : public OmbrixUIPanel<DragonPalaceTipsPanel> {
public:
    void OnEnter();
    void OnClosePanel() override;
    /// True in the palace view.
    bool isDian() const { return _isDian; }

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowPanel();
    void ShowLongDianPanel();
    void ShowShenLongDingPanel();
    void ShenLongDingHp();

    bool _isDian = false;
};

}  // namespace ombrix
