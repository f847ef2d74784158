/*
 * Single numerical values are pushed as the server sends them, and the tests check the side
 * effects that certain types have: fields of the player record, notices, panels, and requests sent
 * back. Set goes through the handler, whereas SetNumerical on the player prepares a starting value
 * directly. Many cases depend on the value held before, so the order of the calls matters.
 */
#include "game/battle/drop_manager.h"
#include "game/player/player_manager.h"
#include "handler_fixture.h"

namespace ombrix {
namespace {

using enum NumericalType;

class NumericalHandlerTest : public HandlerTest {
protected:
    NumericalHandlerTest() {
        Watch<PanelEnum::FightPowerJumpPanel, PanelEnum::XianShanBoxSelectPanel, PanelEnum::XianShanBoxRewardPanel>();
        Start();
    }

    void Set(NumericalType type, Subtype subtype, u64 value, TriggerType trigger = TriggerType::None) {
        Push(S2CUpdateNumericalMsg{trigger, type, static_cast<u16>(subtype), value});
    }
};

TEST_F(NumericalHandlerTest, ExperienceLevelAndVipGoIntoTheRecord) {
    // Larger than a u32 can hold (4,294,967,295), so that a cut to 32 bits on the way would show.
    constexpr u64 kExp = 5'000'000'000;
    Hear<EventTypes::UpdateNumerical>("value");
    Hear<EventTypes::UpdateLevel>("level");
    Hear<EventTypes::UpdateVip>("vip");
    Set(Exp, 0, kExp, TriggerType::PassCopymap);
    Set(Level, 0, 7);
    Set(VIPLevel, 0, 3);
    Set(VIPExp, 0, 900);

    const PlayerUnit& player = *MainPlayer();
    EXPECT_THAT(std::tuple(player.exp(), player.level(), player.vipLevel(), player.vipExp()),
                FieldsAre(kExp, 7, 3, 900));
    // These four live in fields of the player, so the general table of numericals must not hold
    // them as well.
    for (const NumericalType type : {Exp, Level, VIPLevel, VIPExp}) EXPECT_FALSE(player.ContainNumerical(type, 0));
    EXPECT_EQ(DropManager::Inst().GetDropBroadcasts().at(0).count(), kExp);
    // Each special event comes before the general one, and both VIP values raise "vip".
    EXPECT_THAT(TakeJournal(), ElementsAre("value Exp 0", "level", "value Level 0", "vip", "value VIPLevel 0", "vip",
                                           "value VIPExp 0"));
}

TEST_F(NumericalHandlerTest, OnlyRisingFightPowerJumps) {
    MainPlayer()->SetNumerical(FightPower, 0, 500);
    Hear<EventTypes::UpdateFightPower>("power");
    // Subtype 3 is not the total power and leaves no trace. The fall from 500 to 400 raises the
    // event alone, while the rise to 650 opens the panel first.
    Set(FightPower, 3, 900);
    Set(FightPower, 0, 400);
    Set(FightPower, 0, 650);
    EXPECT_THAT(TakeJournal(), ElementsAre("power", "FightPowerJumpPanel 400 650", "power"));
    EXPECT_EQ(MainPlayer()->fightPower(), 650u);
}

TEST_F(NumericalHandlerTest, NewLooksArePutOnAndExpiredOnesTakenOff) {
    // A wing is put on by its level (4), a title by its subtype (11). The drop to 0 and the pet
    // send no request.
    Set(WingLevel, 0, 4);
    Set(WingLevel, 0, 0);
    Set(PetLevel, 301, 2);
    Set(TitleLevel, 11, 1);
    EXPECT_THAT(TakeRequests(), ElementsAre("ShowSkin/23=4", "ShowSkin/80=11"));

    MainPlayer()->SetNumerical(ShowSkin, TitleLevel, 11);
    MainPlayer()->SetNumerical(ShowSkin, FashionLevel, 22);
    // The IDs are crossed on purpose: title 22 and fashion 11 are not the ones worn, so their
    // expiry must not take anything off.
    Set(TitleLevel, 22, 0);
    Set(FashionLevel, 11, 0);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Set(TitleLevel, 11, 0);
    Set(FashionLevel, 22, 0);
    EXPECT_THAT(TakeRequests(), ElementsAre("ShowSkin/80=0", "ShowSkin/81=0"));
}

TEST_F(NumericalHandlerTest, TheSavedBattleSpeedDoesNotEcho) {
    // The handler answers 2 with 2000. When 2000 itself arrives it must stay silent, or each reply
    // could set off another.
    Set(ClientSaveValues, ClientSaveType::BattleoubleSpeed, 2);
    EXPECT_THAT(TakeRequests(), ElementsAre("ClientSaveValues/15=2000"));
    Set(ClientSaveValues, ClientSaveType::BattleoubleSpeed, 2000);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(NumericalHandlerTest, SomeValuesActOnOtherState) {
    // The value packs two numbers: 3012 is part 3 at level 12.
    Set(SoulBoyYuLing, 77, 3012);
    EXPECT_EQ(MainPlayer()->GetYulingData(77, 3).level, 12u);

    Set(XuanNvFeiShengLevel, 1, 5);
    // A 0 reports a failure here: it shows the notice and leaves the held 5 alone.
    Set(XuanNvFeiShengLevel, 1, 0);
    EXPECT_EQ(MainNumerical(XuanNvFeiShengLevel, 1), 5u);
    Set(TotemLevel, 100, 3);
    EXPECT_THAT(ShownNotices(), ElementsAre(HasSubstr("failed"), HasSubstr("+30%")));

    // The best place is the lowest one held, the current one included.
    for (const auto& [rank, best] : {std::pair{80u, 80u}, {60u, 60u}, {75u, 60u}, {0u, 60u}, {20u, 20u}}) {
        // Rank 75 is worse than 60, and 0 does not count as a place although it is the lowest
        // number, so the best stays 60 until 20 arrives.
        Set(MiscNumerical, MiscType::ArenaRank, rank);
        EXPECT_EQ(MainPlayer()->arenaHistoryRank(), best) << rank;
    }

    Push(S2CEscortCompletedMsg{{{"Mo", true}}, 1, false});
    // No end time was running, so this 0 leaves the result in place. The 0 that follows a 9 finds
    // the result gone.
    Set(EscortsRelated, EscortsSubType::EndTime, 0);
    EXPECT_THAT(PlayerManager::Inst().GetEscortCompleteData().value().infoList, ElementsAre(FieldsAre("Mo", true)));
    Set(EscortsRelated, EscortsSubType::EndTime, 9);
    Set(EscortsRelated, EscortsSubType::EndTime, 0);
    EXPECT_FALSE(PlayerManager::Inst().GetEscortCompleteData());
}

TEST_F(NumericalHandlerTest, TheTreasureBoxOffersItsPrizeUntilNoOpeningIsLeft) {
    Hear<EventTypes::UpdateNumerical>("value");
    // While the box count is 1, both panels appear for prize 4. Once it is 0, prize 5 opens the
    // reward panel alone, and a prize of 0 opens nothing.
    Set(MiscNumerical, MiscType::XianShanBox, 1);
    Set(MiscNumerical, MiscType::XianShanAcquared, 4);
    Set(MiscNumerical, MiscType::XianShanBox, 0);
    Set(MiscNumerical, MiscType::XianShanAcquared, 5);
    Set(MiscNumerical, MiscType::XianShanAcquared, 0);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("value MiscNumerical 60", "XianShanBoxSelectPanel", "XianShanBoxRewardPanel 4",
                            "value MiscNumerical 60", "XianShanBoxRewardPanel 5"));
}

TEST_F(NumericalHandlerTest, ANewApprenticeIsNamedOnceTheCardHasCome) {
    S2CMentorOrPupilDataMsg card;
    card.playerID = 55;
    card.name = "Lian";
    Set(MentorAndPupilData, MentorAndPupiltype::BigPupil, 55);
    Push(card);
    EXPECT_THAT(ShownNotices(), IsEmpty());
    // The name is in the card by now, but the notice waits until time has moved on.
    StepFor(320);
    Set(MentorAndPupilData, MentorAndPupiltype::BigPupil, 0);
    // No mentor was held, so clearing the mentor adds no third notice.
    Set(MentorAndPupilData, MentorAndPupiltype::MentorID, 0);
    EXPECT_THAT(ShownNotices(), ElementsAre("Lian is your apprentice now!", "Your apprentice has left you"));
}

TEST_F(NumericalHandlerTest, TimeLimitsAreAddedRenewedAndCleared) {
    Hear<EventTypes::UpdateTimeLimit>("limit");
    Push(S2CUpdateTimeNumericalsMsg{TitleLevel, 11, 100, 60});
    // The second limit replaces the first, and zeros remove it. All three pushes raise the event.
    Push(S2CUpdateTimeNumericalsMsg{TitleLevel, 11, 200, 90});
    EXPECT_THAT(MainPlayer()->GetNumericalTimeLimit(TitleLevel, 11),
                testing::Pointee(FieldsAre(TitleLevel, 11, 200, 90)));
    Push(S2CUpdateTimeNumericalsMsg{TitleLevel, 11, 0, 0});
    EXPECT_FALSE(MainPlayer()->GetNumericalTimeLimit(TitleLevel, 11));
    EXPECT_THAT(TakeJournal(), SizeIs(3));
}

}  // namespace
}  // namespace ombrix
