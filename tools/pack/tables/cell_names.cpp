/*
 * Replaces enumeration members by their numbers, using one map from an enumeration's name to its
 * table of members. A qualified name is split at its dot and looked up directly. A bare word
 * inside a text cell does not say which enumeration it belongs to, so the character before it and
 * the column decide that.
 */
#include "pack/tables/cell_names.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "engine/core/format.h"
#include "game/types/enums.h"
#include "host/base/numbers.h"

namespace ombrix::pack {
namespace {

// The key is the type name as spelled in the list, so authors must write exactly that before the
// dot.
#define NAMED(Enum) std::pair(#Enum, &EnumTableOf<Enum>())

/// The enumerations whose members may be written as `Enum.Member`.
const std::map<std::string_view, const EnumTable*>& KnownEnums() {
    static const std::map<std::string_view, const EnumTable*> enums{
        NAMED(AttributeType),
        NAMED(BuffAffectType),
        NAMED(ClientSaveType),
        NAMED(DirectionType),
        NAMED(DynamicDataType),
        NAMED(DynTaskType),
        NAMED(EquipQuality),
        NAMED(EquipType),
        NAMED(EscortsSubType),
        NAMED(ItemSubType),
        NAMED(ItemType),
        NAMED(JobType),
        NAMED(MallID),
        NAMED(MarriageSubtype),
        NAMED(MentorAndPupiltype),
        NAMED(MiscType),
        NAMED(MoneyType),
        NAMED(MonsterType),
        NAMED(NumericalMaskSubType),
        NAMED(NumericalType),
        NAMED(OpenFuncType),
        NAMED(PrivilegeType),
        NAMED(RewardMask),
        NAMED(SceneRuleType),
        NAMED(SkillAffectType),
        NAMED(TargetLockType),
        NAMED(TaskSubType),
        NAMED(TaskTargetType),
        NAMED(TaskType),
        NAMED(TreasureSubtype),
        NAMED(TroopsRelatedType),
        NAMED(UIConfigType),
    };
    return enums;
}

#undef NAMED

/// What the first field of each entry of a column is a member of; empty for most columns.
std::string_view EnumOfEntries(std::string_view column) {
    if (column == "attributes" || column == "tempAttributes" || column == "monsterAttrs") return "AttributeType";
    if (column == "targets") return "TaskTargetType";
    if (column == "privileges") return "PrivilegeType";
    return {};
}

/// What a capitalised word before a '|' is a member of, going by the character before it.
std::string_view EnumAfter(char previous, std::string_view column) {
    switch (previous) {
        case '$': return "MoneyType";
        case '#': return "NumericalType";
        case ';': return EnumOfEntries(column);
        default: return {};
    }
}

std::string_view LeadingWord(std::string_view text) {
    return {text.begin(), std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); })};
}

}  // namespace

// Gives nothing for a missing dot, an unknown enumeration or an unknown member alike, so callers
// can try it on arbitrary text and go on to another reading.
std::optional<i64> FindEnumMember(std::string_view qualifiedName) {
    const size_t dot = qualifiedName.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const auto found = KnownEnums().find(qualifiedName.substr(0, dot));
    return found != KnownEnums().end() ? found->second->ValueOf(qualifiedName.substr(dot + 1)) : std::nullopt;
}

std::string ResolveCellNames(std::string_view column, std::string_view text) {
    std::string resolved;
    while (!text.empty()) {
        // An empty result counts as following ';', so the first entry of a listing column is
        // treated like the later ones. In `$Diamond|5` the `$` is copied first and then selects
        // MoneyType for the word after it.
        const std::string_view enumName = EnumAfter(resolved.empty() ? ';' : resolved.back(), column);
        const std::string_view word = enumName.empty() ? std::string_view() : LeadingWord(text);
        // Anything but a capitalised word that ends right at '|' is copied, so an entry already
        // written as numbers, such as `3|10`, passes through unchanged.
        if (word.empty() || !std::isupper(word.front()) || ValueAt(text, word.size()) != '|') {
            resolved += text.front();
            text.remove_prefix(1);
            continue;
        }
        // Every name that EnumAfter returns needs an entry in KnownEnums; without one, at() throws
        // std::out_of_range, which the row expander does not catch as a bad cell.
        const auto value = KnownEnums().at(enumName)->ValueOf(word);
        if (!value) throw std::invalid_argument(Format("{0} has no member '{1}'", enumName, word));
        resolved += std::to_string(*value);
        text.remove_prefix(word.size());
    }
    return resolved;
}

}  // namespace ombrix::pack
