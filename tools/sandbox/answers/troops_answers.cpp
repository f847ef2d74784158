// Guilds. The veteran leads one; a role without one may found its own, or join the one that takes everybody.

#include <algorithm>
#include <optional>

#include "engine/time/ombrix_time.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/error_messages.h"
#include "game/net/messages/sync_messages.h"
#include "game/net/messages/troops_messages.h"
#include "host/base/numbers.h"
#include "sandbox/game.h"
#include "sandbox/guilds.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using Job = TroopsMemberJobEnum;

using enum TroopsRelatedType;

constexpr u32 kVeteranGuildID = 504;
/// The advanced guild skills are numbered from here.
constexpr u16 kFirstAdvancedSkill = 100;
/// The orchard's boxes are its rows from here on; the peaches are those below.
constexpr u16 kFirstPeachBox = 101;
constexpr DynamicDataType kOrchard = DynamicDataType::FlatPeachWill;
constexpr u32 kFoundedGuildID = 505;
constexpr u32 kVeteranContribution = 64'800;

/// The role's guild, while `player.troopsID` is not 0.
struct Guild {
    StTroopsData info;
    std::vector<StTroopsMemberData> members;
    std::vector<StTroopsApplyData> applicants;
    std::vector<StTroopsDynamicRecord> log;  // the oldest first
};

Guild& GuildOf(Game& game) {
    return game.role().State<Guild>();
}

/// What outlives the role's membership: the guilds it has left to the cast, which the list still shows, and whether
/// it has had a founder's reward, which is paid once.
struct GuildHistory {
    std::vector<StTroopsListData> leftBehind;
    bool founderRewarded = false;
    /// The role's contribution when last looked at, to count what it earns; none before the role is in the game,
    /// so that its set-up earns nothing.
    std::optional<u64> contributionSeen;
};

/// The uses of the orchard of the role's guild.
struct OrchardLog {
    std::vector<StFlatPeachRecord> records;
};

GuildHistory& HistoryOf(Game& game) {
    return game.role().State<GuildHistory>();
}

