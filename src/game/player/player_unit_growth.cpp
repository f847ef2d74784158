/*
 * Changes the parts of a player that grow, such as worn items, skills, refined attributes, slots
 * kept per monster and map targets, and sends the requests that ask for growth. The two directions
 * are separate: the Update methods write into the unit's own containers, and several of them
 * dispatch an event once the new value is in place, while the const request methods send a
 * message, some after a check, and leave the unit as it was. Several getters create the entry they
 * are asked for, so that a caller can fill it through the returned reference.
 */
#include "engine/event/event_manager.h"
#include "game/battle/skill_data.h"
#include "game/battle/skill_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/records/conversions.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr TextId kSkillAtMaxLevel{3};
constexpr TextId kSkillAtRoleLevel{4};

// Each level has its row in the upgrade table, so a skill is at its end when the row after its own
// is absent: at level 9 this looks for row 10.
bool HasNextLevel(const SkillData& skill) {
    return DataConfigExtraFactory::GetDynamicEx(DynamicDataType::SkillUpgradeData, skill.level() + 1) != nullptr;
}

/// The skill with which upgrading them all would begin, or null.
std::shared_ptr<SkillData> FirstSkillBelowLevel(const PlayerUnit& player) {
    // The order of the skill list decides which skill is found; those the player has not learned
    // come back null and are passed over.
    for (const DCSkill* row : SkillManager::Inst().GetSkillList()) {
        const std::shared_ptr<SkillData> skill = player.GetSkillByID(row->id);
        if (skill && skill->level() < player.level()) return skill;
    }
    return nullptr;
}

}  // namespace

void PlayerUnit::EquipItem(EquipType type, const ItemPtr& item, bool /*isUpdateShape*/) {
    if (!item) {
        // A null item takes the slot out of the map, so no null entry is left behind.
        _equips.erase(type);
        return;
    }
    _equips[type] = item;
    // The slot is filled first, because the container is handed the item as it is now worn.
    _itemContainer.RemoveBetterEquip(_equips[type]);
}

void PlayerUnit::UpdateRedEquipBaptizeAttr(EquipType type, const std::vector<StAttributeData>& attrs) {
    const ItemPtr item = GetEquip(type);
    if (!item) return;

    // Cleared first, so that a shorter list leaves none of the old attributes behind. The place in
    // the list becomes the index of the attribute.
    item->ClearAttr();
    for (int index = 0; index < Count(attrs); ++index) item->AddAttr(index, ToAttribute(attrs[index]));
    Dispatch<EventTypes::UpdateEquipBaptizeAttr>(type);
}

void PlayerUnit::UpgradeMingGeLevel(EquipType type) const {
    UpgradeMingGe(type, false);
}

void PlayerUnit::UpgradeMingGeAwake(EquipType type) const {
    UpgradeMingGe(type, true);
}

// Both lines of growth share this path and differ in the table and in the level they start from. A
// stone with awaken level 2 and upgrade level 7 looks for row 3 when awakening and row 8 when
// upgrading.
void PlayerUnit::UpgradeMingGe(EquipType type, bool awaken) const {
    const ItemPtr stone = GetEquip(type);
    if (!stone) return;

    const NumericalType line = awaken ? NumericalType::MingGeAwakenLevel : NumericalType::MingGeUpgradeLevel;
    const u32 level = awaken ? stone->awakenLevel() : stone->level();
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(line, stone->id(), level + 1);
    // A missing row means the line has no further level, and testing it first also keeps a null
    // row from being read for its materials.
    if (next && _itemContainer.CheckItemByList(next->materials, true)) PlayerMsgSender::SendMingGeUpgrade(type, awaken);
}

void PlayerUnit::UpdateSkill(u16 id, u32 level) {
    // Indexing the map makes an empty slot for a new id, and the reference lets the next line fill
    // that same slot. LoadGrowth relies on this to build the skills from a record.
    std::shared_ptr<SkillData>& skill = _skills[id];
    if (!skill) skill = std::make_shared<SkillData>(id);
    skill->UpdateLevel(level);
    // Listeners are told only after the level is stored, so they read the new one.
    Dispatch<EventTypes::SkillLeveUp>(id);
    UpdatePrompt(PromptType::SkillTab);
}

// An id of 0 stands for all skills. The checks are then made on the first skill below the player's
// level, but the message still carries 0; if there is no such skill, the request goes out
// unchecked. Any other id must belong to a skill the player has.
void PlayerUnit::UpgradeSkill(u32 skillID) const {
    const auto id = static_cast<u16>(skillID);
    const std::shared_ptr<SkillData> skill = id != 0 ? GetSkillByID(id) : FirstSkillBelowLevel(*this);
    if (id != 0 && !skill) return;

    const DCSkill* row = DataConfigFactory::GetSkill(id);
    // The bare level() is the player's. This test comes before the one for the last level, so a
    // player skill that meets both limits gets the role level text.
    if (skill && row && row->skillType == SkillType::Player && skill->level() >= level()) {
        AddBroadcast(TextOf(kSkillAtRoleLevel));
    } else if (skill && !HasNextLevel(*skill)) {
        AddBroadcast(TextOf(kSkillAtMaxLevel));
    } else {
        PlayerMsgSender::UpgradeSkill(id);
    }
}

