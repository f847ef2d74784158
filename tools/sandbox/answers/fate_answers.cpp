// Fate stones: their upgrades, the strengthening of their slots, and defying fate, which brings them.

#include <algorithm>
#include <bit>

#include "engine/core/string_extension.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/growth_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/view/ui/game_helper.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;
using E = EquipType;

constexpr NumericalType kDraw = MingGeTwistedFate;
constexpr TriggerType kTrigger = TriggerType::NumericalUp;

constexpr u16 kFateDust = 20990;
constexpr u16 kStarSand = 20991;
constexpr u16 kFateIncense = 20992;
constexpr u16 kPrimalEssence = 20993;
constexpr u16 kAwakeningEmber = 20994;
/// The destinies of golden stones, by kind; the last is the wind's.
constexpr u16 kFirstDestiny = 20801;
constexpr u16 kWindDestiny = 20804;

/// The request subtypes of the draw, and the two counters it shows.
constexpr u16 kStage = 0;
constexpr u16 kFlame = 1;
constexpr u16 kDrawn = 100;
constexpr u16 kToSure = 101;
constexpr u32 kLastStage = 4;
// The flame's price is row 5 of the table that PriceOf reads, right after the rows 0 to 4 that
// price the stages. A stage added to the draw would run into it.
constexpr u32 kFlamePrice = 5;
/// Every tenth draw is sure to bring a crimson stone.
constexpr u32 kSureEvery = 10;
constexpr u32 kKinds = 8;
/// The log keeps the latest wins.
constexpr size_t kWinsKept = 10;

/// As tables/item/fate.tsv numbers them.
u16 StoneID(EquipQuality quality, u32 kind) {
    // Each quality owns a run of 20 ids, so kinds must stay below 20. Quality number 3 and kind 2
    // give 20800 + 60 + 2 = 20862. As 20800 is itself a multiple of 20, the id modulo 20 gives the
    // kind back, which Synthesize relies on.
    return static_cast<u16>(20800 + ToNumber(quality) * 20 + kind);
}

// Kept in the role's state, oldest win first: AddWin appends at the back and drops from the front.
struct FateLog {
    std::vector<StRecordData> wins;
};

// Null both when the slot has no entry and when its entry holds no stone, which a serial of 0
// marks. The pointer leads into the role's own equipment, so writing through it changes the worn
// stone, and adding equipment may leave it dangling.
StEquipData* WornIn(Role& role, EquipType slot) {
    const auto worn = std::ranges::find(role.player.equips, slot, &StEquipData::gridType);
    return worn != role.player.equips.end() && worn->equipData.sn != 0 ? &*worn : nullptr;
}

/// The attributes of the stones' levels and of their slots' strengthening.
void UpdateFatePower(Game& game) {
    Attributes sum;
    AddFateStones(sum, game.role());
    const u64 power = GameHelper::CalculateFightPower(sum);
    // The stones' share of the fight power has its own entry, filed under MingGeIntensifyLevel.
    // Comparing first keeps an unchanged sum from being set again, which matters because this also
    // runs on every settle.
    if (game.role().GetNumerical(FightPower, MingGeIntensifyLevel) != power) {
        game.SetNumerical(FightPower, MingGeIntensifyLevel, power);
    }
}

void Upgrade(Game& game, const C2SMingGeUpgradeMsg& request) {
    StEquipData* worn = WornIn(game.role(), request.type);
    if (!worn) return;
    StItemData& stone = worn->equipData;
    const NumericalType line = request.awaken ? MingGeAwakenLevel : MingGeUpgradeLevel;
    // A reference into the worn stone: the increment below writes straight to the role, and the
    // reply then reads the new level from it.
    u16& level = request.awaken ? stone.awakenLevel : stone.level;
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(line, stone.id, level + 1);
    // The row of the level to be reached holds its cost, and a missing row marks the top level. It
    // is tested before Pay, so a request at the top takes nothing.
    if (!next || !Pay(game, next->materials, kTrigger)) return;
    ++level;
    // The new power goes first, so that the fate window redraws its header with it when it hears of the level.
    UpdateFatePower(game);
    game.Send(S2CMingGeUpgradeMsg{.type = request.type, .level = level, .awaken = request.awaken});
}

