/*
 * Plays a few panels through the driver's script lines, with arguments that are built in code.
 * SampleOf finds a panel's arguments, the game opens it with them, and Play types, taps and waits
 * like a player. The last test opens and closes each core panel many times and compares what the
 * game holds before and after.
 */
#include <gmock/gmock.h>

#include "game/types/tab_enums.h"
#include "game/view/ui/ui_manager.h"
#include "support/tools/panel_samples.h"

namespace ombrix {
namespace {

/// Panels whose arguments are records, which a scenario cannot spell, played against the sandbox all the same.
class CorePanelsTest : public testing::Test {
protected:
    // Looks the type up among the core panels, so it has to be one of them. The sample is returned
    // as a copy, since the list ends with this call.
    static PanelSample SampleOf(PanelEnum type) {
        const std::vector<PanelSample> samples = QuietGame::CorePanels();
        return *std::ranges::find(samples, type, &PanelSample::type);
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) _game.driver().Execute(line);
    }

    QuietGame _game;
};

TEST_F(CorePanelsTest, APurchaseArrivesInTheBag) {
    // Twelve pieces at 20 each make the total of 240 that the panel must show before the purchase.
    _game.Open(SampleOf(PanelEnum::BuyPanel));
    Play({"type BuyPanel/Panel/BuyGroup/SelectCountComponent/Label 12",
          "expect BuyPanel/Panel/BuyGroup/TotalMoneyLabel 240", "audit BuyPanel", "tap BuyPanel/Panel/BuyBtn",
          "until closed BuyPanel", "until text BroadcastPanel \"*Whetstone x12*\""});
}

TEST_F(CorePanelsTest, APairingTakesABetAndListsItsRounds) {
    const PanelSample bet = SampleOf(PanelEnum::FightInfoPanel);
    _game.Open(bet);
    Play({"audit FightInfoPanel", "tap FightInfoPanel/Panel/BetGroup/ButtonGroup/LowLevelBtn"});
    _game.Close(bet.type);

    // Same pairing and same scene as before; the middle argument alone turns the bet into the
    // record of the rounds.
    _game.Open({bet.type, {bet.args[0], RecodBetOnType::Recod, bet.args[2]}});
    Play({"until shown FightInfoPanel/Panel/FightInfoGroup/ScrollView/Grid/#2", "audit FightInfoPanel rounds"});
}

TEST_F(CorePanelsTest, CoinsFlyAcrossTheCeilingLayerAndVanish) {
    UIManager::Inst().FlyMoney();
    Play({"wait 400", "audit CeilingLayerPanel", "expect-shown CeilingLayerPanel/Panel/FlyGroup/#0",
          "until hidden CeilingLayerPanel/Panel/FlyGroup/#0 3000"});
}

TEST_F(CorePanelsTest, AHundredVisitsLeaveNothingBehind) {
    for (const PanelSample& sample : QuietGame::CorePanels()) {
        SCOPED_TRACE(EnumName(sample.type));
        // A failed ASSERT leaves this lambda and not the test, so the counts below are compared
        // even then.
        const auto openAndClose = [&](int visits) {
            for (int visit = 0; visit < visits; ++visit) {
                _game.Open(sample);
                ASSERT_TRUE(HasPanelOpened(sample.type));
                _game.Close(sample.type);
            }
        };
        openAndClose(1);  // The first visit fills the caches.
        // Both counts are taken at rest with the panel closed, so a single node, timer or listener
        // left by each visit would show as a hundred.
        const drive::Usage before = _game.UsageAtRest();
        openAndClose(100);
        const drive::Usage after = _game.UsageAtRest();
        EXPECT_EQ(after.nodes, before.nodes);
        EXPECT_EQ(after.timers, before.timers);
        EXPECT_EQ(after.listeners, before.listeners);
        EXPECT_EQ(after.resources, before.resources);
    }
}

}  // namespace
}  // namespace ombrix
