/*
 * Presents the winner passed in as the argument, with model, name and server, together with the
 * attachments of the newest ranking mail. Closing the panel also quits the scene, and a missing
 * winner takes that same path straight from OnStart.
 */
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/mail_manager.h"
#include "game/view/panels/contests/cloud_nine_panels.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// The latest ranking mail of the climb; the first of equally late ones.
MailPtr LatestRankMail() {
    MailPtr latest;
    for (const auto& [id, mail] : MailManager::Inst().GetAllMail()) {
        if (!mail || mail->trigger != TriggerType::CloudNineRankReward) continue;
        if (!latest || mail->time > latest->time) latest = mail;
    }
    return latest;
}

}  // namespace

void CloudResultPanel::OnStart(const Args& args) {
    const auto defier = args.Get<std::shared_ptr<DefierData>>(0);
    if (!defier) return OnClosePanel();
    // A copy is kept, so later changes to the sender's object do not reach this panel.
    _defierData = *defier;

    const DefierData& winner = *_defierData;
    _showModel = ModelPreview(view("Panel/ModelGroup/ModelShow"));
    // The main player only builds the model; job, sex and outfit come from the winner. Without a
    // main player the name and rewards still appear.
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        _showModel.Show(player->CreateShowModel(_showModel.holder(), winner.job, winner.sex, winner.godWeaponShow,
                                                winner.wingShow, winner.fashionShow, 0));
    }
    panel().Text("NameLab", Format("{0} S.{1}", winner.name, winner.serverID));
    ShowRewards();
}

void CloudResultPanel::ShowRewards() {
    const MailPtr mail = LatestRankMail();
    const ui::View group = panel()["RewardGroup"];
    group.Show("", mail != nullptr);
    // The group is already visible for a mail without attachments, but its grid is then left
    // unfilled.
    if (!mail || !mail->HaveAttach()) return;
    std::vector<ConfigCapital> attachments;
    for (const auto& capital : mail->attachList) {
        // Empty entries are skipped, and the rest are copied because the grid takes a contiguous
        // span of values.
        if (capital) attachments.push_back(*capital);
    }
    GameHelper::ShowCapitalData(group["Grid"], std::span<const ConfigCapital>(attachments));
}

void CloudResultPanel::OnClosePanel() {
    // The result is the way out of the finished climb.
    UIManager& screens = UIManager::Inst();
    screens.ClosePanel(PanelEnum::CloudResultPanel, true);
    SceneManager::Inst().SceneQuit();
    screens.ClosePanel(PanelEnum::CloudResultPanel, true);
}

void CloudResultPanel::Destroy() {
    _showModel.Clear();
}

}  // namespace ombrix