/// One step of a slot's strengthening: its experience, and the level once that is full.
void Intensify(Game& game, const C2SUpdateNumericalMsg& request) {
    Role& role = game.role();
    // The request's subtype names the slot. Level and experience are stored by slot and so outlast
    // a change of stone, while the cost and gain are looked up by the id of the stone worn now.
    const StEquipData* worn = WornIn(role, static_cast<E>(request.subtype));
    if (!worn) return;
    const u64 level = role.GetNumerical(MingGeIntensifyLevel, request.subtype);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(MingGeIntensifyLevel, worn->equipData.id, level + 1);
    if (!next || !Pay(game, next->materials, kTrigger)) return;

    const ConfigCapital* gain = next->incomes.GetCapital();
    const ConfigCapital* need = next->needValues.GetCapital();
    // Experience past the need is carried over, and one request raises at most one level. With 250
    // held, a gain of 60 and a need of 300, the sum of 310 gives one level and leaves 10. A row
    // without an income adds nothing, and one without a need never raises the level.
    u64 exp = role.GetNumerical(MingGeIntensifyExp, request.subtype) + (gain ? gain->count.value : 0);
    if (need && exp >= need->count.value) {
        exp -= need->count.value;
        game.SetNumerical(MingGeIntensifyLevel, request.subtype, level + 1, kTrigger);
    }
    game.SetNumerical(MingGeIntensifyExp, request.subtype, exp, kTrigger);
    game.SetNumerical(ClientUseUpdate, MingGeIntensifyLevel, 0);
}

// Null when the table has no such row; both callers test for it before they pay.
const DCDynamicEx* PriceOf(u32 stage) {
    return DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::MingGeTwistedFate), stage);
}

void AddWin(Game& game, u16 stoneID) {
    StRecordData win{.names = {game.role().player.name}, .values = {stoneID}};
    std::vector<StRecordData>& wins = game.role().State<FateLog>().wins;
    // The log takes a copy here because the message below moves the record away; the other way
    // round, an emptied record would be kept. One win is added per call, so dropping a single
    // entry is enough to hold the limit.
    wins.push_back(win);
    if (wins.size() > kWinsKept) wins.erase(wins.begin());
    game.Send(S2CAddRecordMsg{.type = RecordType::TwistedFate, .record = std::move(win)});
}

/// The higher the stage, the finer the stone. Every second draw leads a stage on, and from the last back to the first.
bool DrawOnce(Game& game) {
    Role& role = game.role();
    // The stored stage is capped because it picks both the price row and the quality below.
    const u32 stage = static_cast<u32>(std::min<u64>(kLastStage, role.GetNumerical(kDraw, kStage)));
    const DCDynamicEx* price = PriceOf(stage);
    // False means that nothing was paid or changed, and it ends the loop in Draw.
    if (!price || !Pay(game, price->firstCapitals, kTrigger)) return false;

    // Counting this draw in makes the tenth the first sure one, not the eleventh.
    const u64 drawn = role.GetNumerical(kDraw, kDrawn) + 1;
    const bool isSure = drawn % kSureEvery == 0;
    // Stage 0 gives the quality numbered 1 and stage 4 the one numbered 5. A sure draw passes over
    // the stage for its quality, but has still paid that stage's price.
    const EquipQuality quality = isSure ? EquipQuality::Red : static_cast<EquipQuality>(stage + 1);
    // Kinds follow the count and not chance: draw 7 brings kind 8, draw 8 kind 1 and draw 10 kind
    // 3.
    const u16 stoneID = StoneID(quality, static_cast<u32>(drawn % kKinds) + 1);
    game.AddItem(ItemContainerType::MingGeBag, {.id = stoneID, .level = 1, .count = 1}, TriggerType::MingGeTwistedFate);
    if (quality == EquipQuality::Red) AddWin(game, stoneID);

    game.SetNumerical(kDraw, kDrawn, drawn, kTrigger);
    // Runs from 10 down to 1 and is never 0: after draw 7 it is 3, after draw 10 it is 10 again.
    game.SetNumerical(kDraw, kToSure, kSureEvery - drawn % kSureEvery, kTrigger);
    // From stage 0 with an even count, draws 1 and 2 are made at stage 0, draws 3 and 4 at stage
    // 1, and draws 9 and 10 at stage 4, after which the stage is 0 again. The step hangs on the
    // total count, not on the draws made at this stage.
    if (drawn % 2 == 0) game.SetNumerical(kDraw, kStage, stage == kLastStage ? 0 : stage + 1, kTrigger);
    return true;
}

