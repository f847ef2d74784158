// The expedition: a road of stages fought one after another, whose wounds carry over from fight to fight.
//
// Each stage's rival is one of the road's guards with a few beasts, stronger the further the road goes. A win moves
// the road on, pays the rule's drops and costs everyone who fought a tenth of their health; a loss leaves the whole
// line-up down until it is revived. Chests pay the band of the role's level; blessings are re-rolled in a fixed turn,
// so that runs repeat.

#include <algorithm>

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/campaign_messages.h"
#include "game/net/messages/social_messages.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;
using M = MiscType;
using B = ombrix::ExpeditionAskBuff;

constexpr u16 kFirstGuard = 1090;
constexpr u16 kGuards = 5;
constexpr u16 kFirstBeast = 3450;
constexpr u16 kBeasts = 4;
// Serves only to spread the guards over the road in GuardOf. Where the road ends is decided by the
// configuration: the first stage for which FirstBand finds no row.
constexpr u32 kStages = 12;
constexpr u8 kFullHealth = 100;
constexpr u8 kWoundsOfAWin = 10;
// The kinds of stage, as the dataValue of a stage's first band row gives them.
constexpr u32 kChestStage = 0;
constexpr u32 kScholarStage = 2;
// How many stages must be won before ChooseBlessing accepts a card of the first or the second set.
constexpr u32 kFirstBlessingStage = 4;
constexpr u32 kSecondBlessingStage = 9;
/// The offer of the scholar, and what it stands at once taken.
constexpr u16 kScholarGoods = 5801;
constexpr u64 kOfferTaken = 1;
/// The bonuses on offer, in hundredths of a percent, before any refresh.
constexpr u64 kFirstOffers[]{1500, 800, 1200};
constexpr u64 kSecondOffers[]{1000, 1500, 600};
// Each refresh moves an offer on by the step and wraps it within the span above the floor, so
// offers stay between 500 and 2499.
constexpr u64 kOfferStep = 700;
constexpr u64 kOfferSpan = 2000;
constexpr u64 kOfferFloor = 500;

/// What the role has of the scholar's goods when it is offered: more later means the goods was bought.
struct Scholar {
    u32 heldAtOffer = 0;
};

u64 Misc(Game& game, M type) {
    return game.role().GetNumerical(MiscNumerical, type);
}

void SetMisc(Game& game, M type, u64 value) {
    game.SetNumerical(MiscNumerical, type, value);
}

void SendLineUp(Game& game) {
    const StPlayer& player = game.role().player;
    game.Send(S2CQueryExpeditionMsg{.hp = player.expeditionAskHp, .datas = player.expeditionDatas});
}

// Rows are keyed by stage * 100 + band, so stage 3 starts at 301. Null means that there is no such
// stage, which callers take for the end of the road.
const DCDynamic* FirstBand(u32 stage) {
    return DataConfigFactory::GetDynamic(DynamicDataType::XiYouYuanZhengBox, stage * 100 + 1);
}

// One bit a stage, the lowest for stage 1, so the stage must be at least 1. With 0b011 claimed,
// stages 1 and 2 give true and stage 3 gives false.
bool IsClaimed(Game& game, u32 stage) {
    return (Misc(game, M::ExpeditionAskReward) >> (stage - 1) & 1) != 0;
}

/// The stage's chest for the role's level, paid and marked; nothing for a stage without a chest or claimed already.
void ClaimChest(Game& game, u32 stage) {
    // Bands are numbered from 1 without a gap, as the search stops at the first missing row. A
    // level that fits no band pays nothing and leaves the chest unclaimed.
    const DCDynamic* first = FirstBand(stage);
    if (!first || first->dataValue != kChestStage || IsClaimed(game, stage)) return;
    const u32 level = game.role().player.level;
    for (u32 band = 1;; ++band) {
        const u16 key = static_cast<u16>(stage * 100 + band);
        const DCDynamic* row = DataConfigFactory::GetDynamic(DynamicDataType::XiYouYuanZhengBox, key);
        if (!row) return;
        // A band covers its minimum up to but not including its maximum; with useMax set, only the
        // minimum counts and the band is open at the top.
        if (row->useMax ? level >= row->minValue : row->minValue <= level && level < row->maxValue) {
            Grant(game, DataConfigExtraFactory::GetDynamicEx(DynamicDataType::XiYouYuanZhengBox, key)->secondCapitals,
                  TriggerType::None);
            SetMisc(game, M::ExpeditionAskReward, Misc(game, M::ExpeditionAskReward) | u64{1} << (stage - 1));
            return;
        }
    }
}

