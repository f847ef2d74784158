/*
 * Checks flower gifts, marriage notices, proposals, the page of a married couple, the house and
 * its decoration through taps and pushed messages. The fixtures load the sample tables, some with
 * changed rows, and make a main player whose marriage state is a set of numericals; the spouse's
 * card with name, job and sex is separate and may come later. Tests then open a panel, act on it
 * and compare its widgets with the requests caught by the fake link. Opening a panel can itself
 * send messages, so many tests empty the link before the step they examine.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_unit.h"
#include "game/social/chat_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/mall_manager.h"
#include "game/types/event_types.h"
#include "game/types/relation_records.h"
#include "game/types/tab_enums.h"
#include "host/ui/inspect.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum MarriageSubtype;
using testing::ElementsAre;
using testing::IsEmpty;

// The value of the MarriagePartnerID numerical for a married player. Pushing 0 in its place is a
// divorce.
constexpr u32 kSpouse = 20004;
constexpr u16 kRose = 22530;
// The goods entry that sells the rose. It has to agree with the mall_goods table, as do the item
// id and the price beside it.
constexpr u16 kRoseGoods = 150;
constexpr u32 kRosePrice = 5;  // diamonds
/// Marriage opens at level 30.
constexpr u16 kLevel = 40;

// Shortens the numericals of the marriage group, in which partner, house level, intimacy and the
// daily count differ only by subtype.
TestRole::Numerical Marriage(MarriageSubtype subtype, u32 value) {
    return {NumericalType::MarriageData, subtype, value};
}

class MarriagePanelsTest : public PanelTest {
protected:
    // Takes table changes so that derived fixtures can load them from the start. The mall is reset
    // after the load, so that it holds nothing from a test with other goods.
    explicit MarriagePanelsTest(const std::vector<InlineTable>& changes = {}) {
        LoadSampleTables(changes);
        MallManager::Reset();
    }

    /// A married role with a spouse's card, unless `withCard` is false.
    PlayerUnit& Married(std::vector<TestRole::Numerical> numericals = {}, std::vector<TestRole::Item> items = {},
                        u64 diamonds = 1000, bool withCard = true) {
        // The partner id is added to whatever the caller passes, so callers name only the extra
        // numericals their test needs.
        numericals.push_back(Marriage(MarriagePartnerID, kSpouse));
        PlayerUnit& player = GiveMainPlayer({.level = kLevel,
                                             .money = {{MoneyType::Diamond, diamonds}},
                                             .numericals = std::move(numericals),
                                             .items = std::move(items)});
        if (withCard) {
            // Sets the card directly on the player. A test about its arrival passes withCard as
            // false and brings the card itself.
            player.SetMarriageTargetPlayer(std::make_shared<MarriageTargetData>(
                MarriageTargetData{.name = "Yue", .job = JobType::XianZu, .sex = SexType::Female}));
        }
        return player;
    }

    // Changes a numerical by a pushed message, so open panels react as they do to the server. The
    // template lets callers pass an enum value or a plain number as the subtype.
    void SetNumerical(NumericalType type, Subtype subtype, u32 value) {
        link.Push(S2CUpdateNumericalMsg{{}, type, static_cast<u16>(subtype), value});
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }
    static bool IsOpen(PanelEnum panel) { return static_cast<bool>(UIManager::Inst().GetPanelObject(panel)); }

    FakeLink link;
};

// ---- Flowers

class GiveFlowersTest : public MarriagePanelsTest {
protected:
    using MarriagePanelsTest::MarriagePanelsTest;

    // With 0 roses the bag gets no stack at all, not a stack of zero. The link is emptied after
    // opening, because opening sends the switch that turns auto-buy off.
    ui::View OpenFlowers(u16 roses, u64 diamonds = 1000) {
        std::vector<TestRole::Item> items;
        if (roses != 0) items.push_back({kRose, roses});
        Married({}, std::move(items), diamonds);
        const ui::View panel = Open(PanelEnum::GiveFlowersPanel)["Panel"];
        link.TakeSent();
        return panel;
    }

    // Switches the mode by a pushed numerical and not by a tap on the button, so it adds no
    // request to those a test counts.
    void SwitchAutoBuy(bool on) { SetNumerical(NumericalType::AutoBuy, 0, on ? 1 : 0); }
    std::string Count(ui::View panel) { return TextIn(panel["CountGroup/CountWell/CountLab"]); }
    void Press(ui::View panel, std::string_view button) { Tap(panel["CountGroup"][button]); }
};

TEST_F(GiveFlowersTest, TheCountStaysWithinTheBagWhileNothingIsBought) {
    struct Case {
        u16 roses;
        std::string_view button;
        std::string count;
    };
    // Without auto-buy the bag is the upper bound, so adding to 3 of 3 changes nothing. The lower
    // bound is 1 while there are roses and 0 with an empty bag.
    const Case kCases[]{
        {3, "BtnAddOne", "3"}, {3, "BtnSubOne", "2"}, {3, "BtnSubMin", "1"},
        {3, "BtnAddMax", "3"}, {0, "BtnSubMin", "0"}, {0, "BtnSubOne", "0"},
    };
    for (const Case& test : kCases) {
        const ui::View panel = OpenFlowers(test.roses);
        // The panel starts with the whole bag chosen.
        EXPECT_EQ(Count(panel), std::to_string(test.roses));
        Press(panel, test.button);
        EXPECT_EQ(Count(panel), test.count) << test.roses << " " << test.button;
        EXPECT_EQ(TextIn(panel["PriceGroup/Count"]), "0");
        ClosePanel(PanelEnum::GiveFlowersPanel);
    }
}

TEST_F(GiveFlowersTest, OpeningSwitchesAutoBuyOffAndGivingWithoutItUsesTheBag) {
    Married({}, {{kRose, 3}});
    link.TakeSent();
    const ui::View panel = Open(PanelEnum::GiveFlowersPanel)["Panel"];
    const auto switches = link.TakeNumericals(NumericalType::AutoBuy);
    ASSERT_EQ(switches.size(), 1u);
    // Opening sends a single switch with value 0, so a mode left on earlier cannot spend diamonds
    // in a newly opened panel.
    EXPECT_EQ(switches[0].value, 0u);
    EXPECT_FALSE(IsShown(panel["AutoBtn/Tick"]));
    EXPECT_EQ(TextIn(panel["TargetLab"]), "Yue");

    // Giving fewer than the bag holds shows that the chosen count is sent, 2 of 3, and not the
    // size of the stack.
    Press(panel, "BtnSubOne");
    Tap(panel["GiveBtn"]);
    const auto uses = link.Take<C2SUseItemMsg>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].count, 2u);
    EXPECT_THAT(link.Take<C2SBuyGoodsMsg>(), IsEmpty());
}

TEST_F(GiveFlowersTest, AutoBuyPaysForTheMissingFlowersAndGivesThemAllOnceTheyArrive) {
    const ui::View panel = OpenFlowers(2);
    SwitchAutoBuy(true);
    EXPECT_TRUE(IsShown(panel["AutoBtn/Tick"]));
    for (int i = 0; i < 3; ++i) Press(panel, "BtnAddOne");
    EXPECT_EQ(Count(panel), "5");
    // The price covers only what is missing: 5 chosen less 2 in the bag leaves 3 roses at 5
    // diamonds, 15 in all.
    EXPECT_EQ(TextIn(panel["PriceGroup/Count"]), std::to_string(3 * kRosePrice));

    Tap(panel["GiveBtn"]);
    const auto purchases = link.Take<C2SBuyGoodsMsg>();
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].goodsID, kRoseGoods);
    EXPECT_EQ(purchases[0].count, 3u);
    // The gift must wait for the purchase, since the bag still holds only 2 of the 5 roses.
    EXPECT_THAT(link.Take<C2SUseItemMsg>(), IsEmpty());

    // The stack with serial number 1 grows from 2 to 5. This is what sends the waiting gift, as
    // one use of all five and not of the three just bought.
    link.Push(S2CUpdateItemMsg{TriggerType::Buy, ItemContainerType::ItemBag, 1, 5});
    const auto uses = link.Take<C2SUseItemMsg>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].sn, 1u);
    EXPECT_EQ(uses[0].count, 5u);

    // The purchase is over: the next change of the stack only redraws.
    link.Push(S2CUpdateItemMsg{TriggerType::UseItem, ItemContainerType::ItemBag, 1, 4});
    EXPECT_THAT(link.Take<C2SUseItemMsg>(), IsEmpty());
    EXPECT_EQ(Count(panel), "4");
}

TEST_F(GiveFlowersTest, ARefusedPurchaseLeavesNoGiftPending) {
    // One rose and 10 diamonds, enough for the single rose that is added next.
    const ui::View panel = OpenFlowers(1, /*diamonds=*/2 * kRosePrice);
    SwitchAutoBuy(true);
    Press(panel, "BtnAddOne");
    EXPECT_EQ(Count(panel), "2");
    // The money goes after the count was chosen, so the count still reads 2 and the refusal has to
    // come from the check made at the tap.
    MainPlayer()->UpdateMoney(MoneyType::Diamond, 0);
    Tap(panel["GiveBtn"]);
    EXPECT_THAT(link.Take<C2SBuyGoodsMsg>(), IsEmpty());

    // Flowers that come some other way are not given unasked.
    link.Push(S2CUpdateItemMsg{TriggerType::None, ItemContainerType::ItemBag, 1, 6});
    EXPECT_THAT(link.Take<C2SUseItemMsg>(), IsEmpty());
    EXPECT_EQ(Count(panel), "6");
}

