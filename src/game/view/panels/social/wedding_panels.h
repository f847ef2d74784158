#pragma once

#include <memory>

#include "game/types/relation_records.h"
#include "game/view/ui/ui_panel.h"

// The small windows of a wedding: the invitation of another couple, the certificate and the divorce.
namespace ombrix {

/// Another couple's wedding, to which the player may give one of the gifts or decline. Arguments: the
/// `InvitationCards`, which closing leaves waiting.
class InvitationCardsPanel final : public OmbrixUIPanel<InvitationCardsPanel> {
public:
    static void Describe(ClassBuilder<InvitationCardsPanel> type);

private:
    void OnStart(const Args& args) override;

    void ShowPanel();
    void ShowReward();
    void OnSelectItem(u32 index);
    void OnWedding();
    void OnNoWedding();

    std::shared_ptr<InvitationCards> _invitationCardsDate;
    u32 _selectItem = 0;
};

/// Both spouses and the day of their wedding.
class JieHunZhengShuPanel final : public OmbrixUIPanel<JieHunZhengShuPanel> {
private:
    void OnStart(const Args& args) override;
};

/// Asks before ending the marriage.
class DivorcePanel final : public OmbrixUIPanel<DivorcePanel> {
public:
    static void Describe(ClassBuilder<DivorcePanel> type);

private:
    void OnStart(const Args& args) override;
    void OnDivorcePanel();
};

}  // namespace ombrix
