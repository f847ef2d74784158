#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Buys rows of slots for the equipment bag, each row dearer than the last.
class AddBagPanel final : public OmbrixUIPanel<AddBagPanel> {
public:
    static void Describe(ClassBuilder<AddBagPanel> type);

private:
    void OnStart(const Args&) override;

    u32 buyCount() const;
    u64 price() const;
    void SetRows(u32 rows);

    void OnAddFive();
    void OnSubFive();
    void OnConfirmBuy();

    u32 _initRow = 0;  // bought before
    u32 _curRow = 1;   // to buy
};

}  // namespace ombrix
