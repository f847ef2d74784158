// Spirit children, sky gods, immortal companions, star lords and the companion attribute panel. Levels, the talent
// and breakthroughs grow by the general rule; spirit slots and soul gems have a level for each slot of a spirit
// child; treasure vessels have a base row each and growth rows in common; a holy beast is fed, then rises; the suit
// of the immortal companions follows the sum of their levels; a star lord is fed units of its experience materials.

#include "game/data/capital_conditions.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/growth_messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr TriggerType kTrigger = TriggerType::NumericalUp;
constexpr u32 kSoulGemSlots = 6;
constexpr u32 kSuitType = 1;
constexpr u32 kSuitFrom = 2;  // gems that make a suit
constexpr u16 kVeteranChild = 922;
constexpr u32 kVeteranChildLevel = 3;
constexpr u32 kExpPerFeed = 10;
constexpr u16 kSharedRows = 0;  // the growth rows of all vessels, and of all holy beasts
constexpr u16 kVeteranGod = 902;
constexpr u32 kVeteranGodLevel = 3;

/// Reaching the next level of a spirit slot also needs as many other slots at a level as its row says.
void RaiseSpiritSlot(Game& game, const C2SUpdateNumericalMsg& request) {
    StPlayer& player = game.role().player;
    const u16 child = request.subtype;
    const auto slot = static_cast<u8>(request.value);
    auto found = std::ranges::find_if(
        player.yuLingDatas, [&](const StYuLingData& data) { return data.monsterID == child && data.index == slot; });
    const u32 level = found != player.yuLingDatas.end() ? found->level : 0;
    const DCNumerical* raw = DataConfigFactory::GetNumerical(SoulBoyYuLing, child, SlotKey(slot, level + 1));
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(SoulBoyYuLing, child, SlotKey(slot, level + 1));
    if (!raw || !row) return;

    const auto separator = raw->needNumerical.find('|');
    if (separator != std::string::npos) {
        const u32 needLevel = static_cast<u32>(std::stoul(raw->needNumerical.substr(0, separator)));
        const u32 needCount = static_cast<u32>(std::stoul(raw->needNumerical.substr(separator + 1)));
        const auto reached = std::ranges::count_if(player.yuLingDatas, [&](const StYuLingData& data) {
            return data.monsterID == child && data.level >= needLevel;
        });
        if (static_cast<u32>(reached) < needCount) return;
    }
    if (!Pay(game, row->materials, kTrigger)) return;
    if (found == player.yuLingDatas.end()) {
        found = player.yuLingDatas.insert(player.yuLingDatas.end(), {.monsterID = child, .index = slot});
    }
    found->level = static_cast<u8>(level + 1);
    game.Send(S2CUpdateNumericalMsg{
        .trigger = kTrigger, .type = SoulBoyYuLing, .subtype = child, .value = SlotKey(slot, found->level)});
}

StYuHunData* GemSlot(StPlayer& player, u16 child, u32 slot) {
    const auto found = std::ranges::find_if(
        player.yuHunDatas, [&](const StYuHunData& data) { return data.monsterID == child && data.index == slot; });
    return found != player.yuHunDatas.end() ? &*found : nullptr;
}

void RaiseSoulGem(Game& game, const C2SUpdateNumericalMsg& request) {
    StYuHunData* slot = GemSlot(game.role().player, request.subtype, request.value);
    const DCItem* gem = slot ? DataConfigFactory::GetItem(slot->equipData.id) : nullptr;
    if (!gem) return;
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(SoulBoyYuHun, ToNumber(gem->quality),
                                                                       SlotKey(slot->index, slot->level + 1));
    if (!next || !Pay(game, next->materials, kTrigger)) return;
    ++slot->level;
    game.Send(S2CUpdateNumericalMsg{.trigger = kTrigger,
                                    .type = SoulBoyYuHun,
                                    .subtype = request.subtype,
                                    .value = SlotKey(slot->index, slot->level)});
}

