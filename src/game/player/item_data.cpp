/*
 * Fills an item from its two table rows and keeps its fight power in step with its attribute list.
 * `Init` has to succeed before the rows are used; after that, `AddAttr` and `ClearAttr` recompute
 * the power from the whole list. The equipment tests compare slots as ranges, so they depend on
 * the order of `EquipType`.
 */
#include "game/player/item_data.h"

#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "game/data/data_config_extra_factory.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {

bool ItemData::Init() {
    _itemCfg = DataConfigFactory::GetItem(_id);
    _itemCfgEx = DataConfigExtraFactory::GetItemEx(_id);
    if (!_itemCfg || !_itemCfgEx) return false;

    _name = _itemCfg->name;
    _type = _itemCfg->type;
    _subType = _itemCfg->subType;
    _quality = _itemCfg->quality;
    _level = _itemCfg->level;
    _needLevel = GameHelper::GetLevel(_itemCfgEx->needNumerical);
    _awakenLevel = 0;
    // Emptied first so that a repeated `Init` doesn't pile up attributes.
    _skills.clear();
    _attrs.clear();
    for (const ConfigAttribute* attr : _itemCfgEx->attributes.attributes()) {
        // Attributes of zero are dropped, so `GetAttr` finds nothing for them.
        if (attr->value.value != 0) _attrs.push_back({AttributeTypeOf(*attr), attr->value.value});
    }
    UpdateFightPower();
    return true;
}

bool ItemData::isPlayerEquip() const {
    return IsEquipFor(EquipType::Weapon, EquipType::Shoe) || IsEquipFor(EquipType::RedWeapon, EquipType::RedShoe);
}

bool ItemData::isXuannvEquip() const {
    return IsEquipFor(EquipType::XuanNv1, EquipType::XuanNv6);
}

bool ItemData::IsEquipFor(EquipType first, EquipType last) const {
    // The kind is tested first because the subtype is an `EquipType` only for equipment. Both ends
    // of the range belong to it.
    return _type == ItemType::Equip && equipType() >= first && equipType() <= last;
}

bool ItemData::isOverTime() const {
    // The sum is widened to 64 bits so that it can't wrap. An item made at 1000 for 60 seconds
    // still counts at 1060 and is over at 1061.
    return durationTime != 0 && u64{createTime} + durationTime < OmbrixTime::timestamp();
}

AttributeData* ItemData::GetAttr(AttributeType type) {
    return At(_attrs, GetAttrIdx(type));
}

i32 ItemData::GetAttrIdx(AttributeType type) const {
    const auto found = std::ranges::find(_attrs, type, &AttributeData::type);
    return found != _attrs.end() ? static_cast<i32>(found - _attrs.begin()) : -1;
}

void ItemData::AddAttr(i32 index, const AttributeData& attr) {
    _attrs.insert(HasIndex(_attrs, index) ? _attrs.begin() + index : _attrs.end(), attr);
    UpdateFightPower();
}

void ItemData::ClearAttr() {
    _attrs.clear();
    UpdateFightPower();
}

void ItemData::UpdateFightPower() {
    _fightPower = SaturateCast<u32>(GameHelper::CalculateFightPower(_attrs));
}

}  // namespace ombrix
