#pragma once

#include <vector>

#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// One companion as the tables have it, whatever the player owns: model, name and quality, attributes and power,
/// skills, and where it is found. Arguments: the monster id, whether it is the best-quality sheet of a god pet, and
/// (optional) whether it is the summoning sheet of a spirit child.
class PetDetailedAttrPanel final : public OmbrixUIPanel<PetDetailedAttrPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitPanel();
    void ShowPanel();
    void ShowSkill();
    /// The ids of a UI configuration extra row's `resList`, each text read as a number.
    static std::vector<u32> SkillIDsOf(u16 type, u16 subtype);

    ui::View top() const { return panel()["TopGroup"]; }

    u16 _monterID = 0;
    bool _isBestQuality = false;
    bool _isZhaoLing = false;
    ModelPreview _showModel;
};

}  // namespace ombrix
