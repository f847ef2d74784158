// The sandbox's guild founding, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "game/view/ui/game_helper.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum TroopsRelatedType;

constexpr u64 kSmallGuildPrice = 5000;  // coins, for a guild of level 1 from level 10 on
constexpr u64 kFounderContribution = 200;
constexpr u64 kFoundersRewarded = 10;
constexpr u64 kFounderBindDiamonds = 550;  // 50 of the role's birth and 500 of the founding
constexpr u64 kRenamePrice = 1000;         // diamonds
constexpr u32 kMightyGuild = 502;          // asks 600,000 power and takes whoever has it
constexpr u32 kStrictGuild = 501;          // an officer answers each application

// Starts each test with a newly created role in no guild, so that founding and joining can be
// tried from the beginning; the veteran already leads one.
class TroopsAnswersTest : public testing::Test {
protected:
    TroopsAnswersTest() {
        LoadSampleTables();
        _game.emplace(GameOptions{.role = RoleKind::New});
        Ask(C2SPlayerLoginMsg{});
        Ask(C2SCreatePlayerMsg{Game::kAccountID, "Mei", JobType::RenZu, SexType::Female});
        // Clears the frames of the login and the creation, so that the tests see only what their
        // own requests cause.
        _game->TakeOutgoing();
    }

    void Ask(auto request) { _game->Receive(BuildFrame(std::move(request))); }
    Role& role() { return _game->role(); }
    template <class T>
    std::vector<T> Sent() {
        return TakeSent<T>(*_game);
    }
    // Asks for a guild of level 1, the kind that kSmallGuildPrice pays for.
    void Found(std::string name) { Ask(C2STroopsCreateMsg{std::move(name), 1}); }
    void Leave() { Ask(C2STroopsQuitMsg{}); }

    std::optional<Game> _game;
};

TEST_F(TroopsAnswersTest, ASmallGuildAsksItsLevelAndCoinsAndItsFirstFoundersAreRewarded) {
    // Coins for three guilds, so the refusal at level 9 can only be due to the level.
    role().SetMoney(MoneyType::Money, 3 * kSmallGuildPrice);
    role().player.level = 9;
    Found("Mist");
    EXPECT_EQ(role().player.troopsID, 0u);
    EXPECT_EQ(role().GetMoney(MoneyType::Money), 3 * kSmallGuildPrice);

    role().player.level = 10;
    Found("Mist");
    EXPECT_NE(role().player.troopsID, 0u);
    // One price is gone, 15,000 less 5,000; the refused attempt before it cost nothing.
    EXPECT_EQ(role().GetMoney(MoneyType::Money), 2 * kSmallGuildPrice);
    EXPECT_EQ(role().GetMoney(MoneyType::Contribution), kFounderContribution);
    EXPECT_EQ(role().GetNumerical(NumericalType::TroopsRelated, TroopsCount), 1u);

    // No second guild while in one.
    Found("Dew");
    // Being refused inside a guild must leave the coins alone as well.
    EXPECT_EQ(role().GetMoney(MoneyType::Money), 2 * kSmallGuildPrice);

    // The founder of a guild that is left empty, and so dissolved, earns nothing by founding again.
    Leave();
    const auto events = Sent<S2CTroopsEventMsg>();
    ASSERT_FALSE(events.empty());
    // The role was the only member, so its leaving ends with the guild's dissolution.
    EXPECT_EQ(events.back().eventType, TroopsEventType::Dismiss);
    // Sets a known sum, so that the 5,000 left afterwards shows exactly one price paid.
    role().SetMoney(MoneyType::Money, 2 * kSmallGuildPrice);
    Found("Dew");
    EXPECT_NE(role().player.troopsID, 0u);
    EXPECT_EQ(role().GetMoney(MoneyType::Money), kSmallGuildPrice);
    // Still 200 and not 400, just as the bound diamonds stay at 550 and do not rise to 1,050.
    EXPECT_EQ(role().GetMoney(MoneyType::Contribution), kFounderContribution);
    EXPECT_EQ(role().GetMoney(MoneyType::BindDiamond), kFounderBindDiamonds) << "paid once";

    // Once enough guilds stand, a founder pays as before and earns nothing.
    Leave();
    role().SetMoney(MoneyType::Money, 2 * kSmallGuildPrice);
    // Writing the count directly spares the test founding ten guilds.
    role().SetNumerical(NumericalType::TroopsRelated, TroopsCount, kFoundersRewarded);
    Found("Dew");
    EXPECT_NE(role().player.troopsID, 0u);
    EXPECT_EQ(role().GetMoney(MoneyType::Money), kSmallGuildPrice);
    EXPECT_EQ(role().GetMoney(MoneyType::Contribution), kFounderContribution);
}

