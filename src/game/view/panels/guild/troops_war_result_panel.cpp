/*
 * Shows the outcome of the guild war: the winning guild, the player's guild's place and the day's
 * rewards. The first two come with the opening arguments, while the rewards are gathered from the
 * day's mails of two causes and combined. Leaving through OnExit quits the scene as well as the
 * panel.
 */
#include "game/view/panels/guild/troops_war_result_panel.h"

#include "engine/time/ombrix_time.h"
#include "game/scene/scene_manager.h"
#include "game/social/mail_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kPlaces{662};  // unranked; the place
constexpr int kArguments = 3;

/// The first of the day's mails of that cause, its attachments; empty without one.
std::vector<ConfigCapital> TodaysAttachments(TriggerType trigger) {
    const u32 now = OmbrixTime::timestamp();
    for (const auto& [id, mail] : MailManager::Inst().GetAllMail()) {
        // Mails of another cause or from another day are passed over.
        if (!mail || mail->trigger != trigger || OmbrixTime::HasAcrossDay(mail->time, now)) continue;
        std::vector<ConfigCapital> attachments;
        for (const auto& capital : mail->attachList) {
            // Copies the attachments, so the result does not depend on the mail living on.
            if (capital) attachments.push_back(*capital);
        }
        // The search ends at the first match, even if that mail has no attachments.
        return attachments;
    }
    return {};
}

/// The first character of a name, which may take more than one byte.
std::string FirstCharacter(std::string_view name) {
    if (name.empty()) return {};
    // Takes the first byte and then each UTF-8 continuation byte, which has the form 10xxxxxx. A
    // character of three bytes thus gives length 3, a plain letter 1.
    size_t length = 1;
    while (length < name.size() && (static_cast<u8>(name[length]) & 0xC0) == 0x80) ++length;
    return std::string(name.substr(0, length));
}

}  // namespace

void TroopsWarResultPanel::Describe(ClassBuilder<TroopsWarResultPanel> type) {
    OmbrixUIPanel::Describe(type);
    // Registers OnExit by name, beside what the base class describes.
    type.Handler("OnExit", &TroopsWarResultPanel::OnExit);
}

void TroopsWarResultPanel::OnStart(const Args& args) {
    // The winner's name, its server and the place must all be there, in this order; with fewer the
    // panel closes undrawn.
    if (args.size() < kArguments) return Close();
    _winTroopsName = args[0].ToString();
    _serverID = args[1].As<u32>();
    _troopsRank = args[2].As<u32>();
    ShowPanelInfo();
}

void TroopsWarResultPanel::ShowPanelInfo() {
    const ui::View window = panel();
    window.Text("NameLab", Format("{0}(S{1})", _winTroopsName, _serverID))
        .Text("RankLab", _troopsRank != 0 ? TextPart(kPlaces, 1, _troopsRank) : TextPart(kPlaces, 0));
    if (!_winTroopsName.empty()) window.Text("FlagLab", FirstCharacter(_winTroopsName));

    const std::vector<ConfigCapital> rewards = GameHelper::CombineMailRewards(
        TodaysAttachments(TriggerType::DragonDamageRankReward), TodaysAttachments(TriggerType::TroopsBattleScore));
    GameHelper::ShowCapitalData(window["RewardsGroup/Grid"], std::span<const ConfigCapital>(rewards),
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true});
}

// Bound by name in Describe; asks to leave the scene before closing the panel.
void TroopsWarResultPanel::OnExit() {
    SceneManager::Inst().SceneQuit();
    Close();
}

}  // namespace ombrix
