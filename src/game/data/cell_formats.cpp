/*
 * Turns the text cells of table rows into typed lists and maps. In most formats ';' divides a cell
 * into entries and '|' an entry into fields; the first field is a type or an id, and the others
 * are told apart by a tag character or by their position. The parsers share no state and return
 * their results by value. Entries that a format does not use are skipped, while a broken '#'
 * field, an unknown panel or a repeated privilege throws std::invalid_argument.
 */
#include "game/data/cell_formats.h"

#include <stdexcept>

#include "engine/core/string_extension.h"
#include "engine/datacfg/strict_number.h"
#include "engine/datacfg/string_data_parser.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

using Pieces = StringDataParser::Pieces;
using StringExtension::ToInt32;
using StringExtension::ToUInt32;

void ForEachEntry(std::string_view cell, const StringDataParser::Callback& read) {
    StringDataParser::Parse(cell, ";|", read);
}

/// The fields after the first that are not empty; their first character tells what they are.
std::vector<std::string_view> TaggedFields(const Pieces& fields) {
    // Needs at least one field, since it starts past the first. The views point into `fields` and
    // must not outlive it.
    std::vector<std::string_view> tagged(fields.begin() + 1, fields.end());
    // Callers may then read front() unchecked: "4||&50" leaves just "&50".
    std::erase(tagged, "");
    return tagged;
}

/// A number too large for the enumeration must not wrap round to one of its members.
template <Enumeration E>
E AsEnum(u32 number) {
    // With a one-byte enumeration 257 becomes 255, not 1.
    return static_cast<E>(SaturateCast<std::underlying_type_t<E>>(number));
}

/// The number between a '#' and whichever character ends the field.
u32 EnclosedNumber(std::string_view field) {
    // For a lone '#' the length size() - 2 below would wrap round. "#500#" has five characters, of
    // which the middle three are read.
    if (field.size() < 2) {
        throw std::invalid_argument("a '#' field needs a number and a closing character");
    }
    return ToUInt32(field.substr(1, field.size() - 2));
}

/// None for a text that does not look like a panel's name.
std::optional<PanelEnum> PanelNamed(const std::string& name) {
    if (!name.ends_with("Panel")) {
        return std::nullopt;
    }
    // The ending decides how strict to be: other text is let through as no panel, but a name that
    // ends in "Panel" must exist, so a misspelt one is reported.
    const auto panel = ParseEnum<PanelEnum>(name);
    if (!panel) {
        throw std::invalid_argument("there is no panel '" + name + "'");
    }
    return panel;
}

// "3|#500#|&20|@12|50%|7" gives type 3, maxAffect 500, odds 20, id 12, rate 50 and extra 7, and
// the tagged fields may come in any order. A leading tag is tested before the closing '%', so it
// wins when a field has both. If a kind of field is repeated, the last one counts.
SkillAffectData ReadSkillAffect(const Pieces& fields) {
    SkillAffectData affect{.type = AsEnum<SkillAffectType>(StringExtension::ToUInt8(fields[0]))};
    for (const std::string_view field : TaggedFields(fields)) {
        if (field.starts_with('#')) {
            affect.maxAffect = EnclosedNumber(field);
        } else if (field.starts_with('&')) {
            affect.odds = ToUInt32(field.substr(1));
        } else if (field.starts_with('@')) {
            affect.id = ToUInt32(field.substr(1));
        } else if (field.ends_with('%')) {
            affect.rate = ToUInt32(field.substr(0, field.size() - 1));
        } else {
            affect.extra = ToUInt32(field);
        }
    }
    return affect;
}

// The tags differ from those of skill affects: '#' has no closing character, and '&' is the rate.
// "5|#2|&30|@8|100" gives type 5, lockType 2, rate 30, referValue 8 and value 100.
BuffAffectData ReadBuffAffect(const Pieces& fields) {
    BuffAffectData affect{.type = AsEnum<BuffAffectType>(StringExtension::ToUInt16(fields[0]))};
    for (const std::string_view field : TaggedFields(fields)) {
        switch (field.front()) {
            case '#': affect.lockType = AsEnum<TargetLockType>(ToUInt32(field.substr(1))); break;
            case '&': affect.rate = ToUInt32(field.substr(1)); break;
            case '@': affect.referValue = ToUInt32(field.substr(1)); break;
            default: affect.value = ToUInt32(field); break;
        }
    }
    return affect;
}

