#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/types.h"

namespace ombrix {

class DataFunc;

enum class ArgType : i32 { None, String, Func };

/// One item of an argument: a text or a nested call.
struct FuncArg {
    ArgType type = ArgType::None;
    std::string stringVal;
    std::unique_ptr<DataFunc> funcVal;
};

/// The syntax tree of a value-language text: `name(item;item, item)`, or a nameless list `item;item`.
/// It gives no meaning to names or items; OmbrixDataFunc does.
class DataFunc {
public:
    using Argument = std::vector<FuncArg>;

    /// Logs and returns false on a syntax error, after which this tree is to be discarded.
    bool Parse(std::string_view value);

    // The name, items and calls handed out live inside this tree, so none of them is read off a temporary.
    const std::string& name() const& { return _name; }
    const std::string& name() const&& = delete;
    const std::vector<Argument>& args() const& { return _args; }
    const std::vector<Argument>& args() const&& = delete;

    /// None when the item is missing or is a call.
    std::optional<std::string_view> GetString(size_t argIndex, size_t argElemIndex = 0) const&;
    std::optional<std::string_view> GetString(size_t argIndex, size_t argElemIndex = 0) const&& = delete;
    /// Null when the item is missing or is a text.
    const DataFunc* GetFunc(size_t argIndex, size_t argElemIndex = 0) const&;
    const DataFunc* GetFunc(size_t argIndex, size_t argElemIndex = 0) const&& = delete;
    ArgType GetArgType(size_t argIndex, size_t argElemIndex = 0) const;

private:
    class Parser;

    std::string _name;
    std::vector<Argument> _args;
};

}  // namespace ombrix