std::vector<StTroopsListData> OtherGuilds() {
    using enum TroopsJoinCondition;
    return {{501, None, 5, 0, People()[0].troopsName, 38, People()[0].name, 9'840'000},
            {502, AutoAcceptFightPowerFit, 4, 600'000, People()[1].troopsName, 31, People()[1].name, 7'215'000},
            {503, AutoAcceptFightPowerFit, 3, 0, People()[2].troopsName, 24, People()[2].name, 4'530'000}};
}

StTroopsMemberData MemberOf(const Game& game, const Person& person, Job job, u32 contribution = 0) {
    const GameStatus status = person.online() ? GameStatus::Online : GameStatus::Offline;
    return {person.id, person.name,  person.job,        person.sex,
            job,       contribution, person.fightPower, person.OfflineTime(game.now()),
            status};
}

/// The guild's level is also the role's numerical that entry conditions ask for, as the guild dungeons' do.
Guild& Enter(Game& game, StTroopsData info, Job job) {
    game.role().player.troopsID = info.id;
    game.role().SetNumerical(NumericalType::TroopsRelated, TroopsLevel, info.level);
    if (GuildHistory& history = HistoryOf(game); history.contributionSeen)
        history.contributionSeen = game.role().GetMoney(MoneyType::Contribution);
    return GuildOf(game) = {.info = std::move(info), .members = {MemberOf(game, PersonOf(game.role()), job)}};
}

/// What the guild's log keeps of a change to its members.
void Log(Game& game, TroopsEventType type, std::string name, std::string targetName = {}, i32 value = 0) {
    GuildOf(game).log.push_back({std::move(name), std::move(targetName), value, type, game.now()});
}

void Leave(Game& game) {
    game.role().player.troopsID = 0;
    game.role().SetNumerical(NumericalType::TroopsRelated, TroopsLevel, 0);
    GuildOf(game) = {};
    game.role().State<OrchardLog>() = {};
}

/// Two players of no guild.
void AddApplicants(const Game& game, Guild& guild) {
    for (const Person& person : People().subspan(8, 2)) {
        guild.applicants.push_back({person.id, person.name, person.job, person.sex, person.level,
                                    person.OfflineTime(game.now()), person.fightPower});
    }
}

void SetUpVeteran(Game& game) {
    const StTroopsData info{.id = kVeteranGuildID,
                            .name = kVeteranGuild,
                            .level = 3,
                            .exp = 1200,
                            .createTime = game.serverOpenTime(),
                            .fightPower = 2'222'400};
    Guild& guild = Enter(game, info, Job::Commander);
    // All that the veteran has earned for the guild, of which the contribution held is what is left.
    guild.members.front().contribution = kVeteranContribution;
    for (const Person& person : People()) {
        if (person.troopsName != kVeteranGuild) continue;
        const Job job = guild.members.size() == 1 ? Job::ViceCommander : Job::Max;
        guild.members.push_back(MemberOf(game, person, job, person.fightPower / 100));
    }
    AddApplicants(game, guild);
    const std::string& leader = game.role().player.name;
    const u32 now = game.now();
    const auto name = [](size_t index) { return People()[index].name; };
    guild.log = {
        {leader, "", 0, TroopsEventType::Create, now - 72 * kSecondsPerHour},
        {name(3), "", 0, TroopsEventType::Join, now - 70 * kSecondsPerHour},
        {leader, name(3), ToNumber(Job::ViceCommander), TroopsEventType::ChangeJob, now - 48 * kSecondsPerHour},
        {name(7), "", 0, TroopsEventType::Join, now - 5 * kSecondsPerHour},
    };
}

void SendInfo(Game& game) {
    if (game.role().player.troopsID == 0) return;
    Guild& guild = GuildOf(game);
    // The role's own line shows the power it has now, not the power it joined with.
    const auto own = std::ranges::find(guild.members, game.role().player.id, &StTroopsMemberData::id);
    if (own != guild.members.end()) own->fightPower = PersonOf(game.role()).fightPower;
    game.Send(S2CTroopsInfoMsg{guild.info, guild.members});
}

void SendList(Game& game, std::string_view namePart) {
    std::vector<StTroopsListData> list = OtherGuilds();
    std::ranges::copy(HistoryOf(game).leftBehind, std::back_inserter(list));
    const Guild& own = GuildOf(game);
    if (own.info.id >= kVeteranGuildID) {
        const auto commander = std::ranges::find(own.members, Job::Commander, &StTroopsMemberData::jobTitle);
        list.push_back({own.info.id, own.info.condition, own.info.level, own.info.limitFight, own.info.name,
                        static_cast<u8>(own.members.size()), commander != own.members.end() ? commander->name : "",
                        own.info.fightPower});
    }
    std::erase_if(list, [&](const StTroopsListData& guild) { return guild.name.find(namePart) == guild.name.npos; });
    game.Send(S2CTroopsListMsg{std::move(list)});
}

/// Who used a peach in the guild's orchard, the oldest first: the guild-mates of the day, then the role.
std::vector<StFlatPeachRecord>& PeachRecordsOf(Game& game) {
    auto& records = game.role().State<OrchardLog>().records;
    if (records.empty() && game.role().player.troopsID == kVeteranGuildID) {
        records = {{People()[3].name, game.now() - 3 * kSecondsPerHour, PeachType::Watering},
                   {People()[5].name, game.now() - kSecondsPerHour, PeachType::PeachPick}};
    }
    return records;
}

void SendRecords(Game& game, const C2STroopsQueryRecordMsg& request) {
    if (request.type == TroopsRecordType::Apply) {
        game.Send(S2CTroopsApplyRecordsMsg{GuildOf(game).applicants});
    } else if (request.type == TroopsRecordType::Dynamic) {
        game.Send(S2CTroopsDynamicRecordsMsg{GuildOf(game).log});
    } else if (request.type == TroopsRecordType::FlatPeach) {
        game.Send(S2CTroopsFlatPeachRecordsMsg{PeachRecordsOf(game)});
    }
}

bool IsGuildNameTaken(Game& game, const std::string& name) {
    const auto named = [&](const StTroopsListData& guild) { return guild.name == name; };
    return std::ranges::any_of(OtherGuilds(), named) || std::ranges::any_of(HistoryOf(game).leftBehind, named);
}

/// A guild of the asked level, for its price and once the role stands high enough; the first founders of the server
/// also earn the founding rewards, once each.
void Found(Game& game, const C2STroopsCreateMsg& request) {
    const DCTroopsEx* terms = DataConfigExtraFactory::GetTroopsEx(request.level);
    const ConfigCapital* price = terms ? terms->needMoney.GetCapital() : nullptr;
    if (!price || game.role().player.troopsID != 0 || !CanPay(game.role(), terms->needNumerical)) return;
    if (IsGuildNameTaken(game, request.name)) return game.Send(S2CTroopsErrorMsg{TroopsResult::SameName});
    if (!TakeAmount(game, AmountOf(*price), TriggerType::Troops)) return;

    GuildHistory& history = HistoryOf(game);
    u32 id = kFoundedGuildID;
    while (std::ranges::find(history.leftBehind, id, &StTroopsListData::id) != history.leftBehind.end()) ++id;
    Guild& guild =
        Enter(game, {.id = id, .name = request.name, .level = request.level, .createTime = game.now()}, Job::Commander);
    Log(game, TroopsEventType::Create, game.role().player.name);
    const u64 founded = game.role().GetNumerical(NumericalType::TroopsRelated, TroopsCount);
    if (!history.founderRewarded && founded < GameConstant::GetValue(ConstantType::CreateTroopsRewardCount)) {
        history.founderRewarded = true;
        Grant(game, terms->createIncome, TriggerType::Troops);
    }
    game.SetNumerical(NumericalType::TroopsRelated, TroopsCount, founded + 1, TriggerType::Troops);

    game.Send(S2CTroopsCreateMsg{id, request.name, request.level, game.now()});
    SendInfo(game);
    // Those without a guild are quick to ask to join a new one.
    AddApplicants(game, guild);
}

/// A leader who leaves hands the guild to the first deputy, or else to the first member, and the cast leads it on;
/// a guild that nobody is left in is dissolved.
void Quit(Game& game) {
    Guild& guild = GuildOf(game);
    const u32 self = game.role().player.id;
    const auto own = std::ranges::find(guild.members, self, &StTroopsMemberData::id);
    const bool leads = own != guild.members.end() && own->jobTitle == Job::Commander;
    if (own != guild.members.end()) guild.members.erase(own);
    if (leads && guild.members.empty()) {
        Leave(game);
        return game.Send(S2CTroopsEventMsg{.eventType = TroopsEventType::Dismiss});
    }
    if (leads) {
        const auto deputy = std::ranges::find(guild.members, Job::ViceCommander, &StTroopsMemberData::jobTitle);
        StTroopsMemberData& heir = deputy != guild.members.end() ? *deputy : guild.members.front();
        heir.jobTitle = Job::Commander;
        const StTroopsData& info = guild.info;
        HistoryOf(game).leftBehind.push_back({info.id, info.condition, static_cast<u8>(info.level), info.limitFight,
                                              info.name, static_cast<u8>(guild.members.size()), heir.name,
                                              info.fightPower});
    }
    Leave(game);
    game.Send(S2CTroopsQuitMsg{Game::kPlayerID});
}

/// What the role earns in contribution while in a guild counts as its contribution to the guild too.
void CountContribution(Game& game) {
    GuildHistory& history = HistoryOf(game);
    if (!history.contributionSeen) return;
    const u64 held = game.role().GetMoney(MoneyType::Contribution);
    const u64 earned = held > *history.contributionSeen ? held - *history.contributionSeen : 0;
    history.contributionSeen = held;
    if (earned == 0 || game.role().player.troopsID == 0) return;
    Guild& guild = GuildOf(game);
    const auto own = std::ranges::find(guild.members, game.role().player.id, &StTroopsMemberData::id);
    if (own == guild.members.end()) return;
    own->contribution = SaturateCast<u32>(own->contribution + earned);
    game.Send(
        S2CTroopsEventMsg{TroopsEventType::ContributionChanged, own->contribution, own->id, SaturateCast<u32>(held)});
}

/// A guild that asks more power than the role has turns the application down; one that takes whoever fits takes the
/// role in; the others keep the application.
void Apply(Game& game, const C2STroopsApplyMsg& request) {
    game.Send(S2CTroopsApplyMsg{.playerID = Game::kPlayerID});

    const std::vector<StTroopsListData> guilds = OtherGuilds();
    const auto target = std::ranges::find(guilds, request.troopsID, &StTroopsListData::id);
    if (target == guilds.end() || game.role().player.troopsID != 0) return;
    if (PersonOf(game.role()).fightPower < target->limitFight) {
        return game.Send(S2CTroopsEventMsg{TroopsEventType::RefuseApply, 0, game.role().player.id, target->id});
    }
    if (target->condition == TroopsJoinCondition::None) return;

    Guild& guild = Enter(game, {.id = target->id, .name = target->name, .level = target->level}, Job::Max);
    const Person& leader = *std::ranges::find(People(), target->commanderName, &Person::name);
    guild.members.push_back(MemberOf(game, leader, Job::Commander));
    Log(game, TroopsEventType::Join, game.role().player.name);
    SendInfo(game);
}

void AnswerApplicant(Game& game, const C2STroopsAddMemberMsg& request) {
    Guild& guild = GuildOf(game);
    const auto isTheOne = [&](const StTroopsApplyData& applicant) { return applicant.playerID == request.memberID; };
    if (std::erase_if(guild.applicants, isTheOne) == 0) return;

    if (request.agree) {
        guild.members.push_back(MemberOf(game, *FindPerson(request.memberID), Job::Max));
        Log(game, TroopsEventType::Join, guild.members.back().name);
        game.Send(S2CTroopsAddMemberMsg{guild.members.back()});
    } else {
        game.Send(S2CTroopsEventMsg{TroopsEventType::RefuseApply, 0, request.memberID, guild.info.id});
    }
}

void Kick(Game& game, const C2STroopsKickMemberMsg& request) {
    std::vector<StTroopsMemberData>& members = GuildOf(game).members;
    const auto member = std::ranges::find(members, request.memberID, &StTroopsMemberData::id);
    if (member == members.end()) return;
    Log(game, TroopsEventType::Kick, game.role().player.name, member->name);
    members.erase(member);
    game.Send(S2CTroopsKickMemberMsg{request.memberID});
}

void Appoint(Game& game, u32 memberID, Job job) {
    for (StTroopsMemberData& member : GuildOf(game).members) {
        if (member.id != memberID) continue;
        member.jobTitle = job;
        if (job == Job::Commander) {
            Log(game, TroopsEventType::GiveCommand, member.name);
        } else if (memberID != game.role().player.id) {
            Log(game, TroopsEventType::ChangeJob, game.role().player.name, member.name, ToNumber(job));
        }
    }
    game.Send(S2CTroopsChangeJobMsg{Game::kPlayerID, memberID, job});
}

void AddMembershipAnswers(Answers& answers) {
    answers.On<C2STroopsCreateMsg>(Found);
    answers.On<C2STroopsApplyMsg>(Apply);
    answers.On<C2STroopsAddMemberMsg>(AnswerApplicant);
    answers.On<C2STroopsKickMemberMsg>(Kick);
    answers.On<C2STroopsChangeJobMsg>([](Game& game, const auto& request) {
        if (request.job == Job::Commander) Appoint(game, Game::kPlayerID, Job::Max);
        Appoint(game, request.memberID, request.job);
    });
    answers.On<C2STroopsQuitMsg>([](Game& game, const auto&) { Quit(game); });
    answers.On<C2STroopsDismissMsg>([](Game& game, const auto&) {
        Leave(game);
        game.Send(S2CTroopsEventMsg{.eventType = TroopsEventType::Dismiss});
    });
}

void AddGuildSettingAnswers(Answers& answers) {
    answers.On<C2STroopsModifyNoticeMsg>([](Game& game, const auto& request) {
        GuildOf(game).info.noticeType = request.type;
        game.Send(S2CTroopsModifyNoticeMsg{request.type});
    });
    answers.On<C2STroopsModifyConditionMsg>([](Game& game, const auto& request) {
        GuildOf(game).info.condition = request.condition;
        GuildOf(game).info.limitFight = request.limitFightPower;
        game.Send(S2CTroopsModifyConditionMsg{request.condition, request.limitFightPower});
    });
    // A new name for the guild, for the price that the rename window shows.
    answers.On<C2STroopsChangeNameMsg>([](Game& game, const auto& request) {
        if (game.role().player.troopsID == 0) return;
        if (IsGuildNameTaken(game, request.name))
            return game.Send(S2CChangeNameErrorMsg{ChangeNameResult::TroopsNameRepeat});
        const OmbrixDataFunc price =
            OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::ChangeTroopsNamePrice));
        if (!Pay(game, price, TriggerType::Troops)) return game.Send(S2CTroopsErrorMsg{TroopsResult::MoneyNotEnough});
        GuildOf(game).info.name = request.name;
        game.Send(S2CChangeTroopsNameMsg{request.name});
    });
}

