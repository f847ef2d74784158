/*
 * Fills a player unit from the records received over the network, in one of two forms. The full
 * record sets the basic fields first and then runs LoadGrowth, LoadNumericals and LoadBelongings,
 * in that order, because later steps read what earlier ones stored. The scene record holds only
 * what others can see, mainly name, troops and worn looks. Much of the loading goes through the
 * same Update methods as later changes, so their events are dispatched while loading too.
 */
#include "game/net/records/conversions.h"
#include "game/net/records/player_records.h"
#include "game/net/records/scene_records.h"
#include "game/player/player_unit.h"

namespace ombrix {
namespace {

/// Battle speeds are stored in thousandths.
constexpr u32 kNormalBattleSpeed = 1000;

}  // namespace

void PlayerUnit::LoadRecord(const StPlayer& record, const std::vector<StItemContainer>& containers) {
    _playerID = record.id;
    SetMoveSpeed(kWalkSpeed);
    SetName(record.name);
    SetLevel(record.level);
    _lastLevel = record.level;
    _exp = record.exp;
    _vipExp = record.vipExp;
    _vipLevel = record.vipLevel;
    _createTime = record.createTime;
    _onlineTime = record.onlineTime;
    _job = record.job;
    _sex = record.sex;
    _lastLoginTime = record.lastLoginTime;
    _lastLogoutTime = record.lastLogoutTime;
    SetTroopsID(record.troopsID);
    SetDirType(DirectionType::Right);
    _partnerName = record.partnerName;
    SetPartnerUpgradeTimes(record.partnerUpgradeTimes);
    // Copies no more than the shorter of the two holds: with 5 amounts in the record and room for
    // 8, the last 3 keep their values.
    std::copy_n(record.money.begin(), std::min(record.money.size(), _money.size()), _money.begin());

    // The bags come last: filing an item compares it with what is worn and reads the settings.
    LoadGrowth(record);
    LoadNumericals(record);
    LoadBelongings(record, containers);
}

void PlayerUnit::LoadGrowth(const StPlayer& record) {
    for (const StEquipData& worn : record.equips) {
        // An item that could not be created is skipped here, since EquipItem would take null as an
        // order to empty the slot.
        if (const ItemPtr item = _itemContainer.CreateItem(worn.equipData)) EquipItem(worn.gridType, item);
    }
    for (const StSkillData& skill : record.skills) UpdateSkill(skill.id, skill.level);
    UpdateUseSkillList(record.setSkills);

    for (const StAssistSkillsData& entry : record.assistSkillsDatas) {
        // The getter creates the entry and sets its ID, so only the two lists are left to fill.
        BaptizeSkillData& skills = GetBaptizeSkill(entry.monsterID);
        skills.skillList = entry.skillList;
        skills.baptizeSkillList = entry.baptizeSkill;
    }
    for (const StAssistSkillsData& entry : record.faQiDatas) {
        // In these entries the field monsterID carries the index of the slot.
        FaQiBaptizeSkillData& slot = GetFaQiSkill(entry.monsterID);
        slot.skills = entry.skillList;
        slot.baptizeSkillList = entry.baptizeSkill;
    }
    for (const StYuLingData& slot : record.yuLingDatas) UpdateYulingData(slot.monsterID, slot.index, slot.level);
    for (const StYuHunData& slot : record.yuHunDatas) {
        // If no item comes back, UpdateYuhunData leaves the slot's item alone and still takes the
        // level.
        UpdateYuhunData(slot.monsterID, slot.index, _itemContainer.CreateItem(slot.equipData), slot.level);
    }
    for (const StRefinementAttr& entry : record.refinementAttrs) UpdateLianShenBaptizeAttr(entry.targetID, entry.attrs);
    for (const StFomalhautData& target : record.fomalhautDatas) {
        // This also brings the target's monster up to date through MonsterManager, so loading
        // reaches beyond the unit itself.
        UpdateFomalhautData(target.number, target.star, target.templateID, target.posX, target.posY);
    }
}

void PlayerUnit::LoadNumericals(const StPlayer& record) {
    for (const auto& [type, subtype, value] : record.numericals) {
        SetNumerical(type, subtype, value);
        const bool isSpeed =
            type == NumericalType::ClientSaveValues && subtype == ToNumber(ClientSaveType::BattleoubleSpeed);
        // A saved speed of 0 means none was chosen and is replaced by 1000 thousandths, which is
        // normal speed. The value is set first like the others and then updated.
        if (isSpeed && value == 0) UpdateNumerical(type, subtype, kNormalBattleSpeed);
    }
    for (const StTimeLimitData& limit : record.numericalsTimeLimit) AddTimeLimitData(limit);
}

void PlayerUnit::LoadBelongings(const StPlayer& record, const std::vector<StItemContainer>& containers) {
    for (const StItemContainer& bag : containers) {
        // Each item is filed under the type of its bag; by now the worn items and settings it is
        // compared with are in place.
        for (const StItemData& item : bag.items) _itemContainer.AddItem(bag.type, _itemContainer.CreateItem(item));
    }

    _expeditionData = ToExpedition(record.expeditionAskHp, record.expeditionDatas);
    for (const StPetName& pet : record.petNames) UpdatePetName(pet.monsterID, pet.name);
}

// Sets no level, money, skills or bags. The shapes stored here are what ShownLook returns for
// players other than the main one, so they show on the model once UpdateShape runs.
void PlayerUnit::LoadRecord(const StScenePlayer& record) {
    _playerID = record.id;
    SetMoveSpeed(kWalkSpeed);
    SetName(record.name);
    _job = record.job;
    _sex = record.sex;
    SetDirType(record.dir);
    SetTroopsID(record.troopsID);
    _troopsName = record.troopsName;
    _mountShape = record.mountShape;
    _wingShape = record.wingShape;
    SetFashionShape(record.fashionShape);
    _godWeaponShape = record.godWeaponShape;
    _guardingShape = record.guardingShap;
    SetTitleID(record.titleID);
    _camp = record.camp;
}

}  // namespace ombrix