TEST_F(GiveFlowersTest, ACountOfZeroGivesNothing) {
    // With auto-buy on the count goes up to what the diamonds pay for, here none; the server takes 0 for the stack.
    const ui::View panel = OpenFlowers(3, /*diamonds=*/0);
    SwitchAutoBuy(true);
    Press(panel, "BtnAddMax");
    // The upper bound is 0 diamonds / 5 = 0, although the bag holds three roses: with auto-buy on,
    // the bag does not count towards it.
    EXPECT_EQ(Count(panel), "0");
    Tap(panel["GiveBtn"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(GiveFlowersTest, SwitchingAutoBuyOffLowersTheCountToTheBag) {
    const ui::View panel = OpenFlowers(2);
    SwitchAutoBuy(true);
    Press(panel, "BtnAddMax");
    // 1000 diamonds at 5 each give 200. The two roses in the bag are not added on top.
    EXPECT_EQ(Count(panel), std::to_string(1000 / kRosePrice));
    SwitchAutoBuy(false);
    // Switching the mode off brings the bag's bound back, and a count of 200 must drop to 2 at
    // once, without a press on a button.
    EXPECT_EQ(Count(panel), "2");
    EXPECT_EQ(TextIn(panel["PriceGroup/Count"]), "0");
}

class FlowersWithoutGoodsTest : public GiveFlowersTest {
protected:
    // The roses go to the bound-diamond shop, so that the diamond shop sells none.
    FlowersWithoutGoodsTest() : GiveFlowersTest({{"mall_goods", R"(
        id   mallId  price            income
        150  2       $BindDiamond|5   22530|1
    )"}}) {}
};

TEST_F(FlowersWithoutGoodsTest, NothingCanBeBoughtOrAfforded) {
    const ui::View panel = OpenFlowers(1);
    SwitchAutoBuy(true);
    Press(panel, "BtnAddMax");
    // With no goods to buy the upper bound is 0, even with 1000 diamonds and a rose in the bag,
    // and adding one cannot lift the count above it.
    EXPECT_EQ(Count(panel), "0");
    Press(panel, "BtnAddOne");
    EXPECT_EQ(Count(panel), "0");
    Tap(panel["GiveBtn"]);
    EXPECT_THAT(link.Take<C2SBuyGoodsMsg>(), IsEmpty());
}

// ---- Notices

TEST_F(MarriagePanelsTest, AGiftNoticeSaysWhetherMoreWaitAndOpensTheNextOnlyThen) {
    int nextOpenings = 0;
    AddListener<EventTypes::UpdataGiveFlower>(this, [&] { ++nextOpenings; });
    Married();
    const auto gift = std::make_shared<GiveFlowerData>(GiveFlowerData{kRose, 9});
    // The second argument is the number of waiting gifts including the one shown: 1 means this is
    // the last, 2 that another follows.
    for (const auto& [waiting, caption] : {std::pair{1u, "Done"}, {2u, "Next"}}) {
        const ui::View panel = Open(PanelEnum::MarriageProposalPanel, {gift, waiting})["Panel"];
        EXPECT_TRUE(IsShown(panel["FlowerGroup"]));
        EXPECT_FALSE(IsShown(panel["ProposalGroup"]));
        EXPECT_EQ(TextIn(panel["FlowerGroup/TitleLab"]), "Yue sent you Red Rose x9");
        // Nine roses bring 90 intimacy, 10 for each.
        EXPECT_EQ(TextIn(panel["FlowerGroup/DescLab"]), "Intimacy +90\nSend flowers back to show that you care.");
        EXPECT_EQ(TextIn(panel["FlowerGroup/NextBtn"]), caption);
        Tap(panel["FlowerGroup/NextBtn"]);
        host().Step();
        EXPECT_FALSE(IsOpen(PanelEnum::MarriageProposalPanel));
    }
    // Only the round with two waiting may raise the event; a count of 2 would mean that the last
    // notice had asked for another.
    EXPECT_EQ(nextOpenings, 1);
}

TEST_F(MarriagePanelsTest, AWhisperToTheSpouseWaitsForTheirCardAndTakesTheGiftOut) {
    std::vector<std::shared_ptr<GiveFlowerData>> takenOut;
    // Keeps the pointers themselves, so the check below proves that the very gift shown was taken
    // out and not one with equal contents.
    AddListener<EventTypes::GiveFlower>(this, [&](const std::shared_ptr<GiveFlowerData>& gift) { takenOut.push_back(gift); });
    PlayerUnit& player = Married({}, {}, 0, /*withCard=*/false);
    const auto gift = std::make_shared<GiveFlowerData>(GiveFlowerData{kRose, 9});
    const ui::View panel = Open(PanelEnum::MarriageProposalPanel, {gift, 1u})["Panel"];
    Tap(panel["FlowerGroup/ChatBtn"]);
    host().Step();
    // The partner id alone is not enough to start a whisper. The tap has to leave the notice open
    // and the gift in place, so that the player can try again.
    EXPECT_TRUE(IsOpen(PanelEnum::MarriageProposalPanel));
    EXPECT_THAT(takenOut, IsEmpty());

    player.SetMarriageTargetPlayer(std::make_shared<MarriageTargetData>(
        MarriageTargetData{.name = "Yue", .job = JobType::XianZu, .sex = SexType::Female}));
    Tap(panel["FlowerGroup/ChatBtn"]);
    host().Step();
    EXPECT_FALSE(IsOpen(PanelEnum::MarriageProposalPanel));
    EXPECT_THAT(takenOut, ElementsAre(gift));
    const ChatTargetPtr target = ChatManager::Inst().GetPrivateTargetData(kSpouse);
    ASSERT_TRUE(target);
    // The chat partner is filed under the spouse's id and gets the name from the card, which is
    // why the card has to be there first.
    EXPECT_EQ(target->name, "Yue");
    EXPECT_TRUE(IsOpen(PanelEnum::PrivateChatPanel));
}

TEST_F(MarriagePanelsTest, WithoutAProposalTheAnswersOnlyClose) {
    GiveMainPlayer({.level = kLevel});
    link.TakeSent();
    for (const std::string_view answer : {"ConfirmBtn", "RejectBtn"}) {
        // The panel gets flower data where a proposal would carry its sender, so neither answer
        // has anyone to go to.
        const ui::View panel = Open(PanelEnum::MarriageProposalPanel, {std::make_shared<GiveFlowerData>()})["Panel"];
        Tap(panel["ProposalGroup"][answer]);
        host().Step();
        EXPECT_FALSE(IsOpen(PanelEnum::MarriageProposalPanel)) << answer;
        EXPECT_THAT(link.TakeSent(), IsEmpty()) << answer;
    }
}

TEST_F(MarriagePanelsTest, AProposalShowsItsGradeAndAGradeWithoutRewardsLeavesTheIconsEmpty) {
    // One marriage today uses up the day's allowance, which the panel shows as 0 left.
    GiveMainPlayer({.level = kLevel, .numericals = {Marriage(TodayMarriageCount, 1)}});
    // The tables know grades 1 to 5.
    for (const auto& [grade, icon] : {std::pair{u8{2}, "HouseStyle2"}, {u8{6}, ""}}) {
        const auto proposal = std::make_shared<MarriageProposalData>(MarriageProposalData{
            .playerID = 20006, .job = JobType::MoZu, .name = "Hua", .level = 108, .fightPower = 355'600, .type = grade});
        const ui::View group = Open(PanelEnum::MarriageProposalPanel, {proposal})["Panel/ProposalGroup"];
        // The picture's name is put together from the grade without a look at the tables, so grade
        // 6 asks for ImgHunli6. That sprite does not exist, which explains the fault expected at
        // the end.
        EXPECT_EQ(SpriteIn(group["GradeImg"]), Format("ImgHunli{0}", grade));
        EXPECT_EQ(SpriteIn(group["RewardGroup/Reward2/Icon"]), icon) << int{grade};
        // Grade 2 has a ring to show and grade 6 has no row, so its icon must be empty and not
        // keep an earlier picture.
        EXPECT_EQ(SpriteIn(group["RewardGroup/Reward3/Icon"]), grade == 2 ? "WeddingRing2" : "") << int{grade};
        EXPECT_EQ(TextIn(group["TodayLab"]), "Marriages left today: 0");
        Tap(group["ConfirmBtn"]);
        // The answer does not depend on the rewards: for both grades a tap sends one message that
        // names the proposer and agrees.
        const auto answers = link.Take<C2SResponseProposalMsg>();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].targetID, 20006u);
        EXPECT_TRUE(answers[0].agree);
        host().Step();
    }
    // One fault for the whole loop: grade 2 must log none, and the missing rewards of grade 6 none
    // beyond its picture.
    EXPECT_THAT(TakeLog(console::Level::Fault), ElementsAre("There is no sprite \"ImgHunli6\""));
}

TEST_F(MarriagePanelsTest, AnInvitationWithoutGiftRowsOpensAndGivesNothing) {
    // Without wedding rows no option has a cost.
    LoadSampleTables({{"dynamic", R"(
        type         subtype  firstCapitals
        WeddingData  1..3     -
    )"}});
    GiveMainPlayer({.level = kLevel});
    const auto card = std::make_shared<InvitationCards>(InvitationCards{.marriageID = 7001, .name1 = "Lian", .job1 = JobType::XianZu, .name2 = "Shen", .job2 = JobType::RenZu});
    const ui::View panel = Open(PanelEnum::InvitationCardsPanel, {card})["Panel"];
    link.TakeSent();
    EXPECT_EQ(TextIn(panel["HeadGroup/Head2/NameLab"]), "Shen");
    Tap(panel["WeddingBtn"]);
    // The tap has no option to send, and the card must stay open instead of closing as if
    // something had been given.
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_TRUE(IsOpen(PanelEnum::InvitationCardsPanel));
}

// ---- The hub

TEST_F(MarriagePanelsTest, TheHouseTabWaitsForASpouse) {
    GiveMainPlayer({.level = kLevel});
    const ui::View hub = Open(PanelEnum::YinYuanPanel)["Panel"];
    Tap(hub["TogglesGroup/House"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("Marry first to have a house"));
    // The refused tap must also put the toggle back, or the House tab would look chosen above the
    // proposal page.
    EXPECT_TRUE(hub["TogglesGroup/YinYuan"].Find<ui::Toggle>("")->value());
    EXPECT_TRUE(IsShown(hub["QiuhunGroup"]));
    EXPECT_FALSE(IsShown(hub["HouseGroup"]));
    ClosePanel(PanelEnum::YinYuanPanel);

    // Opened on it, the page shows the house that is not there yet.
    const ui::View house = Open(PanelEnum::YinYuanPanel, {YinyuanTabType::House})["Panel/HouseGroup/FangWuPanelComponent"];
    EXPECT_EQ(TextIn(house["TitleLab"]), "No house yet");
    EXPECT_EQ(TextIn(house["LevelLab"]), "Stage 0");
    EXPECT_EQ(TextIn(house["PowerLab"]), "");
}

TEST_F(MarriagePanelsTest, TheGradeStaysWithinOneAndFive) {
    GiveMainPlayer({.level = kLevel});
    const ui::View page = Open(PanelEnum::YinYuanPanel)["Panel/QiuhunGroup/QiuhunPanelComponent"];
    // The page starts at the lowest grade, so the first step back changes nothing. Four steps
    // forward reach the fifth grade, and one more leaves it there. The number after each picture
    // is the price, from 520 to 9999.
    const std::pair<std::string_view, std::string> kSteps[]{
        {"LastBtn", "ImgHunli0 520"}, {"NextBtn", "ImgHunli1 1314"}, {"NextBtn", "ImgHunli2 3344"},
        {"NextBtn", "ImgHunli3 5200"}, {"NextBtn", "ImgHunli4 9999"}, {"NextBtn", "ImgHunli4 9999"},
    };
    for (const auto& [button, shown] : kSteps) {
        Tap(page[button]);
        EXPECT_EQ(SpriteIn(page["GradeImg"]) + " " + TextIn(page["CostGroup/Count"]), shown);
    }
}

TEST_F(MarriagePanelsTest, AProposalNeedsATargetAndADayWithoutMarriage) {
    // Friends are kept in a singleton, so entries of an earlier test are cleared first.
    FriendManager::Inst().Reset();
    GiveMainPlayer({.level = kLevel, .money = {{MoneyType::Diamond, 5000}}});
    const ui::View hub = Open(PanelEnum::YinYuanPanel)["Panel"];
    const ui::View page = hub["QiuhunGroup/QiuhunPanelComponent"];
    link.TakeSent();
    Tap(page["MarriageBtn"]);
    // The player could pay, but no target has been chosen, so the button must send nothing.
    EXPECT_THAT(link.TakeSent(), IsEmpty());

    auto target = std::make_shared<FriendData>();
    target->id = 20006;
    target->name = "Hua";
    target->job = JobType::MoZu;
    // Hands the target over by the event alone, which spares the test from opening the picker and
    // filling the friend lists.
    Dispatch<EventTypes::SelectMarriageTarget>(target);
    EXPECT_EQ(TextIn(page["TargetBtn/NameLab"]), "Hua");
    Tap(page["RoleGroup/Wife"]);
    Tap(page["MarriageBtn"]);
    const auto proposals = link.Take<C2SMarriageProposalMsg>();
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals[0].targetID, 20006u);
    EXPECT_TRUE(proposals[0].isWife);
    // The grade was not touched, so the proposal carries the starting grade 1.
    EXPECT_EQ(proposals[0].type, 1);

    // Target and money are unchanged, so the day's marriage is the only new reason for the
    // refusal.
    SetNumerical(NumericalType::MarriageData, TodayMarriageCount, 1);
    Tap(page["MarriageBtn"]);
    EXPECT_THAT(link.Take<C2SMarriageProposalMsg>(), IsEmpty());
    EXPECT_THAT(ShownNotices(), testing::Contains("You have already married today"));
}

TEST_F(MarriagePanelsTest, TheMarriedPageAsksForTheSpouseAndShowsBothOnceTheCardComes) {
    Married({}, {}, 0, /*withCard=*/false);
    link.TakeSent();
    const ui::View hub = Open(PanelEnum::YinYuanPanel)["Panel"];
    const auto asked = link.TakeNumericals(NumericalType::MarriageData);
    // The page asks for the card by sending the partner id back, and it must do so once, not again
    // for each part that needs the card.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].subtype, ToNumber(MarriagePartnerID));
    EXPECT_EQ(asked[0].value, kSpouse);

    const ui::View page = hub["HunhouGroup/HunhouPanelComponent"];
    EXPECT_TRUE(IsShown(hub["HunhouGroup"]));
    // The spouse's stand stays empty until the card comes, as the model depends on job and sex.
    EXPECT_EQ(page["ModelShow2"]->childCount(), 0);
    link.Push(S2CMarriagePartnerDataMsg{.name = "Yue", .job = JobType::XianZu, .sex = SexType::Female});
    EXPECT_EQ(page["ModelShow1"]->childCount(), 1);
    EXPECT_EQ(page["ModelShow2"]->childCount(), 1);
    // A new card replaces the spouse's model.
    link.Push(S2CMarriagePartnerDataMsg{.name = "Yue", .job = JobType::XianZu, .sex = SexType::Female});
    // The step comes before the count, to give the replaced model time to go; two children would
    // mean that it had been left behind.
    host().Step();
    EXPECT_EQ(page["ModelShow2"]->childCount(), 1);

    // A divorce brings the proposal page back, and the id is acknowledged.
    SetNumerical(NumericalType::MarriageData, MarriagePartnerID, 0);
    EXPECT_TRUE(IsShown(hub["QiuhunGroup"]));
    EXPECT_FALSE(IsShown(hub["HunhouGroup"]));
    const auto acknowledged = link.TakeNumericals(NumericalType::MarriageData);
    ASSERT_EQ(acknowledged.size(), 1u);
    EXPECT_EQ(acknowledged[0].value, 0u);
}

TEST_F(MarriagePanelsTest, AutoUpgradeGoesOnStepByStepUntilItIsRefused) {
    // The next step costs 50 and 100 intimacy are there, so the first upgrade is allowed.
    Married({Marriage(HouseLevel, 4), Marriage(HouseQuality, 1), Marriage(Intimacy, 100)});
    const ui::View house = Open(PanelEnum::YinYuanPanel, {YinyuanTabType::House})["Panel/HouseGroup/FangWuPanelComponent"];
    link.TakeSent();
    EXPECT_EQ(TextIn(house["UpgradeGroup/IntimacyLab"]), "100/50");
    Tap(house["UpgradeGroup/AutoBtn"]);
    EXPECT_EQ(TextIn(house["UpgradeGroup/AutoBtn/Label"]), "Stop");
    // The tap sends the first step at once; later ones wait for an answer.
    EXPECT_EQ(link.TakeNumericals(NumericalType::MarriageData).size(), 1u);

    // Each answer arms the next step; level 6 wants a finer house, which ends the mode with a notice.
    SetNumerical(NumericalType::MarriageData, HouseLevel, 5);
    SetNumerical(NumericalType::MarriageData, HouseExp, 0);
    // Gives a step that was armed time to run. Nothing may go out, because the house of quality 1
    // cannot pass level 5.
    StepFor(200);
    EXPECT_THAT(link.TakeNumericals(NumericalType::MarriageData), IsEmpty());
    EXPECT_THAT(ShownNotices(), testing::Contains("Your house needs more before it can grow"));
    EXPECT_EQ(TextIn(house["UpgradeGroup/AutoBtn/Label"]), "Auto");

    // At the last level the mode ends by itself.
    SetNumerical(NumericalType::MarriageData, HouseQuality, 3);
    SetNumerical(NumericalType::MarriageData, HouseLevel, 10);
    SetNumerical(NumericalType::MarriageData, HouseExp, 0);
    EXPECT_FALSE(IsShown(house["UpgradeGroup"]));
    EXPECT_TRUE(IsShown(house["MaxLab"]));
    // Decorating remains possible at the last level, as it raises the quality and not the level.
    Tap(house["ZhuangxiuBtn"]);
    EXPECT_TRUE(IsOpen(PanelEnum::ZhuangXiuPanel));
}

TEST_F(MarriagePanelsTest, TheTargetPickerOffersOnlineUnmarriedMutualFriends) {
    GiveMainPlayer({.level = kLevel});
    FriendManager::Inst().Reset();
    ui::View picker = Open(PanelEnum::QiuHunDuiXiangPanel)["Panel"];
    // Both friend lists are empty at this point, so the picker shows its hint instead of rows.
    EXPECT_TRUE(IsShown(picker["NoFriendGroup"]));
    ClosePanel(PanelEnum::QiuHunDuiXiangPanel);

    // A partner name marks the friend as married; left empty, the friend is free. Offline entries
    // get a time other than 0.
    const auto entry = [](u32 id, std::string name, u32 power, bool online, std::string partner = {}) {
        return StFriendData{.id = id, .name = std::move(name), .partnerName = std::move(partner), .power = power,
                            .onlineStatus = online, .offlineTime = online ? 0u : 100u};
    };
    link.Push(S2CSyncFriendListMsg{{entry(1, "Away", 900, false), entry(2, "Wed", 800, true, "Kai"),
                                    entry(3, "Lone", 700, true), entry(4, "Weak", 100, true),
                                    entry(5, "Strong", 600, true)},
                                   FriendType::Attention});
    link.Push(S2CSyncFriendListMsg{{entry(1, "Away", 900, false), entry(2, "Wed", 800, true, "Kai"),
                                    entry(4, "Weak", 100, true), entry(5, "Strong", 600, true)},
                                   FriendType::Fans});
    picker = Open(PanelEnum::QiuHunDuiXiangPanel)["Panel"];
    // Away is offline, Wed has a partner and Lone is followed without following back, so three
    // drop out. Strong with 600 stands before Weak with 100, although the lists name Weak first.
    EXPECT_THAT(ShownTexts(picker["ScrollView/Grid"], "NameLab"), ElementsAre("Strong", "Weak"));
    EXPECT_FALSE(IsShown(picker["NoFriendGroup"]));
}

// ---- The house

TEST_F(MarriagePanelsTest, DecoratingPaysTheDifferenceOfTheWeddingsInDiamonds) {
    Married({Marriage(HouseQuality, 2)}, {}, /*diamonds=*/3000);
    const ui::View panel = Open(PanelEnum::ZhuangXiuPanel)["Panel"];
    const ui::View main = panel["MainGroup"];
    link.TakeSent();
    EXPECT_EQ(TextIn(main["TitleLab"]), "Jade Manor");
    // The house has style 2, so the panel starts at style 3. The price is that of the third
    // wedding less that of the second: 3344 - 1314 = 2030.
    EXPECT_EQ(TextIn(main["CostGroup/Count"]), std::to_string(3344 - 1314));
    // Style 3 is the first that improves on the present house, so there is nothing to go back to.
    EXPECT_FALSE(IsShown(main["LastBtn"]));
    Tap(main["NextBtn"]);
    // Style 4 costs 5200 - 1314 = 3886, more than the 3000 diamonds the player has, which sets up
    // the refusal below. The present style is subtracted, not the one shown before.
    EXPECT_EQ(TextIn(main["CostGroup/Count"]), std::to_string(5200 - 1314));
    EXPECT_TRUE(IsShown(main["LastBtn"]));

    Tap(main["ZhuangxiuBtn"]);
    // The lack of diamonds is noticed at the confirmation, and the request must not go out beside
    // the notice.
    Tap(panel["ConfirmGroup/View/ConfirmBtn"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("You do not have enough diamonds."));
    EXPECT_THAT(link.TakeSent(), IsEmpty());

    // Moved to style 4 by the spouse, only the last style is left.
    SetNumerical(NumericalType::MarriageData, HouseQuality, 4);
    EXPECT_EQ(TextIn(main["TitleLab"]), "Palace of Immortals");
    EXPECT_FALSE(IsShown(main["LastBtn"]));
    EXPECT_FALSE(IsShown(main["NextBtn"]));
    EXPECT_EQ(TextIn(main["CostGroup/Count"]), std::to_string(9999 - 5200));
}

// Gives the second wedding a price in coins, so that the house of style 2 was not paid for in
// diamonds.
class DecoratingInAnotherMoneyTest : public MarriagePanelsTest {
protected:
    DecoratingInAnotherMoneyTest() : MarriagePanelsTest({{"dynamic", R"(
        type          subtype  firstCapitals  secondCapitals
        MarriageData  2        $Money|90000   22540|2
    )"}}) {}
};

TEST_F(DecoratingInAnotherMoneyTest, AWeddingPaidInCoinsCountsForNothing) {
    Married({Marriage(HouseQuality, 2)});
    const ui::View main = Open(PanelEnum::ZhuangXiuPanel)["Panel/MainGroup"];
    // The 90000 coins must not be taken off a price in diamonds: 3344 - 0 leaves the full price of
    // the third wedding.
    EXPECT_EQ(TextIn(main["CostGroup/Count"]), "3344");
}

TEST_F(MarriagePanelsTest, TheSpousesUpgradesAreListedAndClaimedAtOnce) {
    PlayerUnit& player = Married();
    // Three upgrades at 100 intimacy each make the 300 in the text. The one with time 0 counts
    // like the others and keeps its row, but its time label stays empty.
    player.SetPartnerUpgradeTimes({1'767'780'000, 0, 1'767'783'600});
    const ui::View panel = Open(PanelEnum::HouseAdvanceRewardPanel)["Panel"];
    link.TakeSent();
    EXPECT_EQ(TextIn(panel["DescLab"]), "Claim 300 intimacy for your spouse's upgrades");
    const ui::View rows = panel["ScrollView/Grid"];
    EXPECT_EQ(ShownTexts(rows, "TimeLab").size(), 3u);
    EXPECT_EQ(TextIn(rows.Child(1)["TimeLab"]), "");
    EXPECT_NE(TextIn(rows.Child(2)["TimeLab"]), "");

    Tap(panel["ReceiveBtn"]);
    host().Step();
    EXPECT_FALSE(IsOpen(PanelEnum::HouseAdvanceRewardPanel));
    // The list is emptied by the claim itself, with no answer pushed, so the panel opened next
    // starts from 0.
    EXPECT_THAT(player.partnerUpgradeTimes(), IsEmpty());
    // Even with nothing listed the claim goes out.
    const ui::View empty = Open(PanelEnum::HouseAdvanceRewardPanel)["Panel"];
    EXPECT_EQ(TextIn(empty["DescLab"]), "Claim 0 intimacy for your spouse's upgrades");
    Tap(empty["ReceiveBtn"]);
    const auto claims = link.TakeNumericals(NumericalType::MarriageData);
    // The first claim was never taken from the link, so both are found here, and index 1 is the
    // one sent with an empty list.
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[1].subtype, ToNumber(GetHouseExp));
}

}  // namespace
}  // namespace ombrix
