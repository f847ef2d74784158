/*
 * Answers questions about the configuration tables from the player's current values: which levels
 * share a stage, how far a line goes, which items are of a kind and what a dynamic row holds. The
 * lists of levels and items are built on first request and kept in the unit, so later calls only
 * look them up. Missing rows end in an empty list, null or 0.
 */
#include "game/data/data_config_extra_factory.h"
#include "game/player/player_manager.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {
namespace {

// Returned by reference when nothing is found, so it has to outlive every call.
const std::vector<u32> kNoIDs;

/// Null too for a level beyond the width of the key, which would wrap round to the first rows.
const DCNumerical* LevelRow(NumericalType type, Subtype subType, u32 level) {
    return std::in_range<u16>(level) ? DataConfigFactory::GetNumerical(type, subType, level) : nullptr;
}

/// Whether the subtype of an item of this type is the slot that it is worn in.
bool IsWorn(ItemType type) {
    return type == ItemType::Equip || type == ItemType::Talisman || type == ItemType::MingGe;
}

const std::vector<u32>& ListUnder(const std::map<u32, std::vector<u32>>& lists, u32 key) {
    const auto found = lists.find(key);
    return found != lists.end() ? found->second : kNoIDs;
}

}  // namespace

const std::vector<u32>& PlayerUnit::GetNumericalList(NumericalType type, Subtype subType, u32 stage) const {
    const auto [entry, isNew] = _numericalDic.try_emplace(NumericalKey(type, subType));
    IdLists& levelsByStage = entry->second;
    if (isNew) {
        // Levels are read from 1 until the first gap, so rows after a gap are not listed. A line
        // without rows leaves an empty entry, which saves scanning it again.
        for (u32 level = 1; const DCNumerical* row = LevelRow(type, subType, level); ++level) {
            levelsByStage[row->stage].push_back(row->level);
        }
    }
    return ListUnder(levelsByStage, stage);
}

const std::vector<u32>& PlayerUnit::GetCurNumericalList(NumericalType type, Subtype subType) const {
    // Level 0 has no stage of its own here and is treated as level 1.
    const DCNumerical* row = LevelRow(type, subType, std::max(GetNumerical(type, subType), 1u));
    return row ? GetNumericalList(type, subType, row->stage) : kNoIDs;
}

// Climbs from the current level to the last one with an unbroken run of rows: from 8, with rows up
// to 10, it stops at 11 and returns 10. Without a row for level 1, a new line gives 0.
u32 PlayerUnit::GetNumLevel(NumericalType type, Subtype subType) const {
    u32 level = std::max(GetNumerical(type, subType), 1u);
    while (LevelRow(type, subType, level)) ++level;
    return level - 1;
}

XuanNvFeiShengStage PlayerUnit::GetXuannvFeishengStage() const {
    constexpr NumericalType kLine = NumericalType::XuanNvFeiShengLevel;
    for (const XuanNvFeiShengStage stage : {XuanNvFeiShengStage::Stage1, XuanNvFeiShengStage::Stage2}) {
        // A stage is the current one while it still has a next level; when the first two are used
        // up, the answer is the third, with no check.
        if (LevelRow(kLine, stage, GetNumerical(kLine, stage) + 1)) return stage;
    }
    return XuanNvFeiShengStage::Stage3;
}

const std::vector<u32>& PlayerUnit::GetAllItemDatas(ItemType type, Subtype subType) const {
    if (_subItemDic.empty()) {
        for (const DCItem* item : DataConfigFactory::GetAllItem()) {
            // Worn types are filed together under 0, so a caller must ask for them with subtype 0,
            // not with a slot.
            _subItemDic[item->type][IsWorn(item->type) ? 0 : ToNumber(item->subType)].push_back(item->id);
        }
    }
    const auto ofType = _subItemDic.find(type);
    return ofType != _subItemDic.end() ? ListUnder(ofType->second, subType) : kNoIDs;
}

// Only the mentor line depends on the player's level; the other types start from row 0.
u32 PlayerUnit::GetDynamicValue(DynamicDataType type) const {
    return type == DynamicDataType::MentorTeachData ? GameHelper::GetDynamicSubType(type, level()) : 0;
}

const DCDynamic* PlayerUnit::GetDynamicRow(DynamicDataType type, bool isNext) const {
    return PlayerManager::Inst().GetDynamicData(type, GetDynamicValue(type) + (isNext ? 1 : 0));
}

// Index 0 picks the first list and any other index the second. The result is null if either the
// row or its parsed form is missing.
const OmbrixDataFunc* PlayerUnit::GetDynamicFunc(DynamicDataType type, i32 index, bool isNext) const {
    const DCDynamic* row = GetDynamicRow(type, isNext);
    const DCDynamicEx* parsed = row ? DataConfigExtraFactory::GetDynamicEx(row->type, row->subtype) : nullptr;
    if (!parsed) return nullptr;
    return index == 0 ? &parsed->firstCapitals : &parsed->secondCapitals;
}

u32 PlayerUnit::GetDynamicDataValue(DynamicDataType type, bool isNext) const {
    const DCDynamic* row = GetDynamicRow(type, isNext);
    // A missing row and a stored value of 0 look the same to the caller.
    return row ? row->dataValue : 0;
}

}  // namespace ombrix