void PlayerUnit::SetSkillSequence(i32 idx) {
    // Index 0 has no neighbour before it to change places with, so it is refused along with
    // indexes outside the list.
    if (idx <= 0 || idx >= Count(_useSkillList)) return;
    // Moves the skill one place forward: with idx 2, the order A, B, C becomes A, C, B. The whole
    // list is then sent, not just the pair.
    std::swap(_useSkillList[idx], _useSkillList[idx - 1]);
    PlayerMsgSender::SendSetSkillSort(_useSkillList);
}

BaptizeSkillData& PlayerUnit::GetBaptizeSkill(u16 monsterID) {
    BaptizeSkillData& skills = _baptizeSkills[monsterID];
    // A new entry does not know its key yet; for an old one this writes the same value again.
    skills.monsterID = monsterID;
    return skills;
}

FaQiBaptizeSkillData& PlayerUnit::GetFaQiSkill(i32 index) {
    FaQiBaptizeSkillData& slot = _faqiSkills[index];
    slot.index = index;
    return slot;
}

void PlayerUnit::BaptizeSkill(u16 monsterID, u8 lockMask, bool isHigh, bool isSave) const {
    PlayerMsgSender::SendBaptizeSkill(monsterID, lockMask, isHigh, isSave);
}

void PlayerUnit::FaQiBaptize(i32 index, u8 lockMask, bool isHigh, bool isSave) const {
    PlayerMsgSender::SendFaQiBaptize(static_cast<u8>(index), lockMask, isHigh, isSave);
}

YulingData& PlayerUnit::GetYulingData(u16 monsterID, u32 index) {
    // try_emplace leaves an existing slot as it is, so the level 0 given here applies only to a
    // slot made by this call.
    return _yulingDic[monsterID].try_emplace(index, YulingData{monsterID, index, 0}).first->second;
}

void PlayerUnit::UpdateYulingData(u16 monsterID, u32 index, u32 level) {
    GetYulingData(monsterID, index).level = level;
}

// Looks the monster up with find, so that counting adds no entry. Slots at levels 3, 5 and 6 give
// 2 for a level of 5.
u32 PlayerUnit::GetYulingDataCount(u16 monsterID, u32 level) const {
    const auto slots = _yulingDic.find(monsterID);
    if (slots == _yulingDic.end()) return 0;
    const auto hasReached = [level](const auto& slot) { return slot.second.level >= level; };
    return static_cast<u32>(std::ranges::count_if(slots->second, hasReached));
}

YuhunData& PlayerUnit::GetYuhunData(u16 monsterID, u32 index) {
    return _yuhunDic[monsterID].try_emplace(index, YuhunData{monsterID, index, 0, nullptr}).first->second;
}

// A null item or a level of 0 means no change to that part, so either can be updated alone. The
// event is dispatched in both cases.
void PlayerUnit::UpdateYuhunData(u16 monsterID, u32 index, const ItemPtr& data, u32 level) {
    YuhunData& slot = GetYuhunData(monsterID, index);
    if (data) slot.equipData = data;
    if (level != 0) slot.level = level;
    Dispatch<EventTypes::UpdateYuhunData>(monsterID, index);
}

void PlayerUnit::UpdateLianShenBaptizeAttr(u16 itemID, const std::vector<StAttributeData>& attrs) {
    std::vector<AttributeData>& refined = _refinementAttrDic[itemID];
    refined.clear();
    std::ranges::transform(attrs, std::back_inserter(refined), ToAttribute);
    Dispatch<EventTypes::UpdateLianShenBaptizeAttr>(itemID);
}

void PlayerUnit::UpgradeXingJun(u16 monsterID, u32 count, const std::vector<StUseItem>& items) const {
    PlayerMsgSender::SendUpgradeXingJun(monsterID, count, items);
}

void PlayerUnit::UpdateFomalhautData(u8 number, u8 star, u16 monsterID, u16 posX, u16 posY) {
    const auto found = std::ranges::find(_fomalhautList, number, &FomalhautData::number);
    // The number identifies a target: a known one is overwritten in place, a new one is appended.
    FomalhautData& target = found != _fomalhautList.end() ? *found : _fomalhautList.emplace_back();
    target = {.monsterID = monsterID, .number = number, .star = star, .posX = posX, .posY = posY};
    // The monster is updated before its battle unit ID is read, since the assignment above has
    // reset that field in the record.
    MonsterManager::Inst().UpdateFomalhautMonster(number, monsterID, posX, posY);
    // So that the unit picked on the map finds its record.
    target.battleUnitID = MonsterManager::Inst().FomalhautBattleUnitID(number);
}

void PlayerUnit::RemoveFomalhautData(u8 number) {
    // The monster is removed only if a record went with it, so an unknown number does nothing.
    if (std::erase_if(_fomalhautList, [number](const FomalhautData& target) { return target.number == number; }) != 0) {
        MonsterManager::Inst().RemoveFomalhautMonster(number);
    }
}

void PlayerUnit::SendFomalhautStar(u8 number) const {
    PlayerMsgSender::SendFomalhautDataStar(number);
}

}  // namespace ombrix