/// A gem goes into the slot that its row's level names; the one that was there goes back to the bag.
void SetSoulGem(Game& game, const C2SEquipItemMsg& request) {
    if (request.targetID == 0) return;
    Role& role = game.role();
    const StItemData* item = role.FindItem(request.sn);
    const DCItem* row = item ? DataConfigFactory::GetItem(item->id) : nullptr;
    if (!row || row->type != ItemType::Item || row->subType != ItemSubType::YuHun || row->level >= kSoulGemSlots ||
        !DataConfigFactory::GetMonster(request.targetID)) {
        return;
    }
    StYuHunData* slot = GemSlot(role.player, request.targetID, row->level);
    if (!slot) {
        role.player.yuHunDatas.push_back({.monsterID = request.targetID, .index = static_cast<u8>(row->level)});
        slot = &role.player.yuHunDatas.back();
    }
    StItemData gem = *item;
    gem.count = 1;
    const StItemData takenOff = std::exchange(slot->equipData, gem);
    const ItemContainerType bag = role.BagOf(request.sn);

    // The client finds the gem in its bag, so it hears of the removal afterwards.
    game.Send(S2CEquipItemMsg{
        .targetID = request.targetID, .type = static_cast<EquipType>(row->level), .sn = request.sn, .equip = true});
    game.SetItemCount(request.sn, static_cast<u16>(item->count - 1), TriggerType::Equip);
    if (takenOff.sn != 0) game.AddItem(bag, takenOff, TriggerType::Equip);

    const auto worn = std::ranges::count_if(role.player.yuHunDatas, [&](const StYuHunData& data) {
        return data.monsterID == request.targetID && data.equipData.id != 0;
    });
    const u64 suit = static_cast<u32>(worn) >= kSuitFrom ? kSuitType * kSlotFactor + worn : 0;
    if (suit != game.role().GetNumerical(SoulBoyYuHunSuit, request.targetID)) {
        game.SetNumerical(SoulBoyYuHunSuit, request.targetID, suit);
    }
}

/// The sum of the vessels' levels, kept under subtype 0, and the resonance level that it reaches.
void UpdateResonance(Game& game) {
    u64 sum = 0;
    for (u16 type = 1; DataConfigExtraFactory::GetNumericalEx(TianShenBaoQiLevel, type, 1); ++type) {
        sum += game.role().GetNumerical(TianShenBaoQiLevel, type);
    }
    const auto suit = static_cast<u16>(ToNumber(TianShenBaoQiLevel));
    u64 resonance = 0;
    while (const DCNumerical* row = DataConfigFactory::GetNumerical(SuitAttr, suit, resonance + 1)) {
        if (row->odds > sum) break;
        ++resonance;
    }
    if (sum != game.role().GetNumerical(TianShenBaoQiLevel, kSharedRows)) {
        game.SetNumerical(TianShenBaoQiLevel, kSharedRows, sum, kTrigger);
    }
    if (resonance != game.role().GetNumerical(SuitAttr, suit)) game.SetNumerical(SuitAttr, suit, resonance, kTrigger);
}

/// A vessel opens with its base row; from then on each step feeds the growth row of the next level.
void RaiseVessel(Game& game, const C2SUpdateNumericalMsg& request) {
    const u16 type = request.subtype;
    const DCNumericalEx* base = DataConfigExtraFactory::GetNumericalEx(TianShenBaoQiLevel, type, 1);
    if (type == kSharedRows || !base || !CanPay(game.role(), base->needNumerical)) return;
    const u64 level = game.role().GetNumerical(TianShenBaoQiLevel, type);
    if (level == 0) {
        if (!Pay(game, base->materials, kTrigger)) return;
        game.SetNumerical(TianShenBaoQiLevel, type, 1, kTrigger);
    } else {
        const auto nextLevel = static_cast<u16>(level + 1);
        const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(TianShenBaoQiLevel, kSharedRows, nextLevel);
        if (!next || !PayForStep(game, next->materials)) return;
        const u64 exp = game.role().GetNumerical(TianShenBaoQiExp, type) + kExpPerFeed;
        const u32 need = FirstCount(next->needValues);
        game.SetNumerical(TianShenBaoQiExp, type, exp >= need ? exp - need : exp, kTrigger);
        if (exp >= need) game.SetNumerical(TianShenBaoQiLevel, type, nextLevel, kTrigger);
    }
    UpdateResonance(game);
    game.SetNumerical(ClientUseUpdate, TianShenBaoQiLevel, 0);
}

