/*
 * Shows either a marriage proposal or a gift of flowers, chosen by whether the player has a
 * spouse. OnStart sorts the argument into one of two records, and the later handlers work from the
 * record that is set. A gift stays in the waiting list until the player moves on through one of
 * the flower buttons, which send out its record before the window closes.
 */
#include "game/view/panels/social/marriage_proposal_panel.h"

#include "game/player/player_unit.h"
#include "game/social/chat_manager.h"
#include "game/view/panels/social/marriage_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kProposalLine{136};
constexpr TextId kFlowerLines{163};  // who gave what, what it adds
constexpr int kNextPart = 0;
constexpr int kDonePart = 1;

}  // namespace

void MarriageProposalPanel::Describe(ClassBuilder<MarriageProposalPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnConfirm", &MarriageProposalPanel::OnConfirm)
        .Handler("OnReject", &MarriageProposalPanel::OnReject)
        .Handler("OnOpenGiveFlowersPanel", &MarriageProposalPanel::OnOpenGiveFlowersPanel)
        .Handler("OnOpenChatPanel", &MarriageProposalPanel::OnOpenChatPanel);
}

void MarriageProposalPanel::OnStart(const Args& args) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const u32 spouse = Marriage(MarriageSubtype::MarriagePartnerID);
    if (spouse != 0 && !player->marriageTargetPlayer()) {
        // The id is passed back unchanged while the spouse's record is missing. The opening of the
        // chat needs that record, and the flower text uses it when no partner name is stored.
        player->UpdateNumerical(NumericalType::MarriageData, MarriageSubtype::MarriagePartnerID, spouse);
    }
    // The first argument may hold either record. A null proposal here means that the argument is
    // tried as flowers next, and an unmarried player without a proposal has nothing to see.
    _marriagePlayer = args[0].AsRecord<MarriageProposalData>();
    if (spouse == 0 && !_marriagePlayer) return;
    if (!_marriagePlayer) {
        _flowersData = args[0].AsRecord<GiveFlowerData>();
        _flowerDataCount = args.Get<u32>(1, 0);
    }

    panel().Show("FlowerGroup", spouse != 0).Show("ProposalGroup", spouse == 0);
    if (spouse == 0) return ShowProposal();
    // The count includes the gift on show, so 2 or more offers the next one and 1 offers to
    // finish.
    panel()
        .Text("FlowerGroup/NextBtn", TextPart(CommonText::kNextCaptions, _flowerDataCount < 2 ? kDonePart : kNextPart))
        .OnClick("FlowerGroup/NextBtn", this, [this] { OnOpenNextPanel(); });
    ShowFlowers();
}

void MarriageProposalPanel::ShowProposal() {
    const MarriageProposalData& proposal = *_marriagePlayer;
    const ui::View group = panel()["ProposalGroup"];
    group.Sprite("GradeImg", Format("ImgHunli{0}", proposal.type));
    // The frame quality is one above the wedding type: type 1 takes quality 2. No callback is
    // passed, so these slots do not react to taps.
    ShowGradeRewards(group["RewardGroup"], proposal.type, proposal.type + 1u, this);
    group.Sprite("Head/Icon", GameHelper::GetHeadIconRes(proposal.sex, proposal.job))
        .Text("DescLab", TextOf(kProposalLine, proposal.name, proposal.level, proposal.fightPower))
        .Text("TodayLab", MarriagesLeftText());
}

void MarriageProposalPanel::ShowFlowers() {
    // Without flowers, or without the item's rows and its use effect, the group keeps the texts it
    // has.
    if (!_flowersData) return;
    const DCItem* item = DataConfigFactory::GetItem(_flowersData->itemID);
    const DCItemEx* itemEx = DataConfigExtraFactory::GetItemEx(_flowersData->itemID);
    const ConfigCapital* gain = itemEx ? itemEx->useAffects.GetCapital() : nullptr;
    if (!item || !gain) return;
    // The name comes with the role at login; a spouse married since then is known by their card.
    const Ref<PlayerUnit> player = MainPlayer();
    std::string spouse = player->partnerName();
    if (spouse.empty() && player->marriageTargetPlayer()) spouse = player->marriageTargetPlayer()->name;
    panel()["FlowerGroup"]
        .Text("TitleLab", Format(TextPart(kFlowerLines, 0), spouse, item->name,
                                 _flowersData->count))
        .Text("DescLab", WithLineBreaks(Format(TextPart(kFlowerLines, 1),
                                               u64{gain->count.value} * _flowersData->count)));
}

void MarriageProposalPanel::Answer(bool agree) {
    // Without a proposal there is nobody to answer.
    if (_marriagePlayer) {
        MainPlayer()->ResponseProposal(_marriagePlayer->playerID, agree);
        // The proposal is announced as dealt with after either answer, accepted or refused.
        Dispatch<EventTypes::MarriageProposal>(_marriagePlayer);
    }
    Close();
}

void MarriageProposalPanel::OnOpenGiveFlowersPanel() {
    TakeOutFlowers();
    OpenPanel(PanelEnum::GiveFlowersPanel);
    Close();
}

void MarriageProposalPanel::OnOpenChatPanel() {
    const std::shared_ptr<MarriageTargetData> spouse = MainPlayer()->marriageTargetPlayer();
    if (!spouse) return;
    _targetData = {.id = Marriage(MarriageSubtype::MarriagePartnerID),
                   .name = spouse->name,
                   .job = spouse->job,
                   .sex = spouse->sex};
    // The spouse joins the chat's targets before the chat opens, since PrivateChatPanel builds its
    // partner list from the manager as it starts and takes the id passed below as the selected
    // partner.
    ChatManager::Inst().AddTargetData(_targetData.id, _targetData);
    TakeOutFlowers();
    OpenPanel(PanelEnum::PrivateChatPanel, {_targetData.id});
    Close();
}

void MarriageProposalPanel::TakeOutFlowers() const {
    if (_flowersData) Dispatch<EventTypes::GiveFlower>(_flowersData);
}

void MarriageProposalPanel::OnOpenNextPanel() {
    // The shown gift leaves first, so that the event for the next one does not come while this one
    // is still waiting. The count was taken on opening: with 2, one gift remains and the event is
    // sent; with 1, none does.
    TakeOutFlowers();
    Close();
    if (_flowerDataCount >= 2) Dispatch<EventTypes::UpdataGiveFlower>();
}

}  // namespace ombrix
