/*
 * Asks the server to open a red packet and shows what came out. OnStart draws the closed packet,
 * OnRob sends the packet's id, and the answer comes back as the UpdateRedPackage event, which
 * carries the amount.
 */
#include "game/view/panels/social/red_packets_open_panel.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kSentBy{748};
constexpr TextId kNothingLeft{749};

}  // namespace

void RedPacketsOpenPanel::OnStart(const Args& args) {
    // Without arguments nothing is wired, not even the close buttons.
    if (args.empty()) return;
    _redPackageID = args.Get<u32>(0);
    _redPackageName = args[1].ToString();

    panel().Hide("OpenedGroup").Text("ClosedGroup/SenderLab", TextOf(kSentBy, _redPackageName));
    OnClick("Panel/ClosedGroup/RobBtn", &RedPacketsOpenPanel::OnRob);
    OnClick("Panel/OpenedGroup/Bg/ConfirmBtn", &RedPacketsOpenPanel::OnClosePanel);
    OnClick("Panel/OpenedGroup/Mask", &RedPacketsOpenPanel::OnClosePanel);
    Listen<EventTypes::UpdateRedPackage>(&RedPacketsOpenPanel::UpdateRedPackage);
}

void RedPacketsOpenPanel::OnRob() {
    // Stays live: the server decides whether a second grab wins anything.
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->UpdateNumerical(NumericalType::ClientUseUpdate, ToNumber(ClientUseUpdateType::OpenRedPacket),
                                _redPackageID);
    }
}

// An amount of 0 means there was nothing left to win: the player is told and the panel closes
// without showing the opened side.
void RedPacketsOpenPanel::UpdateRedPackage(u16 moneyCount) {
    if (moneyCount == 0) {
        AddBroadcast(TextOf(kNothingLeft));
        return OnClosePanel();
    }
    panel().Show("OpenedGroup").Text("OpenedGroup/Bg/AmountLab", std::to_string(moneyCount));
}

}  // namespace ombrix
