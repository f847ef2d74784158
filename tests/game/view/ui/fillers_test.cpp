/*
 * Fills cells, labels and model holders from game data and reads the result off the nodes. Short
 * texts such as "$1|50" or "65002|5" are parsed into capitals, a filler turns them into sprites
 * and counts, and what the player holds comes from the main player's bag and moneys. Tables and
 * player therefore have to be in place before a filler runs. A count beside a cost goes on
 * following server updates after the call. The last two tests need no grid and check table lookups
 * and directions.
 */
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/panel_kit.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"
#include "host/render/renderer.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::Pair;

OmbrixDataFunc Attributes(std::string_view text) {
    return OmbrixDataFunc::FromText(text, ConfigType::Attr);
}

class FillersTest : public PanelTest {
protected:
    FillersTest() {
        LoadSampleTables({{"item", R"(
            id     name    type   subType  level  quality  icon
            65001  Saddle  Equip  20       3      Blue     IconGift
            65002  Peach   Item   0        1      Green    IconChest
        )"}});
    }

    ui::View grid = ui::Root::CreateWindow("Grid");
};

TEST_F(FillersTest, ARewardGridHasACellForEachThingThatCanBeShown) {
    // Four entries make three cells, since "#0|0" has nothing to show. The cells are not in the
    // order of the text: the saddle comes before "#3|9", which stands second here.
    GameHelper::ShowCapitalData(grid, OmbrixDataFunc::FromText("$1|50;#3|9;65001|1;#0|0"));
    ASSERT_EQ(grid->childCount(), 3);
    const ui::View money = grid.Child(0), saddle = grid.Child(1), exp = grid.Child(2);

    EXPECT_EQ(SpriteIn(money), "Quality3");
    EXPECT_EQ(SpriteIn(money["ItemIcon"]), "MoneyDiamond");
    EXPECT_EQ(TextIn(money["Count"]), "50");
    EXPECT_FALSE(money["Stage"]->active());
    EXPECT_FALSE(money["ItemNameLab"]->active());
    EXPECT_EQ(SpriteIn(saddle), "Quality2");
    EXPECT_TRUE(saddle["Stage"]->active());
    EXPECT_EQ(saddle.Find<ui::Label>("Stage")->text(), "3j");
    EXPECT_FALSE(exp["Count"]->active());

    // Without clear the cell is added to the three that are there. The next call clears as usual,
    // and with no data the grid ends up empty.
    GameHelper::ShowCapitalData(grid, OmbrixDataFunc::FromText("65002|1"), {.clear = false});
    EXPECT_EQ(grid->childCount(), 4);
    GameHelper::ShowCapitalData(grid, OmbrixDataFunc());
    EXPECT_EQ(grid->childCount(), 0);
}

TEST_F(FillersTest, ACellCanCutItsNameAndCountWhatIsHeld) {
    GiveMainPlayer({.items = {{65002, 2}}});
    const OmbrixDataFunc costs = OmbrixDataFunc::FromText("65001|1;65002|5");
    const Row cell = AddRow(grid, "IconItem");
    constexpr ItemCellOptions kOptions{.isShowName = true, .nameBrief = true, .isShowMaterial = true};

    GameHelper::ShowItemData(cell, *costs.GetCapital(0), kOptions);
    // Saddle has six letters and is cut after four; Peach with five stays whole.
    EXPECT_EQ(TextIn(cell["ItemNameLab"]), "Sadd. .");
    GameHelper::ShowItemData(cell, *costs.GetCapital(1), kOptions);
    EXPECT_EQ(TextIn(cell["ItemNameLab"]), "Peach");
    EXPECT_EQ(TextIn(cell["Count"]), "2/5");
    EXPECT_FALSE(cell["Stage"]->active());
}

TEST_F(FillersTest, AStepsCostIsInTheLackingColourUntilTheBagHoldsAllOfIt) {
    const Row cell = AddRow(grid, "IconItem");
    const OmbrixDataFunc cost = OmbrixDataFunc::FromText("65002|5");
    const ConfigCapital& fivePeaches = *cost.GetCapital(0);
    // Holding 4 of 5 is lacking, holding exactly 5 is enough. This colour covers the held number,
    // while the need keeps its own.
    for (const auto& [held, colour] : {std::pair{u16{4}, TextColor::kLacking}, {u16{5}, TextColor::kNeutral}}) {
        GiveMainPlayer({.items = {{65002, held}}});
        ShowStepCost(cell["ItemIcon"], cell["Count"], fivePeaches);
        EXPECT_EQ(cell.Find<ui::Label>("Count")->text(), Format("[{0}]{1}[006080]/5[-]", colour, held)) << held;
    }
}

// The count beside a cost follows the bag and the moneys on their own updates, as the server sends them, not only on
// the step's update that comes with a step; a label that the window has written otherwise since is left alone.
TEST_F(FillersTest, ACountBesideACostFollowsEachItemAndMoneyUpdateAlone) {
    FakeLink link;
    GiveMainPlayer({.money = {{MoneyType::Money, 40}}, .items = {{65002, 2}}});
    const OmbrixDataFunc costs = OmbrixDataFunc::FromText("65002|5;$0|100");
    const Row cell = AddRow(grid, "IconItem");
    const ui::View peaches = cell["Count"], coins = cell["ItemNameLab"];
    // Taken before the labels are filled, so that the check counts the added listeners: four for
    // both labels, and none for showing the peaches twice.
    const int listeners = EventManager::Inst().listenerCount();

    ShowMaterial(cell["ItemIcon"], peaches, *costs.GetCapital(0));
    ShowStepCost(cell["ItemIcon"], peaches, *costs.GetCapital(0));  // shown again: it follows once
    ShowMaterial(cell["ItemIcon"], coins, *costs.GetCapital(1));
    EXPECT_EQ(TextIn(peaches), "2/5");
    EXPECT_EQ(EventManager::Inst().listenerCount(), listeners + 4);

    // 2 held and 3 added under an sn of their own make 5, so the count is a sum over the bag, not
    // one stack.
    link.Push(S2CAddItemMsg{.type = ItemContainerType::ItemBag, .item = {.sn = 90, .id = 65002, .count = 3}});
    EXPECT_EQ(TextIn(peaches), "5/5");
    link.Push(S2CUpdateMoneyMsg{.type = MoneyType::Money, .money = 150});
    EXPECT_EQ(TextIn(coins), "150/100");

    // The label is put to another use here. The update below would make it 6/5 if it were still
    // followed.
    peaches.Text("", "Top level");
    link.Push(S2CUpdateItemMsg{.type = ItemContainerType::ItemBag, .sn = 90, .count = 4});
    EXPECT_EQ(TextIn(peaches), "Top level");
    EXPECT_EQ(TextIn(coins), "150/100");
}

TEST_F(FillersTest, OnlyTheMainMoneysHaveASmallIcon) {
    EXPECT_EQ(GameHelper::GetItemIcon(0, MoneyType::BindDiamond, CapitalType::Money, true), "MoneyBoundDiamond01");
    EXPECT_EQ(GameHelper::GetItemIcon(0, MoneyType::FriendMoney, CapitalType::Money, true), "MoneyFriend");
    EXPECT_EQ(GameHelper::GetItemIcon(65535, 0, CapitalType::Item, true), "");
    EXPECT_EQ(GameHelper::GetQualityRes(99), "");
}

TEST_F(FillersTest, APetsGradeIsSpeltOut) {
    // The cases share one grid and go from three letters to one to none, so a letter left behind
    // would lengthen the next grade. Numbers past the known grades spell nothing.
    for (const auto& [quality, expected] : {std::pair{3u, "SSR"}, {1u, "R"}, {0u, ""}, {7u, ""}}) {
        GameHelper::ShowPetQuality(grid, quality);
        std::string grade;
        ForEachRow(grid, [&](Row letter, int) { grade += SpriteIn(letter); });
        EXPECT_EQ(grade, expected);
    }
}

TEST_F(FillersTest, AttributeLinesFollowTheirOptions) {
    const AttrMap attrs{{AttributeType::HP, 100}, {AttributeType::DC, 0}};
    const std::string hp = GameHelper::GetAttrName(AttributeType::HP);
    GameHelper::ShowAttr(grid, attrs);
    EXPECT_EQ(grid->childCount(), 2);
    EXPECT_EQ(grid.Child(0)->Get<ui::Label>()->text(), "[006080]" + hp + "[-][009500]+100[-]");

    // isZero prints HP as +0 although it is 100, while showZero drops DC by its real value; judged
    // by the printed value HP would go too. A given color wraps the whole line in one tag instead
    // of two.
    GameHelper::ShowAttr(grid, attrs, {.isZero = true, .color = "DB0000", .showZero = false});
    EXPECT_EQ(grid->childCount(), 1);
    EXPECT_EQ(grid.Child(0)->Get<ui::Label>()->text(), "[DB0000]" + hp + "+0[-]");
}

TEST_F(FillersTest, AttributeSetsMergeByTypeInOrder) {
    const auto first = static_cast<AttributeType>(1), second = static_cast<AttributeType>(2);
    const OmbrixDataFunc one = Attributes("1|100"), both = Attributes("2|5;1|150");
    // Type 1 gives 100 + 150 = 250, and type 2, missing from the first set, gives 0 + 5.
    // Subtracting gives 100 - 150 and 0 - 5, and both stop at 0 instead of going negative.
    EXPECT_THAT(GameHelper::AddAttr(one, both), ElementsAre(Pair(first, 250), Pair(second, 5)));
    EXPECT_THAT(GameHelper::SubAttr(one, both), ElementsAre(Pair(first, 0), Pair(second, 0)));
    // isZero takes the second set's types but none of its amounts: 100 * 3 stays 300 and type 2
    // appears with 0.
    EXPECT_THAT(GameHelper::AddAttr(GameHelper::MultiplyAttr(one, 3), both, /*isZero=*/true),
                ElementsAre(Pair(first, 300), Pair(second, 0)));
}

TEST_F(FillersTest, MailRewardsOfOneKindAreSummed) {
    const auto list = [](std::string_view text) {
        const OmbrixDataFunc parsed = OmbrixDataFunc::FromText(text);
        std::vector<ConfigCapital> capitals;
        // capitals() hands out pointers and parsed ends with the lambda, so the entries are
        // copied.
        for (const ConfigCapital* capital : parsed.capitals()) capitals.push_back(*capital);
        return capitals;
    };
    std::vector<u32> counts;
    // Just $0 is in both lists: 100 + 50 = 150. The others keep their counts, in the order in
    // which they first appear.
    for (const ConfigCapital& sum : GameHelper::CombineMailRewards(list("$0|100;5|2"), list("$0|50;6|1;$1|7"))) {
        counts.push_back(sum.count);
    }
    EXPECT_THAT(counts, ElementsAre(150, 2, 1, 7));
}

TEST_F(FillersTest, OnlyADrawPaidInMoneyIsConfirmed) {
    const OmbrixDataFunc prices = OmbrixDataFunc::FromText("$1|900;65002|1");
    // price is an index: 0 is the money price, 1 the item price. The calls after the first one
    // differ from it in a single point each, so it is plain which point stops the question.
    const auto asks = [&](TreasureBtnType button, int price, bool isFree) {
        return GameHelper::TreasueReminderTips(IsTipsType::Treasure, button, *prices.GetCapital(price), isFree,
                                               MiscType::Treasure, 0);
    };
    EXPECT_TRUE(asks(TreasureBtnType::Multiple, 0, false));
    EXPECT_FALSE(asks(TreasureBtnType::Multiple, 0, true));
    EXPECT_FALSE(asks(TreasureBtnType::Multiple, 1, false));
    EXPECT_FALSE(asks(TreasureBtnType::MoneyTreasure, 0, false));
    PlayerManager::Inst().SetReminderTips(IsTipsType::Treasure, 1);
    EXPECT_FALSE(asks(TreasureBtnType::Multiple, 0, false));
}

TEST_F(FillersTest, AnItemsPreviewSuitsItsKind) {
    LoadSampleTables({{"item", R"(
        id     type  subType  shape
        65001  Item  Title    1048
        65002  Item  Pet      65535
        65003  Item  Mount    1048
    )"}});
    const Ref<Node> holder = Node::Create("Holder", grid);
    EXPECT_FALSE(GameHelper::ShowItemModel(65001, holder));
    EXPECT_EQ(holder->localEulerAngles().y, 0);
    EXPECT_FALSE(GameHelper::ShowItemModel(65002, holder));
    // Shape 65535 yields no model, yet the holder is already turned for a pet; the title above
    // leaves it alone.
    EXPECT_NEAR(holder->localEulerAngles().y, 135, 0.01);

    ModelPreview preview(holder);
    const Ref<Node> first = preview.ShowItem(65003);
    ASSERT_TRUE(first);
    // Showing the same item again builds a new model and destroys the old one, which empties the
    // reference in first and leaves one child.
    EXPECT_TRUE(preview.ShowItem(65003));
    EXPECT_FALSE(first);
    EXPECT_EQ(holder->childCount(), 1);
}

TEST_F(FillersTest, AListsModelIsClippedToTheViewThatStaysWhileTheContentScrolls) {
    const Ref<Node> frame = Node::Create("Frame", grid);
    frame->SetLocalPosition({100, 50, 0});
    frame->SetLocalScale(2);
    const Ref<ui::ScrollView> scroll = Node::Create("ScrollView", frame)->Add<ui::ScrollView>();
    scroll->SetSize({300, 200});
    // Scrolled by 40: the node went down and its clip offset up.
    scroll->node().SetLocalPosition({10, -40, 0});
    scroll->SetClipOffset({0, 40});
    const ClipShift shift{.lowerLeft = {2, 65}, .upperRight = {-2, 50}};

    // In pixels of the frame: x from 10 - 150 + 2 to 10 + 150 - 2, y from 0 - 100 + 65 to 0 + 100 + 50.
    const Rect expected{(100 + 2 * -138.0f) / 640, (50 + 2 * -35.0f) / 640, 2 * 296.0f / 640, 2 * 185.0f / 640};
    const Rect clip = ScrollViewClipRect(scroll, shift);
    EXPECT_NEAR(clip.x, expected.x, 1e-5);
    EXPECT_NEAR(clip.y, expected.y, 1e-5);
    EXPECT_NEAR(clip.width, expected.width, 1e-5);
    EXPECT_NEAR(clip.height, expected.height, 1e-5);
    EXPECT_TRUE(ScrollViewClipRect(frame).empty());

    ModelPreview preview(Node::Create("ModelShow", scroll.node()));
    const Ref<Node> model = preview.ShowMonster(101);
    ASSERT_TRUE(model);
    ClipToScrollView(model, scroll, shift);
    const auto renderers = model->GetAllInChildren<gfx::Renderer>(true);
    // Without a renderer the loop below would pass without checking anything.
    ASSERT_FALSE(renderers.empty());
    for (const Ref<gfx::Renderer>& renderer : renderers) {
        for (const gfx::MaterialPtr& material : renderer->materials()) {
            const Vec4 value = material->GetVector("_ClipRect");
            EXPECT_NEAR(value.y, expected.y, 1e-5);
            EXPECT_NEAR(value.w, expected.height, 1e-5);
        }
    }
}

TEST(RuleLookupsTest, DynamicRowsGiveGradesAndTheWalkEnds) {
    // The first line stands for six rows, one for each subtype, with that subtype as both limits.
    // So a rating matches one row at most, and 13 and 17 share group 4.
    LoadTables({{"dynamic", R"(
        type                 subtype            minValue    maxValue    useMax
        WangZheZhengBaDatas  3,4,12,13,17,18    {=subtype}  {=subtype}  0
        MentorTeachData      1                  1           5           1
    )"}});
    std::vector<u32> groups;
    for (const u32 rating : {1, 3, 4, 12, 13, 17, 18}) {
        groups.push_back(GameHelper::GetKingChampionshipStage(rating, true));
    }
    EXPECT_THAT(groups, ElementsAre(0, 1, 2, 3, 4, 4, 5));
    // The row spans 1 to 5: 3 lies in it and gives its subtype 1, while 9 lies beyond it and gives
    // 5. A type without rows gives 0.
    EXPECT_EQ(GameHelper::GetDynamicSubType(DynamicDataType::MentorTeachData, 3), 1);
    EXPECT_EQ(GameHelper::GetDynamicSubType(DynamicDataType::MentorTeachData, 9), 5);
    EXPECT_EQ(GameHelper::GetDynamicSubType(DynamicDataType::FaQiCount, 9), 0);
}

TEST(GeometryTest, DirectionsChangeAtTheEighthsOfATurn) {
    // The bounds lie at 22.5 degrees and every 45 from there: (10, 3) is at 16.7 and still 3, (10,
    // 5) is at 26.6 and already 4. Equal points have no direction and give 0.
    const struct {
        i32 x, y, direction;
    } cases[] = {{0, 0, 0}, {0, -1, 1}, {10, -5, 2}, {10, 3, 3}, {10, 5, 4}, {10, 30, 5}, {-9, 9, 6}, {-1, 0, 7}};
    for (const auto& way : cases) EXPECT_EQ(GameHelper::Dir(0, 0, way.x, way.y), way.direction);

    EXPECT_FLOAT_EQ(GameHelper::GetAngle(5, 0, 0, 0), 180);
    EXPECT_FLOAT_EQ(GameHelper::GetAngle(0, 0, 2, -2), -45);
    EXPECT_EQ(GameHelper::GetForwordPos(DirectionType::RightDown, {1, 1, 0}, 2), Vec3(3, -1, 0));
    EXPECT_EQ(GameHelper::GetForwordPos(DirectionType::None, {1, 1, 0}, 2), Vec3(1, 1, 0));
}

}  // namespace
}  // namespace ombrix
