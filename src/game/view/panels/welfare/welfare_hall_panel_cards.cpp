/*
 * Draws the two cards, the gift code and the notice. Each Show method loads or finds its page on
 * the first showing, sets the title and the view that the band drags, then fills in what can
 * change. A card's state is a number of the main player, read afresh at each refresh and click,
 * where zero means that no card is held. The hall's UpdateNumerical calls the refreshes when such
 * a number changes.
 */
#include "game/net/platform_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/welfare/welfare_hall_panel.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/grid.h"
#include "host/ui/scroll_view.h"
#include "host/ui/text_input.h"

namespace ombrix {
namespace {

constexpr TextId kMonthCardLeft{321};
constexpr TextId kNoCode{322};

// Zero offers the purchase; another value is also the number put into the "Time" text.
u32 MonthCardValue() {
    return MainNumerical(NumericalType::MonthCard);
}

u32 LifelongCardValue() {
    return MainNumerical(NumericalType::LifelongCard);
}

/// The card products, straight away: the first-recharge offer is not put before them.
void OpenCardProducts() {
    OpenPanel(PanelEnum::PayPanel, {true});
}

}  // namespace

void WelfareHallPanel::ShowMonthCard() {
    if (!_monthCardPage) {
        _monthCardPage = LoadPage(panel()["MonthCardGroup"], "MonthCardPanelComponent");
        // Bound together with the load, so that later showings do not add a second handler.
        _monthCardPage.OnClick("BtnBuy", this, [this] { OnBuyMonthCard(); });
    }
    ShowTitle("WelfareTitle4", _monthCardPage.Find<ui::ScrollView>("ScrollView"));
    RefreshMonthCard();
}

void WelfareHallPanel::RefreshMonthCard() {
    // An event can ask for a refresh when the page failed to load.
    if (!_monthCardPage) return;
    const u32 card = MonthCardValue();
    // The button and the time left exclude each other: a value of 0 shows the button, a value of
    // 12 shows the text with 12 in it.
    _monthCardPage.Show("BtnBuy", card == 0).Show("Time", card != 0);
    const ui::View grid = _monthCardPage["ScrollView/Grid"];
    if (card != 0) _monthCardPage.Text("Time", TextOf(kMonthCardLeft, card));
    // The first row is the bonus of the first card bought, shown until that card is.
    if (const Row bonus = grid.Child(0)) {
        // Both must be zero. A held card hides the bonus, and so does a set first-card mask after
        // that card has run out.
        const bool isBonusDue =
            card == 0 && MainNumerical(NumericalType::NumericalMask, NumericalMaskSubType::FirstMonthCard) == 0;
        bonus->SetActive(isBonusDue);
        const DCNumericalEx* row =
            DataConfigExtraFactory::GetNumericalEx(NumericalType::NumericalMask, NumericalMaskSubType::FirstMonthCard, 0);
        if (isBonusDue && row) GameHelper::ShowCapitalData(bonus["Rewards"], row->incomes, {.isShowName = false});
    }
    // Closes the gap that a hidden bonus row leaves at the top.
    if (const auto layout = grid.Find<ui::Grid>("")) layout->Reposition();
}

void WelfareHallPanel::OnBuyMonthCard() {
    // Asked again at the click, since the card may have arrived after the button was drawn.
    if (MonthCardValue() == 0) OpenCardProducts();
}

void WelfareHallPanel::ShowForeverCard() {
    if (!_foreverCardPage) {
        _foreverCardPage = LoadPage(panel()["ForeverCardGroup"], "ForeverCardPanelComponent");
        _foreverCardPage.OnClick("BtnBuy", this, [this] { OnBuyForeverCard(); });
    }
    // This page has no list, so the band is given nothing to drag.
    ShowTitle("WelfareTitle5", {});
    RefreshForeverCard();
}

void WelfareHallPanel::RefreshForeverCard() {
    if (_foreverCardPage) _foreverCardPage.Show("BtnBuy", LifelongCardValue() == 0);
}

void WelfareHallPanel::OnBuyForeverCard() {
    if (LifelongCardValue() == 0) OpenCardProducts();
}

void WelfareHallPanel::ShowActivationCode() {
    // The kept view also marks the button as bound, so the handler is added once.
    if (!_activationCode) {
        const ui::View group = panel()["ActivationCodeGroup"];
        _activationCode = group["ActivationCode"];
        group.OnClick("ObtainBtn", this, [this] { OnGetCDKeyReward(); });
    }
    ShowTitle("WelfareTitle8", {});
}

void WelfareHallPanel::OnGetCDKeyReward() {
    const auto input = _activationCode.Find<ui::TextInput>("");
    // A missing input counts as an empty one and ends in the same message.
    const std::string code = input ? input->value() : std::string();
    if (code.empty()) return AddBroadcast(TextOf(kNoCode));
    // As typed, blanks and all: the gift-code service judges it, and the input keeps it.
    PlatformManager::Inst().CDKey(code);
}

void WelfareHallPanel::ShowNotice() {
    const ui::View group = panel()["NoticeGroup"];
    if (!_noticeLabel) _noticeLabel = group["ScrollView/NoticeLabel"];
    ShowTitle("WelfareTitle9", group.Find<ui::ScrollView>("ScrollView"));
    // The label is kept but its text is read again at each showing, so a changed note appears
    // without reopening the hall.
    _noticeLabel.Text("", GameHelper::GetColorText(PlatformManager::Inst().GetLocalNote(), TextColor::kNeutral));
}

}  // namespace ombrix
