#pragma once

#include <memory>

#include "game/types/relation_records.h"
#include "game/types/social_records.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// One waiting notice: a proposal while the player is unmarried, else flowers from the spouse. Arguments: the
/// `MarriageProposalData`, or the `GiveFlowerData` and how many gifts wait, this one included.
class MarriageProposalPanel final : public OmbrixUIPanel<MarriageProposalPanel> {
public:
    static void Describe(ClassBuilder<MarriageProposalPanel> type);

private:
    void OnStart(const Args& args) override;

    void ShowProposal();
    void ShowFlowers();

    void OnConfirm() { Answer(true); }
    void OnReject() { Answer(false); }
    void Answer(bool agree);
    void OnOpenGiveFlowersPanel();
    void OnOpenChatPanel();
    void OnOpenNextPanel();
    /// Takes the gift shown out of the waiting list.
    void TakeOutFlowers() const;

    std::shared_ptr<MarriageProposalData> _marriagePlayer;
    std::shared_ptr<GiveFlowerData> _flowersData;
    u32 _flowerDataCount = 0;
    ChatTargetData _targetData;
};

}  // namespace ombrix
