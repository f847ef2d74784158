// Every field of a received record lands where the game keeps it: each record comes with a distinct value in each
// field, and each kept member is checked against the field it is taken from.

#include <functional>

#include "game/battle/battle_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "handler_fixture.h"
#include "support/game/distinct_fields.h"

namespace ombrix {
namespace {

/// A number, enumeration or text as one comparable text.
template <class T>
std::string Shown(const T& value) {
    // Enumerations are compared by number, so the record and the kept data may use different types
    // for the same value.
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<i64>(ToNumber(value)));
    } else if constexpr (std::is_arithmetic_v<T>) {
        // The plus promotes small integers such as u8 to int before they are written as digits.
        return std::to_string(+value);
    } else {
        return std::string(value);
    }
}

/// One kept member and the field of the record that it is taken from.
template <class Record, class Kept>
struct Landing {
    // Printed when a check fails, so that the message names the member that went wrong.
    const char* member;
    // std::function hides the type of the field, so rows for numbers, enumerations and texts fit
    // in one vector. It also leaves room for a value that a method computes, as with beLootCount.
    std::function<std::string(const Record&)> field;
    std::function<std::string(const Kept&)> kept;
};

// Builds a row from two pointers to members. Their types A and B may differ, since both values are
// turned into text before they are compared; a value cut short by a narrower member still shows as
// a difference.
template <class Record, class Kept, class A, class B>
Landing<Record, Kept> Lands(const char* member, A Record::*field, B Kept::*kept) {
    // The pointers to members are captured by copy, because the row is used after this call has
    // returned.
    return {member, [field](const Record& record) { return Shown(record.*field); },
            [kept](const Kept& data) { return Shown(data.*kept); }};
}

template <class Record, class Kept>
void ExpectLandings(const Record& record, const Kept& kept, const std::vector<Landing<Record, Kept>>& landings) {
    // EXPECT rather than ASSERT, so that one run reports every misplaced member and not just the
    // first.
    for (const auto& [member, field, keptMember] : landings) EXPECT_EQ(keptMember(kept), field(record)) << member;
}

class RecordFieldsTest : public HandlerTest {
protected:
    // A role is signed in for each test because some of these messages, the match plan among them,
    // raise nothing without one.
    RecordFieldsTest() { Start(); }
};

using DefierLanding = Landing<StDefier, DefierData>;

// The looks and the figures of a player that several lists of opponents and rankings share.
std::vector<DefierLanding> PlayerLandings() {
    // extraID is left out because the lists fill it differently: the contest takes it from the
    // table for a robot, the faction war from addition. A new row here is checked for the contest,
    // the faction war and the match at once, so it must hold for all three.
    return {
        Lands("playerID", &StDefier::playerID, &DefierData::playerID),
        Lands("name", &StDefier::name, &DefierData::name),
        Lands("job", &StDefier::job, &DefierData::job),
        Lands("sex", &StDefier::sex, &DefierData::sex),
        Lands("fightPower", &StDefier::fightPower, &DefierData::fightPower),
        Lands("serverID", &StDefier::serverID, &DefierData::serverID),
        Lands("mountShow", &StDefier::mountShow, &DefierData::mountShow),
        Lands("wingShow", &StDefier::wingShow, &DefierData::wingShow),
        Lands("godWeaponShow", &StDefier::godWeaponShow, &DefierData::godWeaponShow),
        Lands("fashionShow", &StDefier::fashionShow, &DefierData::fashionShow),
        Lands("titleID", &StDefier::titleID, &DefierData::titleID),
        Lands("value", &StDefier::value, &DefierData::value),
    };
}

