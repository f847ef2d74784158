/*
 * Drives the lucky wheel panel against sample tables and a fake link, and checks what it shows and
 * which messages it sends. The fixture loads the tables, gives the main player a level and money
 * and opens the panel; a test then taps buttons or pushes server messages and reads the views
 * back. What was sent piles up in the link until TakeSent empties it, so a comparison covers what
 * came since the last take. Arms have a page of their own, while totems and awakening share one,
 * so several tests switch between tabs to catch leftovers.
 */
#include <algorithm>
#include <ranges>

#include "game/net/messages/social_messages.h"
#include "game/player/player_manager.h"
#include "game/social/chat_manager.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/toggle.h"
#include "support/game/draw_records.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kArmsCoins = "00 0B 04 04 85 29 00 03 00 00 00";
constexpr std::string_view kTotemsCoins = "00 0B 04 04 85 2A 00 03 00 00 00";
constexpr std::string_view kAwakeningCoins = "00 0B 04 04 85 2B 00 03 00 00 00";
constexpr std::string_view kArmsQuery = "00 08 04 13 01 00 05 00";
constexpr std::string_view kTotemsQuery = "00 08 04 13 01 00 06 00";
constexpr std::string_view kAwakeningQuery = "00 08 04 13 01 00 07 00";

// The level at which the sample tables open the totems, as the notice about the totem hall says.
// The arms are open from 42, so at 44 a wheel opened without an argument shows the arms.
constexpr u16 kTotemsOpen = 44;

class LuckyWheelTest : public PanelTest {
protected:
    LuckyWheelTest() { LoadSampleTables(); }

    // Drops what was sent before the opening, but keeps what the opening itself sends, such as the
    // query for recent prizes; a test that wants to see its taps alone must take once more. The
    // coins are plentiful, so a coin turn gets through, while the default of no diamonds stops a
    // diamond turn at the bag check.
    ui::View OpenWheel(u16 level, Args args = {}, u64 diamonds = 0) {
        GiveMainPlayer({.level = level, .money = {{MoneyType::Diamond, diamonds}, {MoneyType::Money, 1'000'000}}});
        link.TakeSent();
        return Open(PanelEnum::LuckyWheelPanel, std::move(args))["Panel"];
    }

    static ui::View ArmsPage(ui::View panel) { return panel["EquipTreasureGroup/EquipTreasurePanelComponent"]; }
    // The awakening is shown here too, so which wheel a tap turns depends on the tab chosen last
    // and not on the view.
    static ui::View TotemPage(ui::View panel) { return panel["TotemTreasureGroup/TotemTreasurePanelComponent"]; }

    FakeLink link;
};

// One opening and what it should lead to; armsTab says whether the arms toggle is visible at that
// level, whichever wheel is shown.
struct OpeningCase {
    u16 level;
    Args args;
    std::string_view title;
    bool armsTab;
};

TEST_F(LuckyWheelTest, TheWheelOpensOnItsArgumentUnlessTheArmsAreLocked) {
    // With the arms moved to 48, level 46 opens the totems alone. Asking for the arms there falls
    // back to the totems instead of closing the panel, since one wheel is still open to the role.
    const OpeningCase cases[]{
        {48, {}, "Wheel of Arms", true},
        {48, {LuckyWheeelTabType::Totem}, "Wheel of Totems", true},
        {48, {LuckyWheeelTabType::Awake}, "Wheel of Awakening", true},
        {46, {}, "Wheel of Totems", false},
        {46, {LuckyWheeelTabType::GodEquip}, "Wheel of Totems", false},
    };
    // The arms open at 48 here, after the totems, so that a role may have the totems alone.
    LoadSampleTables({{"open_func", R"(
        type      needNumerical  desc
        GodEquip  #Level|48      God equipment opens at level 48.
    )"}});
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.args.size() << " argument");
        const ui::View panel = OpenWheel(c.level, c.args);
        EXPECT_EQ(TextIn(panel["TitleLab"]), c.title);
        EXPECT_EQ(panel["TogglesGroup/GodEquip"]->active(), c.armsTab);
        EXPECT_TRUE(panel["TogglesGroup/Totem"]->active());
        // The expected title picks the toggle that must be on: "Wheel of Totems" gives
        // TogglesGroup/Totem. The two groups follow from it as well, as any title but that of the
        // arms means the shared totem page.
        const auto shown = c.title == "Wheel of Arms" ? "GodEquip" : c.title == "Wheel of Totems" ? "Totem" : "Awake";
        EXPECT_TRUE(panel[std::string("TogglesGroup/") + shown].Find<ui::Toggle>("")->value());
        EXPECT_EQ(panel["EquipTreasureGroup"]->active(), c.title == "Wheel of Arms");
        EXPECT_EQ(panel["TotemTreasureGroup"]->active(), c.title != "Wheel of Arms");
        // The panel must be gone before the next case, or that case would not test an opening with
        // its own level and argument.
        ClosePanel(PanelEnum::LuckyWheelPanel);
        host().Step();
    }
}