// Gathers the fields of one entry and stores the target under its type, subtype and id. Fields
// with an unknown tag are ignored, and so is a bare number, whose first digit is taken for its
// tag.
void AddTaskTarget(TaskTargetType type, const Pieces& fields, TaskTargets& targets) {
    constexpr std::string_view kValueTags = "=#$S^sv";
    TaskValue target;
    u32 id = 0;
    u32 subtype = 0;
    for (const std::string_view field : TaggedFields(fields)) {
        const char tag = field.front();
        const std::string_view rest = field.substr(1);
        // All these tags set the same value, so the last one in the entry counts.
        if (kValueTags.find(tag) != std::string_view::npos) {
            target.value = ParseStrict<u32>(rest);
        } else if (tag == '@') {
            id = ParseStrict<u32>(rest);
        } else if (tag == '&') {
            subtype = ParseStrict<u32>(rest);
        } else if (tag == 'b') {
            const Pieces bounds = StringDataParser::Cut(rest, '_');
            // A range needs both bounds, as in "b10_20"; with only one the whole entry is dropped.
            if (bounds.size() < 2) {
                return;
            }
            // Replaces the whole target, including a value that an earlier field has set.
            target = {TaskUpdateType::Between, ParseStrict<u32>(bounds[0]), ParseStrict<u32>(bounds[1])};
        }
    }
    // A subtype alone asks for nothing, so such an entry is not stored.
    if (id != 0 || target.value != 0 || target.maxValue != 0) {
        // A later entry with the same key replaces the earlier one.
        targets[TaskTargetKey(type, subtype, id)] = target;
    }
}

// Here '#' does need a closing character: "#30#" sets value 30, and "@2" sets subType 2. Other
// fields are ignored.
GuideTrigger ReadMainTaskTrigger(const Pieces& fields) {
    GuideTrigger trigger{.type = GuideTriggerType::MainTask};
    for (const std::string_view field : TaggedFields(fields)) {
        if (field.starts_with('#')) {
            trigger.value = EnclosedNumber(field);
        } else if (field.starts_with('@')) {
            trigger.subType = ToUInt32(field.substr(1));
        }
    }
    return trigger;
}

}  // namespace

std::vector<SkillAffectData> ParseSkillAffectData(std::string_view cell) {
    std::vector<SkillAffectData> affects;
    ForEachEntry(cell, [&](const Pieces& fields) { affects.push_back(ReadSkillAffect(fields)); });
    return affects;
}

std::vector<BuffAffectData> ParseBuffAffectData(std::string_view cell) {
    std::vector<BuffAffectData> affects;
    ForEachEntry(cell, [&](const Pieces& fields) { affects.push_back(ReadBuffAffect(fields)); });
    return affects;
}

TaskTargets ParseTaskTargetData(std::string_view cell) {
    TaskTargets targets;
    ForEachEntry(cell, [&](const Pieces& fields) {
        if (fields.size() < 2) {
            return;
        }
        const auto type = AsEnum<TaskTargetType>(ParseStrict<u32>(fields[0]));
        // None and Max are bounds and not types; an entry on or outside them is skipped without an
        // error.
        if (type > TaskTargetType::None && type < TaskTargetType::Max) {
            AddTaskTarget(type, fields, targets);
        }
    });
    return targets;
}

std::vector<GuideTrigger> ParseGuideTrigger(std::string_view cell) {
    std::vector<GuideTrigger> triggers;
    ForEachEntry(cell, [&](const Pieces& fields) {
        // Triggers of other types are dropped, so the result may be shorter than the cell.
        if (AsEnum<GuideTriggerType>(ToUInt32(fields[0])) == GuideTriggerType::MainTask) {
            triggers.push_back(ReadMainTaskTrigger(fields));
        }
    });
    return triggers;
}

