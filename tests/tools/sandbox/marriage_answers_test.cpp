/*
 * Plays marriage through the client's own player object and the sandbox's game at once, with
 * frames carried between them in memory. A test acts on the client's player, calls Exchange to let
 * both sides finish talking, then reads the outcome: marriage values through the client, and
 * diamonds from the game's role. Nothing reaches the other side before an Exchange, so each action
 * or value set on the game needs one before its result is checked.
 */
#include "game/net/messages.h"
#include "game/player/player_unit.h"
#include "sandbox/game.h"
#include "support/game/social_fixture.h"

namespace ombrix::sandbox {

// Declared here by hand, so the signatures must match the definitions. They stand outside the
// unnamed namespace below, where they would name other functions, local to this file, and fail to
// link.
void AddRoleAnswers(Answers& answers);
void AddItemAnswers(Answers& answers);
void AddMarriageAnswers(Answers& answers);

namespace {

using enum MarriageSubtype;
using testing::IsEmpty;

constexpr u32 kYue = 20004;

/// The real client state against the sandbox's veteran, with only what marriage needs.
class MarriageAnswersTest : public SocialTest {
protected:
    // Both sides take the same player id, so the game's answers concern the client's main player.
    // The login goes straight into the game and not through the client; the exchange then delivers
    // what the game has to say about it.
    MarriageAnswersTest() : SocialTest({}, {.id = Game::kPlayerID, .level = 120}) {
        game.Receive(BuildFrame(C2SPlayerLoginMsg{}));
        Exchange();
    }

    // Static because it runs while the game member is still being initialised, and so may lean on
    // no member of the fixture.
    static Answers MarriageAnswers() {
        Answers answers;
        for (const auto add : {AddRoleAnswers, AddItemAnswers, AddMarriageAnswers}) add(answers);
        return answers;
    }

    /// Carries frames both ways until all is said, and gives the keys of what the sandbox sent.
    std::vector<u16> Exchange() {
        std::vector<u16> keys;
        // A frame given to the client may make it ask again, so the rounds go on until the game
        // has sent nothing in one.
        for (bool busy = true; busy;) {
            for (const std::string& request : link.TakeSent()) game.Receive(FromHex(request));
            const std::vector<Frame> frames = game.TakeOutgoing();
            for (const Frame& frame : frames) {
                // The top bit of the first byte marks a longer header, which puts the key at byte
                // 4 instead of 2. The key is two bytes, high one first: 0x12 and 0x34 give 0x1234.
                const bool isLong = frame[0] & 0x80;
                const size_t at = isLong ? 4 : 2;
                // Login frames are neither passed to the client nor listed, but they still count
                // as traffic for another round.
                if (frame[at] == ToNumber(MainProtocol::Login)) continue;
                keys.push_back(static_cast<u16>(frame[at] << 8 | frame[at + 1]));
                link.PushFrame(frame);
            }
            busy = !frames.empty();
        }
        return keys;
    }

    u32 Value(MarriageSubtype subtype) { return MainNumerical(NumericalType::MarriageData, subtype); }

    void Marry(u8 grade) {
        MainPlayer()->MarriageProposal(kYue, false, grade);
        Exchange();
    }

    Game game{{.role = RoleKind::Veteran}, MarriageAnswers()};
};

TEST_F(MarriageAnswersTest, AProposalIsAcceptedAtOnceAndOnlyOnceADay) {
    const u64 diamonds = game.role().GetMoney(MoneyType::Diamond);
    Marry(2);
    EXPECT_EQ(Value(MarriagePartnerID), kYue);
    EXPECT_EQ(Value(HouseQuality), 2u);
    EXPECT_EQ(Value(HouseLevel), 1u);
    EXPECT_EQ(Value(TodayMarriageCount), 1u);
    EXPECT_EQ(MainPlayer()->marriageTargetPlayer()->name, "Yue");
    EXPECT_EQ(game.role().GetMoney(MoneyType::Diamond), diamonds - 1314);

    // Asking for the spouse's card brings the card alone: an echo of the id would make the hub ask again.
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, MarriagePartnerID, kYue);
    // The whole list is compared, so one extra frame of any kind fails the check, not only an echo
    // of the id.
    EXPECT_EQ(Exchange(), std::vector<u16>{S2CMarriagePartnerDataMsg::kKey});
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, MarriagePartnerID, 0);
    EXPECT_THAT(Exchange(), IsEmpty());

    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, Divorce, 0);
    Exchange();
    EXPECT_EQ(Value(MarriagePartnerID), 0u);
    EXPECT_EQ(MainPlayer()->marriageTargetPlayer(), nullptr);
    // Refused because the day's one proposal is spent; the divorce does not give it back.
    Marry(1);
    EXPECT_EQ(Value(MarriagePartnerID), 0u);
}

TEST_F(MarriageAnswersTest, TheHouseGrowsOnIntimacyAndMovesForTheDifference) {
    Marry(2);
    game.SetNumerical(NumericalType::MarriageData, Intimacy, 35);
    Exchange();
    // Level 2 takes 20 intimacy and 50 experience, which one step brings.
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, HouseLevel, 0);
    Exchange();
    EXPECT_EQ(Value(HouseLevel), 2u);
    // 35 held less the 20 of the step leaves 15, and asking again with those leaves the level at
    // 2.
    EXPECT_EQ(Value(Intimacy), 15u);
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, HouseLevel, 0);
    Exchange();
    EXPECT_EQ(Value(HouseLevel), 2u);

    const u64 diamonds = game.role().GetMoney(MoneyType::Diamond);
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, HouseQuality, 4);
    Exchange();
    EXPECT_EQ(Value(HouseQuality), 4u);
    // Style 4 costs 5200 and style 2 was paid with 1314, so the move takes 3886.
    EXPECT_EQ(game.role().GetMoney(MoneyType::Diamond), diamonds - (5200 - 1314));
    // No going back to a plainer style.
    MainPlayer()->UpdateNumerical(NumericalType::MarriageData, HouseQuality, 3);
    Exchange();
    EXPECT_EQ(Value(HouseQuality), 4u);
}

// The step to level 2 costs 20 intimacy: held exactly, it is taken whole; one short, nothing moves.
TEST_F(MarriageAnswersTest, AHouseStepTakesExactlyTheIntimacyThatItCosts) {
    Marry(2);
    for (const auto& [held, rises] : {std::pair{19u, false}, {20u, true}, {21u, true}}) {
        SCOPED_TRACE(testing::Message() << held << " intimacy");
        // Level, experience and intimacy are all set anew, since a case that rises would otherwise
        // leave the next one starting at level 2.
        for (const auto& [subtype, value] : {std::pair{HouseLevel, 1u}, {HouseExp, 0u}, {Intimacy, held}}) {
            game.SetNumerical(NumericalType::MarriageData, subtype, value);
        }
        Exchange();
        MainPlayer()->UpdateNumerical(NumericalType::MarriageData, HouseLevel, 0);
        Exchange();
        EXPECT_EQ(Value(HouseLevel), rises ? 2u : 1u);
        // 19 stays 19, 20 falls to 0 and 21 to 1.
        EXPECT_EQ(Value(Intimacy), rises ? held - 20 : held);
    }
}

}  // namespace
}  // namespace ombrix::sandbox
