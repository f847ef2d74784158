// The divine weapons: their lines, whose rows go by the weapon's id or quality, the weapon spirit of them all, the
// soul skills that the primal soul unlocks, and refining.

#include "sandbox/answers/divine_weapon_answers.h"

#include "engine/core/random.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/growth_messages.h"
#include "game/view/ui/game_helper.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr TriggerType kTrigger = TriggerType::NumericalUp;
constexpr Subtype kSpiritBonus{ToNumber(ShenQiLevel)};
constexpr std::array kSouls{ShenQiTianHun, ShenQiDiHun, ShenQiMingHun};
constexpr std::array kWeaponLines{ShenQiLevel,    ShenQiJiLing,  ShenQiAwaken, ShenQiShenYuan,
                                  ShenQiNingHun,  ShenQiTianHun, ShenQiDiHun,  ShenQiMingHun};
constexpr u16 kFirstMaterial = 20710;
constexpr u16 kLastMaterial = 20718;
constexpr u32 kVeteranMaterials = 40;
constexpr u16 kVeteranWeapon = 20500;

bool IsWeapon(const DCItem* item) {
    return item && item->type == ItemType::Item && ToNumber(item->subType) == ToNumber(ItemSubType::ShenQi);
}

/// The row that the next step of a weapon's line takes.
const DCNumericalEx* NextRow(NumericalType line, const DCItem& weapon, u64 level) {
    const auto at = [&](u32 subtype) { return DataConfigExtraFactory::GetNumericalEx(line, subtype, level + 1); };
    switch (line) {
        case ShenQiLevel: return at(level == 0 ? weapon.id : ToNumber(weapon.quality));
        case ShenQiJiLing: return at(weapon.id);
        case ShenQiTianHun:
        case ShenQiDiHun:
        case ShenQiMingHun: return at(0);
        default: return at(ToNumber(weapon.quality));
    }
}

/// The conditions of a weapon's row name lines of that same weapon.
bool MeetsNeeds(const Role& role, const DCNumericalEx& row, u32 weaponID) {
    return std::ranges::all_of(row.needNumerical.capitals(), [&](const ConfigCapital* need) {
        return need->type != CapitalType::Numerical ||
               role.GetNumerical(static_cast<NumericalType>(need->subType), weaponID) >= need->count.value;
    });
}

/// The soul skills open at their first level once the primal soul has grown enough.
void UnlockSouls(Game& game, u32 weaponID) {
    for (const NumericalType soul : kSouls) {
        const DCNumericalEx* first = DataConfigExtraFactory::GetNumericalEx(soul, 0, 1);
        if (game.role().GetNumerical(soul, weaponID) != 0 || !first || !MeetsNeeds(game.role(), *first, weaponID))
            continue;
        game.SetNumerical(soul, weaponID, 1, kTrigger);
        game.SetNumerical(ClientUseUpdate, soul, 0);
    }
}

void RaiseLine(Game& game, const C2SUpdateNumericalMsg& request) {
    const DCItem* weapon = DataConfigFactory::GetItem(u32{request.subtype});
    if (!IsWeapon(weapon)) return;
    const u64 level = game.role().GetNumerical(request.type, request.subtype);
    // Only the weapon's own level starts from nothing; every other line needs it awakened, the souls unlocked.
    const bool starts = request.type == ShenQiLevel || std::ranges::find(kSouls, request.type) == kSouls.end();
    if (game.role().GetNumerical(ShenQiLevel, request.subtype) == 0 && request.type != ShenQiLevel) return;
    if (level == 0 && !starts) return;
    const DCNumericalEx* next = NextRow(request.type, *weapon, level);
    if (!next || !MeetsNeeds(game.role(), *next, weapon->id) || !Pay(game, next->materials, kTrigger)) return;

    game.SetNumerical(request.type, request.subtype, level + 1, kTrigger);
    if (request.type == ShenQiNingHun) UnlockSouls(game, weapon->id);
    game.SetNumerical(ClientUseUpdate, request.type, 0);
}

/// The weapon spirit follows the total of all divine weapons' levels, which is kept under subtype 0.
void SettleSpirit(Game& game) {
    Role& role = game.role();
    bool changed = false;
    u64 total = 0;
    for (const DCItem* item : DataConfigFactory::GetAllItem()) {
        if (IsWeapon(item)) total += role.GetNumerical(ShenQiLevel, item->id);
    }
    if (role.GetNumerical(ShenQiLevel, 0) != total) {
        game.SetNumerical(ShenQiLevel, 0, total);
        changed = true;
    }

    u64 spirit = 0;
    for (u16 next = 1; const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(SuitAttr, kSpiritBonus, next);
         ++next) {
        const ConfigCapital* need = row->needNumerical.GetCapital();
        if (need && total < need->count.value) break;
        spirit = next;
    }
    if (role.GetNumerical(SuitAttr, kSpiritBonus) != spirit) {
        game.SetNumerical(SuitAttr, kSpiritBonus, spirit);
        changed = true;
    }
    // The spirit counts towards the power, which the general rule has already worked out.
    if (changed) UpdateFightPower(game);
}