void Draw(Game& game, const C2SUpdateNumericalMsg& request) {
    // The request's value is the number of draws wanted. The first that cannot be paid ends the
    // run, and the draws before it stand. The update after the loop goes out even if none
    // succeeded.
    for (u32 draw = 0; draw < request.value && DrawOnce(game); ++draw) {
    }
    game.SetNumerical(ClientUseUpdate, kDraw, 0);
}

/// The primal flame leads to the last stage at once.
void LightFlame(Game& game, const C2SUpdateNumericalMsg&) {
    const DCDynamicEx* price = PriceOf(kFlamePrice);
    // Pay comes last, so a role already at the last stage is not charged. The draw count stays as
    // it is: lit after an odd count, the flame lasts for one draw, since the next is even and
    // leads back to stage 0.
    if (game.role().GetNumerical(kDraw, kStage) >= kLastStage || !price || !Pay(game, price->firstCapitals, kTrigger))
        return;
    game.SetNumerical(kDraw, kStage, kLastStage, kTrigger);
    game.SetNumerical(ClientUseUpdate, kDraw, 0);
}

// Looks through the worn stones before the role's items, so a worn stone can swap with one from
// the bag. The pointer leads to the stored stone itself.
StItemData* FindStone(Role& role, u32 sn) {
    for (StEquipData& worn : role.player.equips) {
        if (worn.equipData.sn == sn) return &worn.equipData;
    }
    return role.FindItem(sn);
}

/// Two golden stones swap their awakening.
void Convert(Game& game, const C2SMingGeExchangeMsg& request) {
    Role& role = game.role();
    StItemData* first = FindStone(role, request.itemSn1);
    StItemData* second = FindStone(role, request.itemSn2);
    // The same serial given twice would find one stone and charge for a swap that changes nothing.
    if (!first || !second || first == second) return;
    const OmbrixDataFunc price = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::MingGeTransformPrice));
    if (!Pay(game, price, kTrigger)) return;
    std::swap(first->awakenLevel, second->awakenLevel);
    // Sent after the swap, so each serial comes with its new awakening: stones at 1 and 5 are
    // reported as 5 and 1. Their levels and destinies stay where they were.
    game.Send(S2CMingGeTransformMsg{.itemSn1 = first->sn,
                                    .itemLevel1 = first->awakenLevel,
                                    .itemSn2 = second->sn,
                                    .itemLevel2 = second->awakenLevel});
}

