/*
 * Builds the node for a value text from its syntax tree, by recursion. The kind comes from the
 * caller or from the function name and decides how plain items are read; nested leaf calls become
 * values, combining calls become nodes, and a nested ref is replaced by the nodes read from the
 * texts it names. A null value stands for failure and, except inside a reward's lists, travels up
 * to the entry point, which empties the node. The chain of open references is shared by all
 * builders of one parse, the two callbacks by all parses, so those are registered first.
 */
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/string_extension.h"
#include "engine/datacfg/data_func.h"
#include "engine/datacfg/ombrix_data_func.h"
#include "engine/datacfg/strict_number.h"
#include "engine/datacfg/string_data_parser.h"
#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"

namespace ombrix {
namespace {

using Pieces = StringDataParser::Pieces;
using OptionalText = std::optional<std::string_view>;

/// Far more than any table needs.
constexpr size_t kMaxReferDepth = 10;

constexpr std::pair<std::string_view, ConfigFuncType> kRegFuncPool[] = {
    {"mutex", ConfigFuncType::Mutex}, {"rand", ConfigFuncType::Rand},       {"and", ConfigFuncType::And},
    {"or", ConfigFuncType::Or},       {"exec", ConfigFuncType::Exec},       {"ref", ConfigFuncType::Ref},
    {"attr", ConfigFuncType::Attr},   {"capital", ConfigFuncType::Capital}, {"drop", ConfigFuncType::Drop},
    {"time", ConfigFuncType::Time},   {"stime", ConfigFuncType::STime},     {"reward", ConfigFuncType::Reward},
};

// Shared by every node and read without a lock. With no refer callback a reference finds no text
// and fails; with no capital callback the fields a code would fill stay as constructed.
OmbrixDataFunc::ReferCallback referCallback;
OmbrixDataFunc::CapitalCallback capitalCallback;

ConfigFuncType FindFunction(std::string_view name) {
    const auto* found = std::ranges::find(kRegFuncPool, name, [](const auto& entry) { return entry.first; });
    return found != std::end(kRegFuncPool) ? found->second : ConfigFuncType::None;
}

bool IsLeaf(ConfigFuncType function) {
    // None is below SystemMax too, so a nested call with an unknown name is not taken for a leaf
    // and reaches Build, which reports it.
    return function > ConfigFuncType::SystemMax;
}

OptionalText Field(const Pieces& fields, size_t index) {
    return index < fields.size() ? OptionalText(fields[index]) : std::nullopt;
}

/// The percent sign is decoration: "50%" and "50" are both 50.
i32 ParseRate(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    return ParseStrict<i32>(text.ends_with('%') ? text.substr(0, text.size() - 1) : text);
}

/// None for a missing item, 0 for one that is no number.
std::optional<i32> ParseInteger(OptionalText text) {
    return text ? std::optional(StringExtension::ToInt32(*text)) : std::nullopt;
}

// The code is a view that does not outlive the parse, so the callback has to copy what it keeps.
void ApplyCapitalCode(ConfigCapital& capital, std::string_view code) {
    if (capitalCallback) {
        capitalCallback(capital, code);
    }
}

/// `type|value|extra`; of several records the last one wins.
std::shared_ptr<ConfigData> AttributeFromText(std::string_view text) {
    auto attribute = std::make_shared<ConfigAttribute>();
    // The syntax tree has already split at ';', so more than one record gets here only from a
    // quoted text. A record of fewer than two fields is passed over: "5" gives an attribute with
    // its default fields, not a failure.
    StringDataParser::Parse(text, ";|", [&](const Pieces& fields) {
        if (fields.size() >= 2) {
            attribute->type = ParseStrict<u8>(fields[0]);
            ParseSpanInteger(fields[1], attribute->value);
            ParseSpanRate(Field(fields, 2), attribute->extra);
        }
    });
    return attribute;
}

/// `code|count|level|quality`; of several records the last one wins.
std::shared_ptr<ConfigData> CapitalFromText(std::string_view text) {
    auto capital = std::make_shared<ConfigCapital>();
    StringDataParser::Parse(text, ";|", [&](const Pieces& fields) {
        if (fields.size() >= 2) {
            ApplyCapitalCode(*capital, fields[0]);
            ParseSpanInteger(fields[1], capital->count);
            ParseSpanInteger(Field(fields, 2), capital->level);
            ParseSpanInteger(Field(fields, 3), capital->quality);
        }
    });
    return capital;
}

/// Null for the kinds that have no text form.
std::shared_ptr<ConfigData> ValueFromText(ConfigType kind, std::string_view text) {
    switch (kind) {
        case ConfigType::Capital: return CapitalFromText(text);
        case ConfigType::Attr: return AttributeFromText(text);
        default: return nullptr;
    }
}

}  // namespace

/// Turns a syntax tree into one node. Its Read and Make operations return null on failure.
class OmbrixDataFunc::Builder {
public:
    /// The ids of the references being read, outermost first.
    using ReferChain = std::vector<u16>;