/// A guild skill's next level, for the price of the band of levels that it lies in.
void LearnSkill(Game& game, const C2SUpdateNumericalMsg& request) {
    const u16 skill = request.subtype;
    const Guild& guild = GuildOf(game);
    const DCTroops* level = DataConfigFactory::GetTroops(static_cast<u8>(guild.info.level));
    const u64 current = game.role().GetNumerical(NumericalType::TroopsSkill, skill);
    if (game.role().player.troopsID == 0 || !level || current >= level->skillMax) return;
    if (!DataConfigFactory::GetNumerical(ToNumber(NumericalType::TroopsSkill), skill, 0)) return;
    const DCDynamicEx* band = nullptr;
    for (const DCDynamic* row : DataConfigFactory::GetAllDynamic()) {
        if (row->type == DynamicDataType::TroopsSkillMaterials && row->minValue <= current &&
            (current <= row->maxValue || row->useMax)) {
            band = DataConfigExtraFactory::GetDynamicEx(ToNumber(row->type), row->subtype);
            break;
        }
    }
    if (!band ||
        !Pay(game, skill < kFirstAdvancedSkill ? band->firstCapitals : band->secondCapitals, TriggerType::Troops)) {
        return;
    }
    game.SetNumerical(NumericalType::TroopsSkill, skill, current + 1, TriggerType::Troops);
    game.SetNumerical(NumericalType::ClientUseUpdate, ToNumber(NumericalType::TroopsSkill), 0);
}