/// A recipe takes its own crimson stone, which the request leaves out, and the two that it names.
void Synthesize(Game& game, const C2SMingGeExchangeMsg& request) {
    Role& role = game.role();
    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(request.exchangeID, ExchangeType::MingGe);
    const ConfigCapital* own = recipe ? recipe->materials.GetCapital() : nullptr;
    // Looks through the role's items only, not the worn stones as FindStone does, so a worn stone
    // cannot be named for a recipe.
    const auto isCrimson = [&](u32 sn) {
        const StItemData* stone = role.FindItem(sn);
        const DCItem* row = stone ? DataConfigFactory::GetItem(stone->id) : nullptr;
        return row && row->type == ItemType::MingGe && row->quality == EquipQuality::Red;
    };
    if (!own || request.itemSn1 == request.itemSn2 || !isCrimson(request.itemSn1) || !isCrimson(request.itemSn2)) return;
    // How many of the two named stones are of the recipe's own kind. They are used up besides its
    // own count, so a recipe that takes 1 needs 3 held when both named ones are of that kind.
    const u32 named = (role.FindItem(request.itemSn1)->id == own->id) + (role.FindItem(request.itemSn2)->id == own->id);
    if (role.CountItems(own->id) < own->count.value + named || !CanPay(role, recipe->materials)) return;

    // The named stones go first, so that Pay takes the recipe's own stone from those left over.
    // Everything was checked above, since nothing taken from here on is given back.
    game.SetItemCount(request.itemSn1, 0, TriggerType::ExchangeItem);
    game.SetItemCount(request.itemSn2, 0, TriggerType::ExchangeItem);
    Pay(game, recipe->materials, TriggerType::ExchangeItem);
    // The recipe's id is also the id of the stone made, so its remainder is the kind. Kind 3 gets
    // destiny 20803 beside the wind's 20804, the same pair that the veteran's worn golden stone
    // has.
    const u16 kind = request.exchangeID % 20;
    const StItemData made{.id = request.exchangeID,
                          .level = 1,
                          .count = 1,
                          .skills = {static_cast<u16>(kFirstDestiny + kind - 1), kWindDestiny}};
    game.AddItem(ItemContainerType::MingGeBag, made, TriggerType::ExchangeItem);
    game.Send(S2CTriggerNotifyMsg{TriggerType::ExchangeItem, true});
}

void Exchange(Game& game, const C2SMingGeExchangeMsg& request) {
    // One message serves two requests: without a recipe it asks for the swap of awakenings.
    if (request.exchangeID == 0) {
        Convert(game, request);
    } else {
        Synthesize(game, request);
    }
}

void SendWins(Game& game, const C2SQueryRecordMsg& request) {
    if (request.type != RecordType::TwistedFate) return;
    game.Send(S2CQueryRecordMsg{.type = RecordType::TwistedFate, .records = game.role().State<FateLog>().wins});
}

// Adds an entry without looking for one already in the slot. WornIn finds the first entry only, so
// each slot must be filled once.
void Wear(Role& role, EquipType slot, u16 id, u16 level, u16 awaken = 0, std::vector<u16> destinies = {}) {
    role.player.equips.push_back({slot,
                                  {.sn = role.NextItemSN(),
                                   .id = id,
                                   .level = level,
                                   .count = 1,
                                   .skills = std::move(destinies),
                                   .awakenLevel = awaken}});
}

void Stock(Role& role, u16 id, u16 level, u16 awaken = 0, std::vector<u16> destinies = {}) {
    role.AddItem(ItemContainerType::MingGeBag,
                 {.id = id, .level = level, .count = 1, .skills = std::move(destinies), .awakenLevel = awaken});
}

// Skill re-rolls of pets and spirit children.

constexpr u16 kBambooPanda = 303;
constexpr u16 kFirstPassive = 21001;
constexpr u16 kPassives = 10;
constexpr u16 kClearingDew = 21100;
constexpr u16 kHeavenDew = 21101;
constexpr u32 kVeteranDews = 10;
constexpr u64 kDiamondsPerUnit = 100;

// Adds an empty entry for a companion that has none, so callers always get one. Adding another
// companion may move the entries, so the reference must not be kept across a call for a different
// one.
StAssistSkillsData& SkillsOf(Role& role, u16 monsterID) {
    std::vector<StAssistSkillsData>& all = role.player.assistSkillsDatas;
    const auto found = std::ranges::find(all, monsterID, &StAssistSkillsData::monsterID);
    if (found != all.end()) return *found;
    return all.emplace_back(StAssistSkillsData{.monsterID = monsterID});
}

/// A missing material is paid in diamonds while auto-buy is on.
bool PayOrBuy(Game& game, const OmbrixDataFunc& cost) {
    if (Pay(game, cost, kTrigger)) return true;
    const ConfigCapital* first = cost.GetCapital();
    if (!first || game.role().GetNumerical(AutoBuy, 0) == 0) return false;
    // The full count of the first material is priced, without allowance for units already held: a
    // cost of 3 comes to 300 diamonds.
    const u64 diamonds = kDiamondsPerUnit * first->count.value;
    const u64 held = game.role().GetMoney(MoneyType::Diamond);
    if (held < diamonds) return false;
    game.SetMoney(MoneyType::Diamond, held - diamonds, kTrigger);
    return true;
}