void ClaimChests(Game& game, const C2SUpdateNumericalMsg& request) {
    const u64 passed = Misc(game, M::XiYouYuanZhengLevel);
    // A value of zero asks for the chests of all the stages passed, any other value for that one
    // stage, which must have been passed.
    if (request.value != 0) {
        if (request.value <= passed) ClaimChest(game, request.value);
        return;
    }
    for (u32 stage = 1; stage <= passed; ++stage) ClaimChest(game, stage);
}

// Twelve stages share five guards: stages 1 to 3 get 1090, stage 4 gives 3 * 5 / 12 = 1 and so
// 1091, and stage 12 gets 1094. The cap keeps later stages on the last guard.
u16 GuardOf(u32 stage) {
    return static_cast<u16>(kFirstGuard + std::min<u32>(kGuards - 1, (stage - 1) * kGuards / kStages));
}

Attributes RivalAttributes(u16 monsterID, u32 stage) {
    Attributes attributes;
    AddAttributes(attributes, DataConfigExtraFactory::GetMonsterEx(monsterID)->attributes);
    // Each stage adds a quarter of the base value: 100 becomes 125 at stage 1, 200 at stage 4 and
    // 400 at stage 12. Multiplying before dividing keeps small values from rounding to nothing too
    // early.
    for (auto& [type, value] : attributes) value += value * stage / 4;
    return attributes;
}

// Shows the rival of the stage after the last one won. The guard comes from GuardOf, as in
// FightStage, so the one shown is the one fought.
void SendRival(Game& game, const C2SUpdateNumericalMsg&) {
    const u32 stage = static_cast<u32>(Misc(game, M::XiYouYuanZhengLevel)) + 1;
    if (!FirstBand(stage)) return;
    const DCMonster& guard = *DataConfigFactory::GetMonster(GuardOf(stage));
    S2CQueryExpeditionEnemyMsg rival{.player = {.name = guard.name,
                                                .serverID = Game::kServerID,
                                                .sex = static_cast<SexType>(stage % 2),
                                                .job = static_cast<JobType>(stage % 3 + 1),
                                                .level = static_cast<u16>(guard.level + stage),
                                                .fightPower = 20'000 + stage * 2'500,
                                                .hp = kFullHealth}};
    // One beast more every four stages.
    for (u16 beast = 0; beast <= std::min<u32>(kBeasts - 1, stage / 4); ++beast) {
        // The beasts follow one another round the four ids, and at most four are taken, so none
        // appears twice: stage 4 shows 3450 and 3451.
        rival.datas.push_back({.templateID = static_cast<u16>(kFirstBeast + (stage + beast) % kBeasts),
                               .level = static_cast<u16>(guard.level + stage),
                               .hp = kFullHealth});
    }
    game.Send(std::move(rival));
}

// With no allies in the line-up, all_of is true for the empty list and the role's own health
// decides alone.
bool IsDown(const StPlayer& player) {
    return player.expeditionAskHp == 0 &&
           std::ranges::all_of(player.expeditionDatas, [](const StExpeditionAsk& ask) { return ask.hp == 0; });
}

