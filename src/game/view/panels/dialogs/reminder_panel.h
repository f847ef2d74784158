#pragma once

#include "game/types/remind_data.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Asks the player to confirm something, or shows a small card of information. Arguments: a `RemindPtr`; see `Remind`
/// and `Confirm`.
class ReminderPanel final : public OmbrixUIPanel<ReminderPanel> {
public:
    static void Describe(ClassBuilder<ReminderPanel> type);

private:
    void OnStart(const Args& args) override;
    /// Shows one of the template's cards, which all start hidden.
    ui::View Card(std::string_view name) const { return panel()[name].Show(""); }

    // Questions (reminder_panel.cpp)
    void ShowQuestion(ui::View card);
    void ShowExpeditionChoice(ui::View card);
    void ShowPetRename(ui::View card);
    void OnConfirm();
    void OnChangeTips(IsTipsType tips);
    void OnOpenYuanZhengTeamPanel();
    void OnChangePetName();

    // Information (reminder_panel_cards.cpp)
    void ShowReroll(ui::View card) const;
    void ShowMap(ui::View card) const;
    void ShowOdds(ui::View card) const;
    void ShowGuardIncome(ui::View card) const;
    static void ShowFateAttrs(ui::View card);
    /// What all the worn fate stones add up to.
    static AttrMap GetMingGeAttr();

    RemindPtr _data;
};

}  // namespace ombrix