    // The node is borrowed. The chain is one for the whole parse, so that nested builders see
    // which references are open above them.
    Builder(OmbrixDataFunc& node, ReferChain& referChain) : _node(node), _referChain(referChain) {}

    bool Build(ConfigType kind, const DataFunc& func) {
        const ConfigFuncType named = FindFunction(func.name());
        _node._anonymous = func.name().empty();
        if (named == ConfigFuncType::None && !_node._anonymous) {
            OmbrixDebug::Error("invalid data func: {0}", func.name());
            return false;
        }
        // The type of an unnamed list is derived from the kind, so the kind is set first.
        // "$1|100;#2|5" read without a kind gets Capital for both; a mutex keeps the kind it was
        // called with and its own type.
        _node._referConfigType = kind == ConfigType::None ? GetConfigType(named) : kind;
        _node._type = _node._anonymous ? _node.GetFuncType(_node._referConfigType) : named;

        // A text that is one leaf call gives a node with that single value. Elements are handed
        // over even after a failure, since both callers then drop or reset the node.
        const bool built = IsLeaf(named) ? Append(ReadLeaf(named, func), _elements) : ReadChildren(func);
        _node._args.insert(_node._args.end(), _elements.begin(), _elements.end());
        return built;
    }

private:
    /// A ConfigList whose elements can still be given their odds.
    using Draft = std::vector<std::shared_ptr<ConfigData>>;

    static bool Append(std::shared_ptr<ConfigData> value, Draft& list) {
        // Keeps null out of the lists, whose elements are dereferenced unchecked elsewhere.
        if (!value) {
            return false;
        }
        list.push_back(std::move(value));
        return true;
    }

    static std::shared_ptr<ConfigData> MakeNode(ConfigType kind, const DataFunc& func, ReferChain& referChain) {
        auto node = std::make_shared<OmbrixDataFunc>();
        return Builder(*node, referChain).Build(kind, func) ? node : nullptr;
    }

    bool ReadChildren(const DataFunc& func) {
        // exec(3, 1001|1) puts the 3 into tag and reads its children from argument 1 on.
        const bool hasRepeatCount = _node._type == ConfigFuncType::Exec;
        if (hasRepeatCount && (func.args().size() < 2 || !ParseSpanInteger(func.GetString(0), _node.tag))) {
            return false;
        }
        bool readAny = false;
        for (size_t i = hasRepeatCount ? 1 : 0; i < func.args().size(); ++i) {
            if (!ReadArgument(func.args()[i])) {
                return false;
            }
            readAny = readAny || !func.args()[i].empty();
        }
        // An argument without items adds no child, so and() fails here.
        return readAny;
    }

    bool ReadArgument(const DataFunc::Argument& items) {
        const bool takesRates = _node._type == ConfigFuncType::Mutex || _node._type == ConfigFuncType::Rand;
        bool rateMayFollow = false;
        // In mutex(1001|1;30, 1002|1;70) the text 1001|1 becomes a child and the 30 its rate, and
        // the next argument starts with a child again. Under "and" both texts would be children.
        // Two plain values with no rate between them need separate arguments under mutex and rand,
        // as the second would be read as a rate.
        for (const FuncArg& item : items) {
            if (rateMayFollow && item.type == ArgType::String) {
                GiveOddsToLastChild(static_cast<u16>(ParseRate(item.stringVal)));
                rateMayFollow = false;
            } else if (ReadChild(item)) {
                rateMayFollow = takesRates;
            } else {
                return false;
            }
        }
        return true;
    }