/// The high re-roll draws from the finer half of the skills. Draws follow a fixed walk, so runs repeat.
u16 RollSkill(u64 washes, size_t slot, bool isHigh) {
    const u16 from = isHigh ? kPassives / 2 : 0;
    const u16 span = isHigh ? kPassives / 2 : kPassives;
    // An ordinary roll covers 21001 to 21010, a high one 21006 to 21010. At wash 6, slot 0 has (6
    // + 0 + 4) = 10, which gives 21001 on an ordinary roll and 21006 on a high one. The step of 3
    // shares no factor with either span, so neighbouring slots roll different skills.
    return static_cast<u16>(kFirstPassive + from + (washes + slot * 3 + 4) % span);
}

void BaptizeSkill(Game& game, const C2SBaptizeSkillMsg& request) {
    Role& role = game.role();
    StAssistSkillsData& skills = SkillsOf(role, request.monsterID);
    if (request.save) {
        // Saving takes over the skills proposed by the last re-roll. Locked slots were proposed
        // with their old skill, so they come through unchanged. The proposal is then cleared, and
        // a second save alters nothing.
        for (size_t slot = 0; slot < skills.baptizeSkill.size() && slot < skills.skillList.size(); ++slot) {
            if (skills.baptizeSkill[slot] != 0) skills.skillList[slot] = skills.baptizeSkill[slot];
        }
        skills.baptizeSkill.clear();
    } else {
        const DCMonster* companion = DataConfigFactory::GetMonster(request.monsterID);
        if (!companion || skills.skillList.empty()) return;
        const auto kind = companion->type == MonsterType::SoulBoy ? BaptizeMaterialSubType::SoulBoySkill
                                                                  : BaptizeMaterialSubType::PetSkill;
        const DCDynamicEx* materials = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, kind);
        const auto locks = static_cast<u16>(std::popcount(request.lockMask));
        const DCDynamicEx* seals = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::LockSkillMaterials, locks);
        // The seals for the locks are checked before the main materials are paid, so a role short
        // of seals loses neither. A number of locks without a row costs nothing extra.
        if (!materials || (seals && !CanPay(role, seals->firstCapitals))) return;
        if (!PayOrBuy(game, request.higher ? materials->secondCapitals : materials->firstCapitals)) return;
        if (seals) Pay(game, seals->firstCapitals, kTrigger);

        const u64 washes = role.GetNumerical(AssistSkillsWashCount, request.monsterID) + 1;
        game.SetNumerical(AssistSkillsWashCount, request.monsterID, washes, kTrigger);
        skills.baptizeSkill.resize(skills.skillList.size());
        for (size_t slot = 0; slot < skills.skillList.size(); ++slot) {
            // Bit 0 of the mask stands for the first slot: a mask of 5 keeps the first and third
            // and is charged as two locks. Slots past the eighth cannot be locked.
            const bool kept = slot < 8 && (request.lockMask >> slot & 1) != 0;
            skills.baptizeSkill[slot] = kept ? skills.skillList[slot] : RollSkill(washes, slot, request.higher);
        }
    }
    game.Send(S2CBaptizeSkillMsg{.monsterID = request.monsterID, .skillList = skills.skillList,
                                 .baptizeSkill = skills.baptizeSkill, .lockMask = request.lockMask,
                                 .save = request.save});
}

