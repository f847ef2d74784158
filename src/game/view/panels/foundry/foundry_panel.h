#pragma once

#include <vector>

#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;
struct DCNumericalEx;

/// Raises the ten equipment slots in four crafts. One request raises a run of slots, which the panel then plays back
/// one by one. Arguments: the `FoundryTabType`.
class FoundryPanel final : public OmbrixUIPanel<FoundryPanel> {
public:
    static void Describe(ClassBuilder<FoundryPanel> type);

private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;
    void Destroy() override;

    Row slot(u32 index) const { return panel()["EquipGrids"].Child(static_cast<int>(index)); }
    u32 LevelOf(u32 slot) const;
    /// The row of a slot's level, or of one that lies `ahead` of it.
    const DCNumericalEx* RowOf(u32 slot, u32 ahead = 0) const;

    void OnChangeTab();
    void ShowTab();
    void ShowEquips();
    /// Moves the mark to `_selectIdx` and shows that slot's level, attributes and cost.
    void ShowSelection();
    void ShowIntensifyAttrs(const DCNumericalEx& shown, const DCNumericalEx* next);
    void ShowGemAttrs(const DCNumericalEx& shown);
    void ShowMaterial(const DCNumericalEx* next);
    void ShowSuit();
    void ShowFightPower();

    void OnIntensify();
    void OnGetMaterial();
    void UpdateNumerical(NumericalType type, u32 subType);

    /// One step of the run that ends with slot `last`.
    void UpdateEquip(u32 last);
    void AddEffect(Row slot);
    void RemoveEffect(Ref<Node> effect);
    void RemoveAllEffect();

    struct Effect {
        Ref<Node> node;
        TimerHandle removal;
    };

    TabBar<FoundryTabType> _tabs;
    NumericalType _numType = NumericalType::IntensifyLevel;
    u32 _selectIdx = 0;  // the next slot that a run will raise
    Row _selectObj;      // the marked slot, which trails `_selectIdx` during a run
    bool _isIntensifying = false;
    TimerHandle _timer;
    const ConfigCapital* _material = nullptr;
    std::vector<Effect> _effects;
};

}  // namespace ombrix