TEST_F(LuckyWheelTest, AWheelAskedForWhileItsFeatureIsLockedSaysSoAndCloses) {
    // The arms are open at 42, the totems not yet: the totems' chat link gets this far.
    GiveMainPlayer({.level = 42});
    Open(PanelEnum::LuckyWheelPanel, {LuckyWheeelTabType::Totem});
    host().Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::LuckyWheelPanel));
    EXPECT_THAT(ShownNotices(), Contains("The totem hall opens at level 44."));
    // Nothing was taken from the link earlier in this test, so the empty list also proves that no
    // prize list was asked for before the panel closed.
    EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(LuckyWheelTest, EachTabTurnsItsOwnWheelAndNoTurnIsFree) {
    const ui::View panel = OpenWheel(kTotemsOpen);
    link.TakeSent();
    const ui::View arms = ArmsPage(panel);
    EXPECT_EQ(TextIn(arms["BuyBtns/Once/NeedCapitalLab"]), "150");
    // Nothing has been drawn from the wheel of arms, yet a single turn without diamonds stops at the bag check.
    Tap(arms["BuyBtns/Once/BuyBtn"]);
    // The two taps are judged together: one message in the list means that the single turn before
    // it sent nothing and that the coin turn went through.
    Tap(arms["BuyBtns/Coins/BuyBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre(kArmsCoins));

    Tap(panel["TogglesGroup/Awake"]);
    Tap(TotemPage(panel)["BuyBtns/Coins/BuyBtn"]);
    // Read before the next turn, which replaces it. Both wheels of the shared page use the same
    // button, so the stored type shows that the tap was counted for the awakening.
    EXPECT_EQ(PlayerManager::Inst().GetTreasureType(), MiscType::AwakenTreasure);
    Tap(panel["TogglesGroup/Totem"]);
    Tap(TotemPage(panel)["BuyBtns/Coins/BuyBtn"]);
    // Back on the arms, its own page takes the taps again.
    Tap(panel["TogglesGroup/GodEquip"]);
    EXPECT_FALSE(panel["TotemTreasureGroup"]->active());
    Tap(arms["BuyBtns/Coins/BuyBtn"]);
    // Three coin turns since the last take: awakening, totems, arms. Taking by message type leaves
    // out the prize queries that changing tabs sends.
    EXPECT_THAT(link.Take<C2SUpdateNumericalMsg>().size(), 3u);
    EXPECT_EQ(PlayerManager::Inst().GetTreasureType(), MiscType::GodEquipTreasure);
}

TEST_F(LuckyWheelTest, ADiamondTurnIsAskedAboutWhileACoinTurnIsNot) {
    const ui::View page = TotemPage(OpenWheel(kTotemsOpen, {LuckyWheeelTabType::Awake}, 5'000));
    link.TakeSent();
    Tap(page["BuyBtns/Multiple/BuyBtn"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
    // The preview and the question share ReminderPanel, so it has to be closed here for the later
    // check that a coin turn opens none to mean anything.
    ClosePanel(PanelEnum::ReminderPanel);
    host().Step();
    Tap(page["BuyBtns/Coins/BuyBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre(kAwakeningCoins));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));

    Tap(page["PreviewBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
}

TEST_F(LuckyWheelTest, RecentPrizesFollowTheShownWheel) {
    const ui::View panel = OpenWheel(kTotemsOpen);
    EXPECT_THAT(link.TakeSent(), ElementsAre(kArmsQuery));
    const ui::View arms = ArmsPage(panel)["RecordsGroup/Grid"];
    link.Push(S2CQueryRecordMsg{.type = RecordType::Treasure, .subType = 5, .records = {Win("Lian", 20420)}});
    EXPECT_THAT(ShownTexts(arms, ""), ElementsAre("Lian won Eternal Godblade Lv.140"));
    // A prize of the totems while the arms are shown is no line of theirs.
    link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 6, .record = Win("Yue", 24200)});
    EXPECT_EQ(arms->childCount(), 1);
    link.TakeSent();  // the manager asks for the whole list it lacks

    Tap(panel["TogglesGroup/Totem"]);
    // The totems' prize pushed earlier did not count as a list: with no answer to the manager's
    // request yet, showing the tab asks again.
    EXPECT_THAT(link.TakeSent(), ElementsAre(kTotemsQuery));
    const ui::View totems = TotemPage(panel)["RecordsGroup/Grid"];
    link.Push(S2CQueryRecordMsg{.type = RecordType::Treasure, .subType = 6, .records = {Win("Mo", 24201), Win("Yue", 24200)}});
    link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 5, .record = Win("Yue", 20700)});
    EXPECT_THAT(ShownTexts(totems, ""), ElementsAre("Mo won Thunder Drum", "Yue won Ancestor Mask"));
    EXPECT_EQ(arms->childCount(), 1);  // the hidden page keeps what it showed

    // The awakening shares the totem page: an empty answer leaves none of the totems' lines, and is not asked again.
    Tap(panel["TogglesGroup/Awake"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre(kAwakeningQuery));
    link.Push(S2CQueryRecordMsg{.type = RecordType::Treasure, .subType = 7, .records = {}});
    EXPECT_EQ(totems->childCount(), 0);
    Tap(panel["TogglesGroup/GodEquip"]);
    // The stone was won while the totems were shown. The arms page did not grow then, but the
    // record was kept, and showing the tab again draws both lines from it.
    EXPECT_THAT(ShownTexts(arms, ""), ElementsAre("Lian won Eternal Godblade Lv.140", "Yue won Tempering Stone"));
    Tap(panel["TogglesGroup/Awake"]);
    // Covers both last taps: the arms and the awakening have had their answers, and even an empty
    // answer counts as one.
    EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(LuckyWheelTest, AShorterPoolOnTheSharedPageLeavesNoPrizeOfTheLastOne) {
    LoadSampleTables({{"ui_config", R"(
        type  subtype  name            res
        125   0        Awakening pool  24204|1;24205|1;20718|1
    )"}});
    // The totems go first so that all eight prizes are filled before the pool of three is shown in
    // the same views.
    const ui::View panel = OpenWheel(kTotemsOpen, {LuckyWheeelTabType::Totem});
    const ui::View prizes = TotemPage(panel)["RewardsGroup"];
    EXPECT_EQ(SpriteIn(prizes["Prize8/ItemIcon"]), "ItemTotemIncense");
    Tap(panel["TogglesGroup/Awake"]);
    // Prize views beyond the pool are hidden, not removed, so childCount would not tell; the
    // active ones are counted instead, three for the three entries of the pool.
    const auto shown = std::ranges::count_if(std::views::iota(0, prizes->childCount()),
                                             [&](int k) { return prizes.Child(k)->active(); });
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(SpriteIn(prizes["Prize1/ItemIcon"]), "ItemDawnBell");
    Tap(panel["TogglesGroup/Totem"]);
    EXPECT_TRUE(prizes["Prize8"]->active());
}

TEST_F(LuckyWheelTest, ChatLinksOpenTheirWheel) {
    GiveMainPlayer({.level = kTotemsOpen});
    const auto totems = std::make_shared<ChatData>(ChatData{.value = 6});
    ChatManager::Inst().OnChatLink("1010", totems);
    host().Step();
    ASSERT_TRUE(HasPanelOpened(PanelEnum::LuckyWheelPanel));
    const ui::View panel = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::LuckyWheelPanel))["Panel"];
    // At this level the panel would open on the arms by itself, so the title proves that the
    // link's value of 6 reached it.
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Wheel of Totems");
}

}  // namespace
}  // namespace ombrix
