#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCNumericalEx;

/// Explains the bonus for having brought all equipment, or all runes, to a threshold.
/// Arguments: the kind of growth, a `NumericalType` from `IntensifyLevel` to `GemstoneLevel`, or `RuneMaster`.
class SuitTipsPanel final : public OmbrixUIPanel<SuitTipsPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowTisp();
    void ShowEmblem(u32 level);
    /// `next` is null at the highest level.
    void ShowProgress(u32 level, const DCNumericalEx* next);
    void Fit(bool showsCurrent);

    NumericalType _numType{};
};

}  // namespace ombrix