/// Feeding fills the beast's experience up to its level's; a full beast rises with the level's other cost.
void RaiseHolyBeast(Game& game, const C2SUpdateNumericalMsg& request) {
    const Subtype god = request.subtype;
    if (game.role().GetNumerical(TianShenLevel, god) == 0) return;
    const u64 level = game.role().GetNumerical(ShengShouLevel, god);
    const DCNumericalEx* next =
        DataConfigExtraFactory::GetNumericalEx(ShengShouLevel, kSharedRows, static_cast<u16>(level + 1));
    if (!next) return;
    const u64 exp = game.role().GetNumerical(ShengShouExp, god);
    const u32 need = FirstCount(next->needValues);
    if (exp < need) {
        if (!PayForStep(game, next->materials)) return;
        game.SetNumerical(ShengShouExp, god, std::min<u64>(exp + kExpPerFeed, need), kTrigger);
    } else {
        if (!PayForStep(game, next->needNumerical)) return;
        game.SetNumerical(ShengShouExp, god, exp - need, kTrigger);
        game.SetNumerical(ShengShouLevel, god, level + 1, kTrigger);
    }
    game.SetNumerical(ClientUseUpdate, ShengShouLevel, 0);
}

/// A talent point costs what the shared row of its level asks.
void RaiseTalent(Game& game, const C2SUpdateNumericalMsg& request) {
    const Subtype god = request.subtype;
    if (game.role().GetNumerical(TianShenLevel, god) == 0) return;
    const u64 level = game.role().GetNumerical(TianShenTalentLevel, god);
    const DCNumericalEx* next =
        DataConfigExtraFactory::GetNumericalEx(TianShenTalentLevel, kSharedRows, static_cast<u16>(level + 1));
    if (!next || !Pay(game, next->materials, kTrigger)) return;
    game.SetNumerical(TianShenTalentLevel, god, level + 1, kTrigger);
    game.SetNumerical(ClientUseUpdate, TianShenTalentLevel, 0);
}

constexpr std::array kElementLevels{TianShenElementlevel1, TianShenElementlevel2, TianShenElementlevel3,
                                    TianShenElementlevel4};
constexpr u32 kNormalInjection = 10, kHighInjection = 30;
constexpr u32 kInjectAll = 2;

/// The experience type and the amount that the element's next level asks; none at its last level.
const ConfigCapital* ElementNeed(Game& game, NumericalType element, Subtype god) {
    const u64 level = game.role().GetNumerical(element, god);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(element, kSharedRows, static_cast<u16>(level + 1));
    return next ? next->needValues.GetCapital() : nullptr;
}

/// Adds experience to an element short of its need, paid with its normal or its high injection.
bool InjectElement(Game& game, NumericalType element, Subtype god, bool isHigh) {
    const ConfigCapital* need = ElementNeed(game, element, god);
    const DCDynamicEx* costs =
        DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::TianShenElementMaterials), ToNumber(element));
    if (!need || !costs) return false;
    const auto expType = static_cast<NumericalType>(need->subType);
    const u64 exp = game.role().GetNumerical(expType, god);
    if (exp >= need->count.value || !Pay(game, isHigh ? costs->secondCapitals : costs->firstCapitals, kTrigger)) {
        return false;
    }
    const u64 gained = exp + (isHigh ? kHighInjection : kNormalInjection);
    game.SetNumerical(expType, god, std::min<u64>(gained, need->count.value), kTrigger);
    return true;
}

