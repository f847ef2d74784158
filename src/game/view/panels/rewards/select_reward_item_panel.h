#pragma once

#include "game/types/item_records.h"
#include "game/view/ui/ui_panel.h"
#include "host/ui/text_input.h"

namespace ombrix {

/// Opens packs from which the player picks one of several rewards. Arguments: the pack's item id and its `ItemPtr`.
class SelectRewardItemPanel final : public OmbrixUIPanel<SelectRewardItemPanel> {
public:
    static void Describe(ClassBuilder<SelectRewardItemPanel> type);

private:
    void OnCreate() override;
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowOptions();
    void OnChangeSelect(u32 index) { _select = index; }
    u32 Owned() const;
    /// Holds the count to what the bags have.
    void SetCount(u32 count);

    void OnSubMin() { SetCount(1); }
    void OnSubOne() { SetCount(_selectUseCount > 1 ? _selectUseCount - 1 : _selectUseCount); }
    void OnAddOne() { SetCount(_selectUseCount + 1); }
    void OnAddMax() { SetCount(Owned()); }
    void OnChange();
    void OnReward();

    Ref<ui::TextInput> _countInput;
    u32 _itemID = 0;
    ItemPtr _itemData;
    u32 _select = 0;
    u32 _selectUseCount = 1;
};

}  // namespace ombrix