void FightStage(Game& game, const DCSceneRule& rule) {
    StPlayer& player = game.role().player;
    // The stage fought comes from the role's progress; the rule serves the fight and its drops.
    const u32 stage = static_cast<u32>(Misc(game, M::XiYouYuanZhengLevel)) + 1;
    if (!FirstBand(stage) || IsDown(player)) return;

    const u16 guard = GuardOf(stage);
    if (!Fight(game, rule, {MonsterFighter(guard, RivalAttributes(guard, stage))})) {
        // Progress is not touched on a loss, so the same stage waits after a Revive, while IsDown
        // refuses further fights until then.
        player.expeditionAskHp = 0;
        for (StExpeditionAsk& ask : player.expeditionDatas) ask.hp = 0;
        return SendLineUp(game);
    }
    // Takes 10 off but never brings anyone down: 100 becomes 90, while 11 and 5 both become 1. The
    // min keeps 0 at 0, so a win does not raise the fallen either.
    const auto wound = [](u8 hp) {
        return static_cast<u8>(hp > kWoundsOfAWin ? hp - kWoundsOfAWin : std::min<u8>(hp, 1));
    };
    // The result panel lists what has arrived by the end of the replay.
    Grant(game, DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index)->showDrops, TriggerType::PassCopymap);
    player.expeditionAskHp = wound(player.expeditionAskHp);
    for (StExpeditionAsk& ask : player.expeditionDatas) {
        ask.hp = wound(ask.hp);
        // Ties the ally to this run: SetLineUp no longer drops it.
        ask.hasBattle = true;
    }
    if (FirstBand(stage)->dataValue == kScholarStage) {
        const auto* goods = DataConfigExtraFactory::GetMallGoodsEx(kScholarGoods);
        const ConfigCapital* item = goods ? goods->income.GetCapital() : nullptr;
        // The mark that TakeOffer compares against; zero if the goods or its item is not
        // configured.
        game.role().State<Scholar>().heldAtOffer = item ? game.role().CountItems(static_cast<u16>(item->id)) : 0;
        // The caravan's stock is the server's, so it comes with the offer.
        game.Send(S2CSyncMallListMsg{.mallID = ToNumber(MallID::YuanZhengMystery), .goods = {{kScholarGoods, 0}}});
        SetMisc(game, M::ExpeditionAskGoodsID, kScholarGoods);
    }
    // Moved on last, after the stage's drops and offer; the chests and blessings measure
    // themselves by this number.
    SetMisc(game, M::XiYouYuanZhengLevel, stage);
    SendLineUp(game);
}

// Does not sell anything itself: it sees a purchase by the item count having risen above the mark
// from FightStage. It therefore has to run after the goods have been delivered, or the offer stays
// open.
void TakeOffer(Game& game, const C2SBuyGoodsMsg& request) {
    if (request.goodsID != kScholarGoods || Misc(game, M::ExpeditionAskGoodsID) != kScholarGoods) return;
    const ConfigCapital* item = DataConfigExtraFactory::GetMallGoodsEx(kScholarGoods)->income.GetCapital();
    if (item && game.role().CountItems(static_cast<u16>(item->id)) > game.role().State<Scholar>().heldAtOffer) {
        SetMisc(game, M::ExpeditionAskGoodsID, kOfferTaken);
    }
}

void SetLineUp(Game& game, const C2SExpeditionAskSetMsg& request) {
    const NumericalType kind = request.assistType;
    const u32 slots = kind == XianLvLevel ? 2 : 4;
    // A request is taken whole or not at all: too many ids, or a single one whose level is 0 for
    // the role, leaves the line-up as it was.
    if (kind == Max || kind == XuanNvLevel || request.templateIDs.size() > slots) return;
    for (const u16 id : request.templateIDs) {
        if (game.role().GetNumerical(kind, id) == 0) return;
    }

    std::vector<StExpeditionAsk>& pool = game.role().player.expeditionDatas;
    std::vector<StExpeditionAsk> kept;
    for (const StExpeditionAsk& ask : pool) {
        // Allies of other kinds stay, and so do those of this kind that have fought, even if the
        // request omits them. Otherwise an ally could be taken out and put back at full health.
        // The list may thus grow beyond the slots.
        const bool stays = ask.assistType != kind || ask.hasBattle;
        if (stays) kept.push_back(ask);
    }
    for (const u16 id : request.templateIDs) {
        // Checked against the list being built, so an id repeated in the request enters once, and
        // an ally who is already in keeps its wounds.
        const bool isIn = std::ranges::any_of(
            kept, [&](const StExpeditionAsk& ask) { return ask.assistType == kind && ask.templateID == id; });
        if (!isIn) kept.push_back({.assistType = kind, .templateID = id, .hp = kFullHealth});
    }
    pool = std::move(kept);
    SendLineUp(game);
}

