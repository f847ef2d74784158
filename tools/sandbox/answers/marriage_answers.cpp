// Marriage: proposals, which the other side accepts at once, flowers, wedding gifts, divorce and the couple's house.

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/error_messages.h"
#include "game/net/messages/relation_messages.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum MarriageSubtype;

/// Each upgrade of the house adds this much experience.
constexpr u32 kExpPerUpgrade = 50;
/// The intimacy that each of the spouse's upgrades brings in when claimed.
constexpr u32 kIntimacyPerPartnerUpgrade = 100;
/// The spouse sends roses to greet the new marriage.
constexpr u16 kGreetingFlower = 22530;
constexpr u16 kGreetingFlowers = 9;
/// Another couple of the world marries on the same day, and invites the new spouses.
constexpr u32 kInvitedWedding = 7001;
constexpr size_t kBride = 0;
constexpr size_t kGroom = 2;

u64 Get(Game& game, MarriageSubtype subtype) {
    return game.role().GetNumerical(NumericalType::MarriageData, subtype);
}

void Set(Game& game, MarriageSubtype subtype, u64 value) {
    game.SetNumerical(NumericalType::MarriageData, subtype, value);
}

u32 FirstCount(const OmbrixDataFunc& list) {
    const ConfigCapital* first = list.GetCapital();
    return first ? first->count.value : 0;
}

void SendPartner(Game& game, const Person& spouse) {
    game.Send(S2CMarriagePartnerDataMsg{.name = spouse.name, .job = spouse.job, .sex = spouse.sex});
}

void Invite(Game& game) {
    const Person& bride = People()[kBride];
    const Person& groom = People()[kGroom];
    game.Send(S2CInvitationCardsMsg{.marriageID = kInvitedWedding,
                                    .name1 = bride.name,
                                    .job1 = bride.job,
                                    .sex1 = bride.sex,
                                    .name2 = groom.name,
                                    .job2 = groom.job,
                                    .sex2 = groom.sex,
                                    .type = 3});
}

/// The marriage and its house. The partner's id comes first, then the card: the blessing's badge and the pages that
/// follow the house are drawn only for a player with a partner, and the hub switches its pages on the id.
void Marry(Game& game, const Person& spouse, u8 grade) {
    game.role().player.partnerName = spouse.name;
    Set(game, MarriagePartnerID, spouse.id);
    SendPartner(game, spouse);
    Set(game, MarriageDay, game.now());
    Set(game, TodayMarriageCount, 1);
    Set(game, HouseQuality, grade);
    Set(game, HouseLevel, 1);
    Set(game, HouseExp, 0);
    if (const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::MarriageData, grade))
        Grant(game, row->secondCapitals, TriggerType::None);
    game.Send(S2CGiveFlowerMsg{kGreetingFlower, kGreetingFlowers});
    Invite(game);
}

void Refuse(Game& game, MarriageResult why) {
    game.Send(S2CMarriageErrorMsg{why});
}

void Propose(Game& game, const C2SMarriageProposalMsg& request) {
    const Person* target = FindPerson(request.targetID);
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::MarriageData, request.type);
    if (!target || !row) return;
    if (!target->online()) return Refuse(game, MarriageResult::PlayerOffline);
    if (Get(game, MarriagePartnerID) != 0) return Refuse(game, MarriageResult::Married);
    if (Get(game, TodayMarriageCount) != 0) return Refuse(game, MarriageResult::TodayMarriageCount);
    if (!Pay(game, row->firstCapitals, TriggerType::None)) return Refuse(game, MarriageResult::NoMoney);
    Marry(game, *target, request.type);
}

void Respond(Game& game, const C2SResponseProposalMsg& request) {
    const Person* proposer = FindPerson(request.targetID);
    if (!request.agree || !proposer || Get(game, MarriagePartnerID) != 0) return;
    Marry(game, *proposer, 1);
}

void GiveWedding(Game& game, const C2SGiveWeddingMsg& request) {
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::WeddingData, request.type);
    if (!row || !Pay(game, row->firstCapitals, TriggerType::None)) return;
    Grant(game, row->secondCapitals, TriggerType::None);
}