    void GiveOddsToLastChild(u16 odds) {
        // A ref() without ids succeeds but adds nothing, so there may be no child yet.
        if (!_elements.empty()) {
            _elements.back()->randOdds.value = odds;
            // maxValue is the total of the children's odds, 30 + 70 = 100 in mutex(1001|1;30,
            // 1002|1;70), while value is a node's own odds, given by its parent. The total has 16
            // bits and has to stay within 65535.
            _node.randOdds.maxValue = static_cast<u16>(_node.randOdds.maxValue + odds);
        }
    }

    bool ReadChild(const FuncArg& item) {
        if (item.type == ArgType::String) {
            return Append(ValueFromText(_node._referConfigType, item.stringVal), _elements);
        }
        const ConfigFuncType function = FindFunction(item.funcVal->name());
        if (IsLeaf(function)) {
            return Append(ReadLeaf(function, *item.funcVal), _elements);
        }
        return AppendCall(_node._referConfigType, *item.funcVal, _elements);
    }

    bool AppendCall(ConfigType kind, const DataFunc& call, Draft& list) const {
        if (FindFunction(call.name()) == ConfigFuncType::Ref) {
            return OnParseRefer(kind, call, list);
        }
        return Append(MakeNode(kind, call, _referChain), list);
    }

    bool OnParseRefer(ConfigType kind, const DataFunc& call, Draft& list) const {
        // Each id becomes a node of its own in the caller's list, in order: ref(5;6, 7) adds
        // three, and a rate that follows reaches the last one only.
        for (const DataFunc::Argument& items : call.args()) {
            for (const FuncArg& item : items) {
                if (item.type != ArgType::String ||
                    !Append(ReadReferred(kind, StringExtension::ToInt32(item.stringVal)), list)) {
                    return false;
                }
            }
        }
        return true;
    }

    std::shared_ptr<ConfigData> ReadReferred(ConfigType kind, i32 number) const {
        // Ids have 16 bits: 65541 would be looked up as 5, while the log shows the number as
        // written.
        const auto id = static_cast<u16>(number);
        // A cycle is refused at once: read on to the depth limit, one that branches would take forever.
        if (std::ranges::count(_referChain, id) != 0) {
            OmbrixDebug::Error("refer id[{0}] refers back to itself", number);
            return nullptr;
        }
        const std::string text = referCallback ? referCallback(id) : std::string();
        if (text.empty()) {
            OmbrixDebug::Error("refer id[{0}] is not exist or content is empty", number);
            return nullptr;
        }
        DataFunc tree;
        if (!tree.Parse(text)) {
            OmbrixDebug::Error("refer id[{0}] syntax parse error", number);
            return nullptr;
        }
        std::shared_ptr<ConfigData> node;
        // Ten references may be open at once; an eleventh gives null. The id is popped afterwards
        // so that ref(5;5) is no cycle. If MakeNode throws, the pop is skipped, but the chain ends
        // with that parse.
        if (_referChain.size() < kMaxReferDepth) {
            _referChain.push_back(id);
            // The place of use decides the kind: the same plain text gives capitals inside a drop
            // and attributes inside a capital's attribute list.
            node = MakeNode(kind, tree, _referChain);
            _referChain.pop_back();
        }
        if (!node) {
            OmbrixDebug::Error("refer id[{0}] func parse error", number);
        }
        return node;
    }

    /// Reads a list inside a capital, drop or reward. What was read before a failure stays in `list`.
    bool ParseConfigData(const DataFunc::Argument& items, ConfigList& list, ConfigType kind) const {
        Draft draft;
        // Stops at the first failure. Calls go through AppendCall here, leaf calls too, so
        // capital(...) inside a drop is stored as a node around that capital, whereas ReadChild
        // stores the value itself.
        const bool read = std::ranges::all_of(items, [&](const FuncArg& item) {
            return item.type == ArgType::Func ? AppendCall(kind, *item.funcVal, draft)
                                              : Append(ValueFromText(kind, item.stringVal), draft);
        });
        list.insert(list.end(), draft.begin(), draft.end());
        return read;
    }

    std::shared_ptr<ConfigData> ReadLeaf(ConfigFuncType function, const DataFunc& call) const {
        switch (function) {
            case ConfigFuncType::Attr: return ReadAttribute(call);
            case ConfigFuncType::Capital: return ReadCapital(call);
            case ConfigFuncType::Drop: return ReadDrop(call);
            case ConfigFuncType::Time: return ReadTimeRule<ConfigTime>(call);
            case ConfigFuncType::STime: return ReadTimeRule<ConfigSTime>(call);
            case ConfigFuncType::Reward: return ReadReward(call);
            default: return nullptr;
        }
    }

