/*
 * Checks the two kinds of on-screen broadcast: short notices that stack and fade, and horn
 * messages that scroll through a strip one by one. Calls go to the broadcast manager, and the
 * results are read from the nodes of its panel or through ShownNotices. Since display depends on
 * elapsed time, the tests step the clock between the calls and the checks.
 */
#include "engine/event/event_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/ui_system.h"
#include "host/ui/widgets.h"
#include "support/engine/engine_fixture.h"
#include "support/game/notices.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

// Has to match the id in the item row that the fixture loads, which supplies the name in "Gained
// Peach x5".
constexpr u32 kPeach = 60'001;

class BroadcastTest : public EngineTest {
protected:
    BroadcastTest() {
        LoadSampleTables({{"item", "id  name  type  icon\n60001  Peach  Item  IconGift"}});
        UIManager::Inst().Init();
    }

    static BroadcastManager& notices() { return BroadcastManager::Inst(); }
    static Ref<Node> Find(std::string_view path) { return UIManager::Inst().GetBroadcastPanel()->Find(path); }

    // Local y of each notice in child order, which is also the order in which they were added.
    static std::vector<float> Heights() {
        std::vector<float> heights;
        for (const Ref<Node>& notice : Find("Panel/FontGroup")->children())
            heights.push_back(notice->localPosition().y);
        return heights;
    }

    static void GainPeach(TriggerType trigger) {
        notices().CheckItemTrigger(trigger, kPeach, 0, CapitalType::Item, 1, EquipQuality::White);
    }
};

TEST_F(BroadcastTest, NoticesStackUpAndFadeAfterTwoSeconds) {
    for (const char* text : {"One", "Two", "Three"}) AddBroadcast(text);
    StepFor(1900);
    EXPECT_THAT(ShownNotices(), ElementsAre("One", "Two", "Three"));
    // The oldest notice stands highest and each later one 50 lower.
    EXPECT_THAT(Heights(), ElementsAre(200, 150, 100));
    // Brings the total to 2100 ms, just past the two seconds a notice lasts.
    StepFor(200);
    EXPECT_THAT(ShownNotices(), IsEmpty());

    ClosePanel(PanelEnum::BroadcastPanel);
    // The panel was closed a line earlier, so adding a notice has to open it again. The colour
    // argument ends up as markup around the text.
    notices().AddBroadcast("Four", true, "DB0000");
    Step();
    EXPECT_EQ(Find("Panel/FontGroup/BroadcastItem/LabDes")->Get<ui::Label>()->text(), "[DB0000]Four[-]");
}

TEST_F(BroadcastTest, AFullScreenDropsGainsButNoTextAndShedsWhatHasLeftIt) {
    for (int count = 0; count < 50; ++count) AddBroadcast("Busy");
    GainPeach(TriggerType::None);
    AddBroadcast("Last");
    // 50 busy lines and "Last" make 51; the gain between them was dropped because the screen was
    // full.
    EXPECT_THAT(ShownNotices(), SizeIs(51));

    StepFor(600);
    AddBroadcast("Next");
    // After 600 ms the next notice finds 40 of the 51 gone: 11 remain, and it is the twelfth
    // itself.
    EXPECT_THAT(ShownNotices(), SizeIs(12));
}

TEST_F(BroadcastTest, GainsThatHaveTheirOwnDisplayStaySilent) {
    for (const auto trigger : {TriggerType::Drop, TriggerType::Equip, TriggerType::OfflineIncome}) GainPeach(trigger);
    // Money from the same trigger is shown, so the silence above depends on the kind of gain and
    // not on the trigger alone.
    notices().CheckItemTrigger(TriggerType::OfflineIncome, 0, 0, CapitalType::Money, 70, EquipQuality::White);
    EXPECT_THAT(ShownNotices(), ElementsAre(EndsWith(" +70")));
}

TEST_F(BroadcastTest, ABatchAddsUpLikeGainsAndReportsItsLastMoney) {
    std::vector<MoneyType> updates;
    AddListener<EventTypes::UpdateMoney>(Owner(), [&](MoneyType type) { updates.push_back(type); });
    const auto gain = [](CapitalType type, u32 id, Subtype subType, u64 count) {
        return BroadcastCapitalData(id, subType, type, count, EquipQuality::White, TriggerType::Drop);
    };
    notices().AddItemListBroadcast(
        {gain(CapitalType::Money, 0, MoneyType::Diamond, 5), gain(CapitalType::Item, kPeach, 0, 2),
         gain(CapitalType::Money, 0, MoneyType::Money, 9), gain(CapitalType::Item, kPeach, 0, 3),
         gain(CapitalType::Money, 0, MoneyType::Diamond, 1)});

    // Like entries merge at the place of their first appearance: 5 + 1 diamonds, 2 + 3 peaches,
    // then 9 money. The batch raises one money event, for the diamond entry that came last, and
    // not one for each entry.
    EXPECT_THAT(ShownNotices(), ElementsAre(EndsWith(" +6"), "Gained Peach x5", EndsWith(" +9")));
    EXPECT_THAT(updates, ElementsAre(MoneyType::Diamond));
}

TEST_F(BroadcastTest, HornMessagesScrollOneAfterAnother) {
    for (const char* message : {"One", "Two", "Three"}) notices().AddHornBroadcast(message);
    const Ref<Node> strip = Find("Panel/HornGroup/ScrollView");
    // A copy of the child list taken while all three messages exist. The references turn false
    // once their nodes are destroyed, which the checks below rely on.
    const auto messages = strip->Find("HornBg")->children();
    // The strip must let taps through to whatever lies beneath it.
    EXPECT_FALSE(ui::HitTest(ui::ScreenRect(*strip).center()));

    StepFor(6000);
    // After six seconds the first message is far to the left but still alive, so the second has to
    // wait; by seven seconds it is destroyed and the second has started.
    EXPECT_LT(messages[0]->localPosition().x, -300);
    EXPECT_FALSE(messages[1]->active());
    StepFor(1000);
    EXPECT_FALSE(messages[0]);
    EXPECT_TRUE(messages[1]->active());

    // A refresh brings up the third message at once, although the second has only just begun.
    notices().RefreshBroadcast();
    EXPECT_TRUE(messages[2]->activeInHierarchy());
    StepFor(7000);
    EXPECT_FALSE(strip->active());
}

}  // namespace
}  // namespace ombrix
