#pragma once

#include <memory>

#include "game/types/social_records.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCMonster;
struct DCMonsterEx;

/// Another player's pet, spirit child or companion, as they showed it off in chat: its model, name, power, attributes
/// and skills. Companions have a layout of their own, with their star and the words of their skill at that star.
/// Arguments: [ShowAssistData].
class AssistTipsPanel final : public OmbrixUIPanel<AssistTipsPanel> {
public:
    static void Describe(ClassBuilder<AssistTipsPanel> type);

private:
    void OnStart(const Args& args) override;

    bool BeginGroup(ui::View group, const DCMonster*& monster, const DCMonsterEx*& extra);
    void ShowPetGroup();
    void ShowXianLvGroup();
    void ShowXianLvSkillTips(u32 skillID, u32 star);
    void OnGetMaterical();

    std::shared_ptr<ShowAssistData> _showData;
    ModelPreview _showModel;
};

}  // namespace ombrix
