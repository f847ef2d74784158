/*
 * Reads the indented line format into Line objects and collects the nodes of a template. ReadFile
 * builds the two levels of lines, ReadRecipes merges patterns into the recipes that name them, and
 * the packers then take options one by one. Each Line remembers which options were asked for, so
 * that RejectRest can report the unknown ones. TemplateDraft keeps a pointer to the source line of
 * each node, which lets a failed build be reported where the node was written.
 */
#include "pack/recipes/recipe.h"

#include <iomanip>
#include <sstream>

#include "host/assets/payload.h"

namespace ombrix::pack {
namespace {

constexpr std::string_view kPattern = "pattern";

// Without a slash rfind returns npos, and adding 1 wraps to 0, which yields the whole path.
std::string LastPart(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Any indented line becomes a child of the last unindented one, however deep the indent, so there
// are exactly two levels.
void ReadFile(Job& job, const std::string& file, std::vector<Line>& lines) {
    std::istringstream source(job.ReadText(file));
    const size_t linesBefore = lines.size();
    int number = 0;
    for (std::string text; std::getline(source, text);) {
        ++number;
        // A '#' starts a comment even inside quotes. Without one, find returns npos and min turns
        // that into the size, so nothing is erased.
        text.erase(std::min(text.find('#'), text.size()));
        const size_t indent = text.find_first_not_of(" \t\r");
        if (indent == std::string::npos) continue;

        // `lines` is shared between files; without this check the line would become a child of the
        // previous file's last entry.
        if (indent > 0 && lines.size() == linesBefore) throw PackError(file, number, "the first line is indented");
        (indent > 0 ? lines.back().children : lines).emplace_back(file, number, text);
    }
}

}  // namespace

Line::Line(std::string file, int number, std::string_view text) : _file(std::move(file)), _number(number) {
    std::istringstream tokens{std::string(text)};
    // Quotes work only around a whole token: "clips=a b" in quotes is one option, whereas clips="a
    // b" falls apart at the space.
    for (std::string token; tokens >> std::quoted(token);) {
        const size_t equals = token.find('=');
        if (equals == std::string::npos) {
            _words.push_back(token);
            continue;
        }
        // Only the first '=' splits, so "when=Armed=1" has the value "Armed=1".
        const std::string key = token.substr(0, equals);
        if (Has(key)) Fail(fmt::format("{} is given twice", key));
        _options.push_back({key, token.substr(equals + 1)});
    }
    // Other code calls words().front() without a check and relies on this.
    if (_words.empty()) Fail("the line has no name");
}

void Line::Fail(std::string_view message) const {
    throw PackError(_file, _number, message);
}

const std::string& Line::Word(size_t index, std::string_view what) const {
    if (index >= _words.size()) Fail(fmt::format("the {} is missing", what));
    return _words[index];
}

// Doesn't mark the option as taken, so a caller can look at it and still find it in TakeRest.
bool Line::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<SettingSpec> Line::TakeRest() const {
    std::vector<SettingSpec> rest;
    for (const SettingSpec& option : _options) {
        // The insertion succeeds just once per name, so an option is handed out a single time and
        // a second call returns nothing.
        if (_taken.insert(option.name).second) rest.push_back(option);
    }
    return rest;
}

// Call it after the last Take, or options that are valid but not yet read are reported as unknown.
void Line::RejectRest() const {
    for (const SettingSpec& option : TakeRest()) Fail(fmt::format("there is no option {}", option.name));
}

// Options are merged before the gaps are filled, so the pattern's own options act as defaults:
// with size=2 in the pattern, scale={size} becomes 2, or 3 for a recipe that says size=3.
void Line::Inherit(const Line& pattern) {
    for (const SettingSpec& option : pattern._options) {
        if (!Has(option.name)) _options.push_back(option);
    }

    // A copy, because other recipes still need the pattern with its gaps open.
    std::vector<Line> inherited = pattern.children;
    for (Line& line : inherited) {
        line.FillGaps(*this);
        // What goes wrong in a pattern's line is nearly always a value put into it.
        line._file = _file;
        line._number = _number;
    }
    // The pattern's lines go first, so that a recipe's own parts can be placed below nodes from
    // the pattern.
    children.insert(children.begin(), inherited.begin(), inherited.end());
}

const SettingSpec* Line::Find(std::string_view key) const {
    const auto found = std::ranges::find(_options, key, &SettingSpec::name);
    return found == _options.end() ? nullptr : &*found;
}

// Fills a value only when the braces enclose all of it; "x{size}" stays as it is, and so do plain
// words.
void Line::FillGaps(const Line& owner) {
    for (auto& [name, value] : _options) {
        if (!value.starts_with('{') || !value.ends_with('}')) continue;

        const std::string key = value.substr(1, value.size() - 2);
        if (!owner.Has(key)) owner.Fail(fmt::format("the pattern needs {}=", key));
        // Take also marks the owner's option as understood, so one that serves only to fill a gap
        // passes RejectRest.
        value = owner.Take<std::string>(key, {});
    }
}

std::vector<Line> ReadLines(Job& job, std::string_view folder, std::string_view extension) {
    std::vector<Line> lines;
    for (const std::string& file : job.Sources(folder, extension)) ReadFile(job, file, lines);
    return lines;
}

std::vector<Line> ReadRecipes(Job& job, std::string_view folder, std::string_view extension) {
    std::map<std::string, Line> patterns;
    std::set<std::string> names;
    std::vector<Line> recipes;
    for (const Line& line : ReadLines(job, folder, extension)) {
        const bool isPattern = line.words().front() == kPattern;
        const std::string& name = line.Word(isPattern ? 1 : 0, "name");
        // Patterns and recipes have separate names, so a pattern and a recipe may share one.
        const bool isNew = isPattern ? patterns.emplace(name, line).second : names.insert(name).second;
        if (!isNew) line.Fail(fmt::format("{} is defined twice", name));
        if (line.words().size() > 2) line.Fail(fmt::format("\"{}\" is not of the form key=value", line.words()[2]));
        if (!isPattern) recipes.push_back(line);
    }

    // Runs after everything has been read, so a pattern may stand below its recipe or in another
    // file. Patterns themselves don't inherit.
    for (Line& recipe : recipes) {
        if (recipe.words().size() == 1) continue;
        const auto pattern = patterns.find(recipe.words()[1]);
        if (pattern == patterns.end()) recipe.Fail(fmt::format("there is no pattern {}", recipe.words()[1]));
        recipe.Inherit(pattern->second);
    }
    return recipes;
}

// The root has the empty path and index 0. The three vectors run in parallel, and the lines are
// held by pointer, so they must outlive the draft.
TemplateDraft::TemplateDraft(std::string resourcePath, const Line& line)
    : _resourcePath(std::move(resourcePath)), _nodes{{.name = LastPart(_resourcePath)}}, _paths{""}, _lines{&line} {}

// "Figure/Body" needs "Figure" to exist already, while a path without a slash hangs from the root.
// The returned reference holds only until the next Add.
NodeSpec& TemplateDraft::Add(const std::string& path, const Line& line) {
    const size_t slash = path.rfind('/');
    const size_t parent = IndexOf(slash == std::string::npos ? "" : path.substr(0, slash));
    if (parent == _nodes.size()) line.Fail(fmt::format("{} comes before its parent", path));
    if (IndexOf(path) != _nodes.size()) line.Fail(fmt::format("{} is defined twice", path));

    _paths.push_back(path);
    _lines.push_back(&line);
    return _nodes.emplace_back(NodeSpec{.name = LastPart(path),
                                        .parent = static_cast<i32>(parent),
                                        .position = Vec3(line.Take("at", Vec2()), 0),
                                        .eulerAngles = {0, 0, line.Take("angle", 0.0f)},
                                        .scale = Vec3(line.Take("scale", 1.0f))});
}

std::string TemplateDraft::PathOf(std::string_view name) const {
    const auto found = std::ranges::find(_paths, name, LastPart);
    return found == _paths.end() ? "" : *found;
}

void TemplateDraft::Write(Job& job) const {
    try {
        // Built only for its checks and then dropped; what gets written is the plain node list.
        const Template built(_nodes);
    } catch (const TemplateError& error) {
        _lines.at(error.nodeIndex)->Fail(error.what());
    }
    job.WriteResource(_resourcePath, Template::kKind, ToPayload(_nodes));
}

// Returns the number of nodes when the path is unknown. Add compares against that, and NodeAt's
// at() throws on it.
size_t TemplateDraft::IndexOf(const std::string& path) const {
    return std::ranges::find(_paths, path) - _paths.begin();
}

}  // namespace ombrix::pack
