/*
 * Drives the loading, role-creation and offline windows as a player would and checks the text they
 * show and the messages they send. Each test opens its window, keeps a view of it, then steps
 * time, calls the panel or taps a button before reading the result. Label text follows stepped
 * time, so it is read only after a step.
 */
#include "game/player/player_manager.h"
#include "game/view/panels/startup/loading_panel.h"
#include "host/ui/widgets.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::StartsWith;
using StartupPanels = PanelTest;

TEST_F(StartupPanels, TheLoadingTextCyclesItsDots) {
    const ui::View status = Open(PanelEnum::LoadingPanel, {0})["Panel/LabelStatus"];
    // The text at opening is kept first, so four changes give five entries and the last one proves
    // that the cycle starts over.
    std::vector<std::string> shown{TextIn(status)};
    for (int tick = 0; tick < 4; ++tick) {
        // Waiting for a change, not for a fixed time, records each state once. The fatal check
        // stops the test before an unchanged text is pushed.
        ASSERT_TRUE(StepUntil([&] { return TextIn(status) != shown.back(); }, 700));
        shown.push_back(TextIn(status));
    }
    EXPECT_THAT(shown, testing::ElementsAre("Loading", "Loading. ", "Loading. . ", "Loading. . . ", "Loading"));
}

TEST_F(StartupPanels, TheLoadingPanelWordsTheUpdateAndCountsOnlySuccesses) {
    const ui::View root = Open(PanelEnum::LoadingPanel, {0});
    const Ref<LoadingPanel> panel = root->Get<LoadingPanel>();
    const Ref<ui::ProgressBar> bar = root.Find<ui::ProgressBar>("Panel/Progress");
    const auto report = [&](StorageStatus step, u32 current, u32 total, u32 speed) {
        panel->OnUpdateResProgress(step, current, total, speed);
        StepFor(700);
        return TextIn(root["Panel/LabelStatus"]);
    };
    using enum StorageStatus;
    // 5 << 20 of 10 << 20 bytes is half, and sizes are shown in units of 1 << 20. Only the start
    // is compared, because the cycling dots may follow.
    EXPECT_THAT(report(DownloadResource, 5 << 20, 10 << 20, 2 << 20),
                StartsWith("正在下载资源50% 5.00M / 10.00M  2.00MB/s"));
    // A speed below 1 << 20 switches to KB: 512 << 10 reads as 512.00KB/s.
    EXPECT_THAT(report(DownloadResource, 300 << 20, 400 << 20, 512 << 10),
                StartsWith("正在下载资源75% 300.00M / 400.00M  512.00KB/s"));
    // A total of 0 gives no ratio, so the text and the bar keep the last 75%.
    EXPECT_THAT(report(VerifyUncompress, 0, 0, 0), StartsWith("正在下载资源75%"));
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);

    // One of the three completions fails, so the bar stops at 2/3, the login window stays closed
    // and one error is left to take.
    for (const bool hasError : {false, true, false}) panel->OnPreLoadingCompleted(hasError);
    StepFor(1000);
    EXPECT_FLOAT_EQ(bar->value(), 2.0f / 3);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::LoginPanel));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// A name is counted in text units, from one short of the shortest to one past the longest.
TEST_F(StartupPanels, ARoleIsCreatedOnlyUnderANameOfTwoToSixCharacters) {
    const ui::View top = Open(PanelEnum::CreateRolePanel)["Panel/TopGroup"];
    const Ref<ui::TextInput> input = top.Find<ui::TextInput>("NameGroup/Label");
    // The six Chinese characters take more than six bytes, so this name would be refused if bytes
    // were counted.
    const std::pair<std::string, bool> names[] = {{"A", false},      {"Li", true},      {"Sixsix", true},
                                                  {"Sevenly", false}, {"六个汉字名字", true}, {"七个汉字的名字", false}};
    for (const auto& [name, isSent] : names) {
        // A new link for each name keeps one name's request out of the next count.
        FakeLink link;
        input->SetValue(name);
        Tap(top["BtnLogin"]);
        const auto sent = link.Take<C2SCreatePlayerMsg>();
        ASSERT_EQ(sent.size(), isSent ? 1u : 0u) << name;
        if (isSent) {
            EXPECT_EQ(sent[0].playerName, name);
        }
    }
}

TEST_F(StartupPanels, TheOfflinePanelAddsTheBonusesOfBothCards) {
    LoadSampleTables({{"numerical",
                       "type\tsubtype\tlevel\tattributes\n"
                       "MonthCard\t0\t71\tMoneyIncrease|1000;ExpIncrease|2000\n"
                       "LifelongCard\t0\t71\tMoneyIncrease|500"}});
    PlayerUnit& player = GiveMainPlayer();
    PlayerManager::Inst().UpdateOfflineData(1, 2, 3, 4, 5, 0);
    const auto bonuses = [&](u32 monthLevel, u32 lifelongLevel) {
        player.SetNumerical(NumericalType::MonthCard, 0, monthLevel);
        player.SetNumerical(NumericalType::LifelongCard, 0, lifelongLevel);
        const ui::View panel = Open(PanelEnum::OfflinePanel)["Panel"];
        const std::string shown = TextIn(panel["OfflineMoneyMonthCard"]) + '|' + TextIn(panel["OfflineExpMonthCard"]);
        // Closing here makes the next call open the window again with the new card levels.
        Tap(panel["CloseBtn"]);
        StepFor(500);
        return shown;
    };
    EXPECT_EQ(bonuses(71, 71), "15%|20%");
    // The rows above have no level 70, so only the lifelong card counts: 500 reads as 5%. It has
    // no ExpIncrease, which leaves the second label empty.
    EXPECT_EQ(bonuses(70, 71), "5%|");
    EXPECT_EQ(bonuses(70, 70), "0|0");
}

}  // namespace
}  // namespace ombrix
