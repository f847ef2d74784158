/*
 * Drives four expedition dialogs by taps and checks what the player sees and the exact bytes that
 * go out. A test gives the main player its numericals and, where fighters matter, a line-up, then
 * opens a panel, taps it, reads its texts and takes the sent messages from the fake link. The
 * state lives in the main player, so Update changes a numerical there and raises the event by
 * which an open panel redraws. Taking the sent messages empties the link, so an expectation covers
 * what happened since the one before. Messages are written as hex bytes, the first two giving the
 * length: 00 0B is eleven bytes.
 */
#include "engine/event/event_manager.h"
#include "game/player/player_unit.h"
#include "game/social/mall_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/slider.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

// The line-up, the rival's challenge, the blessing and the scholar of the expedition.
namespace ombrix {
namespace {

using enum NumericalType;
using B = ombrix::ExpeditionAskBuff;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr u16 kPet = 301;
constexpr u16 kOtherPet = 303;

class ExpeditionDialogsTest : public PanelTest {
protected:
    ExpeditionDialogsTest() { LoadSampleTables(); }

    // Makes a level 50 player who owns both pets at level 5, besides the numericals asked for. The
    // default of 45 diamonds lies between the refresh prices 40 and 60, so one test can see a
    // refresh both refused and allowed. The scholar's test passes 100, because its second offer
    // costs 60.
    PlayerUnit& Give(std::vector<TestRole::Numerical> numericals, u64 diamonds = 45) {
        numericals.push_back({PetLevel, kPet, 5});
        numericals.push_back({PetLevel, kOtherPet, 5});
        numericals.push_back({BackpackGridCount, 0, 100});
        PlayerUnit& player = GiveMainPlayer(
            {.level = 50, .money = {{MoneyType::Diamond, diamonds}}, .numericals = std::move(numericals)});
        // Drops whatever making the player sent, so it cannot mix with the messages a test
        // expects.
        _link.TakeSent();
        return player;
    }
    // The value is stored before the event goes out because the event carries the type and subtype
    // but not the value: a listener has to read the new one from the player.
    static void Update(NumericalType type, Subtype subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subtype);
    }
    // Replaces the line-up without raising an event, so it has to run before the view that shows
    // it is opened. The hero's health is hp, 0 when he is down. The whole pool is cleared, not the
    // pets alone. In a pet's data the third value is its health and the last tells whether it has
    // fought.
    static void SetLineUp(u32 hp, std::vector<ExpeditionAssistData> pets) {
        ExpeditionSelfData& data = MainPlayer()->expeditionData();
        data.hpRadio = hp;
        data.assistPool.clear();
        for (const ExpeditionAssistData& pet : pets) {
            data.assistPool[PetLevel].push_back(std::make_shared<ExpeditionAssistData>(pet));
        }
    }
    /// Confirms the question on screen, whose answer runs at the next timer pass.
    void Confirm(std::string_view button) {
        // Both kinds of question asked in these tests are components of the one reminder panel, so
        // the caller passes the full path of the button. A failed ASSERT returns from this helper
        // alone, and the test itself runs on.
        const ui::View reminder = UIManager::Inst().GetPanelObject(PanelEnum::ReminderPanel);
        ASSERT_TRUE(reminder);
        Tap(reminder[button]);
        StepFor(100);
    }