TEST_F(RecordFieldsTest, EachListOfPlayersKeepsEveryFieldInItsPlace) {
    DistinctFields distinct;
    // The same record goes through three handlers, so any difference between their lists comes
    // from the handler and not from the input.
    const auto defier = distinct.Make<StDefier>();

    {
        SCOPED_TRACE("the contest's challengers");
        Push(S2CSyncDefiers{SceneRuleType::Arena, {defier}});
        const auto& kept = PlayerManager::Inst().GetDefierList(SceneRuleType::Arena);
        // The size is asserted first, since reading kept[0] from an empty list would be undefined
        // behaviour and end the whole run badly.
        ASSERT_EQ(kept.size(), 1u);
        ExpectLandings(defier, kept[0], PlayerLandings());
    }
    {
        SCOPED_TRACE("the faction war's top list, with the rank and the camp");
        Push(S2CXianMoTopRankMsg{{defier}, 7});
        const auto& kept = BattleManager::Inst().GetXianMoTopRank();
        ASSERT_EQ(kept.size(), 1u);
        // Works on its own copy of the shared rows. The two rows added below hold for this list,
        // where extraID comes from addition.
        auto landings = PlayerLandings();
        landings.push_back(Lands("xianweiLevel", &StDefier::xianweiLevel, &DefierData::xianweiLevel));
        landings.push_back(Lands("extraID", &StDefier::addition, &DefierData::extraID));
        ExpectLandings(defier, kept[0], landings);
    }
    {
        SCOPED_TRACE("the match's opponents");
        // The opponents are read from the event itself. The list is copied because the reference
        // passed to the listener need not stay valid after the call.
        std::vector<DefierData> heard;
        AddListener<EventTypes::UpdateMatchPlayer>(
            this, [&heard](CrossMatchType, const std::vector<DefierData>& list) { heard = list; });
        Push(S2CMatchCompletedMsg{CrossMatchType{}, {defier}});
        ASSERT_EQ(heard.size(), 1u);
        ExpectLandings(defier, heard[0], PlayerLandings());
    }
    {
        SCOPED_TRACE("a scene's damage ranking and the player's own row");
        // Two records are made, so that the row in the list and the player's own row are each
        // checked against their own source.
        const auto row = distinct.Make<StSceneRankData>();
        const auto own = distinct.Make<StSceneRankData>();
        Push(S2CSceneRankMsg{.datas = {row}, .selfData = own});
        using L = Landing<StSceneRankData, DamageRankData>;
        const std::vector<L> landings = {
            Lands("rankID", &StSceneRankData::rankID, &DamageRankData::rankID),
            Lands("index", &StSceneRankData::index, &DamageRankData::index),
            Lands("serverID", &StSceneRankData::serverID, &DamageRankData::serverID),
            Lands("name", &StSceneRankData::name, &DamageRankData::name),
            Lands("job", &StSceneRankData::job, &DamageRankData::job),
            Lands("sex", &StSceneRankData::sex, &DamageRankData::sex),
            Lands("rankValue", &StSceneRankData::rankValue, &DamageRankData::rankValue),
            Lands("attach", &StSceneRankData::attach, &DamageRankData::attach),
        };
        ASSERT_EQ(BattleManager::Inst().GetDamageRankList().size(), 1u);
        ExpectLandings(row, BattleManager::Inst().GetDamageRankList()[0], landings);
        ExpectLandings(own, BattleManager::Inst().GetSelfDamageRankData(), landings);
    }
}

