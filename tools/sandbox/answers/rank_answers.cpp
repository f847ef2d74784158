// Every ranking holds the same people and the role, in the order of their fight power.

#include <algorithm>

#include "game/net/messages/social_messages.h"
#include "sandbox/game.h"
#include "sandbox/people.h"

namespace ombrix::sandbox {
namespace {

/// The numbers of a row, in the order in which that ranking has them. Nobody wears a special look.
std::vector<u32> NumbersOf(const Person& person, RankListType type) {
    const u32 job = ToNumber(person.job);
    const u32 sex = ToNumber(person.sex);
    const u32 featurePower = person.fightPower / 8;
    const u32 stage = person.level / 15 + 1;

    using enum RankListType;
    switch (type) {
        case FightPower: return {person.fightPower, person.level, person.vipLevel, job, sex, 0, 0, 0, 0, 0};
        case Level: return {person.level, person.fightPower, person.vipLevel, job, sex, 0, 0, 0, 0, 0};
        case Wing:
        case Guarding:
        case GodWeapon: return {featurePower, person.level, person.vipLevel, job, sex, 0, 0, 0, 0, 0};
        case FaZhen:
        case TongLing:
        case ShouHun:
        case HuaNian:
        case XianWei:
        case LingQi: return {featurePower, stage, person.level, 0};
        case PassLevel: return {person.level / 7u + 1, person.fightPower, person.level};
        case Tower:
        case TianTing:
        case XiangYaoChuMo: return {stage, person.fightPower, person.level};
        default: return {featurePower, person.level, 0};
    }
}

std::vector<StRankListData> Ranking(Game& game, RankListType type) {
    std::vector<Person> ranked(People().begin(), People().end());
    ranked.push_back(PersonOf(game.role()));
    std::ranges::stable_sort(ranked, std::greater{}, &Person::fightPower);

    std::vector<StRankListData> rows;
    for (const Person& person : ranked) {
        const auto index = static_cast<u32>(rows.size());
        rows.push_back({person.id, Game::kServerID, index, person.name, {person.troopsName}, NumbersOf(person, type)});
    }
    return rows;
}

void SendPage(Game& game, const C2SRankListMsg& request) {
    std::vector<StRankListData> rows = Ranking(game, request.type);
    const u32 first = request.page * request.count;
    std::erase_if(rows,
                  [&](const StRankListData& row) { return row.index < first || row.index >= first + request.count; });
    game.Send(S2CRankListMsg{request.area, request.type, std::move(rows)});
}

void SendOwnPlace(Game& game, const C2SRankListIndexMsg& request) {
    const std::vector<StRankListData> rows = Ranking(game, request.type);
    const StRankListData& own = *std::ranges::find(rows, Game::kPlayerID, &StRankListData::objectID);
    game.Send(S2CRankListIndexMsg{request.area, request.type, static_cast<i32>(own.index), own});
}

}  // namespace

void AddRankAnswers(Answers& answers) {
    answers.On<C2SRankListMsg>(SendPage);
    answers.On<C2SRankListIndexMsg>(SendOwnPlace);
}

}  // namespace ombrix::sandbox