/// 0 a normal and 1 a high injection into that element; 2, sent on the first element, a normal one into each.
void InjectElements(Game& game, const C2SUpdateNumericalMsg& request) {
    if (game.role().GetNumerical(TianShenLevel, request.subtype) == 0) return;
    if (request.value != kInjectAll) {
        InjectElement(game, request.type, request.subtype, request.value != 0);
        return;
    }
    for (const NumericalType element : kElementLevels) InjectElement(game, element, request.subtype, false);
}

/// Awakening spends the full experience of all four elements, which each rise a level.
void Awaken(Game& game, const C2SUpdateNumericalMsg& request) {
    const Subtype god = request.subtype;
    const u64 level = game.role().GetNumerical(TianShenAwakenLevel, god);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(TianShenAwakenLevel, god, static_cast<u16>(level + 1));
    if (!next || !CanPay(game.role(), next->needNumerical)) return;
    for (const NumericalType element : kElementLevels) {
        const ConfigCapital* need = ElementNeed(game, element, god);
        if (!need || game.role().GetNumerical(static_cast<NumericalType>(need->subType), god) < need->count.value) return;
    }
    if (!Pay(game, next->materials, kTrigger)) return;
    for (const NumericalType element : kElementLevels) {
        const ConfigCapital* need = ElementNeed(game, element, god);
        const auto expType = static_cast<NumericalType>(need->subType);
        game.SetNumerical(expType, god, game.role().GetNumerical(expType, god) - need->count.value, kTrigger);
        game.SetNumerical(element, god, game.role().GetNumerical(element, god) + 1, kTrigger);
    }
    game.SetNumerical(TianShenAwakenLevel, god, level + 1, kTrigger);
    game.SetNumerical(ClientUseUpdate, TianShenAwakenLevel, 0);
}

/// A companion's token for its shards, one at a time. The other kinds of exchange are answered elsewhere.
void ExchangeForToken(Game& game, const C2SExchangeItemMsg& request) {
    using enum ExchangeType;
    if (request.type != SoulBoy && request.type != TianShen && request.type != XingJun) return;
    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(request.id, ToNumber(request.type));
    if (!recipe || request.count == 0 || !Pay(game, recipe->materials, TriggerType::ExchangeItem, request.count)) {
        return;
    }
    GrantItem(game, request.id, request.count, TriggerType::ExchangeItem);
    game.Send(S2CTriggerNotifyMsg{TriggerType::ExchangeItem, true});
}

/// The suit of the immortal companions follows the total of their levels, which is kept under subtype 0.
void SettleCompanionSuit(Game& game) {
    const Role& role = game.role();
    u64 total = 0;
    for (const DCMonster* couple : DataConfigFactory::GetAllMonster()) {
        if (couple->type == MonsterType::XianLv) total += role.GetNumerical(XianLvLevel, couple->id);
    }
    bool changed = false;
    if (role.GetNumerical(XianLvLevel, kSharedRows) != total) {
        game.SetNumerical(XianLvLevel, kSharedRows, total);
        changed = true;
    }
    const auto suit = static_cast<u16>(ToNumber(XianLvLevel));
    u64 tier = 0;
    while (const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(SuitAttr, suit, tier + 1)) {
        const ConfigCapital* need = row->needNumerical.GetCapital();
        if (need && total < need->count.value) break;
        ++tier;
    }
    if (role.GetNumerical(SuitAttr, suit) != tier) {
        game.SetNumerical(SuitAttr, suit, tier);
        changed = true;
    }
    // The suit counts towards the power, which the general rule has already worked out.
    if (changed) UpdateFightPower(game);
}