    static std::shared_ptr<ConfigData> ReadAttribute(const DataFunc& call) {
        // One argument is the record form, attr(2|100|50); several are the fields one by one,
        // attr(2, 100, 50).
        if (call.args().size() == 1) {
            return AttributeFromText(call.GetString(0).value_or(""));
        }
        auto attribute = std::make_shared<ConfigAttribute>();
        const std::optional<i32> type = ParseInteger(call.GetString(0));
        if (!type || !ParseSpanInteger(call.GetString(1), attribute->value) ||
            !ParseSpanInteger(call.GetString(2), attribute->extra)) {
            return nullptr;
        }
        attribute->type = static_cast<u8>(*type);
        return attribute;
    }

    std::shared_ptr<ConfigData> ReadCapital(const DataFunc& call) const {
        // The arguments before this index are code, count, level and quality: capital(1001, 5, 1,
        // 2, 3|10;4|20) has count 5, level 1, quality 2 and two attributes. Further arguments add
        // to the same attribute list.
        constexpr size_t kFirstAttributeList = 4;
        const std::string_view first = call.GetString(0).value_or("");
        if (call.args().size() == 1) {
            return CapitalFromText(first);
        }
        if (first.empty()) {
            return nullptr;
        }
        auto capital = std::make_shared<ConfigCapital>();
        ApplyCapitalCode(*capital, first);
        ParseSpanInteger(call.GetString(1), capital->count);
        ParseSpanInteger(call.GetString(2), capital->level);
        ParseSpanInteger(call.GetString(3), capital->quality);
        for (size_t i = kFirstAttributeList; i < call.args().size(); ++i) {
            if (!ParseConfigData(call.args()[i], capital->attrs, ConfigType::Attr)) {
                return nullptr;
            }
        }
        return capital;
    }

    std::shared_ptr<ConfigData> ReadDrop(const DataFunc& call) const {
        if (call.args().size() < 2) {
            return nullptr;
        }
        auto drop = std::make_shared<ConfigDrop>();
        for (size_t i = 0; i < call.args().size(); ++i) {
            // The first argument holds the conditions; all later ones go into the same list of
            // capitals.
            if (!ParseConfigData(call.args()[i], i == 0 ? drop->conds : drop->capitals, ConfigType::Capital)) {
                return nullptr;
            }
        }
        return drop;
    }

    /// A list that fails keeps what it had read and does not fail the reward.
    std::shared_ptr<ConfigData> ReadReward(const DataFunc& call) const {
        auto reward = std::make_shared<ConfigReward>();
        ConfigList* const lists[] = {&reward->rewards, &reward->conds, &reward->consumes};
        // The position of an argument picks its list; arguments after the third are ignored.
        for (size_t i = 0; i < std::min(call.args().size(), std::size(lists)); ++i) {
            ParseConfigData(call.args()[i], *lists[i], ConfigType::Capital);
        }
        return reward;
    }

    template <class Value>
    static std::shared_ptr<ConfigData> ReadTimeRule(const DataFunc& call) {
        const OptionalText rule = call.GetString(0);
        // More than one item or argument is refused instead of dropped. A rule with ',' or ';' in
        // it has to be quoted to arrive as one text.
        if (!rule || call.args().size() != 1 || call.args().front().size() != 1) {
            return nullptr;
        }
        auto value = std::make_shared<Value>();
        return value->time->Parse(*rule) ? value : nullptr;
    }

    OmbrixDataFunc& _node;
    ReferChain& _referChain;
    Draft _elements;
};

void OmbrixDataFunc::RegisterCallback(ReferCallback refer, CapitalCallback capital) {
    referCallback = std::move(refer);
    capitalCallback = std::move(capital);
}

bool OmbrixDataFunc::OnParse(ConfigType type, std::string_view value) {
    if (value.empty()) {
        return true;
    }
    DataFunc tree;
    if (!tree.Parse(value)) {
        return false;
    }
    Builder::ReferChain referChain;
    // A failed build may already have set fields and added elements, so the node is then replaced
    // by an empty one.
    if (Builder(*this, referChain).Build(type, tree)) {
        return true;
    }
    *this = OmbrixDataFunc();
    return false;
}

}  // namespace ombrix