/// A pet shown off goes to the world channel, the player's own window included.
void ShowAssistUnit(Game& game, const C2SShowAssistUnitMsg& request) {
    Role& role = game.role();
    const DCMonster* pet = DataConfigFactory::GetMonster(request.monsterID);
    // Leaving here also keeps an unknown id from gaining an entry through SkillsOf below.
    if (!pet) return;
    const StPlayer& player = role.player;
    const u64 best = role.GetNumerical(BestPet, request.monsterID);
    game.Send(S2CShowAssistUnitMsg{.playerName = player.name, .job = player.job, .sex = player.sex,
                                   .showID = request.monsterID, .showName = pet->name,
                                   .fightPower = static_cast<u32>(role.GetNumerical(FightPower, PetLevel)),
                                   .showLevel = static_cast<u16>(role.GetNumerical(PetLevel, request.monsterID)),
                                   .value = static_cast<u32>(best), .skills = SkillsOf(role, request.monsterID).skillList});
}

// Summoning spirit children.

constexpr u16 kFirstChild = 21110;
constexpr u16 kChildren = 4;
constexpr u32 kTenDraws = 10;
constexpr u16 kFirstSummonMask = ToNumber(NumericalMaskSubType::FirstSummonSoulBoy);
/// The veteran has made most of today's summons for coins.
constexpr u64 kVeteranSummons = 18;

const ConfigCapital* SummonPrice(TreasureBtnType kind) {
    return DrawPrice(ToNumber(MiscType::SummonSoulBoy), ToNumber(kind));
}

// One count for all ways of summoning, so each summon carries on in the children's cycle from
// where the last one stopped, whatever paid for it.
struct Summons {
    u64 drawn = 0;
};

/// Diamond summons bring every child; those for coins the first three.
void Summon(Game& game, const C2SUpdateNumericalMsg& request) {
    Role& role = game.role();
    // Here the request's value is the way of summoning, not a number of draws as it is in Draw.
    const auto kind = static_cast<TreasureBtnType>(request.value);
    const u64 made = role.GetNumerical(MiscNumerical, MiscType::SummonSoulBoyCount);
    // A single summon is free while this number is 0. It is set to 1 once the free one has been
    // used, and single summons are then paid for.
    const bool isFree = kind == TreasureBtnType::Once && role.GetNumerical(MiscNumerical, MiscType::SummonSoulBoy) == 0;
    // The limit holds for coin summons alone and is tested before any payment.
    if (kind == TreasureBtnType::MoneyTreasure &&
        made >= static_cast<u64>(GameConstant::GetValue(ConstantType::SummonSoulBoyMaxCount))) {
        return;
    }
    const ConfigCapital* price = SummonPrice(kind);
    if (!isFree && (!price || !TakeAmount(game, AmountOf(*price), TriggerType::Treasure))) return;

    const u32 draws = kind == TreasureBtnType::Multiple ? kTenDraws : 1;
    // The children's ids run from 21110 to 21113, and a cycle of three leaves out the last. With 5
    // drawn so far, a coin summon brings 5 % 3 = 2, so 21112, and a diamond one 5 % 4 = 1, so
    // 21111.
    const u16 kinds = kind == TreasureBtnType::MoneyTreasure ? kChildren - 1 : kChildren;
    u64& drawn = role.State<Summons>().drawn;
    // Every draw also gives the bonus that the results sum up in words.
    const auto bonus = StringExtension::ToUInt16(GameConstant::GetStr(ConstantType::TransureNoShowItem, 1));
    // This notice and its counterpart after the loop enclose the grants, so the children and
    // bonuses of one summon arrive between the two.
    game.Send(S2CTriggerNotifyMsg{TriggerType::Treasure, false});
    for (u32 draw = 0; draw < draws; ++draw) {
        GrantItem(game, static_cast<u16>(kFirstChild + (drawn + draw) % kinds), 1, TriggerType::Treasure);
        GrantItem(game, bonus, 1, TriggerType::Treasure);
    }
    game.Send(S2CTriggerNotifyMsg{TriggerType::Treasure, true});
    // Added once after the loop, because the loop already counts its own draws on top of the old
    // total.
    drawn += draws;
    if (isFree) game.SetNumerical(MiscNumerical, MiscType::SummonSoulBoy, 1, TriggerType::Treasure);
    if (kind == TreasureBtnType::MoneyTreasure) {
        game.SetNumerical(MiscNumerical, MiscType::SummonSoulBoyCount, made + 1, TriggerType::Treasure);
    }
    if (role.GetNumerical(NumericalMask, kFirstSummonMask) == 0) game.SetNumerical(NumericalMask, kFirstSummonMask, 1);
}

