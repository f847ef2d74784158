/*
 * Checks the totem window in two directions: what it redraws when the server's values arrive, and
 * which upgrade requests its buttons and its automatic mode send. Level and experience tests push
 * a value, follow it with ClientUseUpdate for TotemLevel, and only then look at the window.
 * Request tests count with TakeSteps, which also clears what was counted, so each count covers
 * only what happened since the last one.
 */
#include "game/types/tab_enums.h"
#include "support/game/upgrade_fixture.h"

namespace ombrix {
namespace {

using enum NumericalType;

class TotemPanelTest : public UpgradeTest {
protected:
    TotemPanelTest() {
        // The first totem stands one level short of its breakthrough to 40 and has breath; the
        // second is awake without breath; the third has no level yet. The tests below rely on each
        // of these.
        GiveMainPlayer({.level = 120,
                        .numericals = {{TotemLevel, 1, 39}, {TotemZhenQiLevel, 1, 2}, {TotemLevel, 2, 1}},
                        .items = {{1301, 1}, {1304, 100}}});
    }
};

TEST_F(TotemPanelTest, ABreakthroughTakesMoreThanAFullBar) {
    constexpr u32 kNeed = 60;
    const ui::View group = Open(PanelEnum::TotemPanel)["Panel/TotemPanelGroup/TotemPanelComponent/TotemAttrGroup"];
    // At exactly 60 the ordinary upgrade is still offered. Only 61 brings up the breakthrough in
    // its place, so the comparison is strict.
    for (const u32 exp : {kNeed, kNeed + 1}) {
        Update(TotemExp, 1, exp);
        Update(ClientUseUpdate, TotemLevel, 0);
        EXPECT_EQ(group["Breakthrough"]->active(), exp > kNeed);
        EXPECT_EQ(group["Upgrade"]->active(), exp == kNeed);
    }
}

// A totem's effect shows from level 30 on, as the server's step reaches it.
TEST_F(TotemPanelTest, TheEffectShowsFromItsLevelOn) {
    const ui::View group = Open(PanelEnum::TotemPanel)["Panel/TotemPanelGroup/TotemPanelComponent/TotemAttrGroup"];
    // One level on each side of the limit shows that 30 itself is included.
    for (const u32 level : {29u, 30u, 31u}) {
        Answer(TotemLevel, 1, level);
        Answer(ClientUseUpdate, TotemLevel, 0);
        EXPECT_EQ(group["Current"]->active(), level >= 30) << "at level " << level;
    }
}

TEST_F(TotemPanelTest, ABreakthroughOrAnActivationRedrawsTheTotalsBesideTheTotem) {
    constexpr const char* kPage = "Panel/TotemPanelGroup/TotemPanelComponent";
    ui::View page = Open(PanelEnum::TotemPanel)[kPage];
    // Reads through the page variable, so after afresh has replaced that page the same function
    // reads the new window.
    const auto totals = [&] {
        return std::pair(TextIn(page["TotemPowerLab/Label"]), TextIn(page["ActivateNum/Label"]));
    };
    // Reopening the window gives totals built from scratch, to compare with those redrawn in
    // place.
    const auto afresh = [&] {
        ClosePanel(PanelEnum::TotemPanel);
        page = Open(PanelEnum::TotemPanel)[kPage];
        return totals();
    };
    // The first totem breaks through to 40, then the third wakes; each answered as the server does.
    for (const auto& [totem, level] : {std::pair{1u, 40u}, {3u, 1u}}) {
        SCOPED_TRACE(totem);
        const auto before = totals();
        Answer(TotemLevel, totem, level);
        Answer(ClientUseUpdate, ToNumber(TotemLevel), 0);
        // Must be read before afresh closes the window, or the redrawn totals would be lost.
        const auto shown = totals();
        // Without this check, totals that never changed could pass the comparison below.
        EXPECT_NE(shown.first, before.first);
        EXPECT_EQ(shown, afresh());
    }
    // The first two totems were awake from the start, and the third has joined them.
    EXPECT_EQ(totals().second, "3");
}

TEST_F(TotemPanelTest, OneOfferingIsEnoughToAskForAnyNumberOfSteps) {
    constexpr u16 kOffering = 1301;
    for (const u16 held : {u16{0}, u16{1}}) {
        SCOPED_TRACE(held);
        TestRole role{.level = 120, .numericals = {{TotemLevel, 2, 1}}};
        // With none held, the bag gets no entry at all, not a stack of zero.
        if (held != 0) role.items.push_back({kOffering, held});
        GiveMainPlayer(role);
        ClosePanel(PanelEnum::TotemPanel);
        ClosePanel(PanelEnum::MaterialObtainPanel);
        const ui::View page = Open(PanelEnum::TotemPanel)["Panel/TotemPanelGroup/TotemPanelComponent"];
        // The role has a level only for the second totem, so that one is chosen.
        Tap(page["IconGroup"].Child(1));
        // Clears earlier requests, so that the count at the end covers only the three buttons.
        TakeSteps(TotemLevel);
        for (const char* button : {"BtnUpgradeOne", "BtnUpgradeTen", "BtnUggradeFifty"}) {
            Tap(page["TotemAttrGroup/Upgrade"][button]);
            EXPECT_EQ(HasPanelOpened(PanelEnum::MaterialObtainPanel), held == 0) << button;
            ClosePanel(PanelEnum::MaterialObtainPanel);
            host().Step();
        }
        // No answer from the server uses up the single offering, so each of the three taps sends
        // its request. With none held, each tap opens the window for obtaining materials instead.
        EXPECT_EQ(TakeSteps(TotemLevel), held != 0 ? 3u : 0u);
    }
}

TEST_F(TotemPanelTest, WhateverEndsTheAutomaticBreathCancelsItsStepAndItsLabel) {
    const ui::View panel = Open(PanelEnum::TotemPanel, {TotemTabType::Zhenqi})["Panel"];
    const ui::View button = panel["ZhenqiPanelGroup/ZhenQiPanelComponent/UpgradeGroup/BtnAuto"];

    // Each ender, and the totem selected after it.
    const std::pair<ui::View, u32> kEnders[]{
        {button, 1}, {panel["ScrollView/TotemGrid/Totem2"], 2}, {panel["TogglesGroup/Array"], 1}};
    for (const auto& [ender, selected] : kEnders) {
        SCOPED_TRACE(ender->name());
        // The previous ender may have selected another totem, so each round returns to the first
        // one.
        Tap(panel["ScrollView/TotemGrid/Totem1"]);
        Tap(button);
        Update(TotemZhenQiLevel, 1, 2);
        StepFor(kPause);
        // One step comes from the tap itself, and the second from the answer, once the pause is
        // over.
        EXPECT_EQ(TakeSteps(TotemZhenQiLevel), 2u);

        Update(TotemZhenQiLevel, 1, 2);
        // Comes straight after the answer, while the next step is still waiting out its pause, so
        // a step that was not cancelled would show up in the count.
        ender->Click();
        StepFor(kPause);
        EXPECT_EQ(TakeSteps(TotemZhenQiLevel), 0u);
        EXPECT_EQ(TextIn(button["Label"]), "Auto");

        // The mode is off too: an answer for the totem now selected arms nothing.
        Update(TotemZhenQiLevel, selected, 2);
        StepFor(kPause);
        EXPECT_EQ(TakeSteps(TotemZhenQiLevel), 0u);
    }
}

TEST_F(TotemPanelTest, ATotemWithoutBreathShowsNoPowerOfAnother) {
    const ui::View panel = Open(PanelEnum::TotemPanel, {TotemTabType::Zhenqi})["Panel"];
    // The first totem has breath and the second has none, so its power must read z0 and not keep a
    // figure from the first.
    Tap(panel["ScrollView/TotemGrid/Totem2"]);
    EXPECT_EQ(TextIn(panel["ZhenqiPanelGroup/ZhenQiPanelComponent/FightPowerComponent/PowerValue"]), "z0");
}

}  // namespace
}  // namespace ombrix