    FakeLink _link;
};

TEST_F(ExpeditionDialogsTest, RefreshesCostOneBaseMoreAfterEveryTwo) {
    Give({});
    const ui::View panel = Open(PanelEnum::YuanZhengZhuFuPanel, {true})["Panel"];
    // The price is 20 * (1 + refreshes / 2) in whole numbers: 3 refreshes give 20 * (1 + 1) = 40
    // and 4 give 60. The first pair names its type so that the bare braces after it can convert to
    // it.
    for (const auto& [refreshes, price] : {std::pair{0, "20"}, {1, "20"}, {2, "40"}, {3, "40"}, {4, "60"}}) {
        Update(MiscNumerical, MiscType::ExpeditionAskBuffRefresh, refreshes);
        EXPECT_EQ(TextIn(panel["RefreshCount"]), price) << refreshes << " refreshes";
    }
    // 60 diamonds are more than the 45 held.
    Tap(panel["RefreshBtn"]);
    EXPECT_THAT(_link.TakeSent(), IsEmpty());
    // With one refresh used the price is 20 again, which 45 diamonds cover, so the same tap now
    // sends the request.
    Update(MiscNumerical, MiscType::ExpeditionAskBuffRefresh, 1);
    Tap(panel["RefreshBtn"]);
    EXPECT_THAT(_link.TakeSent(), ElementsAre("00 0B 04 04 85 5C 00 00 00 00 00"));
}

TEST_F(ExpeditionDialogsTest, TheSecondBlessingIsChosenOnceWithItsOwnKeys) {
    // Amounts are in hundredths of a percent, so 1500 reads as 15%. Select holds the first
    // blessing's choice; Select2, the second's, is left unset, so this blessing is still open to
    // choose.
    Give({{ExpeditionAskBuff, ToNumber(B::HP2), 1500},
          {ExpeditionAskBuff, ToNumber(B::DC2), 800},
          {ExpeditionAskBuff, ToNumber(B::DEF2), 1200},
          {ExpeditionAskBuff, ToNumber(B::Select), ToNumber(B::DEF)}});
    // The argument picks the blessing: true in the test above is the first, false the second.
    const ui::View panel = Open(PanelEnum::YuanZhengZhuFuPanel, {false})["Panel"];
    EXPECT_EQ(ShownTexts(panel["BuffGroup"], "addLabel"),
              (std::vector<std::string>{"HP+15%", "Attack+8%", "Defence+12%"}));
    // The first blessing's choice does not count here.
    EXPECT_FALSE(panel["RefreshBtn/Diabled"]->active());

    // The card takes the tap on its picture too, not on its caption alone.
    host().Tap(ui::ScreenRect(*panel["BuffGroup"].Child(1).Child(0).node()).center());
    Confirm("Panel/TwoBtnReminderComponent/ConfirmBtn");
    // 0C is 12, the number of DC2, which is the middle card.
    EXPECT_THAT(_link.TakeSent(), ElementsAre("00 0B 04 04 AF 0C 00 00 00 00 00"));
    // Stands in for the server's answer, which brings the choice back as Select2.
    Update(ExpeditionAskBuff, B::Select2, ToNumber(B::DC2));
    EXPECT_TRUE(panel["BuffGroup"].Child(1)["Select"]->active());
    EXPECT_FALSE(panel["BuffGroup"].Child(0)["Select"]->active());
    EXPECT_TRUE(panel["RefreshBtn/Diabled"]->active());

    // Once a choice is made, a tap on another card raises no question.
    Tap(panel["BuffGroup"].Child(0));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));
    // The request carries 01 where the first blessing's carries 00, and the tap still sends it
    // while the overlay is shown.
    Tap(panel["RefreshBtn"]);
    EXPECT_THAT(_link.TakeSent(), ElementsAre("00 0B 04 04 85 5C 00 01 00 00 00"));
}

TEST_F(ExpeditionDialogsTest, TheScholarBuysTheOfferOnShowAndLeavesWithIt) {
    Give({{MiscNumerical, ToNumber(MiscType::ExpeditionAskGoodsID), 5898}}, 100);
    MallManager& malls = MallManager::Inst();
    GoodsMap stock;
    // Both offers are in stock before the panel opens, so the later change from 5898 to 5801 finds
    // its goods and price too.
    for (const u32 id : {5801u, 5898u}) stock[id] = std::make_shared<GoodsData>(id);
    malls.UpdateMallGoodsList(malls.GetMallData(MallID::YuanZhengMystery)->tabType(), std::move(stock));

    const ui::View panel = Open(PanelEnum::YuanZhengShuShengPanel)["Panel"];
    EXPECT_EQ(TextIn(panel["DiscountPriceCount"]), "20");
    // A new offer is drawn and bought in place of the old.
    Update(MiscNumerical, MiscType::ExpeditionAskGoodsID, 5801);
    EXPECT_EQ(TextIn(panel["DiscountPriceCount"]), "60");
    Tap(panel["ConfirmBtn"]);
    // A9 16 is 5801 with the low byte first, so the purchase names the new offer and not the one
    // the panel opened with.
    EXPECT_THAT(_link.TakeSent(), ElementsAre("00 08 04 00 A9 16 01 00"));

    // The purchase of another item, even the offer shown earlier, leaves the panel open; the
    // purchase of the current one closes it, given time to finish.
    Dispatch<EventTypes::BuyGoods>(u16{5898});
    EXPECT_TRUE(HasPanelOpened(PanelEnum::YuanZhengShuShengPanel));
    Dispatch<EventTypes::BuyGoods>(u16{5801});
    StepFor(500);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::YuanZhengShuShengPanel));
}