void SetUpCompanionSkills(Game& game) {
    Role& role = game.role();
    SkillsOf(role, kBambooPanda).skillList = {kFirstPassive, kFirstPassive + 2, kFirstPassive + 4, kFirstPassive + 1};
    GrantItem(game, kClearingDew, kVeteranDews);
    GrantItem(game, kHeavenDew, kVeteranDews);
    role.SetNumerical(MiscNumerical, MiscType::SummonSoulBoyCount, kVeteranSummons);
}

/// Three slots filled, the first of them strengthened past the first round of stars; stones of every kind in the bag,
/// of which one may replace a worn one, one is kept out by a golden stone of its kind, and three are crimson.
void SetUpVeteran(Game& game) {
    using Q = EquipQuality;
    Role& role = game.role();
    Wear(role, E::MingGe1, StoneID(Q::Purple, 1), 3);
    Wear(role, E::MingGe2, StoneID(Q::Blue, 2), 2);
    Wear(role, E::YellowMingGe1, StoneID(Q::Yellow, 3), 1, 1, {kFirstDestiny + 2, kWindDestiny});
    role.SetNumerical(MingGeIntensifyLevel, E::MingGe1, 7);
    role.SetNumerical(MingGeIntensifyExp, E::MingGe1, 250);
    role.SetNumerical(MingGeIntensifyLevel, E::MingGe2, 2);

    Stock(role, StoneID(Q::Orange, 1), 1);
    Stock(role, StoneID(Q::Purple, 4), 2);
    Stock(role, StoneID(Q::Blue, 5), 1);
    Stock(role, StoneID(Q::White, 6), 1);
    for (const u32 kind : {1, 2, 3}) Stock(role, StoneID(Q::Red, kind), 1);
    Stock(role, StoneID(Q::Yellow, 1), 1, 2, {kFirstDestiny});
    Stock(role, StoneID(Q::Yellow, 4), 1, 5, {kFirstDestiny + 1, kWindDestiny});

    GrantItem(game, kFateDust, 200);
    GrantItem(game, kStarSand, 10);
    GrantItem(game, kFateIncense, 30);
    GrantItem(game, kPrimalEssence, 2);
    GrantItem(game, kAwakeningEmber, 6);
    // Matches what DrawOnce would show at a count of 0, so the window has the right number before
    // the first draw.
    role.SetNumerical(kDraw, kToSure, kSureEvery);

    for (const auto& [name, stone] : {std::pair{"Lin", StoneID(Q::Red, 5)}, std::pair{"Aster", StoneID(Q::Yellow, 1)},
                                      std::pair{"Bao", StoneID(Q::Red, 8)}}) {
        // Put straight into the log, without the message that AddWin sends. The earliest comes
        // first, as SendWins passes the list on in its stored order.
        role.State<FateLog>().wins.push_back({.names = {name}, .values = {stone}});
    }
}

}  // namespace

void AddFateAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnVeteran(SetUpCompanionSkills);
    answers.On<C2SBaptizeSkillMsg>(BaptizeSkill);
    answers.On<C2SShowAssistUnitMsg>(ShowAssistUnit);
    answers.OnNumerical(MiscNumerical, MiscType::SummonSoulBoy, Summon);
    // Intensify does not work out the power itself, so a slot's new level reaches it through this
    // hook.
    answers.OnSettle(UpdateFatePower);
    answers.On<C2SMingGeUpgradeMsg>(Upgrade);
    answers.On<C2SQueryRecordMsg>(SendWins);
    answers.On<C2SMingGeExchangeMsg>(Exchange);
    // Registered without a subtype because the subtype is the slot. The draw's two requests below
    // share one type and are told apart by theirs.
    answers.OnNumerical(MingGeIntensifyLevel, Intensify);
    answers.OnNumerical(kDraw, kStage, Draw);
    answers.OnNumerical(kDraw, kFlame, LightFlame);
}

}  // namespace ombrix::sandbox
