#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Renames the role, for a rename card or else for diamonds. The server's answer closes it. No arguments.
class PlayChangeNamePanel final : public OmbrixUIPanel<PlayChangeNamePanel> {
public:
    static void Describe(ClassBuilder<PlayChangeNamePanel> type);

private:
    void OnStart(const Args& args) override;
    void ChangeName();

    bool _isHave = false;  // a card, when the panel opened
    u32 _priceCount = 0;
};

}  // namespace ombrix