TEST_F(ExpeditionDialogsTest, ADownedLineUpIsOfferedARevive) {
    // Two revives are used here. The end of the test raises this to 3, where the answer is
    // refused, so the limit is three.
    Give({{MiscNumerical, ToNumber(MiscType::ExpeditionAskReLive), 2}});
    const auto challenge = [this] {
        const ui::View panel =
            Open(PanelEnum::YuanZhengEnemyPanel,
                 {Value::Of(ExpeditionEnemyData{.name = "Rival", .job = JobType::RenZu, .sex = SexType::Male})});
        Tap(panel["Panel/ConfirmBtn"]);
    };
    // One pet still standing: straight to the battle.
    SetLineUp(0, {{PetLevel, kPet, 0, true}, {PetLevel, kOtherPet, 40, false}});
    // The hero is down as well, so the one pet with 40 health is enough to skip the question.
    challenge();
    EXPECT_THAT(_link.TakeSent(), ElementsAre("00 07 07 00 0F 01 00"));
    // Clears away what the first challenge left open, so the second starts from a new panel and
    // the new line-up.
    UIManager::Inst().CloseAllPanel();
    StepFor(500);

    SetLineUp(0, {{PetLevel, kPet, 0, true}, {PetLevel, kOtherPet, 0, true}});
    challenge();
    EXPECT_THAT(_link.TakeSent(), IsEmpty());
    Confirm("Panel/YuanZhengReminderComponent/BtnRebirth");
    EXPECT_THAT(_link.TakeSent(), ElementsAre("00 0B 04 04 85 5D 00 00 00 00 00"));

    // With the last revive used the same answer is refused.
    Update(MiscNumerical, MiscType::ExpeditionAskReLive, 3);
    // The rival's panel is still open after the first answer, so it is tapped again and not opened
    // anew.
    Tap(ui::View(UIManager::Inst().GetPanelObject(PanelEnum::YuanZhengEnemyPanel))["Panel/ConfirmBtn"]);
    Confirm("Panel/YuanZhengReminderComponent/BtnRebirth");
    EXPECT_THAT(_link.TakeSent(), IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre("None left today"));
}

TEST_F(ExpeditionDialogsTest, TheLineUpKeepsWhoHasFoughtAndSendsNoEmptyChoice) {
    Give({});
    SetLineUp(100, {{PetLevel, kPet, 50, true}, {PetLevel, kOtherPet, 100, false}});
    const ui::View panel = Open(PanelEnum::YuanZhengTeamPanel)["Panel"];
    // Child 1 of the list is the pets' row, and its button leads to the choice in SettingGroup.
    Tap(panel["ChuzhanGroup/ScrollView/Grid"].Child(1)["ConfirmBtn"]);
    const ui::View team = panel["SettingGroup/TeamGroup/Grid"];
    // Place 0 holds the pet that has fought, so its tap draws the notice and changes nothing.
    // Place 1 holds the other, and its tap takes it out.
    Tap(team.Child(0));
    Tap(team.Child(1));
    EXPECT_THAT(ShownNotices(), ElementsAre("It has fought on this road and stays until the reset"));
    EXPECT_FALSE(team.Child(1)["HeadIcon"]->active());
    Tap(panel["SettingGroup/ConfirmBtn"]);
    // 2D 01 is 301 with the low byte first: kPet alone is left in the choice.
    EXPECT_THAT(_link.TakeSent(), ElementsAre("00 08 04 36 33 01 2D 01"));
    EXPECT_TRUE(panel["ChuzhanGroup"]->active());

    // With no pet that has to stay, a tap can empty the choice, and then the confirm is refused.
    SetLineUp(100, {{PetLevel, kOtherPet, 100, false}});
    Tap(panel["ChuzhanGroup/ScrollView/Grid"].Child(1)["ConfirmBtn"]);
    Tap(team.Child(0));
    Tap(panel["SettingGroup/ConfirmBtn"]);
    EXPECT_THAT(_link.TakeSent(), IsEmpty());
    EXPECT_EQ(ShownNotices().back(), "Choose at least one companion");
}

