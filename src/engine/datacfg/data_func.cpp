/*
 * Turns a value-language text into a tree of names and items in one scan, and answers
 * bounds-checked lookups on that tree. A cursor moves over the text; a special character ends the
 * pending item, which is filed under the call on top of a stack. The scan begins with a detached
 * root, since only a semicolon after the first call tells whether that call is the whole text or
 * the first item of a list. On success the root, if still held, is moved into the result.
 */
#include "engine/datacfg/data_func.h"

#include <algorithm>

#include "engine/core/debug.h"

namespace ombrix {
namespace {

// Counts the root as well, so a root call can hold 63 more inside one another. The scan does not
// recurse, but destroying the tree and building nodes from it do, level by level.
constexpr size_t kMaxOpenCalls = 64;
constexpr char kQuote = '"';
constexpr char kNoFlag = '\0';
constexpr std::string_view kBlanks = " \t";

bool IsNumChar(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsFuncChar(char c) {
    return IsNumChar(c) || IsLetterChar(c);
}

bool IsValidName(std::string_view name) {
    return !name.empty() && IsLetterChar(name.front()) && std::ranges::all_of(name, IsFuncChar);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view WithoutBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return WithoutTrailingBlanks(text);
}

}  // namespace

/// A single left-to-right pass. A "flag" is one of the special characters ( ) , ; and the double quote.
class DataFunc::Parser {
public:
    Parser(std::string_view text, DataFunc& result) : _text(text), _result(result) {
        _funcStack.push_back({_root.get(), 0});
    }

    bool OnParse() {
        if (!ReadCharacters() || !ReadTail()) {
            OmbrixDebug::Error("parse data func error: {0}, near '{1}' at index: {2}", _text, _text.substr(_saved),
                               _saved);
            return false;
        }
        if (_root) {
            _result = std::move(*_root);
        }
        return true;
    }

private:
    struct OpenCall {
        DataFunc* func;
        size_t argIndex;
    };

    bool ReadCharacters() {
        for (SkipBlanks(); _cur < _text.size(); SkipBlanks()) {
            if (!ReadCharacter(_text[_cur])) {
                return false;
            }
        }
        return true;
    }

    bool ReadCharacter(char c) {
        // Bytes above 127 are refused even inside quotes. The cast matters where char is signed,
        // as such bytes would be negative there.
        if (static_cast<unsigned char>(c) > 127) {
            return false;
        }
        if (c == kQuote) {
            return ReadQuote();
        }
        if (!_inQuote) {
            switch (c) {
                case '(': return OpenArguments();
                case ')': return CloseArguments();
                case ',': return ReadComma();
                case ';': return ReadSemicolon();
                default: break;
            }
        }
        ++_cur;
        return true;
    }

    bool ReadQuote() {
        if (_inQuote) {
            if (_funcStack.empty()) {
                return false;
            }
            // Added even when empty, so f("") has one empty text while f() has an argument with no
            // items. Blanks just inside the quotes are dropped.
            AddText(PendingText());
        }
        _inQuote = !_inQuote;
        return PassFlag();
    }

    bool OpenArguments() {
        const std::string_view name = PendingName();
        if (!IsValidName(name) || _funcStack.empty()) {
            return false;
        }
        Argument& argument = CurrentArgument();
        if (_openParentheses == 0 && !_topListStarted) {
            _funcStack.back().func->_name = name;
        } else if (_funcStack.size() < kMaxOpenCalls) {
            argument.push_back({ArgType::Func, {}, std::make_unique<DataFunc>()});
            argument.back().funcVal->_name = name;
            _funcStack.push_back({argument.back().funcVal.get(), 0});
        } else {
            return false;
        }
        ++_openParentheses;
        return PassFlag();
    }

    bool CloseArguments() {
        if (_openParentheses == 0) {
            return false;
        }
        if (_lastFlag != ')') {
            // Called for its side effect: f(1,) gets a second, empty argument. Before a separator
            // an empty item becomes an empty text instead, as in f(,1).
            CurrentArgument();
            if (!PendingText().empty()) {
                AddText(PendingText());
            }
        }
        _funcStack.pop_back();
        --_openParentheses;
        return PassFlag();
    }

    bool ReadComma() {
        // After a quoted text a comma only separates: the next item joins the same argument.
        if (_lastFlag == kQuote) {
            return PassFlag();
        }
        // Arguments exist only inside parentheses, so "1,2" is an error. While one is open, the
        // stack is never empty.
        if (_openParentheses == 0) {
            return false;
        }
        EndItem();
        ++_funcStack.back().argIndex;
        return PassFlag();
    }

