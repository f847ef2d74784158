#pragma once

#include <memory>
#include <vector>

#include "game/types/item_records.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Chooses the materials that give a star lord experience.
/// Arguments: the star lord's id; whether to upgrade at once, starting from all there is; and the opener's
/// `shared_ptr<vector<u32>>`, one item id per chosen unit, which is changed in place.
class SelectCapitalPanel final : public OmbrixUIPanel<SelectCapitalPanel> {
private:
    struct Stack {
        ui::View row;
        ItemPtr item;
        u32 chosen = 0;

        /// What the chosen units give.
        u64 exp() const;
    };

    void OnStart(const Args& args) override;

    void ShowMaterialScorll();
    static void ShowItem(const Stack& stack);
    void ShowExp();

    void SubOne(size_t index);
    void AddOne(size_t index);
    void OnConfirm();

    u16 _targetID = 0;
    bool _isUse = false;
    std::shared_ptr<std::vector<u32>> _list;
    std::vector<Stack> _stacks;
};

}  // namespace ombrix
