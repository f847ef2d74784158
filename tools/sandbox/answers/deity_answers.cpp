// God souls, divine weapons, god equipment, guardians and decomposition.

#include "engine/core/random.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/growth_messages.h"
#include "sandbox/answers.h"
#include "sandbox/answers/divine_weapon_answers.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u8 kFirstRedSlot = ToNumber(EquipType::RedWeapon);
constexpr u8 kEndRedSlot = ToNumber(EquipType::RedEquipMax);
/// The subtypes of `SuitAttr` that god equipment reaches: by its infusion total, and by the pieces worn.
constexpr u32 kInfuseSuit = ToNumber(RedEquipInfuseSoul);
constexpr u32 kCompleteSuit = 2;
constexpr u16 kFirstMaterial = 20700;
constexpr u16 kLastMaterial = 20704;
constexpr u16 kCloudSeal = 20705;
constexpr u16 kFirstShrineGem = 20720;
constexpr u16 kLastShrineGem = 20724;
constexpr Subtype kPatrol{1};

/// As tables/item/deity.tsv numbers them.
u16 GodPieceID(u8 form, EquipType slot) {
    return static_cast<u16>(20400 + form * 10 + (ToNumber(slot) - kFirstRedSlot));
}

StEquipData* WornIn(Role& role, EquipType slot) {
    const auto worn = std::ranges::find(role.player.equips, slot, &StEquipData::gridType);
    return worn != role.player.equips.end() && worn->equipData.sn != 0 ? &*worn : nullptr;
}

/// A piece's attributes as the client keeps them, with the refined parts that the table does not have.
std::vector<StAttributeData>& AttributesOf(StItemData& piece) {
    const DCItemEx* row = DataConfigExtraFactory::GetItemEx(piece.id);
    if (piece.attrs.empty() && row) {
        for (const ConfigAttribute* attr : row->attributes.attributes())
            piece.attrs.push_back({AttributeTypeOf(*attr), attr->value.value});
    }
    return piece.attrs;
}

OmbrixDataFunc CapsOf(u16 pieceID) {
    const DCDynamic* limits = DataConfigFactory::GetDynamic(DynamicDataType::RedEquipRefinementLimit, pieceID);
    return limits ? OmbrixDataFunc::FromText(limits->firstCapitals, ConfigType::Attr) : OmbrixDataFunc();
}

/// A re-roll proposes a change of each refined value within its cap; the radiant stone never proposes a loss. Keeping
/// the proposal makes it the refined value.
void Refine(Game& game, const C2SRefinementMsg& request) {
    if (request.type != RefinementType::RedEquip) return;
    StEquipData* worn = WornIn(game.role(), static_cast<EquipType>(request.subtype));
    if (!worn) return;
    if (!request.save) {
        const DCDynamicEx* costs =
            DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::GodEquip);
        const ConfigCapital* stone =
            costs ? (request.isHigh ? costs->secondCapitals : costs->firstCapitals).GetCapital() : nullptr;
        if (!stone || !TakeAmount(game, AmountOf(*stone, 1), TriggerType::None)) return;
    }

    const OmbrixDataFunc caps = CapsOf(worn->equipData.id);
    std::vector<StAttributeData>& attrs = AttributesOf(worn->equipData);
    for (int index = 0; index < Count(attrs); ++index) {
        const ConfigAttribute* cap = caps.GetAttribute(index);
        if (!cap) continue;
        StAttributeData& attr = attrs[index];
        const i64 limit = cap->value.value;
        if (request.save) {
            attr.baptizeValue =
                static_cast<u32>(std::clamp<i64>(i64{attr.baptizeValue} + attr.baptizeTempValue, 0, limit));
            attr.baptizeTempValue = 0;
            continue;
        }
        const i64 low = request.isHigh ? 0 : -limit / 10;
        const i64 roll = OmbrixRandom::Range(low, limit / 4 + 1);
        attr.baptizeTempValue =
            static_cast<i32>(std::clamp<i64>(attr.baptizeValue + roll, 0, limit) - attr.baptizeValue);
    }
    game.Send(S2CRefinementMsg{.type = request.type, .subtype = request.subtype, .save = request.save, .attrs = attrs});
}

/// The first piece of an empty slot, or the next form of the worn one, which pays for it with its refund.
void ForgePiece(Game& game, const C2SExchangeItemMsg& request) {
    const DCItem* piece = DataConfigFactory::GetItem(request.id);
    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(request.id, request.type);
    const ConfigCapital* price = recipe ? recipe->materials.GetCapital() : nullptr;
    if (request.type != ExchangeType::RedEquip || !piece || !price) return;
    if (!CanPay(game.role(), DataConfigExtraFactory::GetItemEx(request.id)->needNumerical)) return;

    const auto slot = static_cast<EquipType>(ToNumber(piece->subType));
    StEquipData* worn = WornIn(game.role(), slot);
    const DCItemEx* wornRow = worn ? DataConfigExtraFactory::GetItemEx(worn->equipData.id) : nullptr;
    const ConfigCapital* refund = wornRow ? wornRow->decomposeCapitals.GetCapital() : nullptr;
    StCapitalData cost = AmountOf(*price);
    cost.count -= std::min(cost.count, refund ? refund->count.value : 0u);
    if (!TakeAmount(game, cost, TriggerType::ExchangeItem)) return;

    // The client finds the new piece in its bag when it is told to wear it, and the worn one is traded in.
    const StItemData made = game.AddItem(
        ItemContainerType::EquipBag, {.id = piece->id, .level = piece->level, .count = 1}, TriggerType::ExchangeItem);
    if (!worn) worn = &game.role().player.equips.emplace_back(StEquipData{.gridType = slot});
    worn->equipData = made;
    game.Send(S2CEquipItemMsg{.type = slot, .sn = made.sn, .equip = true});
    game.SetItemCount(made.sn, 0, TriggerType::Equip);
    game.Send(S2CTriggerNotifyMsg{TriggerType::ExchangeItem, true});
}

