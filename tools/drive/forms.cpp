/*
 * Checks the words of a command against the forms in its help text, without touching the game.
 * CheckArguments picks the form, CheckForm lays its slots beside the words from left to right, and
 * CheckWord and CheckRest test what falls into a slot. Numbers, panels and hex are tested by
 * parsing them and dropping the result, so the parser's own Failure is the message.
 */
#include "drive/forms.h"

#include <algorithm>
#include <cctype>
#include <ranges>

namespace ombrix::drive {
namespace {

/// One word of a form.
struct Slot {
    std::string_view kind;
    bool optional = false;
    bool takesRest = false;
};

// Gives at least one part, even for an empty text, and an empty part between neighbouring
// separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // Without a further separator `end` is npos, and substr cuts the oversized length down to
        // the rest of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + separator.size();
    }
}

std::vector<Slot> SlotsOf(std::string_view form) {
    std::vector<Slot> slots;
    for (std::string_view word : Split(form, " ")) {
        // Extra spaces in a form leave empty parts, which are no slots.
        if (word.empty()) continue;
        Slot slot;
        // Brackets come off before the dots are looked for, so "[ARG...]" becomes the kind ARG,
        // both optional and taking the rest.
        if (word.starts_with('[') && word.ends_with(']')) {
            slot.optional = true;
            word = word.substr(1, word.size() - 2);
        }
        if (word.ends_with("...")) {
            slot.takesRest = true;
            word.remove_suffix(3);
        }
        slot.kind = word;
        slots.push_back(slot);
    }
    return slots;
}

bool IsPlaceholder(std::string_view kind) {
    // The cast is needed because islower is undefined for negative values, which a plain char may
    // hold.
    return std::ranges::none_of(kind,
                                [](char character) { return std::islower(static_cast<unsigned char>(character)); });
}

std::string_view FirstStep(std::string_view path) {
    // Without a slash, find gives npos and the whole path is the step.
    return path.substr(0, path.find('/'));
}

/// Fails unless the word fits what its slot holds.
void CheckWord(std::string_view kind, std::string_view word) {
    if (kind == "MS" || kind == "N" || kind == "DX" || kind == "DY") {
        ParseNumber(word);
    } else if (kind == "PANEL") {
        ParsePanel(word);
    } else if (kind == "PATH") {
        ParsePanel(FirstStep(word));
        for (const std::string_view step : Split(word, "/")) {
            // A step such as "#2" needs a whole number behind the mark. Other steps are not
            // checked, since the widgets are unknown before the game runs.
            if (step.starts_with('#')) ParseNumber(step.substr(1));
        }
    } else if (!IsPlaceholder(kind)) {
        // A literal without a bar is a choice of one. A placeholder that no branch names, such as
        // TEXT, skips all this and takes any word.
        const std::vector<std::string_view> choices = Split(kind, "|");
        if (std::ranges::find(choices, word) == choices.end()) {
            throw Failure("'{}' is not {}", word, fmt::join(choices, " or "));
        }
    }
}

/// Fails unless the last words of a line fit the slot that takes them all.
void CheckRest(std::string_view kind, Words words) {
    // Hex and patterns are judged over all the words together, other kinds word by word.
    if (kind == "HEX") {
        ParseHex(words);
    } else if (kind == "PATTERN") {
        HexPattern(words);
    } else {
        for (const std::string& word : words) CheckWord(kind, word);
    }
}

void CheckForm(std::string_view form, Words words) {
    const std::vector<Slot> slots = SlotsOf(form);
    size_t next = 0;
    for (const Slot& slot : slots) {
        if (next == words.size()) {
            // Words are dealt out strictly in order, and the first optional slot without a word
            // ends the check. Optional slots therefore have to stand last in a form.
            if (slot.optional) break;
            throw Failure("a word is missing; the form is: {}", form);
        }
        if (slot.takesRest) {
            // At least one word is left at this point, so a slot that takes the rest may be empty
            // only if it is optional.
            CheckRest(slot.kind, words.subspan(next));
            next = words.size();
        } else {
            CheckWord(slot.kind, words[next++]);
        }
    }
    if (next < words.size()) throw Failure("'{}' is one word too many; the form is: {}", words[next], form);
}

// Levenshtein distance that ignores the case of ASCII letters, kept in a single row: after round
// i, row[j] is the distance from the first i characters of `from` to the first j of `to`.
// "bagPanl" and "BagPanel" are 1 apart.
size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    for (size_t j = 0; j < row.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= from.size(); ++i) {
        // Holds the value that the previous round had at j - 1, which the single row has already
        // overwritten.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= to.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(from[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(to[j - 1]));
            const size_t replaced = diagonal + (same ? 0 : 1);
            diagonal = row[j];
            row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

void CheckArguments(std::string_view forms, Words words) {
    const std::vector<std::string_view> choices = Split(forms, ", ");
    // A lone form is checked as it is, so it may begin with a placeholder. Where there are
    // several, each needs a literal first word to be told apart by.
    if (choices.size() == 1) return CheckForm(choices.front(), words);

    // The first word of each form names it.
    std::vector<std::string_view> leads;
    for (const std::string_view form : choices) {
        const std::string_view lead = form.substr(0, form.find(' '));
        for (const std::string_view name : Split(lead, "|")) {
            leads.push_back(name);
            // The lead stays among the words, since CheckForm counts it as the first slot. "text"
            // thus leads to "text PATH TEXT [MS]", and the first form that matches wins.
            if (!words.empty() && words.front() == name) return CheckForm(form, words);
        }
    }
    if (words.empty()) throw Failure("a word is missing; the forms are: {}", forms);
    throw Failure("'{}' is not {}", words.front(), fmt::join(leads, ", "));
}

PanelEnum ParsePanel(std::string_view name) {
    if (const auto panel = ParseEnum<PanelEnum>(name)) return *panel;

    std::vector<std::string_view> names;
    for (const auto& member : EnumTableOf<PanelEnum>().members()) names.push_back(member.name);
    throw Failure("there is no panel '{}'; the nearest are {}", name, fmt::join(NearestNames(name, names), ", "));
}

std::vector<std::string_view> NearestNames(std::string_view name, const std::vector<std::string_view>& names,
                                           size_t count) {
    std::vector<std::pair<size_t, std::string_view>> ranked;
    for (const std::string_view candidate : names) ranked.emplace_back(EditDistance(name, candidate), candidate);
    // Being stable, the sort leaves names at the same distance in the order they were given.
    std::ranges::stable_sort(ranked, {}, &std::pair<size_t, std::string_view>::first);

    std::vector<std::string_view> nearest;
    // The result views the same characters as `names`, so it must not outlive them. With fewer
    // names than `count`, all are returned.
    for (const auto& [distance, candidate] : ranked | std::views::take(count)) nearest.push_back(candidate);
    return nearest;
}

}  // namespace ombrix::drive
