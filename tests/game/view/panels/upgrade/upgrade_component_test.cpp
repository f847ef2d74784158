/*
 * Runs the upgrade widget inside the totem panel and counts the step requests it sends, while
 * Update plays the server's answers. A test calls Start first: it gives the main player, opens the
 * panel and fills widget and buttons, which are empty until then. Steps are paced, so
 * StepsAfterPause lets kPause go by before it takes what was sent. The tests cover pending steps,
 * automatic buying and the level that the bar and the cost refer to.
 */
#include "game/view/panels/upgrade/upgrade_component.h"

#include "game/player/player_manager.h"
#include "game/types/tab_enums.h"
#include "support/game/upgrade_fixture.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr u16 kEmber = 1303;
constexpr u64 kPrice = 200;  // of a step's two embers

/// The widget as the totem panel hosts it, raising the first totem's spirit.
class UpgradeComponentTest : public UpgradeTest {
protected:
    // Taken by value, since the first totem's level is added to the numericals the test asked for.
    void Start(TestRole role) {
        role.level = 120;
        role.numericals.push_back({TotemLevel, 1, 1});
        GiveMainPlayer(role);
        const ui::View panel = Open(PanelEnum::TotemPanel, {TotemTabType::Zhenling});
        widget = panel.Find<UpgradeComponent>(
            "Panel/ZhenlingPanelGroup/ZhenLingPanelComponent/UpgradeMsgGroup/UpgradeComponent");
        buttons = ui::View(widget->node())["MaterialGroup"];
    }

    size_t StepsAfterPause(NumericalType type = TotemZhenLingLevel) {
        StepFor(kPause);
        return TakeSteps(type);
    }

    Ref<UpgradeComponent> widget;
    ui::View buttons;
};

TEST_F(UpgradeComponentTest, OneStepIsPendingAtMostAndNoneOnceTheModeIsOff) {
    Start({.items = {{kEmber, 100}}});
    Tap(buttons["BtnAuto"]);
    EXPECT_EQ(StepsAfterPause(), 1u);

    // Two answers arrive within one pause, yet a single step may follow: the second must not queue
    // another.
    Update(TotemZhenLingExp, 1, 5);
    Update(TotemZhenLingExp, 1, 10);
    widget->Init(TotemZhenLingLevel, 1, false);  // A host's redraw keeps the mode.
    EXPECT_EQ(StepsAfterPause(), 1u);

    // This answer makes a step pending; switching the mode off before the pause ends must drop it.
    Update(TotemZhenLingExp, 1, 15);
    buttons["BtnAuto"]->Click();
    EXPECT_EQ(StepsAfterPause(), 0u);
}

TEST_F(UpgradeComponentTest, AutoBuyAsksOnlyWhenDiamondsWouldBeLeft) {
    struct Case {
        u64 diamonds;
        bool isReminderOff;
        size_t steps;
        bool asks;
    };
    // Without embers a step costs 200 diamonds: 199 cannot pay, 200 leaves nothing and buys at
    // once, 201 would leave 1 and asks first, unless the reminder is off.
    const Case kCases[]{{kPrice - 1, false, 0, false},
                        {kPrice, false, 1, false},
                        {kPrice + 1, false, 0, true},
                        {kPrice + 1, true, 1, false}};
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.diamonds);
        Start({.money = {{MoneyType::Diamond, test.diamonds}}, .numericals = {{AutoBuy, 0, 1}}});
        PlayerManager::Inst().SetReminderTips(IsTipsType{ToNumber(TotemZhenLingLevel)}, test.isReminderOff);
        Tap(buttons["BtnUpgarde"]);
        EXPECT_EQ(StepsAfterPause(), test.steps);
        EXPECT_EQ(HasPanelOpened(PanelEnum::ReminderPanel), test.asks);
        // A reminder left open, or a step still pending, would be counted in the next case.
        UIManager::Inst().CloseAllPanel();
        StepFor(kPause);
    }
}

TEST_F(UpgradeComponentTest, ALevelGainedWithAutoBuyEndsBothSwitches) {
    Start({.numericals = {{AutoBuy, 0, 1}}, .items = {{kEmber, 100}}});
    Tap(buttons["BtnAuto"]);
    // Drops the requests sent so far, so the count below holds just what the new level causes.
    TakeSteps(AutoBuy);

    Update(TotemZhenLingExp, 1, 0);
    Update(TotemZhenLingLevel, 1, 1);
    EXPECT_EQ(TakeSteps(AutoBuy), 1u);
    EXPECT_EQ(StepsAfterPause(), 0u);
}

TEST_F(UpgradeComponentTest, FromLevel0TheBarAndTheCostAreThoseOfTheLevelAStepReaches) {
    // At level 0 the row of level 1 counts: 20 experience and 1 ember, which the 2 held cover. At
    // level 1 it is the row of level 2: 40 and 3 embers, so the prompt goes out.
    LoadSampleTables({{"numerical", R"(
        type                subtype  level  needValue             materials
        TotemZhenLingLevel  1        1      #TotemZhenLingExp|20  1303|1
        TotemZhenLingLevel  1        2      #TotemZhenLingExp|40  1303|3
    )"}});
    Start({.items = {{kEmber, 2}}});
    EXPECT_EQ(TextIn(buttons["Exp/Label"]), "0/20");
    EXPECT_TRUE(buttons["BtnUpgarde/Prompt"]->active());
    Update(TotemZhenLingLevel, 1, 1);
    widget->Init(TotemZhenLingLevel, 1, false);
    EXPECT_EQ(TextIn(buttons["Exp/Label"]), "0/40");
    EXPECT_FALSE(buttons["BtnUpgarde/Prompt"]->active());
}

TEST_F(UpgradeComponentTest, TheFirstAscensionStageHasNoBarAndGoesOnByLevels) {
    LoadSampleTables({{"numerical", R"(
        type                 subtype  level  materials
        XuanNvFeiShengLevel  1        1..5   1303|1
    )"}});
    Start({.items = {{kEmber, 100}}});
    widget->Init(XuanNvFeiShengLevel, 1, false);
    EXPECT_FALSE(buttons["Exp"]->active());
    EXPECT_EQ(TextIn(buttons["BtnUpgarde/Label"]), "Cultivate");

    // Nothing is taken between the tap and the count, so the 2 are the tap's own step and the one
    // that follows the new level.
    Tap(buttons["BtnAuto"]);
    Update(XuanNvFeiShengLevel, 1, 1);
    EXPECT_EQ(StepsAfterPause(XuanNvFeiShengLevel), 2u);
}

}  // namespace
}  // namespace ombrix