/// True when it changes.
bool SetIfChanged(Game& game, NumericalType type, Subtype subtype, u64 value) {
    if (game.role().GetNumerical(type, subtype) == value) return false;
    game.SetNumerical(type, subtype, value);
    return true;
}

/// The highest level of `SuitAttr`/`subtype` whose threshold `reached` meets.
u64 BonusLevel(Subtype subtype, u32 reached, u32 (*threshold)(const DCNumerical&)) {
    u64 level = 0;
    for (u16 next = 1; const DCNumerical* row = DataConfigFactory::GetNumerical(SuitAttr, subtype, next); ++next) {
        if (reached < threshold(*row)) break;
        level = next;
    }
    return level;
}

/// The bonuses of god equipment as a whole follow from its pieces, their infusion and their set levels.
void SettleBonuses(Game& game) {
    Role& role = game.role();
    u32 pieces = 0, infused = 0, setLevels = 0;
    for (u8 slot = kFirstRedSlot; slot < kEndRedSlot; ++slot) {
        if (WornIn(role, static_cast<EquipType>(slot))) ++pieces;
        infused += static_cast<u32>(role.GetNumerical(RedEquipInfuseSoul, slot));
        setLevels += static_cast<u32>(role.GetNumerical(RedEquipLevel, slot));
    }
    if (pieces == 0) return;
    bool changed =
        SetIfChanged(game, SuitAttr, kInfuseSuit,
                     BonusLevel(kInfuseSuit, infused, [](const DCNumerical& row) -> u32 { return row.odds; }));
    changed |=
        SetIfChanged(game, SuitAttr, kCompleteSuit,
                     BonusLevel(kCompleteSuit, pieces, [](const DCNumerical& row) -> u32 { return row.chapter; }));
    for (u16 row = 0; const DCNumerical* bonus = DataConfigFactory::GetNumerical(RedEquipSuit, row, 1); ++row)
        changed |= SetIfChanged(game, RedEquipSuit, row, setLevels >= bonus->chapter ? 1 : 0);
    // The bonuses count towards the power, which the general rule has already worked out.
    if (changed) UpdateFightPower(game);
}

/// God pieces in six slots, the weapon in its second form and partly refined; four slots still empty. Infusion, the
/// weapon soul and the set have begun.
void SetUpVeteran(Game& game) {
    Role& role = game.role();
    for (u8 slot = kFirstRedSlot; slot < kFirstRedSlot + 6; ++slot) {
        const auto type = static_cast<EquipType>(slot);
        const u16 id = GodPieceID(type == EquipType::RedWeapon ? 1 : 0, type);
        StItemData piece{.sn = role.NextItemSN(), .id = id, .level = DataConfigFactory::GetItem(id)->level, .count = 1};
        std::vector<StAttributeData>& attrs = AttributesOf(piece);
        if (type == EquipType::RedWeapon) {
            attrs[0].baptizeValue = 60;
            attrs[1].baptizeValue = 20;
            attrs[1].baptizeTempValue = -4;
        }
        role.player.equips.push_back({type, piece});
    }
    role.SetNumerical(RedEquipInfuseSoul, EquipType::RedWeapon, 3);
    role.SetNumerical(RedEquipInfuseSoulExp, EquipType::RedWeapon, 20);
    role.SetNumerical(RedEquipInfuseSoul, EquipType::RedHelmet, 1);
    role.SetNumerical(RedEquipSoul, EquipType::RedWeapon, 2);
    role.SetNumerical(RedEquipLevel, EquipType::RedWeapon, 6);
    role.SetNumerical(RedEquipLevel, EquipType::RedHelmet, 4);
    for (u16 id = kFirstMaterial; id <= kLastMaterial; ++id) GrantItem(game, id, 40);
    // Seals for three garrison levels of a cloud post.
    GrantItem(game, kCloudSeal, 6);
    // Spare shrine gems of every quality but the top, fewer of the better ones.
    for (u16 gem = kFirstShrineGem; gem <= kLastShrineGem; ++gem) GrantItem(game, gem, kLastShrineGem - gem + 1);
}

/// A sky god that the role owns goes on patrol of the post.
void SendOnPatrol(Game& game, const C2SUpdateNumericalMsg& request) {
    if (game.role().GetNumerical(TianShenLevel, request.value) == 0) return;
    game.SetNumerical(request.type, request.subtype, request.value);
}

}  // namespace

void AddDeityAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnSettle(SettleBonuses);
    answers.On<C2SRefinementMsg>(Refine);
    answers.On<C2SExchangeItemMsg>(ForgePiece);
    AddDivineWeaponAnswers(answers);
    for (const NumericalType post : {GuardingCloud1, GuardingCloud2, GuardingCloud3, GuardingCloud4})
        answers.OnNumerical(post, kPatrol, SendOnPatrol);
}

}  // namespace ombrix::sandbox