// A VIP level without a row or without this privilege allows no resets.
u32 ResetsAllowed(Game& game) {
    const auto* vip = DataConfigExtraFactory::GetVipEx(ToNumber(VIPLevel), game.role().player.vipLevel);
    const u32* allowed = vip ? vip->privileges.Find(PrivilegeType::XiYouYuanZhengResetCount) : nullptr;
    return allowed ? *allowed : 0;
}

// The first prices are for a reset, the second for a revival. The row is required, as it is
// dereferenced unchecked.
const DCDynamicEx& Prices() {
    return *DataConfigExtraFactory::GetDynamicEx(DynamicDataType::ExpeditionPriceData, 1);
}

void SetOffers(Game& game, u64 turn) {
    constexpr std::pair<B, B> kCards[]{{B::HP, B::HP2}, {B::DC, B::DC2}, {B::DEF, B::DEF2}};
    for (size_t card = 0; card < std::size(kCards); ++card) {
        const auto turned = [turn](u64 offer) {
            // Turn 0 gives the offers as listed; 1500 becomes 2200 on turn 1 and 900 on turn 2.
            // The listed offers must not lie below the floor, or the unsigned subtraction would
            // wrap.
            return (offer - kOfferFloor + turn * kOfferStep) % kOfferSpan + kOfferFloor;
        };
        game.SetNumerical(ExpeditionAskBuff, kCards[card].first, turned(kFirstOffers[card]));
        game.SetNumerical(ExpeditionAskBuff, kCards[card].second, turned(kSecondOffers[card]));
    }
}

void Reset(Game& game, const C2SUpdateNumericalMsg&) {
    const u64 used = Misc(game, M::ExpeditionAskReset);
    if (used >= ResetsAllowed(game)) return;
    // The first reset is free and later ones are paid for. The limit is checked before this, so a
    // refused reset costs nothing.
    if (used > 0 && !Pay(game, Prices().firstCapitals, TriggerType::None)) return;

    StPlayer& player = game.role().player;
    player.expeditionAskHp = kFullHealth;
    // The allies stay in the line-up at full health, but no longer count as having fought, so
    // SetLineUp may replace them again.
    for (StExpeditionAsk& ask : player.expeditionDatas) ask = {ask.assistType, ask.templateID, kFullHealth, false};
    for (const M type :
         {M::XiYouYuanZhengLevel, M::ExpeditionAskReward, M::ExpeditionAskGoodsID, M::ExpeditionAskReLive}) {
        // The count of revivals is cleared here, which makes its limit one for each run. The count
        // of offer refreshes is not, so their price does not fall back with a reset.
        SetMisc(game, type, 0);
    }
    game.SetNumerical(ExpeditionAskBuff, B::Select, 0);
    game.SetNumerical(ExpeditionAskBuff, B::Select2, 0);
    SetOffers(game, 0);
    SetMisc(game, M::ExpeditionAskReset, used + 1);
    SendLineUp(game);
}

void Revive(Game& game, const C2SUpdateNumericalMsg&) {
    const u64 used = Misc(game, M::ExpeditionAskReLive);
    if (used >= GameConstant::GetValue(ConstantType::ExpeditionAskReLive)) return;
    if (!Pay(game, Prices().secondCapitals, TriggerType::None)) return;
    StPlayer& player = game.role().player;
    player.expeditionAskHp = kFullHealth;
    // Health alone is restored: hasBattle stays set, so allies who have fought remain bound to the
    // run.
    for (StExpeditionAsk& ask : player.expeditionDatas) ask.hp = kFullHealth;
    SetMisc(game, M::ExpeditionAskReLive, used + 1);
    SendLineUp(game);
}

