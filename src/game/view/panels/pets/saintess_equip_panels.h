#pragma once

#include <vector>

#include "engine/time/timer_manager.h"
#include "game/player/item_container.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

// The saintess's six ascension slots: strengthening them, and compounding their pieces.
namespace ombrix {

/// Strengthens the slots: one press, the server raises slots from the weakest, and the raise is played slot by slot.
/// No arguments; closing returns to the saintess's ascension.
class SaintessIntensifyPanel final : public OmbrixUIPanel<SaintessIntensifyPanel> {
public:
    void OnClosePanel() override;

    /// The slot that the next strengthening starts from: the lowest level, the lower slot on a tie.
    static EquipType WeakestSlot();

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowEquips();
    void ShowIntensifyAttrs();
    void OnIntensify();
    void OnOpenSmeltPanel();
    void UpdateNumerical(NumericalType type, u32 subType);
    /// Plays the raise of the selected slot and goes on to the next one until `end`.
    void UpdateEquip(u32 end);
    void UpdateSelectEquip();
    Row RowOf(EquipType slot) const;

    EquipType _selectEquipType = EquipType::XuanNv1;
    Row _selectObj;
    bool _hasInit = false;
    bool _isIntensifying = false;
    std::vector<TimerHandle> _timerList;
};

/// Compounds ascension pieces of one grade into one of the next grade for a fee. No arguments; closing returns to the
/// saintess's ascension.
class SaintessCompoundPanel final : public OmbrixUIPanel<SaintessCompoundPanel> {
public:
    void OnClosePanel() override;

private:
    void OnStart(const Args& args) override;

    void InitCompoundTab();
    void ShowPrompts();
    void ShowMaterial();
    void ShowMoney();
    void OnChangeTab(u32 grade);
    void OnCompound();
    void OnOpenXunbaoPanel();
    void UpdateItem(ItemUpdateType type, u32 sn);

    u32 _selectStage = 0;
    ItemList _materialList;
};

}  // namespace ombrix