/// An empty list calls the star lord with the token of its monster row; otherwise each unit sent gives the
/// experience of its item, which may carry the lord over several levels.
void RaiseStarLord(Game& game, const C2SUpgradeXingJunMsg& request) {
    Role& role = game.role();
    const Subtype lord = request.monsterID;
    const DCMonster* row = DataConfigFactory::GetMonster(u32{lord});
    if (!row || row->type != MonsterType::XingJun) return;
    u64 level = role.GetNumerical(XingJunLevel, lord);
    if (level == 0) {
        if (request.items.empty()) Advance(game, XingJunLevel, lord);
        return;
    }

    u64 exp = role.GetNumerical(XingJunExp, lord);
    for (const StUseItem& use : request.items) {
        const StItemData* item = role.FindItem(use.sn);
        const DCItem* material = item ? DataConfigFactory::GetItem(item->id) : nullptr;
        if (!material || material->subType != ItemSubType::XingJunMaterial || use.count > item->count) {
            continue;
        }
        exp += u64{use.count} * FirstCount(DataConfigExtraFactory::GetItemEx(item->id)->useAffects);
        game.SetItemCount(use.sn, static_cast<u16>(item->count - use.count), kTrigger);
    }
    const u64 start = level;
    while (const DCNumericalEx* next =
               DataConfigExtraFactory::GetNumericalEx(XingJunLevel, lord, static_cast<u16>(level + 1))) {
        const u32 need = FirstCount(next->needValues);
        if (exp < need) break;
        exp -= need;
        ++level;
    }
    game.SetNumerical(XingJunExp, lord, exp, kTrigger);
    if (level != start) game.SetNumerical(XingJunLevel, lord, level, kTrigger);
}

void StockVeteran(Game& game) {
    game.role().SetNumerical(SoulBoyLevel, kVeteranChild, kVeteranChildLevel);
    game.role().SetNumerical(TianShenLevel, kVeteranGod, kVeteranGodLevel);
    for (const auto& [item, count] : {std::pair<u16, u32>{21402, 1},
                                      {21404, 20},
                                      {21405, 20},
                                      {21406, 20},
                                      {21407, 30},
                                      {21411, 1},
                                      {21412, 1},
                                      {21417, 1},
                                      {21201, 1},
                                      {21211, 30},
                                      {21212, 10},
                                      {21213, 30},
                                      {21214, 30},
                                      {21215, 5},
                                      {21216, 20},
                                      {21217, 3},
                                      {21218, 40},
                                      {21219, 10},
                                      {21220, 30},
                                      {21440, 30},
                                      {21441, 20},
                                      {21451, 1},
                                      {21251, 1},
                                      {21511, 7},
                                      {21512, 3},
                                      {21521, 10},
                                      {21522, 10},
                                      {21523, 10},
                                      {21524, 5},
                                      {21525, 5}}) {
        GrantItem(game, item, count);
    }
}

}  // namespace

void AddCompanionsAnswers(Answers& answers) {
    answers.On<C2SExchangeItemMsg>(ExchangeForToken);
    answers.On<C2SUpgradeXingJunMsg>(RaiseStarLord);
    answers.OnVeteran(StockVeteran);
    answers.OnSettle(SettleCompanionSuit);
    answers.OnNumerical(SoulBoyYuLing, RaiseSpiritSlot);
    answers.OnNumerical(SoulBoyYuHun, RaiseSoulGem);
    answers.OnNumerical(TianShenBaoQiLevel, RaiseVessel);
    answers.OnNumerical(ShengShouLevel, RaiseHolyBeast);
    answers.OnNumerical(TianShenTalentLevel, RaiseTalent);
    answers.OnNumerical(TianShenAwakenLevel, Awaken);
    for (const NumericalType element : kElementLevels) answers.OnNumerical(element, InjectElements);
    answers.On<C2SEquipItemMsg>(SetSoulGem);
}

}  // namespace ombrix::sandbox
