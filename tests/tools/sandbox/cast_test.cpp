// The sandbox's cast is one cast: wherever the sandbox sends one of its players, that player has the name, level,
// power and look that the cast gives them.

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "engine/core/format.h"
#include "game/net/messages.h"
#include "game/social/rank_list_manager.h"
#include "sandbox/people.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

/// One of the players as one message gives them; what the message leaves out is unset.
struct Seen {
    std::string where;
    u32 id = 0;
    std::string name;
    std::optional<u32> level, power;
    std::optional<JobType> job;
    std::optional<SexType> sex;
};

class CastTest : public VeteranGameTest {
protected:
    /// What the messages sent since the last call say of players.
    void Read() {
        for (Frame& frame : _game->TakeOutgoing()) {
            ByteArray body(std::move(frame));
            OmbrixNetHeader header;
            header.Read(body);
            Read(header.key(), body);
        }
    }

    void Read(u16 key, ByteArray& body) {
        if (key == S2CSyncFriendListMsg::kKey) {
            for (const StFriendData& entry : ReadMessage<S2CSyncFriendListMsg>(body).friends)
                _seen.push_back({"friend list", entry.id, entry.name, entry.level, entry.power, entry.job, entry.sex});
        } else if (key == S2CQueryPlayerMsg::kKey) {
            const StDisplayPlayer data = ReadMessage<S2CQueryPlayerMsg>(body).data;
            _seen.push_back({"profile", data.id, data.name, data.level, data.fightPower, data.job, data.sex});
        } else if (key == S2CMentorOrPupilDataMsg::kKey) {
            const auto card = ReadMessage<S2CMentorOrPupilDataMsg>(body);
            _seen.push_back({"mentor card", card.playerID, card.name, card.level, {}, card.job, card.sex});
        } else if (key == S2CLookForMentorListMsg::kKey) {
            for (const StLookForMentorData& seeker : ReadMessage<S2CLookForMentorListMsg>(body).datas)
                _seen.push_back({"mentor seekers", seeker.playerID, seeker.name, seeker.level});
        } else if (key == S2CRecruitNotifyMsg::kKey) {
            const auto invitation = ReadMessage<S2CRecruitNotifyMsg>(body);
            _seen.push_back({"invitation", invitation.playerID, invitation.name, invitation.level});
        } else if (key == S2CTroopsInfoMsg::kKey) {
            for (const StTroopsMemberData& member : ReadMessage<S2CTroopsInfoMsg>(body).members)
                _seen.push_back({"guild", member.id, member.name, {}, member.fightPower, member.job, member.sex});
        } else if (key == S2CRankListMsg::kKey) {
            const S2CRankListMsg page = ReadMessage<S2CRankListMsg>(body);
            ReadRanking(Format("ranking {0}", EnumName(page.type)), page.area, page.type, page.rankList);
        } else if (key == S2CSyncDefiers::kKey) {
            const S2CSyncDefiers list = ReadMessage<S2CSyncDefiers>(body);
            for (const StDefier& defier : list.datas) {
                _seen.push_back({Format("opponents {0}", EnumName(list.type)), defier.playerID, defier.name, {},
                                 defier.fightPower, defier.job, defier.sex});
            }
        } else if (key == S2CSceneRankMsg::kKey) {
            const S2CSceneRankMsg ranking = ReadMessage<S2CSceneRankMsg>(body);
            for (const StSceneRankData& row : ranking.datas) {
                _seen.push_back({Format("contest ranking {0}", EnumName(ranking.ruleType)), row.rankID, row.name, {}, {},
                                 row.job, row.sex});
            }
        } else if (key == S2CMatchPlanDataMsg::kKey) {
            // A pairing names its players without their ids.
            for (const StMatchPlanData& pairing : ReadMessage<S2CMatchPlanDataMsg>(body).datas) {
                for (const StPlayerHeadData* player : {&pairing.onePlayer, &pairing.twoPlayer}) {
                    const auto person = std::ranges::find(People(), player->name, &Person::name);
                    if (person == People().end()) continue;
                    _seen.push_back({"bracket", person->id, player->name, player->level, player->fightPower,
                                     player->job, player->sex});
                }
            }
        } else if (key == S2CDynTaskStatusMsg::kKey) {
            // An activity's ranking holds the power, level, VIP, a spare, job and sex first.
            for (const StDynTaskStatusData& state : ReadMessage<S2CDynTaskStatusMsg>(body).datas) {
                const std::string where = Format("growth ranking {0}", EnumName(state.status.type));
                for (const StRankListData& row : state.ranklist) {
                    ASSERT_GE(row.datas.size(), 6u);
                    _seen.push_back({where,
                                     row.objectID,
                                     row.name,
                                     row.datas[1],
                                     {},
                                     static_cast<JobType>(row.datas[4]),
                                     static_cast<SexType>(row.datas[5])});
                    _values[row.objectID][where] = row.datas[0];
                }
            }
        }
    }

