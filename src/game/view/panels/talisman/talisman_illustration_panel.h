#pragma once

#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The catalogue of all talismans, owned or not, by quality. Arguments: a `TalismanAtlasTabType`.
class TalismanIllustrationPanel final : public OmbrixUIPanel<TalismanIllustrationPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowTab();

    TabBar<TalismanAtlasTabType> _tabs;
};

}  // namespace ombrix