void RefreshOffers(Game& game, const C2SUpdateNumericalMsg& request) {
    // Zero stands for the first set of cards and any other value for the second; once a card of
    // that set is chosen, the refresh is refused.
    const B chosen = request.value == 0 ? B::Select : B::Select2;
    if (game.role().GetNumerical(ExpeditionAskBuff, chosen) != 0) return;
    const u64 refreshes = Misc(game, M::ExpeditionAskBuffRefresh);
    const u32 base = DataConfigFactory::GetDynamic(DynamicDataType::ExpeditionPriceData, 1)->dataValue;
    // The price rises with every second refresh: a base of 10 costs 10, 10, 20, 20, then 30.
    const auto price = static_cast<u32>(base * (refreshes / 2 + 1));
    if (!TakeAmount(game, {.type = CapitalType::Money, .subType = ToNumber(MoneyType::Diamond), .count = price},
                    TriggerType::None)) {
        return;
    }
    // One more than the refreshes so far, because turn 0 is the offer before any refresh.
    SetOffers(game, refreshes + 1);
    SetMisc(game, M::ExpeditionAskBuffRefresh, refreshes + 1);
}

void ChooseBlessing(Game& game, const C2SUpdateNumericalMsg& request) {
    const u32 card = request.subtype;
    // The range test relies on the three cards of a set having consecutive numbers.
    const bool first = card >= ToNumber(B::HP) && card <= ToNumber(B::DEF);
    const bool second = card >= ToNumber(B::HP2) && card <= ToNumber(B::DEF2);
    if (!first && !second) return;
    const B chosen = first ? B::Select : B::Select2;
    const u32 stage = first ? kFirstBlessingStage : kSecondBlessingStage;
    if (Misc(game, M::XiYouYuanZhengLevel) < stage || game.role().GetNumerical(ExpeditionAskBuff, chosen) != 0) return;
    // The card's own number is stored, so zero means that no card is chosen yet, and a choice
    // stands until Reset clears it.
    game.SetNumerical(ExpeditionAskBuff, chosen, card);
}

void SetUpVeteran(Game& game) {
    Role& role = game.role();
    // Three stages won, the third chest still closed; two pets and the companion on the road, two of them wounded.
    role.SetNumerical(MiscNumerical, M::XiYouYuanZhengLevel, 3);
    role.SetNumerical(MiscNumerical, M::ExpeditionAskReward, 0b011);
    role.player.expeditionAskHp = 85;
    role.player.expeditionDatas = {
        {PetLevel, 301, 70, true}, {PetLevel, 303, 100, false}, {XianLvLevel, 401, 60, true}};
    for (size_t card = 0; card < std::size(kFirstOffers); ++card) {
        // Subtypes are given here as plain numbers, in the order of the offer lists; they have to
        // agree with the cards that SetOffers writes by name.
        role.SetNumerical(ExpeditionAskBuff, static_cast<u16>(card + 1), kFirstOffers[card]);
        role.SetNumerical(ExpeditionAskBuff, static_cast<u16>(card + 11), kSecondOffers[card]);
    }
}

}  // namespace

void AddExpeditionAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnSceneRule(SceneRuleType::XiYouYuanZheng, FightStage);
    answers.OnNumerical(ClientUseUpdate, ClientUseUpdateType::QueryExpeditionEnemy, SendRival);
    answers.OnNumerical(MiscNumerical, M::ExpeditionAskReward, ClaimChests);
    answers.OnNumerical(MiscNumerical, M::ExpeditionAskReset, Reset);
    answers.OnNumerical(MiscNumerical, M::ExpeditionAskReLive, Revive);
    answers.OnNumerical(MiscNumerical, M::ExpeditionAskBuffRefresh, RefreshOffers);
    // Registered without a subtype, so ChooseBlessing has to sort out by itself which subtypes are
    // cards.
    answers.OnNumerical(ExpeditionAskBuff, ChooseBlessing);
    answers.On<C2SExpeditionAskSetMsg>(SetLineUp);
    answers.On<C2SBuyGoodsMsg>(TakeOffer);
}

}  // namespace ombrix::sandbox
