#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/ui_panel.h"
#include "host/ui/text_input.h"

namespace ombrix {

/// Feeds attribute pills to a growth line or a kind of companion. Arguments: the `NumericalType` of its level.
class AttrDanPanel final : public OmbrixUIPanel<AttrDanPanel> {
public:
    static void Describe(ClassBuilder<AttrDanPanel> type);

private:
    void OnCreate() override;
    void OnStart(const Args& args) override;

    /// `init` chooses all the pills held; later the choice is only lowered to them.
    void ShowData(bool init);
    void ShowPill();
    void SetCount(u32 count);
    void Lower(u32 step);

    void OnSubTen() { Lower(10); }
    void OnSubOne() { Lower(1); }
    void OnAddOne();
    void OnAddTen();
    void OnInput();
    void OnUse();
    void OnOpenTipsPanel();
    void UpdateNumerical(NumericalType type, u32 subType);

    Ref<ui::TextInput> _countInput;
    NumericalType _numType{};
    u32 _materialID = 0;
    u32 _useCount = 0;  // a typed one may exceed what is held; the server decides
    u32 _bagCount = 0;
};

}  // namespace ombrix