/// One peach a day, which raises the orchard's value.
void UsePeach(Game& game, const C2SUpdateNumericalMsg& request) {
    const DCDynamic* peach = DataConfigFactory::GetDynamic(ToNumber(kOrchard), request.value);
    const DCDynamicEx* terms = DataConfigExtraFactory::GetDynamicEx(ToNumber(kOrchard), request.value);
    const Role& role = game.role();
    if (role.player.troopsID == 0 || request.value >= kFirstPeachBox || !peach || !terms) return;
    if (role.GetNumerical(NumericalType::TroopsRelated, BuyFlatPeach) != 0) return;
    if (!Pay(game, terms->firstCapitals, TriggerType::Troops)) return;
    Grant(game, terms->secondCapitals, TriggerType::Troops);
    game.SetNumerical(NumericalType::TroopsRelated, BuyFlatPeach, request.value);
    game.AddNumerical(NumericalType::TroopsRelated, FlatPeachValue, peach->dataValue);
    CountDeed(game, TaskTargetType::JoinFlatPeachWill);
    // The orchard's log shows the use at once.
    std::vector<StFlatPeachRecord>& records = PeachRecordsOf(game);
    records.push_back({role.player.name, game.now(), PeachType{static_cast<u8>(request.value - 1)}});
    game.Send(S2CTroopsFlatPeachRecordsMsg{records});
}

