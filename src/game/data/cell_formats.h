#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/derived_rows.h"

// The small list notations of table cells: entries separated by ';', their fields by '|'. An empty cell is an empty
// list. Where a notation says "strict", text that is no valid number throws std::invalid_argument; elsewhere it is 0.
namespace ombrix {

/// `type|@id|#maxAffect%|rate%|&odds|extra`, the fields in any order. Every entry counts, an empty one too.
std::vector<SkillAffectData> ParseSkillAffectData(std::string_view cell);
/// `type|#lockType|&rate|@referValue|value`, the fields in any order.
std::vector<BuffAffectData> ParseBuffAffectData(std::string_view cell);
/// `type|@id|&subtype|=value`, or `bLOW_HIGH` for a range; strict.
TaskTargets ParseTaskTargetData(std::string_view cell);
/// `1|@subType|#value#`.
std::vector<GuideTrigger> ParseGuideTrigger(std::string_view cell);
/// `BagPanel|tab`; strict. Entries that do not end in "Panel" are skipped; an unknown panel throws.
std::vector<PanelData> ParsePanelData(std::string_view cell);
/// `description|BagPanel|tab`; an unknown panel throws.
std::vector<OutputData> ParseOutputData(std::string_view cell);
/// `id|index|dir`; index and dir are strict.
std::vector<MonsterData> ParseMonsterData(std::string_view cell);
/// Every piece, empty ones too.
std::vector<std::string> ParseSkillEffect(std::string_view cell);
/// The pieces that are not empty.
std::vector<std::string> ParseNameList(std::string_view cell);
/// `privilege|value`; strict. A privilege given twice throws.
OrderedMap<PrivilegeType, u32> ParsePrivileges(std::string_view cell);
/// `min;max`.
SpeakInterval ParseSpeakInterval(std::string_view cell);
/// The ids that are not 0.
std::vector<u32> ParseSkillList(std::string_view cell);
/// `attribute|value`; strict.
OrderedMap<AttributeType, u32> ParseAttributeData(std::string_view cell);

}  // namespace ombrix