std::vector<PanelData> ParsePanelData(std::string_view cell) {
    std::vector<PanelData> jumps;
    ForEachEntry(cell, [&](const Pieces& fields) {
        if (const auto panel = PanelNamed(fields[0])) {
            // Without a second field the jump names no tab, which kNoTab keeps apart from a tab
            // number.
            jumps.push_back({*panel, fields.size() > 1 ? ParseStrict<i32>(fields[1]) : PanelData::kNoTab});
        }
    });
    return jumps;
}

std::vector<OutputData> ParseOutputData(std::string_view cell) {
    std::vector<OutputData> outputs;
    // An entry is a name, a panel and a tab, divided by '|'. ParseNameList removes the empty
    // entries first.
    for (const std::string& entry : ParseNameList(cell)) {
        const Pieces fields = StringDataParser::Cut(entry, '|');
        OutputData output{fields[0]};
        // An output whose second field is not a panel's name is still listed, but its tab is not
        // read.
        if (const auto panel = PanelNamed(ValueAt(fields, 1))) {
            output.panel = *panel;
            output.tabIndex = ToInt32(ValueAt(fields, 2));
        }
        outputs.push_back(std::move(output));
    }
    return outputs;
}

std::vector<MonsterData> ParseMonsterData(std::string_view cell) {
    std::vector<MonsterData> monsters;
    ForEachEntry(cell, [&](const Pieces& fields) {
        // Missing trailing fields count as 0, so "1001" alone is a full entry. An id of 0 skips
        // the entry.
        const auto number = [&](size_t i) { return i < fields.size() ? ParseStrict<u32>(fields[i]) : 0; };
        if (const u32 id = ToUInt32(fields[0])) {
            monsters.push_back({id, number(1), AsEnum<DirectionType>(number(2))});
        }
    });
    return monsters;
}

std::vector<std::string> ParseSkillEffect(std::string_view cell) {
    // Empty pieces are not removed here, unlike in ParseNameList.
    return cell.empty() ? Pieces() : StringDataParser::Cut(cell, ';');
}

std::vector<std::string> ParseNameList(std::string_view cell) {
    Pieces names = StringDataParser::Cut(cell, ';');
    std::erase(names, "");
    return names;
}

OrderedMap<PrivilegeType, u32> ParsePrivileges(std::string_view cell) {
    OrderedMap<PrivilegeType, u32> privileges;
    ForEachEntry(cell, [&](const Pieces& fields) {
        if (fields.size() < 2) {
            return;
        }
        const auto type = AsEnum<PrivilegeType>(ParseStrict<u32>(fields[0]));
        // Checked before the store, which would otherwise silently overwrite the first amount.
        if (privileges.contains(type)) {
            throw std::invalid_argument("privilege " + fields[0] + " is given twice");
        }
        privileges[type] = ParseStrict<u32>(fields[1]);
    });
    return privileges;
}

SpeakInterval ParseSpeakInterval(std::string_view cell) {
    const Pieces bounds = StringDataParser::Cut(cell, ';');
    // "3;8" gives the bounds 3 and 8, and further pieces are ignored. With fewer than two the
    // default interval stands.
    return bounds.size() < 2 ? SpeakInterval() : SpeakInterval{ToInt32(bounds[0]), ToInt32(bounds[1])};
}

std::vector<u32> ParseSkillList(std::string_view cell) {
    std::vector<u32> skills;
    for (const std::string& piece : StringDataParser::Cut(cell, ';')) {
        // An id of 0 is left out; repeated ids are kept, in the order of the cell.
        if (const u32 id = ToUInt32(piece)) {
            skills.push_back(id);
        }
    }
    return skills;
}

OrderedMap<AttributeType, u32> ParseAttributeData(std::string_view cell) {
    OrderedMap<AttributeType, u32> attributes;
    ForEachEntry(cell, [&](const Pieces& fields) {
        // An entry must have exactly two fields, so one with a third is skipped, not cut short.
        if (fields.size() != 2) {
            return;
        }
        const auto type = AsEnum<AttributeType>(ParseStrict<u8>(fields[0]));
        if (type < AttributeType::Max && !fields[1].empty()) {
            // Unlike with privileges, a repeated type is allowed, and its last value stands.
            attributes[type] = ParseStrict<u32>(fields[1]);
        }
    });
    return attributes;
}

}  // namespace ombrix
