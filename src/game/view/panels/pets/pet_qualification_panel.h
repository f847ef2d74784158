#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCNumerical;
struct DCNumericalEx;

/// Trains a pet's aptitude: each step spends material for aptitude experience, and every hundred points of it grant
/// the pet's aptitude attributes once more. Arguments: the pet's monster id.
class PetQualificationPanel final : public OmbrixUIPanel<PetQualificationPanel> {
public:
    static void Describe(ClassBuilder<PetQualificationPanel> type);

private:
    void OnStart(const Args& args) override;

    /// The one pair of rows that describes the whole line of a pet's aptitude; null when either is missing.
    const DCNumerical* CapRow() const;
    const DCNumericalEx* LineRow() const;

    void ShowPetInfo();
    void ShowMaterial();
    void ShowAutoLabel(bool on);
    bool CheckCanUpgrade() const;
    /// False when no step can be taken.
    bool OnUpgradeStep();
    void OnUpgarde() { OnUpgradeStep(); }
    void OnAutoUpgrade() { _autoUpgrade.Toggle(); }
    void UpdateNumerical(NumericalType type, u32 subType);

    u16 _petID = 0;
    ModelPreview _showModel;
    AutoUpgrade _autoUpgrade{this, [this] { return OnUpgradeStep(); }, [this](bool on) { ShowAutoLabel(on); }};
};

}  // namespace ombrix
