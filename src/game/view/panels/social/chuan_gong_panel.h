#pragma once

#include "engine/time/timer_manager.h"
#include "game/player/player_unit.h"
#include "game/types/numerical_enums.h"
#include "game/types/relation_records.h"
#include "game/view/panels/social/mentor_parts.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// A power transfer between mentor and apprentice: a bar fills, then the transfer or its receipt is sent.
/// Arguments: the subtype, `TheWorkMask` to transfer or `AcceptWorkMask` to receive; and the apprentice's id when
/// transferring.
class ChuanGongPanel final : public OmbrixUIPanel<ChuanGongPanel> {
public:
    static constexpr float kFull = 100;

private:
    void OnStart(const Args& args) override;
    void Destroy() override;
    void ShowModels();
    void ShowPerson(ModelPreview& preview, const MentorOrPupilPtr& person);
    void UpdateProgress();
    void OnClosePanel() override;

    MentorAndPupiltype _subType = MentorAndPupiltype::AcceptWorkMask;
    u32 _id = 0;
    float _value = 0;
    TimerHandle _timer;
    ModelPreview _showModel;
    ModelPreview _showModel1;
    MentorRelations _relations;
};

}  // namespace ombrix