/// A box of the orchard, once its threshold is reached.
void OpenPeachBox(Game& game, const C2SUpdateNumericalMsg& request) {
    const DCDynamic* box = DataConfigFactory::GetDynamic(ToNumber(kOrchard), request.value);
    const DCDynamicEx* contents = DataConfigExtraFactory::GetDynamicEx(ToNumber(kOrchard), request.value);
    if (request.value < kFirstPeachBox || !box || !contents) return;
    const Role& role = game.role();
    const u64 claimed = role.GetNumerical(NumericalType::TroopsRelated, FlatPeachBox);
    const u64 bit = u64{1} << (request.value - kFirstPeachBox);
    if ((claimed & bit) != 0 || role.GetNumerical(NumericalType::TroopsRelated, FlatPeachValue) < box->dataValue)
        return;
    Grant(game, contents->firstCapitals, TriggerType::Troops);
    game.SetNumerical(NumericalType::TroopsRelated, FlatPeachBox, claimed | bit);
}

/// An item given to the guild: its funds grow by what the giver earns.
void Donate(Game& game, const C2SUpdateNumericalMsg& request) {
    const DCDynamicEx* kind =
        DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::TroopsDonate), request.value);
    const u64 donated = game.role().GetNumerical(NumericalType::TroopsRelated, DonateCount);
    if (game.role().player.troopsID == 0 || !kind || donated >= GameConstant::GetValue(ConstantType::DonateMaxCount)) {
        return;
    }
    if (!Pay(game, kind->firstCapitals, TriggerType::Troops)) return;
    Grant(game, kind->secondCapitals, TriggerType::Troops);
    game.SetNumerical(NumericalType::TroopsRelated, DonateCount, donated + 1, TriggerType::Troops);
    StTroopsData& info = GuildOf(game).info;
    if (const ConfigCapital* gain = kind->secondCapitals.GetCapital()) info.exp += gain->count.value;
    game.Send(S2CTroopsLevelMsg{info.level, info.exp});
}