    bool ReadSemicolon() {
        if (_lastFlag == kQuote) {
            return PassFlag();
        }
        // The stack is empty just after a lone named call has closed, as in "f(1);2".
        if (_funcStack.empty()) {
            TurnResultIntoList();
        }
        EndItem();
        // From here on a name at depth 0 opens an item: in "1;f(2)" the call f goes into the list
        // instead of naming the root.
        _topListStarted = _topListStarted || _openParentheses == 0;
        return PassFlag();
    }

    /// What looked like the text's one call turns out to be the first item of a list.
    void TurnResultIntoList() {
        // The index is the end of the result's list, 0 for a new tree. Items now go straight into
        // the result, so a later syntax error leaves it partly filled.
        _funcStack.push_back({&_result, _result._args.size()});
        CurrentArgument().push_back({ArgType::Func, {}, std::move(_root)});
    }

    /// Adds the last item of a list; false when anything is still open or left over.
    bool ReadTail() {
        // In "1;2" this adds the 2, while "1;" adds nothing more. Text after a closing parenthesis
        // is left over, so "f(1)x" fails because _cur differs from _saved.
        if (_cur != _saved && (_lastFlag == ';' || _lastFlag == kNoFlag) && !_funcStack.empty()) {
            AddText(PendingText());
            _saved = _cur;
        }
        return _openParentheses == 0 && !_inQuote && _cur == _saved;
    }

    void EndItem() {
        // After ')' the item is the call itself, filed when it opened; adding the pending text
        // would put an empty one behind it.
        if (_lastFlag != ')') {
            AddText(PendingText());
        }
    }

    /// Steps over the flag under the cursor and starts the next item.
    bool PassFlag() {
        _lastFlag = _text[_cur];
        // A name is taken from the previous flag on, so skipping ')' makes "f(1)g(2)" fail on the name "1)g".
        if (_lastFlag != ')') {
            _savedNearFlag = _cur;
        }
        ++_cur;
        SkipBlanks();
        _saved = _cur;
        return true;
    }

    void SkipBlanks() { _cur = std::min(_text.find_first_not_of(kBlanks, _cur), _text.size()); }

    std::string_view PendingText() const { return WithoutTrailingBlanks(_text.substr(_saved, _cur - _saved)); }

    std::string_view PendingName() const {
        // Until a flag has been passed, _savedNearFlag is 0 and may point at the name's own first
        // letter; later it points at a flag, which is not part of the name. In "(1)" begin is 1
        // and _cur is 0, and the check below keeps the subtraction from wrapping.
        const size_t begin = IsFuncChar(_text[_savedNearFlag]) ? 0 : _savedNearFlag + 1;
        return begin < _cur ? WithoutBlanks(_text.substr(begin, _cur - begin)) : std::string_view();
    }

    /// Creates the argument when it is not there yet.
    Argument& CurrentArgument() {
        const auto [func, argIndex] = _funcStack.back();
        if (func->_args.size() <= argIndex) {
            func->_args.resize(argIndex + 1);
        }
        return func->_args[argIndex];
    }

    void AddText(std::string_view text) { CurrentArgument().push_back({ArgType::String, std::string(text), nullptr}); }

    std::string_view _text;
    DataFunc& _result;
    std::unique_ptr<DataFunc> _root = std::make_unique<DataFunc>();  // null once it is an item of the result
    std::vector<OpenCall> _funcStack;
    size_t _cur = 0;
    size_t _saved = 0;  // start of the pending item
    size_t _savedNearFlag = 0;
    size_t _openParentheses = 0;
    char _lastFlag = kNoFlag;
    bool _inQuote = false;
    bool _topListStarted = false;
};

bool DataFunc::Parse(std::string_view value) {
    return value.empty() || Parser(value, *this).OnParse();
}

std::optional<std::string_view> DataFunc::GetString(size_t argIndex, size_t argElemIndex) const& {
    if (GetArgType(argIndex, argElemIndex) != ArgType::String) {
        return std::nullopt;
    }
    return _args[argIndex][argElemIndex].stringVal;
}

const DataFunc* DataFunc::GetFunc(size_t argIndex, size_t argElemIndex) const& {
    return GetArgType(argIndex, argElemIndex) == ArgType::Func ? _args[argIndex][argElemIndex].funcVal.get() : nullptr;
}

ArgType DataFunc::GetArgType(size_t argIndex, size_t argElemIndex) const {
    // The bounds check for both getters: a missing item has type None and so matches neither
    // String nor Func.
    const bool exists = argIndex < _args.size() && argElemIndex < _args[argIndex].size();
    return exists ? _args[argIndex][argElemIndex].type : ArgType::None;
}

}  // namespace ombrix