TEST_F(RecordFieldsTest, EscortsAndTheTournamentKeepEveryFieldInItsPlace) {
    DistinctFields distinct;
    {
        using L = Landing<StEscortData, EscortData>;
        // Some names differ between the two sides: name becomes playerName, and troopName becomes
        // troopsName. beLootCount is a method of the record, which a pointer to a data member
        // cannot name, so its row is written out with lambdas.
        const std::vector<L> landings{
            Lands("playerID", &StEscortData::playerID, &EscortData::playerID),
                           Lands("playerName", &StEscortData::name, &EscortData::playerName),
                           Lands("troopsName", &StEscortData::troopName, &EscortData::troopsName),
                           Lands("sex", &StEscortData::sex, &EscortData::sex),
                           Lands("job", &StEscortData::job, &EscortData::job),
                           Lands("type", &StEscortData::type, &EscortData::type),
                           Lands("fightPower", &StEscortData::fightPower, &EscortData::fightPower),
                           Lands("endTime", &StEscortData::endTime, &EscortData::endTime),
                           {"beLootCount", [](const StEscortData& record) { return Shown(record.beLootCount()); },
                            [](const EscortData& data) { return Shown(data.beLootCount); }},
        };
        const auto cart = distinct.Make<StEscortData>();
        auto changed = distinct.Make<StEscortData>();
        // The update has to carry the ID of a cart already held, since updates for other carts are
        // dropped. The remaining fields keep their new values.
        changed.playerID = cart.playerID;
        // Looks the cart up afresh at each call, because an update may put another object in its
        // place. EXPECT is used since ASSERT works only in functions that return void.
        const auto keptCart = [&cart]() -> const EscortData& {
            const EscortPtr* kept = PlayerManager::Inst().GetEscortDic().Find(cart.playerID);
            EXPECT_NE(kept, nullptr);
            return **kept;
        };
        // Runs once after the sync and once after the update, as the two messages could fill the
        // cart in different ways. The list of robbers is compared separately because Shown takes
        // single values only.
        const auto expectKept = [&](const char* what, const StEscortData& record) {
            SCOPED_TRACE(what);
            ExpectLandings(record, keptCart(), landings);
            EXPECT_EQ(keptCart().lootPlayerIDs, record.lootPlayerIDs);
        };
        Push(S2CSyncEscortDataMsg{{cart}});
        expectKept("the carts on the road", cart);
        Push(S2CUpdateEscortDataMsg{changed});
        expectKept("a cart that changed", changed);
    }
    {
        SCOPED_TRACE("a pairing of the bracket");
        const auto pair = distinct.Make<StMatchPlanData>();
        Push(S2CMatchPlanDataMsg{.ruleType = SceneRuleType::XianDaoHui, .datas = {pair}});
        const MatchPlan* plan = PlayerManager::Inst().OnGettMatchPlanDataList(SceneRuleType::XianDaoHui);
        ASSERT_NE(plan, nullptr);
        // The bracket is keyed by groupID. Find gives a null pointer for a missing key, so the
        // result is asserted before it is read.
        const auto* kept = plan->Find(pair.groupID);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ((*kept)->groupID, pair.groupID);
        EXPECT_EQ((*kept)->betType, pair.betType);
        using L = Landing<StPlayerHeadData, PlayerHeadData>;
        // One set of rows serves both players of the pair. Checking each side against its own
        // source also catches a handler that swaps them or copies one twice.
        const std::vector<L> head = {
            Lands("name", &StPlayerHeadData::name, &PlayerHeadData::name),
            Lands("serverID", &StPlayerHeadData::serverID, &PlayerHeadData::serverID),
            Lands("sex", &StPlayerHeadData::sex, &PlayerHeadData::sex),
            Lands("job", &StPlayerHeadData::job, &PlayerHeadData::job),
            Lands("level", &StPlayerHeadData::level, &PlayerHeadData::level),
            Lands("fightPower", &StPlayerHeadData::fightPower, &PlayerHeadData::fightPower),
        };
        ExpectLandings(pair.onePlayer, (*kept)->onePlayer, head);
        ExpectLandings(pair.twoPlayer, (*kept)->twoPlayer, head);
    }
    {
        SCOPED_TRACE("a battle of the bracket");
        const auto battle = distinct.Make<StBattleRecord>();
        Push(S2CMatchBattleRecordMsg{{battle}});
        const auto& kept = PlayerManager::Inst().GetMatchBattleRecordData();
        ASSERT_EQ(kept.size(), 1u);
        using L = Landing<StBattleRecord, BattleRecord>;
        // Left and right have the same types, so a swap would compile without complaint; the
        // distinct values are what bring it to light.
        ExpectLandings(battle, kept[0],
                       std::vector<L>{
                           Lands("leftName", &StBattleRecord::leftName, &BattleRecord::leftName),
                           Lands("leftServerID", &StBattleRecord::leftServerID, &BattleRecord::leftServerID),
                           Lands("rightName", &StBattleRecord::rightName, &BattleRecord::rightName),
                           Lands("rightServerID", &StBattleRecord::rightServerID, &BattleRecord::rightServerID),
                       });
    }
}

}  // namespace
}  // namespace ombrix
