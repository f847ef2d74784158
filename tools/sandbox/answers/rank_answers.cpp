// Every ranking holds the same people and the role, each wearing the look of their stage, and goes by its own value:
// the power ranking by fight power, the level ranking by level, a feature's ranking by what that feature is worth to
// each (the role's own from its numericals), and a ranking of the stage, floor or level reached by that. Worship pays
// once, and red packets are scattered on request by a line in chat, which the server takes as a command:
//
//     @redpacket           the strongest player scatters one; each packet pays once, then it is empty

#include <algorithm>
#include <optional>
#include <set>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/relation_messages.h"
#include "game/net/messages/social_messages.h"
#include "sandbox/game.h"
#include "sandbox/guilds.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kLastStage = 10;  // of the sample looks
constexpr std::string_view kRedPacketCommand = "@redpacket";
constexpr u16 kRedPacketAmount = 88;  // bound diamonds
/// What worshipping in the rankings pays; the king contest's worship pays the reward its window shows.
constexpr u32 kWorshipCoins = 5000;
constexpr u64 kKingWorshipBit = 1;

/// The companions that the rankings of companions show, by the place of their keeper.
std::vector<u32> CompanionsOf(RankListType type) {
    using enum RankListType;
    switch (type) {
        case Pet:
        case ShouHun:
        case TongLing: return {308, 307, 306, 305, 304, 303, 302, 301};
        case XianLv:
        case FaZhen: return {962, 963, 961, 402, 401};
        case XuanNv:
        case HuaNian: return {602, 601, 501};
        case TianShen: return {902, 901, 903};
        case LingTong:
        case YuLing: return {924, 923, 922, 921};
        case MingGe: return {951};
        default: return {};
    }
}

/// One place of a ranking: who, and the value that it ranks.
struct Ranked {
    Person person;
    u32 value = 0;
};

/// The numbers of a row, in the order in which that ranking has them.
std::vector<u32> NumbersOf(const Ranked& ranked, RankListType type, u32 place) {
    const Person& person = ranked.person;
    const u32 job = ToNumber(person.job);
    const u32 sex = ToNumber(person.sex);
    const u32 value = ranked.value;
    const u32 stage = std::min(person.level / 15u + 1, kLastStage);
    const std::vector<u32> companions = CompanionsOf(type);
    const u32 companion = companions.empty() ? 0 : companions[place % companions.size()];

    using enum RankListType;
    switch (type) {
        // The plain clothes, with the mount, wing, god weapon and guardian of their stage.
        case FightPower: return {person.fightPower, person.level, person.vipLevel, job, sex, 0, stage, stage, stage, stage};
        case Level: return {person.level, person.fightPower, person.vipLevel, job, sex, 0, stage, stage, stage, stage};
        case Wing:
        case Guarding:
        case GodWeapon: return {value, person.level, person.vipLevel, job, sex, 0, stage, stage, stage, stage};
        case Mount: return {value, person.level, stage};
        case FaZhen:
        case TongLing:
        case ShouHun:
        case HuaNian: return {value, stage, person.level, companion};
        case XianWei:
        case LingQi: return {value, stage, person.level, 0};
        case PassLevel:
        case Tower:
        case TianTing:
        case XiangYaoChuMo: return {value, person.fightPower, person.level};
        default: return {value, person.level, companion};
    }
}

/// How far the role itself has come, in a ranking of how far its players have come; none in the others.
std::optional<u32> OwnProgress(const Role& role, RankListType type) {
    const auto passed = [&role](MiscType climb) {
        return static_cast<u32>(role.GetNumerical(NumericalType::MiscNumerical, climb));
    };
    using enum RankListType;
    switch (type) {
        case PassLevel: return static_cast<u32>(role.GetNumerical(NumericalType::PassLevelID));
        case Tower: return passed(MiscType::LingLongPagodasPassCount);
        case TianTing: return passed(MiscType::YongChuangTianTingPassCount);
        case XiangYaoChuMo: return passed(MiscType::XiangYaoChuMoPassCount);
        default: return std::nullopt;
    }
}

/// How far one of the cast has come, in a ranking of progress.
u32 ProgressOf(const Person& person, RankListType type) {
    const u32 stage = std::min(person.level / 15u + 1, kLastStage);
    return type == RankListType::PassLevel ? person.level / 7u + 1 : stage;
}

/// What the ranking of that kind ranks, for one of the cast or, with `role`, for the role.
u32 ValueOf(const Person& person, RankListType type, const Role* role) {
    if (type == RankListType::FightPower) return person.fightPower;
    if (type == RankListType::Level) return person.level;
    if (const std::optional<NumericalType> line = RankedLine(type))
        return role ? LinePower(*role, *line) : LinePower(person, *line);
    if (role) return OwnProgress(*role, type).value_or(person.fightPower);
    const bool isProgress = type >= RankListType::PassLevel && type <= RankListType::XiangYaoChuMo;
    return isProgress ? ProgressOf(person, type) : person.fightPower;
}

