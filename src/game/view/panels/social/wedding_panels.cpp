/*
 * Fills three small wedding windows from the main player, the invitation record and two config
 * tables. The invitation is the one with state: OnStart keeps the record, ShowPanel builds the
 * option rows, and a click moves _selectItem and redraws only the rewards. Either answer then
 * dispatches the invitation's event and closes, with the gift sent first on acceptance. The
 * certificate and the divorce window draw once when they open.
 */
#include "game/view/panels/social/wedding_panels.h"

#include "game/player/player_unit.h"
#include "game/view/panels/social/marriage_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/text_styles.h"

namespace ombrix {
namespace {

constexpr TextId kWeddingDay{162};

/// The gift option's cost, from option 1; null without a row or a capital.
const ConfigCapital* GiftCost(u32 option) {
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::WeddingData, static_cast<u16>(option));
    return row ? row->firstCapitals.GetCapital() : nullptr;
}

void ShowHead(ui::View side, std::string_view name, SexType sex, JobType job) {
    side.Text("NameLab", name).Sprite("Head/Icon", GameHelper::GetHeadIconRes(sex, job));
}

}  // namespace

void InvitationCardsPanel::Describe(ClassBuilder<InvitationCardsPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnWedding", &InvitationCardsPanel::OnWedding).Handler("OnNoWedding", &InvitationCardsPanel::OnNoWedding);
}

void InvitationCardsPanel::OnStart(const Args& args) {
    _invitationCardsDate = args[0].AsRecord<InvitationCards>();
    if (_invitationCardsDate) ShowPanel();
}

void InvitationCardsPanel::ShowPanel() {
    const InvitationCards& card = *_invitationCardsDate;
    ShowHead(panel()["HeadGroup/Head1"], card.name1, card.sex1, card.job1);
    ShowHead(panel()["HeadGroup/Head2"], card.name2, card.sex2, card.job2);
    // Set before the rows are built, because each compares its own index with it to decide whether
    // it is checked.
    _selectItem = 0;
    ForEachRow(panel()["OptionGroup"], [this](Row option, int index) {
        // Config rows count from 1 and the view from 0: the third row has index 2, reads row 3 of
        // both tables, and is sent to the player as gift 3.
        const u32 number = static_cast<u32>(index) + 1;
        const ConfigCapital* cost = GiftCost(number);
        // Leaves only this row's callback, so the other options are still filled; a row skipped
        // here or below gets no click handler from this pass.
        if (!cost) return;
        ShowCost(option["CostIcon"], option["CostLab"], *cost);
        // The price comes from WeddingData, but the picture and name of the gift come from
        // InvitationCardsData under the same number.
        const DCDynamicEx* gift =
            DataConfigExtraFactory::GetDynamicEx(DynamicDataType::InvitationCardsData, static_cast<u16>(number));
        const ConfigCapital* present = gift ? gift->firstCapitals.GetCapital() : nullptr;
        if (!present) return;
        option.Sprite("Frame", GameHelper::GetQualityRes(ToNumber(GameHelper::GetItemQuality(*present))))
            .Sprite("Frame/Icon", GameHelper::GetItemIcon(*present))
            .Text("NameLab", GameHelper::GetItemName(present->id, present->subType, present->type, true));
        const u32 choice = static_cast<u32>(index);
        option.Checked("", choice == _selectItem).OnClick(this, [this, choice] { OnSelectItem(choice); });
    });
    ShowReward();
}

void InvitationCardsPanel::ShowReward() {
    const DCDynamicEx* row =
        DataConfigExtraFactory::GetDynamicEx(DynamicDataType::WeddingData, static_cast<u16>(_selectItem + 1));
    ForEachRow(panel()["RewardGroup"], [&](Row slot, int index) {
        const ConfigCapital* reward = row ? row->secondCapitals.GetCapital(index) : nullptr;
        // A slot that the option does not fill must not keep the reward of another one.
        slot.Show("", reward != nullptr);
        if (!reward) return;
        slot.Sprite("", GameHelper::GetQualityRes(ToNumber(GameHelper::GetItemQuality(*reward))))
            .Sprite("Icon", GameHelper::GetItemIcon(*reward))
            .Show("CountLab", reward->count.value > 1)
            .Text("CountLab", reward->count.value);
        const u32 id = reward->id;
        slot.OnClick(this, [id] {
            if (id != 0) OpenPanel(PanelEnum::TipsPanel, {id});
        });
    });
}

void InvitationCardsPanel::OnSelectItem(u32 index) {
    if (index == _selectItem) return;
    _selectItem = index;
    ShowReward();
}

void InvitationCardsPanel::OnWedding() {
    // The first option is preselected even when its row was skipped for want of a cost, so the
    // cost is looked up again before anything is sent.
    if (!_invitationCardsDate || !GiftCost(_selectItem + 1)) return;
    MainPlayer()->GiveWedding(_invitationCardsDate->marriageID, static_cast<u8>(_selectItem + 1));
    Dispatch<EventTypes::InvitationCards>(_invitationCardsDate);
    Close();
}

void InvitationCardsPanel::OnNoWedding() {
    // Declining dispatches the same event as accepting, only without a gift. The event is what
    // separates an answer from a plain close, which leaves the invitation waiting.
    if (_invitationCardsDate) Dispatch<EventTypes::InvitationCards>(_invitationCardsDate);
    Close();
}

void JieHunZhengShuPanel::OnStart(const Args&) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const ui::View card = panel()["Certificate"];
    ShowHead(card["Side1"], player->name(), player->sex(), player->job());
    if (const std::shared_ptr<MarriageTargetData> spouse = player->marriageTargetPlayer()) {
        ShowHead(card["Side2"], spouse->name, spouse->sex, spouse->job);
    }
    card.Text("DateLab", TextOf(kWeddingDay, GameHelper::GetDateFormatEx(Marriage(MarriageSubtype::MarriageDay),
                                                                          DateStyle::ChineseDate)));
}

void DivorcePanel::Describe(ClassBuilder<DivorcePanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnDivorcePanel", &DivorcePanel::OnDivorcePanel);
}

void DivorcePanel::OnStart(const Args&) {
    panel().Text("TodayLab", MarriagesLeftText());
}

void DivorcePanel::OnDivorcePanel() {
    // The window closes right after the call and waits for no result; YinYuanPanel changes its
    // page when an update of MarriagePartnerID reaches it.
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, MarriageSubtype::Divorce, 0);
    Close();
}

}  // namespace ombrix
