/*
 * Turns the texts of an activity definition into typed data. LoadDynTaskEx fills a new
 * DynTaskDataEx and attaches it to the definition as its last step; the target text goes through
 * ParseTaskTarget, which cuts it into entries. ReadEntry cuts an entry into fields, ReadField
 * picks a reader by the first character, and a false from a field drops the whole entry. Nothing
 * is kept between calls.
 */
#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"
#include "game/data/derived_rows.h"
#include "game/player/dyn_task_manager.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

using StringExtension::ToUInt32;

/// The marks of the fields that give just a value.
const std::map<char, TaskUpdateType> kValueMarks{
    {'#', TaskUpdateType::Add},    {'$', TaskUpdateType::Sub},       {'S', TaskUpdateType::SetTop},
    {'s', TaskUpdateType::SetLow}, {'^', TaskUpdateType::Top},       {'v', TaskUpdateType::Low},
    {'=', TaskUpdateType::Equal},  {'c', TaskUpdateType::Completed},
};

/// A loop's third number is packed below its second.
constexpr u32 kLoopPacking = 10'000;

// Collects one entry while its fields are read. The id and subtype become part of the map key and
// the goal becomes the value; an id or subtype that no field sets stays 0.
struct Target {
    u32 id = 0;
    u32 subtype = 0;
    TaskValue goal;
};

std::vector<u32> Numbers(std::string_view text, char separator) {
    std::vector<u32> numbers;
    for (const auto& part : StringDataParser::Cut(text, separator)) numbers.push_back(ToUInt32(part));
    return numbers;
}

// For the field "b10_20" the text here is "10_20", which gives value 10 and maxValue 20. With
// fewer than two numbers the goal is left untouched.
bool ReadBetween(TaskValue& goal, std::string_view text) {
    const std::vector<u32> bounds = Numbers(text, '_');
    if (bounds.size() < 2) return false;
    goal.type = TaskUpdateType::Between;
    goal.value = bounds[0];
    goal.maxValue = bounds[1];
    return true;
}

/// Reads "[o|m]<form><numbers>". A field that ends before its form is ignored.
bool ReadDayCrossing(TaskValue& goal, std::string_view text) {
    // Each form has three update types in a row: in plain days, from the opening, and from the merge.
    const int base = text.starts_with('o') ? 1 : text.starts_with('m') ? 2 : 0;
    if (base != 0) text.remove_prefix(1);
    if (text.empty()) return true;

    // The form character is cut off whatever it is: 'p' is a loop, '=' gives CrossEqualDays, and
    // others give CrossDays.
    const bool isLoop = text.front() == 'p';
    const std::vector<u32> numbers = Numbers(text.substr(1), '_');
    if (isLoop && numbers.size() < 2) return false;

    TaskUpdateType form = text.front() == '=' ? TaskUpdateType::CrossEqualDays : TaskUpdateType::CrossDays;
    if (isLoop) form = TaskUpdateType::CrossLoopDays;
    // The base is added to the enum's number, so reordering TaskUpdateType would change the
    // meaning of these fields. For "xm=3" the base is 2, so the type is two past CrossEqualDays,
    // with value 3.
    goal.type = static_cast<TaskUpdateType>(ToNumber(form) + base);
    goal.value = ValueAt(numbers, 0);
    if (numbers.size() > 1) goal.maxValue = numbers[1];
    // Overwrites the maxValue set just above. "xp3_7_2" gives value 3 and maxValue 7 * 10,000 + 2
    // = 70,002, which splits back cleanly only while the third number is below 10,000.
    if (isLoop && numbers.size() > 2) goal.maxValue = numbers[1] * kLoopPacking + numbers[2];
    return true;
}

/// False when the field spoils its whole entry.
bool ReadField(Target& target, std::string_view field) {
    if (field.empty()) return true;
    const char mark = field.front();
    const std::string_view rest = field.substr(1);

    if (mark == 'b') return ReadBetween(target.goal, rest);
    if (mark == 'x') return ReadDayCrossing(target.goal, rest);
    if (mark == '@') {
        target.id = ToUInt32(rest);
    } else if (mark == '&') {
        target.subtype = ToUInt32(rest);
    } else if (mark == 'd') {
        // Appends, so several 'd' fields in one entry add up, whereas a repeated value mark
        // overwrites the type and value.
        std::ranges::copy(Numbers(rest, ','), std::back_inserter(target.goal.dataValues));
    } else if (const auto update = kValueMarks.find(mark); update != kValueMarks.end()) {
        target.goal.type = update->second;
        target.goal.value = ToUInt32(rest);
    }
    // An unknown mark ends here too, so it is ignored and the entry's other fields still count.
    return true;
}

void ReadEntry(TaskTargets& targets, std::string_view entry) {
    const auto fields = StringDataParser::Cut(entry, '|');
    if (fields.size() < 2) return;
    const u32 type = ToUInt32(fields[0]);
    // Must come before the cast below, which would accept a number outside the enum.
    if (type == 0 || type >= ToNumber(TaskTargetType::Max)) return;

    Target target;
    for (size_t index = 1; index < fields.size(); ++index) {
        if (!ReadField(target, fields[index])) return;
    }
    // An entry needs an id or a value other than 0: "5|@0|#6480" passes by its value, while
    // "5|@0|#0" is dropped.
    if (target.id == 0 && target.goal.value == 0) return;
    // A later entry with the same type, subtype and id replaces the earlier one.
    targets[TaskTargetKey(static_cast<TaskTargetType>(type), target.subtype, target.id)] = std::move(target.goal);
}

/// One bad text from the server must not cost the activities that follow it in the message.
void ParseCapitals(OmbrixDataFunc& list, const std::string& text) {
    try {
        list.Parse(ConfigType::Capital, text);
    } catch (const std::invalid_argument& error) {
        OmbrixDebug::Error("DynTaskManager: bad capital list \"{0}\", {1}", text, error.what());
    }
}

}  // namespace

void DynTaskManager::LoadDynTaskEx(DynTaskData& taskData) {
    auto parsed = std::make_shared<DynTaskDataEx>();
    ParseCapitals(parsed->needNumerial, taskData.needNumerial);
    ParseCapitals(parsed->needCapitals, taskData.needCapitals);
    ParseCapitals(parsed->rewards, taskData.rewards);
    ParseCapitals(parsed->extraRewards, taskData.extraRewards);
    parsed->limitServerTime->Parse(taskData.limitServerTime);
    parsed->limitTime->Parse(taskData.limitTime);
    parsed->rewardServerTime->Parse(taskData.rewardServerTime);
    parsed->rewardTime->Parse(taskData.rewardTime);
    ParseTaskTarget(parsed->targets, taskData.targets);
    if (!taskData.products.empty()) parsed->products = StringDataParser::Cut(taskData.products, ';');
    // Attached only once everything is read, so whoever still shares the previous object keeps it
    // unchanged.
    taskData.taskEx = std::move(parsed);
}

void DynTaskManager::ParseTaskTarget(TaskTargets& targets, std::string_view text) {
    for (const auto& entry : StringDataParser::Cut(text, ';')) ReadEntry(targets, entry);
}

}  // namespace ombrix