std::vector<StRankListData> Ranking(Game& game, RankListType type) {
    std::vector<Ranked> ranked;
    for (const Person& person : People()) ranked.push_back({person, ValueOf(person, type, nullptr)});
    Person own = PersonOf(game.role());
    own.troopsName = GuildName(game);  // so that the role's guild stands on the list with it
    ranked.push_back({own, ValueOf(own, type, &game.role())});
    // The stronger first where two stand as high.
    std::ranges::stable_sort(ranked, std::greater{}, [](const Ranked& entry) { return entry.person.fightPower; });
    std::ranges::stable_sort(ranked, std::greater{}, &Ranked::value);

    std::vector<StRankListData> rows;
    for (const Ranked& entry : ranked) {
        const auto index = static_cast<u32>(rows.size());
        rows.push_back({entry.person.id,
                        Game::kServerID,
                        index,
                        entry.person.name,
                        {entry.person.troopsName},
                        NumbersOf(entry, type, index)});
    }
    return rows;
}

void SendPage(Game& game, const C2SRankListMsg& request) {
    if (request.type == RankListType::Arena) return;  // the arena's ladder lists its own places
    std::vector<StRankListData> rows = Ranking(game, request.type);
    const u32 first = request.page * request.count;
    std::erase_if(rows,
                  [&](const StRankListData& row) { return row.index < first || row.index >= first + request.count; });
    game.Send(S2CRankListMsg{request.area, request.type, std::move(rows)});
}

void SendOwnPlace(Game& game, const C2SRankListIndexMsg& request) {
    if (request.type == RankListType::Arena) return;  // the arena's ladder tells its own places
    const std::vector<StRankListData> rows = Ranking(game, request.type);
    const StRankListData& own = *std::ranges::find(rows, Game::kPlayerID, &StRankListData::objectID);
    game.Send(S2CRankListIndexMsg{request.area, request.type, static_cast<i32>(own.index), own});
}

/// Once a day for each kind, as far as the server is concerned; the sandbox's day never ends. The request names the
/// kind's bit: 0 for the rankings, 1 for the king contest.
void Worship(Game& game, const C2SUpdateNumericalMsg& request) {
    using enum NumericalType;
    const u64 mask = game.role().GetNumerical(NumericalMask, NumericalMaskSubType::WorshipReward);
    const u64 bit = u64{1} << (request.value % 32);
    if ((mask & bit) != 0) return;
    const DCSceneRuleEx* king = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::WangZheZhengBa, 1);
    const ConfigCapital* kingReward = king ? king->firstPassIncomes.GetCapital() : nullptr;
    if (request.value % 32 == kKingWorshipBit && kingReward) {
        GiveAmount(game, AmountOf(*kingReward), TriggerType::None);
    } else {
        GiveAmount(game, {.type = CapitalType::Money, .subType = ToNumber(MoneyType::Money), .count = kWorshipCoins},
                   TriggerType::None);
    }
    game.SetNumerical(NumericalMask, NumericalMaskSubType::WorshipReward, mask | bit);
}

struct RedPackets {
    u16 lastID = 0;
    std::set<u16> opened;
};

void ScatterRedPacket(Game& game, const C2SPlayerChatMsg& line) {
    if (line.info != kRedPacketCommand) return;
    const u16 id = ++game.role().State<RedPackets>().lastID;
    game.Send(S2CRechargeRedPacketMsg{id, People().front().name});
}

void OpenRedPacket(Game& game, const C2SUpdateNumericalMsg& request) {
    RedPackets& packets = game.role().State<RedPackets>();
    const auto id = static_cast<u16>(request.value);
    const bool wins = id != 0 && id <= packets.lastID && packets.opened.insert(id).second;
    if (wins) {
        GiveAmount(game,
                   {.type = CapitalType::Money, .subType = ToNumber(MoneyType::BindDiamond), .count = kRedPacketAmount},
                   TriggerType::None);
    }
    game.Send(S2COpenRechargeRedPacketMsg{id, People().front().name, wins ? kRedPacketAmount : u16{0}});
}

}  // namespace

void AddRankAnswers(Answers& answers) {
    answers.On<C2SRankListMsg>(SendPage);
    answers.On<C2SRankListIndexMsg>(SendOwnPlace);
    answers.OnNumerical(NumericalType::NumericalMask, NumericalMaskSubType::WorshipReward, Worship);
    answers.On<C2SPlayerChatMsg>(ScatterRedPacket);
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::OpenRedPacket, OpenRedPacket);
}

}  // namespace ombrix::sandbox
