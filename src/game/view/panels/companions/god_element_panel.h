#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// One element of a sky god's awakening: its fill, its attributes now and at the next level, and a normal and a high
/// injection. Arguments: the element's level type and the god's monster id.
class GodElementPanel final : public OmbrixUIPanel<GodElementPanel> {
private:
    void OnStart(const Args& args) override;

    void InitElement();
    void ShowElement();
    bool CheckUpgrade() const;
    void Inject(const ConfigCapital* material, u32 kind);
    void OnUpgrade();
    void OnHighUpgrade();

    NumericalType _type = NumericalType::Exp;
    NumericalType _expType = NumericalType::Exp;
    u16 _monsterID = 0;
    const ConfigCapital* _material1 = nullptr;
    const ConfigCapital* _material2 = nullptr;
};

}  // namespace ombrix