/// An officer's call for members, which the whole server hears: the broadcast of a guild recruiting.
void Recruit(Game& game, const C2SUpdateNumericalMsg&) {
    constexpr u16 kGuildRecruiting = 1019;
    if (game.role().player.troopsID == 0) return;
    const Guild& guild = GuildOf(game);
    const auto own = std::ranges::find(guild.members, game.role().player.id, &StTroopsMemberData::id);
    if (own == guild.members.end() || own->jobTitle == Job::Max) {
        return game.Send(S2CTroopsErrorMsg{TroopsResult::PrivilegeNotEnough});
    }
    game.Send(S2CSyncSysBroadcastMsg{.type = kGuildRecruiting,
                                     .texts = {game.role().player.name, guild.info.name},
                                     .datas = {static_cast<i32>(guild.info.level), static_cast<i32>(guild.info.id)}});
}

/// Guild skills of the first group learnt in turn, and an orchard with its first box claimed.
void SetUpVeteranSkillsAndOrchard(Game& game) {
    Role& role = game.role();
    for (u16 skill = 0; const u32 level : {3, 3, 2, 2}) role.SetNumerical(NumericalType::TroopsSkill, skill++, level);
    role.SetNumerical(NumericalType::TroopsRelated, FlatPeachValue, 350);
    role.SetNumerical(NumericalType::TroopsRelated, FlatPeachBox, 1);
}

}  // namespace

std::string GuildName(Game& game) {
    return game.role().player.troopsID != 0 ? GuildOf(game).info.name : std::string();
}

std::vector<const Person*> GuildMates(Game& game) {
    std::vector<const Person*> mates;
    if (game.role().player.troopsID == 0) return mates;
    for (const StTroopsMemberData& member : GuildOf(game).members) {
        if (const Person* person = FindPerson(member.id)) mates.push_back(person);
    }
    return mates;
}

void AddTroopsAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteranSkillsAndOrchard);
    answers.OnNumerical(NumericalType::TroopsSkill, LearnSkill);
    answers.OnNumerical(NumericalType::TroopsRelated, DonateCount, Donate);
    answers.OnNumerical(NumericalType::TroopsRelated, BuyFlatPeach, UsePeach);
    answers.OnNumerical(NumericalType::TroopsRelated, FlatPeachBox, OpenPeachBox);
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::TroopsRecruit, Recruit);
    answers.OnVeteran(SetUpVeteran);
    answers.OnEnter(
        [](Game& game) { HistoryOf(game).contributionSeen = game.role().GetMoney(MoneyType::Contribution); });
    answers.OnSettle(CountContribution);
    answers.On<C2STroopsQueryInfoMsg>([](Game& game, const auto&) { SendInfo(game); });
    answers.On<C2STroopsQueryTroopsListMsg>([](Game& game, const auto&) { SendList(game, ""); });
    answers.On<C2STroopsSearchMsg>([](Game& game, const auto& request) { SendList(game, request.name); });
    answers.On<C2STroopsQueryRecordMsg>(SendRecords);
    AddMembershipAnswers(answers);
    AddGuildSettingAnswers(answers);
}

}  // namespace ombrix::sandbox
