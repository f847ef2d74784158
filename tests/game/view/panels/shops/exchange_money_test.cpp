#include "game/net/messages.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr u16 kCoinVoucher = 23200;
constexpr u16 kMadeCount = ToNumber(MiscType::ExchangeMoneyCount);
// Stage 18 earns (80 + 18 x 40) x 120 coins an hour; VIP 2 allows 2 + 2 exchanges a day.
constexpr std::string_view kStage18Pay = "1152000";

class ExchangeMoneyPanelTest : public PanelTest {
protected:
    ExchangeMoneyPanelTest() { LoadSampleTables(); }

    void Show(u16 vouchers, u32 made, u64 diamonds = 0) {
        TestRole role{.vipLevel = 2,
                      .money = {{MoneyType::Diamond, diamonds}},
                      .numericals = {{PassLevelID, 0, 18}, {MiscNumerical, kMadeCount, made}}};
        if (vouchers != 0) role.items.push_back({kCoinVoucher, vouchers});
        GiveMainPlayer(role);
        panel = Open(PanelEnum::ExchangeMoneyPanel)["Panel"];
        link.TakeSent();
    }

    size_t ExchangesSent() {
        size_t count = 0;
        for (const auto& sent : link.Take<C2SUpdateNumericalMsg>()) {
            count += sent.type == MiscNumerical && sent.subtype == kMadeCount;
        }
        return count;
    }

    FakeLink link;
    ui::View panel;
};

TEST_F(ExchangeMoneyPanelTest, AVoucherBuysTwelveHoursOfTheStagesIncome) {
    Show(1, 1);
    EXPECT_EQ(TextIn(panel["GetMoneyGroup/MoneyNumLab"]), kStage18Pay);
    EXPECT_EQ(TextIn(panel["MaterialGroup/MaterialNumLab"]), "1/1");
    EXPECT_EQ(TextIn(panel["LastCount"]), "Exchanges left today: 3");
    Tap(panel["ChangeBtn"]);
    EXPECT_EQ(ExchangesSent(), 1u);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));

    // The server takes the voucher and counts the exchange.
    link.Push(S2CRemoveItemMsg{.type = ItemContainerType::ItemBag, .sn = 1});
    link.Push(S2CUpdateNumericalMsg{.type = MiscNumerical, .subtype = kMadeCount, .value = 2});
    Step();
    EXPECT_EQ(TextIn(panel["MaterialGroup/MaterialNumLab"]), "0/1");
    EXPECT_EQ(TextIn(panel["LastCount"]), "Exchanges left today: 2");
}

TEST_F(ExchangeMoneyPanelTest, WithoutAVoucherDiamondsArePaidOnlyAfterConfirming) {
    Show(0, 0, 5);
    Tap(panel["ChangeBtn"]);
    ASSERT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
    // The question runs the substitute's count straight into its name.
    EXPECT_EQ(TextIn(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/Desc"]), "Pay 20Diamonds instead?");
    EXPECT_EQ(ExchangesSent(), 0u);
    // Too few diamonds: the check refuses and nothing goes. The confirmation runs in the frame after the tap's.
    Tap(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/ConfirmBtn"]);
    Step();
    EXPECT_EQ(ExchangesSent(), 0u);
    EXPECT_THAT(ShownNotices(), testing::Contains("Not enough Diamonds"));

    MainPlayer()->UpdateMoney(MoneyType::Diamond, 20);
    Tap(panel["ChangeBtn"]);
    Tap(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/ConfirmBtn"]);
    Step();
    EXPECT_EQ(ExchangesSent(), 1u);
}

TEST_F(ExchangeMoneyPanelTest, TheDaysExchangesUsedUpSendNothingAndCountNoLowerThanZero) {
    // More exchanges made than VIP 2 allows, as after a change of the VIP table.
    Show(1, 6);
    EXPECT_EQ(TextIn(panel["LastCount"]), "Exchanges left today: 0");
    Tap(panel["ChangeBtn"]);
    EXPECT_THAT(ShownNotices(), testing::Contains("No exchanges left today"));
    EXPECT_EQ(ExchangesSent(), 0u);

    // Other numericals and items that stay in the bag leave the lines alone.
    panel["LastCount"].Text("", "untouched");
    link.Push(S2CUpdateNumericalMsg{.type = MiscNumerical, .subtype = ToNumber(MiscType::MysteryRefreshCount), .value = 1});
    Step();
    EXPECT_EQ(TextIn(panel["LastCount"]), "untouched");
}

}  // namespace
}  // namespace ombrix
