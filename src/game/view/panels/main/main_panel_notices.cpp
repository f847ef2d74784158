/*
 * Keeps the main panel's notices about marriage proposals, flowers, invitation cards, house
 * rewards and a partner's login, along with the marriage badge. Proposals, flowers and cards wait
 * in three lists; an update changes a list and then redraws its button with the new count, and a
 * click opens the panel for the front entry. Opening does not remove the entry: that takes another
 * update with the same entry. The partner login notice runs on its own one-second timer.
 */
#include "game/player/player_unit.h"
#include "game/view/panels/main/main_panel.h"
#include "game/view/panels/social/yin_yuan_tips_component.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr i32 kPartnerLoginSeconds = 3;
constexpr int kMarriageBuffSlot = 0;

// Works as a toggle: an entry already in the list is taken out, otherwise it goes to the end. The
// lists hold shared pointers, which compare by address, so removal needs the very same object; an
// equal copy would be added as a second entry.
template <class Entry>
void AddOrRemove(std::vector<Entry>& list, const Entry& entry) {
    if (std::erase(list, entry) == 0) list.push_back(entry);
}

}  // namespace

void MainPanel::UpdateMarriageProposalData(const std::shared_ptr<MarriageProposalData>& proposal) {
    AddOrRemove(_marriagePlayerList, proposal);
    // Once the player has a marriage target, all proposals are dropped, including the one just
    // added, and the shared button falls back to flowers.
    if (MainPlayer()->marriageTargetPlayer()) _marriagePlayerList.clear();
    ShowProposalsOrFlowers();
}

void MainPanel::UpdateFlowerPanel(const std::shared_ptr<GiveFlowerData>& flower) {
    AddOrRemove(_flowerDataList, flower);
    ShowProposalsOrFlowers();
}

void MainPanel::UpdateInvitationCards(const std::shared_ptr<InvitationCards>& card) {
    AddOrRemove(_marriageTargetPlayerList, card);
    ShowNoticeButton("InvitationCardsBtn", _marriageTargetPlayerList.size());
}

/// The two share a button, and proposals go first.
void MainPanel::ShowProposalsOrFlowers() {
    // Both branches set the icon, because the button may still carry the one from the other kind.
    if (_marriagePlayerList.empty()) {
        ShowNoticeButton("MarriageProposalBtn", _flowerDataList.size()).Sprite("", "IconXianhua");
    } else {
        ShowNoticeButton("MarriageProposalBtn", _marriagePlayerList.size()).Sprite("", "IconQiuhun");
    }
}

// Sets the button's visibility and count together and returns its view, so that the caller can go
// on to change the icon. The group is switched on here but not off, since other buttons in it may
// still be in use.
ui::View MainPanel::ShowNoticeButton(std::string_view name, size_t waiting) {
    const ui::View notices = _topGroup["InterimEventBtn"];
    // A wedding or a divorce hides the whole group.
    if (waiting != 0) notices->SetActive(true);
    return notices[name].Show("", waiting != 0).Text("CountBg/Label", waiting);
}

// Tests the lists in the same order as ShowProposalsOrFlowers, so the click matches the icon.
// Flowers pass the number waiting as a second argument, proposals do not.
void MainPanel::OnOpenMarriageProposalPanel() {
    if (!_marriagePlayerList.empty()) {
        OpenPanel(PanelEnum::MarriageProposalPanel, {_marriagePlayerList.front()});
    } else if (!_flowerDataList.empty()) {
        const auto waiting = static_cast<u32>(_flowerDataList.size());
        OpenPanel(PanelEnum::MarriageProposalPanel, {_flowerDataList.front(), waiting});
    }
}

void MainPanel::OnOpenInvitationCardsPanel() {
    if (_marriageTargetPlayerList.empty()) return;
    OpenPanel(PanelEnum::InvitationCardsPanel, {_marriageTargetPlayerList.front()});
}

void MainPanel::OpenHouseAdvancereward() {
    ShowNoticeButton("HouseAdvancerewardBtn", MainPlayer()->partnerUpgradeTimes().size());
}

void MainPanel::OnOpenHouseAdvancerewardPanel() {
    OpenPanel(PanelEnum::HouseAdvanceRewardPanel);
}

void MainPanel::OpenPartnerLogin(const PartnerLoginData& partner) {
    _timeDown = kPartnerLoginSeconds;
    _topGroup["PartnerLoginGroup"]
        .Show("")
        .Sprite("PartnerItem/HeadIcon", GameHelper::GetHeadIconRes(partner.sex, partner.job))
        .Text("ConfirmBtn/Label", TextOf(CommonText::kConfirmIn, _timeDown));
    // A second login during the countdown would otherwise leave two timers lowering the same
    // _timeDown.
    CancelTimer(_timer);
    _timer = Every(1000, &MainPanel::UpdatePartnerLogin);
}

// The count drops before it is shown: the label starts at 3, the ticks show 2, 1 and 0, and the
// tick that reaches 0 closes the notice.
void MainPanel::UpdatePartnerLogin() {
    _topGroup.Text("PartnerLoginGroup/ConfirmBtn/Label", TextOf(CommonText::kConfirmIn, --_timeDown));
    if (_timeDown < 1) ClosePartnerLogin();
}

void MainPanel::ClosePartnerLogin() {
    _topGroup.Hide("PartnerLoginGroup");
    // Without this the timer would go on counting below zero behind the hidden group.
    CancelTimer(_timer);
}

void MainPanel::ShowYinYuanBuff() {
    const ui::View badge = _playerGroup["YinYuan"];
    if (MainNumerical(NumericalType::MarriageData, MarriageSubtype::MarriagePartnerID) == 0) {
        return badge->SetActive(false);
    }
    const u32 quality = MainNumerical(NumericalType::MarriageData, MarriageSubtype::HouseQuality);
    const DCUiConfig* buff = YinYuanTipsComponent::GetReward(kMarriageBuffSlot, quality);
    // Without a reward entry for this quality the badge stays as it was.
    if (!buff) return;
    // The click handler captures the quality drawn here, so the tips match the badge. It is set
    // again at each refresh.
    badge.Show("")
        .Sprite("", GameHelper::GetQualityRes(quality))
        .Sprite("Sprite", buff->res)
        .OnClick(this, [this, quality] { ShowYinYuanBuffTips(quality); });
}

void MainPanel::ShowYinYuanBuffTips(u32 quality) {
    YinYuanTipsComponent::LoadInto(panel()["CenterGroup/YinYuanTips"])->Init(kMarriageBuffSlot, quality, true);
}

}  // namespace ombrix
