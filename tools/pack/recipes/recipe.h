#pragma once

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "host/assets/template.h"
#include "pack/pack.h"

// The line format of models, clips, effects and sounds; docs/content.md describes it.
namespace ombrix::pack {

/// One line of a source: plain words, `key=value` options, and the indented lines below it.
class Line {
public:
    Line(std::string file, int number, std::string_view text);

    std::vector<Line> children;

    [[noreturn]] void Fail(std::string_view message) const;

    const std::vector<std::string>& words() const { return _words; }
    /// Fails when the line has no such word; `what` names it for the message.
    const std::string& Word(size_t index, std::string_view what) const;
    template <class T>
    T Parse(std::string_view text, std::string_view what) const;

    bool Has(std::string_view key) const;
    /// An option's value, which thereby counts as understood.
    template <class T>
    T Take(const std::string& key, T unset) const;
    /// The options not taken so far.
    std::vector<SettingSpec> TakeRest() const;
    /// Fails when an option has not been taken.
    void RejectRest() const;

    /// Takes over a pattern's lines, with this line's options in their `{key}` gaps, and the options that this lacks.
    void Inherit(const Line& pattern);

private:
    const SettingSpec* Find(std::string_view key) const;
    void FillGaps(const Line& owner);

    std::string _file;
    int _number;
    std::vector<std::string> _words;
    std::vector<SettingSpec> _options;
    mutable std::set<std::string> _taken;
};

/// The unindented lines of all sources of one kind.
std::vector<Line> ReadLines(Job& job, std::string_view folder, std::string_view extension);
/// The same without the `pattern NAME` lines, each remaining line having inherited the pattern it names second.
std::vector<Line> ReadRecipes(Job& job, std::string_view folder, std::string_view extension);

/// A template being put together, with the line that each node comes from.
class TemplateDraft {
public:
    /// Begins with a root that is named after the last part of the path.
    TemplateDraft(std::string resourcePath, const Line& line);

    NodeSpec& root() { return _nodes.front(); }
    /// Adds a node at a path from the root, placed by the line's `at`, `angle` and `scale`.
    NodeSpec& Add(const std::string& path, const Line& line);
    /// The path of the first node of that name; empty when there is none.
    std::string PathOf(std::string_view name) const;
    const NodeSpec& NodeAt(const std::string& path) const { return _nodes.at(IndexOf(path)); }

    /// Checks that the template can be built, and writes it.
    void Write(Job& job) const;

private:
    size_t IndexOf(const std::string& path) const;

    std::string _resourcePath;
    std::vector<NodeSpec> _nodes;
    std::vector<std::string> _paths;
    std::vector<const Line*> _lines;
};

template <class T>
T Line::Parse(std::string_view text, std::string_view what) const {
    T value{};
    if (!ParseProperty(text, value)) Fail(fmt::format("{} cannot be \"{}\"", what, text));
    return value;
}

template <class T>
T Line::Take(const std::string& key, T unset) const {
    _taken.insert(key);
    const SettingSpec* option = Find(key);
    return option ? Parse<T>(option->value, key) : unset;
}

}  // namespace ombrix::pack
