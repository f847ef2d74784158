#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datacfg/config_data.h"

namespace ombrix {

/// The functions of the value language. Those below SystemMax combine children; those above describe one value.
enum class ConfigFuncType : u8 {
    None,
    Mutex,
    Rand,
    And,
    Or,
    Exec,
    Ref,
    SystemMax = 100,
    Attr,
    Capital,
    Drop,
    Time,
    STime,
    Reward,
    Max,
};

/// A parsed value-language text, such as `$1|100;#2|5` or `mutex(1001|1;30, 1002|1;70)`; see docs/tables.md.
///
///     if (const ConfigCapital* price = goods->discountPrice.GetCapital()) ...
///     for (const ConfigAttribute* bonus : item->attributes.attributes()) ...
class OmbrixDataFunc final : public ConfigData {
public:
    static constexpr ConfigType kKind = ConfigType::Func;

    /// The text stored under a reference id; empty when there is none.
    using ReferCallback = std::function<std::string(u16 id)>;
    /// Fills a capital's type, subType and id from its code.
    using CapitalCallback = std::function<void(ConfigCapital& capital, std::string_view code)>;
    using ExecCallback = std::function<bool(const ConfigData& value)>;

    OmbrixDataFunc() : ConfigData(kKind) {}

    static void RegisterCallback(ReferCallback refer, CapitalCallback capital);

    /// Parses a text whose plain items are values of kind `type`. A failure is logged and leaves this node empty.
    /// Throws std::invalid_argument for a rate, attribute type or capital code that is no valid number.
    bool Parse(ConfigType type, std::string_view value);
    /// The same, with the kind told by the text; a plain list is a list of capitals.
    bool Parse(std::string_view value) { return Parse(ConfigType::None, value); }
    /// A new node, empty when the text does not parse.
    static OmbrixDataFunc FromText(std::string_view value, ConfigType type = ConfigType::None);

    bool empty() const { return _args.empty(); }
    int count() const { return static_cast<int>(_args.size()); }
    ConfigFuncType type() const { return _type; }

    // What these hand out lives inside this node, so none of them is called on a temporary, which is gone at the end
    // of the line: keep the node in a variable first.

    const ConfigList& args() const& { return _args; }
    const ConfigList& args() const&& = delete;

    /// Null when `index` is outside the list.
    const ConfigData* GetArg(int index) const&;
    const ConfigData* GetArg(int index) const&& = delete;
    /// Null too when that element is of another kind.
    const ConfigCapital* GetCapital(int index = 0) const&;
    const ConfigCapital* GetCapital(int index = 0) const&& = delete;
    const ConfigAttribute* GetAttribute(int index = 0) const&;
    const ConfigAttribute* GetAttribute(int index = 0) const&& = delete;

    /// The elements of one kind, in order, as written. The pointers live as long as this node or a copy of it.
    std::vector<const ConfigCapital*> capitals() const&;
    std::vector<const ConfigCapital*> capitals() const&& = delete;
    std::vector<const ConfigAttribute*> attributes() const&;
    std::vector<const ConfigAttribute*> attributes() const&& = delete;

    /// Draws concrete values (ranges, odds, repeats) and hands each to `proc`, whose answers make up the result.
    /// A plain list stops at the first false; an empty node is false.
    bool Exec(const ExecCallback& proc) const;

    /// A number from `value` to `maxValue`, both included; `value` when there is no such range.
    static u32 RandomSpan(u32 value, u32 maxValue);

    ConfigFuncType GetFuncType(ConfigType type) const;
    static ConfigType GetConfigType(ConfigFuncType type);

    void CloneInto(ConfigData& data) const override;

private:
    class Builder;
    class Evaluator;

    bool OnParse(ConfigType type, std::string_view value);

    bool _anonymous = true;
    ConfigFuncType _type = ConfigFuncType::None;
    ConfigType _referConfigType = ConfigType::None;  // what plain items below this node are read as
    ConfigList _args;
};

}  // namespace ombrix