TEST_F(ExpeditionDialogsTest, TheHeroAndTheSaintessKeepTheirPlacesAndAChoiceShowsEveryoneWhole) {
    constexpr u16 kSaintess = 601;
    Give({{XuanNvLevel, 0, 3}});
    SetLineUp(0, {{PetLevel, kPet, 0, true}});
    // Added after SetLineUp, which clears the whole pool and fills in pets alone.
    MainPlayer()->expeditionData().assistPool[XuanNvLevel].push_back(
        std::make_shared<ExpeditionAssistData>(ExpeditionAssistData{XuanNvLevel, kSaintess, 100, false}));
    const ui::View window = Open(PanelEnum::YuanZhengTeamPanel);
    const ui::View panel = window["Panel"];
    const ui::View rows = panel["ChuzhanGroup/ScrollView/Grid"];
    // The bar's value is a share from 0 to 1, not the 0 to 100 of the line-up data.
    const auto health = [](ui::View slot) { return slot.Find<ui::ProgressBar>("Hp")->value(); };

    // The hero has one place and is down; the saintess has one place, and neither can be chosen.
    EXPECT_EQ(TextIn(rows.Child(0)["ChuzhanTitle/Label"]), "Hero(1/1)");
    EXPECT_TRUE(rows.Child(0)["Grid"].Child(0)["DeadIcon"]->active());
    EXPECT_FALSE(rows.Child(0)["Grid"].Child(1)->active());
    EXPECT_EQ(TextIn(rows.Child(3)["ChuzhanTitle/Label"]), "Saintess(1/1)");
    for (const int fixed : {0, 3}) EXPECT_TRUE(rows.Child(fixed)["ConfirmBtn/Disabled"]->active());
    EXPECT_FALSE(rows.Child(1)["ConfirmBtn/Disabled"]->active());
    // The fallen pet shows as down on the road.
    EXPECT_TRUE(rows.Child(1)["Grid"].Child(0)["DeadIcon"]->active());
    EXPECT_FLOAT_EQ(health(rows.Child(1)["Grid"].Child(0)), 0);

    const ui::View team = panel["SettingGroup/TeamGroup/Grid"];
    // Her row still opens under its disabled overlay, but the tap on her place does not take her
    // out, and the second place stays hidden.
    Tap(rows.Child(3)["ConfirmBtn"]);
    Tap(team.Child(0));
    EXPECT_TRUE(team.Child(0)["HeadIcon"]->active());
    EXPECT_FALSE(team.Child(1)->active());
    Tap(panel["CloseMask"]);

    // Chosen, the same pet is shown whole.
    Tap(rows.Child(1)["ConfirmBtn"]);
    EXPECT_FALSE(team.Child(0)["DeadIcon"]->active());
    EXPECT_FLOAT_EQ(health(team.Child(0)), 1);

    // The pill under the window goes back one view as the mask does: to the list, then out.
    Tap(window["CloseBtn"]);
    EXPECT_TRUE(panel["ChuzhanGroup"]->active());
    EXPECT_FALSE(panel["SettingGroup"]->active());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::YuanZhengTeamPanel));
    Tap(window["CloseBtn"]);
    StepFor(1000);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::YuanZhengTeamPanel));
}

}  // namespace
}  // namespace ombrix