std::vector<StAttributeData>& RefinedOf(Role& role, u16 weaponID, const OmbrixDataFunc& caps) {
    std::vector<StRefinementAttr>& all = role.player.refinementAttrs;
    auto found = std::ranges::find(all, weaponID, &StRefinementAttr::targetID);
    if (found == all.end()) {
        StRefinementAttr fresh{.targetID = weaponID};
        for (const ConfigAttribute* cap : caps.attributes()) fresh.attrs.push_back({AttributeTypeOf(*cap)});
        found = all.insert(all.end(), std::move(fresh));
    }
    return found->attrs;
}

/// A re-roll proposes a change of each refined value within its cap, the fine sand never a loss; keeping it makes it
/// the refined value.
void RefineWeapon(Game& game, const C2SRefinementMsg& request) {
    if (request.type != RefinementType::Artifact || game.role().GetNumerical(ShenQiLevel, request.subtype) == 0)
        return;
    const DCDynamic* limits = DataConfigFactory::GetDynamic(DynamicDataType::ShenQiRefinement, 1);
    const OmbrixDataFunc caps =
        limits ? OmbrixDataFunc::FromText(limits->firstCapitals, ConfigType::Attr) : OmbrixDataFunc();
    if (caps.empty()) return;
    if (!request.save) {
        const DCDynamicEx* costs =
            DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::LianShen);
        const ConfigCapital* sand =
            costs ? (request.isHigh ? costs->secondCapitals : costs->firstCapitals).GetCapital() : nullptr;
        if (!sand || !TakeAmount(game, AmountOf(*sand, 1), TriggerType::None)) return;
    }

    std::vector<StAttributeData>& refined = RefinedOf(game.role(), request.subtype, caps);
    for (int index = 0; index < Count(refined); ++index) {
        const ConfigAttribute* cap = caps.GetAttribute(index);
        if (!cap) continue;
        StAttributeData& entry = refined[index];
        const i64 limit = cap->value.value;
        const i64 proposed = request.save ? entry.baptizeValue + i64{entry.baptizeTempValue}
                                          : entry.baptizeValue + OmbrixRandom::Range(request.isHigh ? 0 : -limit / 10,
                                                                                     limit / 5 + 1);
        const i64 settled = std::clamp<i64>(proposed, 0, limit);
        if (request.save) {
            entry.baptizeValue = static_cast<u32>(settled);
            entry.baptizeTempValue = 0;
        } else {
            entry.baptizeTempValue = static_cast<i32>(settled - entry.baptizeValue);
        }
    }
    game.Send(S2CRefinementMsg{.type = request.type, .subtype = request.subtype, .save = request.save,
                               .attrs = refined});
    // What is kept counts towards the divine weapons' power.
    if (request.save) UpdateFightPower(game);
}

/// The god soul begun; the halberd awakened, offered to, partly awakened, one step before its source breaks through,
/// its primal soul far enough for the heaven soul, and partly refined; the bow awakened; the sword and the axe not.
void SetUpVeteran(Game& game) {
    Role& role = game.role();
    role.SetNumerical(GodSoul, 0, 3);
    role.SetNumerical(ShenQiLevel, kVeteranWeapon, 3);
    role.SetNumerical(ShenQiJiLing, kVeteranWeapon, 2);
    role.SetNumerical(ShenQiAwaken, kVeteranWeapon, 4);
    role.SetNumerical(ShenQiShenYuan, kVeteranWeapon, 4);
    role.SetNumerical(ShenQiNingHun, kVeteranWeapon, 3);
    role.SetNumerical(ShenQiTianHun, kVeteranWeapon, 1);
    role.SetNumerical(ShenQiLevel, kVeteranWeapon + 1, 1);
    role.player.refinementAttrs.push_back({kVeteranWeapon,
                                           {{AttributeType::HP, 0, 900, 0},
                                            {AttributeType::DC, 0, 120, -12},
                                            {AttributeType::PhysicDef, 0, 0, 0}}});
    for (u16 id = kFirstMaterial; id <= kLastMaterial; ++id) GrantItem(game, id, kVeteranMaterials);
}

}  // namespace

void AddDivineWeaponAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnSettle(SettleSpirit);
    for (const NumericalType line : kWeaponLines) answers.OnNumerical(line, RaiseLine);
    answers.On<C2SRefinementMsg>(RefineWeapon);
}

}  // namespace ombrix::sandbox
