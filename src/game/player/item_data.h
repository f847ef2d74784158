#pragma once

#include <string>
#include <vector>

#include "game/types/item_records.h"
#include "game/types/subtype.h"

namespace ombrix {

struct DCItem;
struct DCItemEx;

/// One item or stack that the server has created, with its table rows. `ItemContainer` makes them.
class ItemData {
public:
    ItemData(u32 sn, u32 id) : _sn(sn), _id(id) {}

    /// Takes the name, kind, levels and attributes from the item table. False when the id has no row.
    bool Init();

    /// The serial number, unique among the role's items.
    u32 sn() const { return _sn; }
    /// The key of the item table.
    u32 id() const { return _id; }
    /// Never null once `Init` has succeeded.
    const DCItem* itemCfg() const { return _itemCfg; }
    const DCItemEx* itemCfgEx() const { return _itemCfgEx; }
    const std::string& name() const { return _name; }

    ItemType type() const { return _type; }
    /// An `EquipType` for what is worn, else an `ItemSubType`.
    Subtype subType() const { return _subType; }
    /// The slot that the item is worn in.
    EquipType equipType() const { return _subType.As<EquipType>(); }
    /// Equipment of the role itself, plain or red.
    bool isPlayerEquip() const;
    bool isXuannvEquip() const;

    u32 count() const { return _count; }
    void SetCount(u32 count) { _count = count; }
    u32 level() const { return _level; }
    void SetLevel(u32 level) { _level = level; }
    /// The role level that it takes to use the item.
    u32 needLevel() const { return _needLevel; }
    EquipQuality quality() const { return _quality; }
    void SetQuality(EquipQuality quality) { _quality = quality; }
    u32 awakenLevel() const { return _awakenLevel; }
    void SetAwakenLevel(u32 level) { _awakenLevel = level; }
    /// Kept from being decomposed. Only the client knows of the lock.
    bool hasLock() const { return _hasLock; }
    void SetHasLock(bool locked) { _hasLock = locked; }
    bool isOverTime() const;

    const std::vector<AttributeData>& attrs() const { return _attrs; }
    /// The first attribute of a type, or null. It is for refining, which leaves `value` and the fight power alone.
    AttributeData* GetAttr(AttributeType type);
    /// -1 when there is none.
    i32 GetAttrIdx(AttributeType type) const;
    /// Inserts at `index`, or at the end when there is no such place.
    void AddAttr(i32 index, const AttributeData& attr);
    void ClearAttr();
    u32 fightPower() const { return _fightPower; }

    const std::vector<u16>& skills() const { return _skills; }
    void AddSkill(u16 skillID) { _skills.push_back(skillID); }
    void SetSkills(std::vector<u16> skills) { _skills = std::move(skills); }

    u32 createTime = 0;    // Unix seconds
    u32 durationTime = 0;  // seconds from `createTime`; 0 for no limit

private:
    bool IsEquipFor(EquipType first, EquipType last) const;
    void UpdateFightPower();

    u32 _sn;
    u32 _id;
    u32 _count = 1;
    ItemType _type = ItemType::Normal;
    Subtype _subType;
    std::string _name;
    u32 _level = 1;
    u32 _needLevel = 1;
    u32 _fightPower = 0;
    bool _hasLock = false;
    EquipQuality _quality = EquipQuality::White;
    std::vector<AttributeData> _attrs;
    std::vector<u16> _skills;
    u32 _awakenLevel = 0;
    const DCItem* _itemCfg = nullptr;
    const DCItemEx* _itemCfgEx = nullptr;
};

}  // namespace ombrix
