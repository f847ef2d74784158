/*
 * Covers the panels that buy, choose, draw, claim and rename, using small tables whose prices and
 * experience keep the sums easy to follow. Reopen gives each case a freshly opened panel, Type
 * fills an input field and Draw feeds a batch of gains to the player manager before showing the
 * result. Most tests then tap a button and count the requests on a fake link. Many cases sit on
 * either side of a limit, so a changed comparison shows up as one failing row.
 */
#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/types/event_types.h"
#include "host/ui/text_input.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

class RewardsTest : public PanelTest {
protected:
    RewardsTest() {
        // Lamp oil is sold twice, for 20 bound diamonds and for 100000 diamonds, so a test can see
        // which offer the form has picked. Star dust gives 20 experience towards the levels below.
        LoadSampleTables({{"item", R"(
            id     type  subType          quality  name       icon      useAffects
            65001  Item  XingJunMaterial  Blue     Star Dust  IconGift  #Exp|20
            65002  Item  Normal           Blue     Lamp Oil   IconGift  -
        )"},
                          {"mall_goods", R"(
            id     mallId  price            income
            65001  2       $BindDiamond|20  65002|1
            65002  1       $Diamond|100000  65002|1
        )"},
                          {"numerical", R"(
            type          subtype  level  needValue
            XingJunLevel  65001    4      #Exp|120
            XingJunLevel  65001    5      #Exp|100
        )"},
                          {"dynamic", R"(
            type      subtype         firstCapitals
            Treasure  3901            $Diamond|100
            Treasure  3602,3902       $Diamond|900
            Treasure  3903            $Money|500
        )"}});
    }

    ui::View Reopen(PanelEnum type, Args args = {}) {
        // An open panel is closed first, so that the new arguments apply to a fresh opening.
        ClosePanel(type);
        return Open(type, std::move(args))["Panel"];
    }

    static void Type(ui::View field, std::string_view digits) {
        const auto input = field.Find<ui::TextInput>("");
        // The field is emptied before typing, so the text replaces the old value instead of adding
        // to it. The rename test uses this for a name as well.
        input->SetValue("");
        input->Focus();
        input->Type(digits);
    }

    ui::View Draw(MiscType kind, TreasureBtnType button, std::string_view gains) {
        ClosePanel(PanelEnum::ObtainRewardsPanel);
        PlayerManager& players = PlayerManager::Inst();
        players.SetTreasureType(kind, button);
        // The gains are saved between opening the batch and completing it, and the panel opens
        // last, so that it finds the whole draw. The treasure type is set before them because it
        // decides the panel's buttons and wording.
        players.SetSameBatchTrigger(/*complete=*/false);
        const OmbrixDataFunc list = OmbrixDataFunc::FromText(gains);
        for (const ConfigCapital* gain : list.capitals()) players.SaveSameBatchItems(*gain);
        players.SetSameBatchTrigger(/*complete=*/true);
        return Open(PanelEnum::ObtainRewardsPanel)["Panel"];
    }
};

TEST_F(RewardsTest, TheBuyFormFollowsThePurse) {
    PlayerUnit& player = GiveMainPlayer({.money = {{MoneyType::BindDiamond, 100}}});
    // Three units are wanted, which at 20 each come to 60.
    const ui::View form = Reopen(PanelEnum::MaterialObtainPanel, {65002, 0, CapitalType::Item, nullptr, 3})["BuyGroup"];
    const auto priceAfterBuyingWith = [&](u64 left) {
        player.UpdateMoney(MoneyType::BindDiamond, left);
        Dispatch<EventTypes::BuyGoods>(u16{65001});
        return TextIn(form["TotalMoneyLabel"]) + " " + SpriteIn(form["TotalMoneyIcon"]);
    };
    // With 60 left the form keeps three units; with 40 it falls to two. With 10 not even one can
    // be paid in bound diamonds, so it turns to the diamond offer at 100000.
    EXPECT_EQ(priceAfterBuyingWith(60), "60 MoneyBoundDiamond01");
    EXPECT_EQ(priceAfterBuyingWith(40), "40 MoneyBoundDiamond01");
    EXPECT_EQ(priceAfterBuyingWith(10), "100000 MoneyDiamond01");

    Type(form["SelectCountComponent/Label"], "99999");
    // The count is held at 65535, and 65535 times 100000 is 6553500000. That total does not fit in
    // 32 bits, so it has to be computed in a wider type.
    EXPECT_EQ(TextIn(form["TotalMoneyLabel"]), "6553500000");
    // Zero is raised to one, the smallest count that can be bought.
    Type(form["SelectCountComponent/Label"], "0");
    EXPECT_EQ(TextIn(form["SelectCountComponent/Label"]), "1");
}

TEST_F(RewardsTest, TheCountRisesOnlyAsFarAsThePurseAllows) {
    // A unit of lamp oil costs 20 bound diamonds; where those fall short, the diamonds are counted instead. The form
    // opens with bound diamonds enough for one, so that it offers them; the balances then come as the server sends them.
    enum Step { One, Ten };
    const struct {
        u64 bound, diamonds;
        Step step;
        const char* count;
    } cases[] = {
        {40, 0, One, "2"},  {39, 0, One, "1"},  {41, 0, One, "2"},    {220, 0, Ten, "11"},
        {219, 0, Ten, "1"}, {19, 40, One, "2"}, {19, 39, One, "1"}, {219, 220, Ten, "11"},
    };
    for (const auto& [bound, diamonds, step, count] : cases) {
        SCOPED_TRACE(testing::Message() << bound << " bound diamonds, " << diamonds << " diamonds, +"
                                        << (step == One ? 1 : 10));
        GiveMainPlayer({.money = {{MoneyType::BindDiamond, 20}}});
        FakeLink link;
        const ui::View picker =
            Reopen(PanelEnum::MaterialObtainPanel, {65002, 0, CapitalType::Item})["BuyGroup/SelectCountComponent"];
        // Both balances arrive after the form has opened, so the buttons must use the current
        // purse and not the one seen at opening.
        link.Push(S2CUpdateMoneyMsg{{}, MoneyType::BindDiamond, bound});
        link.Push(S2CUpdateMoneyMsg{{}, MoneyType::Diamond, diamonds});
        Tap(picker[step == One ? "BtnAddOne" : "BtnAddTen"]);
        EXPECT_EQ(TextIn(picker["Label"]), count);
    }
}

TEST_F(RewardsTest, FiveMaterialsMayBeChosenOrAllBeUsed) {
    GiveMainPlayer({.numericals = {{NumericalType::XingJunLevel, 65001, 3}, {NumericalType::XingJunExp, 65001, 50}},
                    .items = {{65001, 9}}});
    // The list is shared with the panel, which writes the chosen materials into it; the test reads
    // the result from here.
    const auto chosen = std::make_shared<std::vector<u32>>();
    ui::View panel = Reopen(PanelEnum::SelectCapitalPanel, {65001, false, chosen});
    Audit(PanelEnum::SelectCapitalPanel);
    // Six taps are made although nine units are held, so the limit of five is what stops the last
    // one.
    for (int tap = 0; tap < 6; ++tap) Tap(panel["ScrollView/Grid"].Child(0)["AddBtn"]);
    EXPECT_EQ(chosen->size(), 5);
    // Five units give 100, which with the 50 already there makes 150. Level 4 takes 120, and the
    // remaining 30 fall short of the 100 for level 5.
    EXPECT_EQ(TextIn(panel["NextLevel"]), "4");

    FakeLink link;
    // With true as the second argument the selection starts with the nine units held, so one tap
    // on the minus button leaves 8.
    panel = Reopen(PanelEnum::SelectCapitalPanel, {65001, true, chosen});
    Tap(panel["ScrollView/Grid"].Child(0)["SubBtn"]);
    Tap(panel["ConfirmBtn"]);
    EXPECT_EQ(link.Take<C2SUpgradeXingJunMsg>().at(0).items.at(0).count, 8);
}

TEST_F(RewardsTest, TheLevelReachedIsLeftOnlyByExperiencePastItsNeed) {
    // At level 3 with 60 experience, level 4 needs 120 and level 5 another 100; a unit gives 20. Experience that just
    // meets the need fills the bar and stays at the level.
    const struct {
        int units;
        std::string_view reached;
    } kCases[]{{2, "3"}, {3, "3"}, {4, "4"}, {5, "4"}};
    // Three units give 60 + 60 = 120, exactly the need, so the level stays 3. A fourth makes 140,
    // which passes it and leaves 20 towards level 5.
    for (const auto& [units, reached] : kCases) {
        SCOPED_TRACE(units);
        GiveMainPlayer({.numericals = {{NumericalType::XingJunLevel, 65001, 3}, {NumericalType::XingJunExp, 65001, 60}},
                        .items = {{65001, 9}}});
        const ui::View panel =
            Reopen(PanelEnum::SelectCapitalPanel, {65001, false, std::make_shared<std::vector<u32>>()});
        for (int tap = 0; tap < units; ++tap) Tap(panel["ScrollView/Grid"].Child(0)["AddBtn"]);
        EXPECT_EQ(TextIn(panel["NextLevel"]), reached);
    }
}

TEST_F(RewardsTest, EachChoicePackTakesARequestThatCarriesTheChoice) {
    constexpr u16 kPack = 1047;
    const ItemPtr pack = GiveMainPlayer({.items = {{kPack, 3}}}).itemContainer().GetItemByID(kPack);
    FakeLink link;
    // Typing 9 is cut to the three packs held, and each goes in its own request. Typing 0 sends
    // nothing.
    for (const auto& [typed, requests] : {std::pair{"0", 0}, {"9", 3}}) {
        const ui::View panel = Reopen(PanelEnum::SelectRewardItemPanel, {kPack, pack});
        Tap(panel["ScrollView/Grid"].Child(2));
        Type(panel["SelectCountComponent/Label"], typed);
        Audit(PanelEnum::SelectRewardItemPanel);
        Tap(panel["ConfirmBtn"]);
        const auto sent = link.Take<C2SUseItemMsg>();
        EXPECT_EQ(sent.size(), requests);
        // The count field carries the index of the chosen row, 2, and not an amount. With no
        // requests this check passes by itself, so the size check above is needed too.
        EXPECT_THAT(sent, testing::Each(testing::Field(&C2SUseItemMsg::count, 2)));
    }
}

TEST_F(RewardsTest, ADrawSumsUpWhatItDoesNotShow) {
    GiveMainPlayer();
    ui::View panel = Draw(MiscType::TianShenJiangLin, TreasureBtnType::Multiple,
                          "1001|2;1002|5;1003|1;1004|1;1005|3;1011|9;1012|4;$12|30;$12|5");
    // The seven items get a cell each, while the two $12 gains have none and are added up in the
    // text: 30 + 5 = 35.
    EXPECT_EQ(panel["ObtainGroup"]->childCount(), 7);
    EXPECT_EQ(TextIn(panel["Desc"]), "You also gained 35 Sky God Sparks");
    EXPECT_EQ(SpriteIn(panel["OneBtn/YellowTreasureBtn/BuyBtn/Gift"]), "GiveTen");
    Audit(PanelEnum::ObtainRewardsPanel);

    panel = Draw(MiscType::SummonSoulBoy, TreasureBtnType::Once, "1001|2;1041|3");
    // In this kind of draw the pouches are the gain left to the text, with their own wording.
    EXPECT_EQ(TextIn(panel["Desc"]), "You also gained Coin Pouch x3");
    Audit(PanelEnum::ObtainRewardsPanel, "summon");
}

TEST_F(RewardsTest, SummoningForCoinsEndsAtTheLimit) {
    // Past the limit the server decides: the count left shows 0 and the request still goes.
    struct Case {
        u32 made;
        size_t requests;
        std::string left;
    };
    for (const auto& [made, requests, left] :
         {Case{19u, 1, "Summons left today: 1"}, {20u, 0, "Summons left today: 0"}, {23u, 1, "Summons left today: 0"}}) {
        GiveMainPlayer({.money = {{MoneyType::Money, 500}},
                        .numericals = {{NumericalType::MiscNumerical, MiscType::SummonSoulBoyCount, made}}});
        const ui::View panel = Draw(MiscType::SummonSoulBoy, TreasureBtnType::MoneyTreasure, "1001|2");
        EXPECT_EQ(TextIn(panel["OneLingTongDesc"]), left);
        // The link is created after the panel has opened, so just the tap's request is counted.
        FakeLink link;
        Tap(panel["OneBtn/YellowTreasureBtn/BuyBtn"]);
        EXPECT_EQ(link.Take<C2SUpdateNumericalMsg>().size(), requests);
    }
}

TEST_F(RewardsTest, OnlyAFinishedTaskIsClaimed) {
    constexpr u16 kTask = 1;
    GiveMainPlayer();
    TaskManager::Inst().UpdateTaskData({.id = kTask});
    for (const bool completed : {false, true}) {
        // The flag is changed on the stored task before the panel is reopened, since the label is
        // checked straight after opening.
        TaskManager::Inst().GetTaskData(kTask)->completed = completed;
        const OmbrixDataFunc* rewards = &DataConfigExtraFactory::GetTaskEx(kTask)->rewards;
        const ui::View panel = Reopen(PanelEnum::RewardShowPanel, {rewards, "Defeat a wave to earn:", kTask});
        EXPECT_EQ(TextIn(panel["ConfirmBtn/Label"]), completed ? "Claim" : "OK");
        Audit(PanelEnum::RewardShowPanel);
        FakeLink link;
        Tap(panel["ConfirmBtn"]);
        // Any message counts here, so an unfinished task must send nothing at all, not merely no
        // claim.
        EXPECT_EQ(link.TakeSent().size(), completed ? 1 : 0);
    }
}

TEST_F(RewardsTest, WithoutACardARenameTakesTheFullPrice) {
    // No card is among the player's items, so 500 diamonds are needed; 499 stops the request.
    for (const auto& [diamonds, requests] : {std::pair{499u, 0}, {500u, 1}}) {
        GiveMainPlayer({.money = {{MoneyType::Diamond, diamonds}}});
        const ui::View panel = Reopen(PanelEnum::PlayChangeNamePanel);
        Type(panel["RoleName"], "Mei");
        FakeLink link;
        Tap(panel["ConfirmBtn"]);
        EXPECT_EQ(link.TakeSent().size(), requests);
    }
}

}  // namespace
}  // namespace ombrix