    /// A ranking's rows, read as the client reads them. Its value is the kind's own, and is kept by kind.
    void ReadRanking(const std::string& where, RankListArea area, RankListType type,
                     const std::vector<StRankListData>& rows) {
        for (const StRankListData& record : rows) {
            const RankPtr row = RankListManager::Inst().SetRankData(area, type, record);
            // The arena's ladder ranks by place and shows each holder's power.
            const bool isWhole =
                type == RankListType::FightPower || type == RankListType::Level || type == RankListType::Arena;
            Seen seen{where, row->id, row->name};
            if (row->level != 0) seen.level = row->level;  // a ranking whose rows hold no level leaves it at 0
            if (isWhole) seen.power = row->fightPower;
            _seen.push_back(seen);
            if (!isWhole) _values[row->id][where] = row->fightPower;
        }
    }

    std::vector<Seen> _seen;
    /// Each player's value in each ranking of a feature.
    std::map<u32, std::map<std::string, u32>> _values;
};

TEST_F(CastTest, EveryMessageThatNamesOneOfTheCastGivesTheCastsFigures) {
    _game.emplace(GameOptions{.role = RoleKind::Veteran});
    Ask(C2SPlayerLoginMsg{});
    Read();  // what the login brings: the lists of friends, the guild, the mentors' offers
    for (const FriendType type : {FriendType::Attention, FriendType::Fans, FriendType::Black, FriendType::Recommend})
        Ask(C2SSearchFriendMsg{type});
    for (u32 kind = 0; kind < ToNumber(RankListType::Max); ++kind) {
        Ask(C2SRankListMsg{RankListArea::Server, static_cast<RankListType>(kind), 0, 50});
        Ask(C2SRankListIndexMsg{RankListArea::Server, static_cast<RankListType>(kind)});
    }
    for (const Person& person : People()) Ask(C2SQueryPlayerMsg{QueryPlayerType{}, person.id, person.name});
    Ask(C2SUpdateNumericalMsg{NumericalType::MentorAndPupilData, ToNumber(MentorAndPupiltype::BigPupil), 0});
    Ask(C2SDynTaskStatusMsg{});
    Ask(C2STroopsQueryInfoMsg{});
    for (const SceneRuleType contest : {SceneRuleType::Arena, SceneRuleType::WangZheZhengBa}) {
        Ask(C2SGetBattleObjectMsg{contest});
    }
    for (const u16 season : {1, 2}) Ask(C2SSceneRankMsg{SceneRuleType::WangZheZhengBa, season});
    Ask(C2SMatchPlanDataMsg{SceneRuleType::XianDaoHui});
    Read();

    std::set<std::string> sources;
    for (const Seen& seen : _seen) {
        const Person* person = FindPerson(seen.id);
        if (!person) continue;  // the role itself
        SCOPED_TRACE(seen.where + ": " + person->name);
        sources.insert(seen.where.substr(0, seen.where.find(' ')));
        EXPECT_EQ(seen.name, person->name);
        EXPECT_EQ(seen.level.value_or(person->level), person->level);
        EXPECT_EQ(seen.power.value_or(person->fightPower), person->fightPower);
        EXPECT_EQ(seen.job.value_or(person->job), person->job);
        EXPECT_EQ(seen.sex.value_or(person->sex), person->sex);
    }
    EXPECT_THAT(sources, testing::IsSupersetOf({"friend", "profile", "mentor", "guild", "ranking", "growth", "opponents",
                                                "contest", "bracket"}));

    // A feature's value is the same for one person in every ranking of that feature: the wing's in the rankings and
    // in the opening-server wing ranking.
    size_t compared = 0;
    for (const auto& [id, values] : _values) {
        const auto wing = values.find("ranking Wing");
        for (const auto& [where, value] : values) {
            if (!where.starts_with("growth ranking WingRank") || wing == values.end()) continue;
            const Person* person = FindPerson(id);
            EXPECT_EQ(value, wing->second) << (person ? person->name : "the role");
            ++compared;
        }
    }
    EXPECT_GT(compared, 5u);
}

}  // namespace
}  // namespace ombrix::sandbox