/// With the spouse's id: their card. The id itself is never sent back, or the hub would ask again.
void DescribePartner(Game& game, const C2SUpdateNumericalMsg& request) {
    if (request.value == 0 || request.value != Get(game, MarriagePartnerID)) return;
    if (const Person* spouse = FindPerson(request.value)) SendPartner(game, *spouse);
}

void EndMarriage(Game& game, const C2SUpdateNumericalMsg&) {
    if (Get(game, MarriagePartnerID) == 0) return;
    game.role().player.partnerName.clear();
    Set(game, MarriagePartnerID, 0);
}

/// One step towards the next level; the experience comes last, since the client goes on from it.
void UpgradeHouse(Game& game, const C2SUpdateNumericalMsg&) {
    const u64 level = Get(game, HouseLevel);
    const DCNumericalEx* next =
        DataConfigExtraFactory::GetNumericalEx(NumericalType::MarriageData, HouseLevel, static_cast<u16>(level + 1));
    if (Get(game, MarriagePartnerID) == 0 || !next || !CanPay(game.role(), next->needNumerical)) return;
    const u32 cost = FirstCount(next->materials);
    if (Get(game, Intimacy) < cost) return;
    Set(game, Intimacy, Get(game, Intimacy) - cost);
    u64 exp = Get(game, HouseExp) + kExpPerUpgrade;
    if (const u32 need = FirstCount(next->needValues); exp >= need) {
        exp -= need;
        Set(game, HouseLevel, level + 1);
    }
    Set(game, HouseExp, exp);
}

/// Pays the difference between the two weddings when they cost the same money, else the whole new one.
void Decorate(Game& game, const C2SUpdateNumericalMsg& request) {
    const u64 current = Get(game, HouseQuality);
    const auto row = [](u64 style) {
        return DataConfigExtraFactory::GetDynamicEx(DynamicDataType::MarriageData, static_cast<u16>(style));
    };
    const DCDynamicEx* next = row(request.value);
    const ConfigCapital* cost = next ? next->firstCapitals.GetCapital() : nullptr;
    if (Get(game, MarriagePartnerID) == 0 || request.value <= current || !cost) return;
    StCapitalData price = AmountOf(*cost);
    const DCDynamicEx* cur = row(current);
    if (const ConfigCapital* paid = current > 0 && cur ? cur->firstCapitals.GetCapital() : nullptr;
        paid && paid->subType == cost->subType) {
        price.count -= std::min(price.count, paid->count.value);
    }
    if (!TakeAmount(game, price, TriggerType::None)) return;
    Set(game, HouseQuality, request.value);
}

void ClaimPartnerUpgrades(Game& game, const C2SUpdateNumericalMsg&) {
    std::vector<u32>& times = game.role().player.partnerUpgradeTimes;
    const u64 gain = u64{kIntimacyPerPartnerUpgrade} * times.size();
    times.clear();
    if (gain != 0) Set(game, Intimacy, Get(game, Intimacy) + gain);
}

}  // namespace

void AddMarriageAnswers(Answers& answers) {
    answers.On<C2SMarriageProposalMsg>(Propose);
    answers.On<C2SResponseProposalMsg>(Respond);
    answers.On<C2SGiveWeddingMsg>(GiveWedding);
    answers.OnNumerical(NumericalType::MarriageData, MarriagePartnerID, DescribePartner);
    answers.OnNumerical(NumericalType::MarriageData, Divorce, EndMarriage);
    answers.OnNumerical(NumericalType::MarriageData, HouseLevel, UpgradeHouse);
    answers.OnNumerical(NumericalType::MarriageData, HouseQuality, Decorate);
    answers.OnNumerical(NumericalType::MarriageData, GetHouseExp, ClaimPartnerUpgrades);
    // Nothing else of the marriage is asked for; none of it is a step of growth.
    answers.OnNumerical(NumericalType::MarriageData, [](Game&, const C2SUpdateNumericalMsg&) {});
}

}  // namespace ombrix::sandbox