TEST_F(TroopsAnswersTest, TheFoundersContributionCountsAsContributionToTheGuild) {
    role().SetMoney(MoneyType::Money, kSmallGuildPrice);
    role().player.level = 10;
    Found("Mist");
    const auto changes = Sent<S2CTroopsEventMsg>();
    // Founding sends exactly one guild event. It names the founder and carries the 200, so that
    // the client can add them to the member's contribution.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].eventType, TroopsEventType::ContributionChanged);
    EXPECT_EQ(changes[0].value, kFounderContribution);
    EXPECT_EQ(changes[0].memberID, role().player.id);
}

TEST_F(TroopsAnswersTest, AGuildTurnsDownAnApplicantBelowItsPowerAndTakesOneAtIt) {
    struct Case {
        u32 guild;
        u64 power;
        bool joins;
        bool turnedDown;
    };
    // One point short is turned down and the exact number is let in. The strict guild does
    // neither, even at 912,400: the application waits for an officer.
    for (const auto& [guild, power, joins, turnedDown] : {Case{kMightyGuild, 599'999, false, true},
                                                           Case{kMightyGuild, 600'000, true, false},
                                                           Case{kStrictGuild, 912'400, false, false}}) {
        // Takes the role out of the guild that an earlier case may have joined, without a quit
        // request that would send events of its own.
        role().player.troopsID = 0;
        role().SetNumerical(NumericalType::FightPower, 0, power);
        Ask(C2STroopsApplyMsg{guild});
        EXPECT_EQ(role().player.troopsID == guild, joins) << guild << " at " << power;
        const auto events = Sent<S2CTroopsEventMsg>();
        // Joining may send events too, so it is the kind of the first event that tells a refusal,
        // not the mere presence of one.
        const bool refused = !events.empty() && events[0].eventType == TroopsEventType::RefuseApply;
        EXPECT_EQ(refused, turnedDown) << guild << " at " << power;
        if (refused) {
            EXPECT_EQ(events[0].bindValue, guild);
        }
    }
}

TEST_F(TroopsAnswersTest, ANewGuildsLogBeginsWithItsFoundingAndKeepsWhoJoins) {
    role().SetMoney(MoneyType::Money, kSmallGuildPrice);
    role().player.level = 10;
    Found("Mist");
    Ask(C2STroopsQueryRecordMsg{TroopsRecordType::Apply});
    // A copy, so that the applicant's id and name can still be used after the request that takes
    // the applicant in.
    const auto applicants = Sent<S2CTroopsApplyRecordsMsg>().at(0).records;
    ASSERT_FALSE(applicants.empty());
    Ask(C2STroopsAddMemberMsg{applicants[0].playerID, true});
    Ask(C2STroopsQueryRecordMsg{TroopsRecordType::Dynamic});
    const auto log = Sent<S2CTroopsDynamicRecordsMsg>();
    ASSERT_EQ(log.size(), 1u);
    // The log runs from oldest to newest: the founding first, then the applicant who was admitted.
    ASSERT_EQ(log[0].records.size(), 2u);
    EXPECT_EQ(log[0].records[0].eventType, TroopsEventType::Create);
    EXPECT_EQ(log[0].records[1].eventType, TroopsEventType::Join);
    EXPECT_EQ(log[0].records[1].name, applicants[0].name);
}

/// The veteran's guild, "Lotus", led by the veteran with a deputy and four members.
class VeteranGuildAnswersTest : public VeteranGameTest {
protected:
    // Asks anew on each call, so the list shows the guilds as they stand after the requests made
    // so far.
    std::vector<StTroopsListData> Listed() {
        Ask(C2STroopsQueryTroopsListMsg{});
        return Sent<S2CTroopsListMsg>().at(0).troopsList;
    }
};

TEST_F(VeteranGuildAnswersTest, ARenameCostsThePriceShownAndNeedsANameOfItsOwn) {
    struct Case {
        u64 diamonds;
        const char* name;
        bool renamed;
    };
    // The refusals come first, while the guild still has its old name: 999 diamonds are one too
    // few for a free name, and the full 1,000 do not buy a name that is taken. Only the last case
    // pays, down to 0.
    for (const auto& [diamonds, name, renamed] : {Case{kRenamePrice - 1, "Orchid", false},
                                                  Case{kRenamePrice, "Storm", false},
                                                  Case{kRenamePrice, "Orchid", true}}) {
        role().SetMoney(MoneyType::Diamond, diamonds);
        Ask(C2STroopsChangeNameMsg{name});
        EXPECT_EQ(Sent<S2CChangeTroopsNameMsg>().size(), renamed ? 1u : 0u) << name << " for " << diamonds;
        // A refused rename must leave the diamonds whole, so the price may be taken only once the
        // name is accepted.
        EXPECT_EQ(role().GetMoney(MoneyType::Diamond), renamed ? 0 : diamonds) << name << " for " << diamonds;
    }
}

TEST_F(VeteranGuildAnswersTest, ALeaderWhoLeavesHandsTheGuildToTheDeputy) {
    Ask(C2STroopsQuitMsg{});
    EXPECT_EQ(role().player.troopsID, 0u);
    EXPECT_THAT(Sent<S2CTroopsQuitMsg>(), testing::SizeIs(1));
    const auto listed = Listed();
    // The veteran is out by now, so the guild is looked up by name in the public list.
    const auto lotus = std::ranges::find(listed, std::string("Lotus"), &StTroopsListData::name);
    ASSERT_NE(lotus, listed.end());
    EXPECT_EQ(lotus->commanderName, "Yue");
    // Six members less the leader who left.
    EXPECT_EQ(lotus->memberCount, 5u);
}

TEST_F(VeteranGuildAnswersTest, TheGuildSkillsShareOfTheHerosPowerIsWhatTheSkillPageCounts) {
    // The page adds each learnt skill's row times its level, as the hero's power must.
    AttrMap total;
    for (const auto& [type, skill, level] : role().player.numericals) {
        // A skill at level 0 is not learnt yet and adds nothing.
        if (type != NumericalType::TroopsSkill || level == 0) continue;
        // Each skill has a single row, under level 0, and the level multiplies it: a row of 10 at
        // level 3 counts as 30.
        const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(type, skill, 0);
        ASSERT_TRUE(row) << skill;
        total = GameHelper::AddAttr(std::move(total), GameHelper::MultiplyAttr(row->attributes, static_cast<u32>(level)));
    }
    // Without any learnt skill the comparison below would say nothing.
    ASSERT_FALSE(total.empty());
    // The power is worked out once from the sum of all skills, not skill by skill, so that
    // rounding cannot set the two apart.
    EXPECT_EQ(role().GetNumerical(NumericalType::FightPower, ToNumber(NumericalType::TroopsSkill)),
              u64(GameHelper::CalculateFightPower(total)));
}

TEST_F(VeteranGuildAnswersTest, AnOfficersCallForMembersIsBroadcastAndAMembersIsRefused) {
    const C2SUpdateNumericalMsg recruit{NumericalType::ClientUseUpdate, ToNumber(ClientUseUpdateType::TroopsRecruit), 0};
    Ask(recruit);
    const auto calls = Sent<S2CSyncSysBroadcastMsg>();
    ASSERT_EQ(calls.size(), 1u);
    // The texts are the caller's name and the guild's, in the order in which the message fills
    // them in.
    EXPECT_THAT(calls[0].texts, testing::ElementsAre(role().player.name, "Lotus"));
    EXPECT_THAT(calls[0].datas, testing::ElementsAre(3, static_cast<i32>(role().player.troopsID)));

    Ask(C2STroopsChangeJobMsg{People()[3].id, TroopsMemberJobEnum::Commander});  // the veteran steps down
    // The very same request as before, so only the change of post can account for the missing
    // broadcast.
    Ask(recruit);
    EXPECT_THAT(Sent<S2CSyncSysBroadcastMsg>(), testing::IsEmpty());
}

}  // namespace
}  // namespace ombrix::sandbox
