/*
 * Runs the parse of a value text and gives typed access to the elements it left in the node.
 * Lookups by index and by kind read the same list and hand out pointers to its elements; a wrong
 * index or kind gives null. The two conversions between function and value kind serve the builder,
 * which uses them to decide how plain items are read.
 */
#include "engine/datacfg/ombrix_data_func.h"

#include "engine/core/debug.h"
#include "engine/core/string_extension.h"

namespace ombrix {
namespace {

/// Leaf functions and value kinds run in the same order, from Attr to Reward.
constexpr int kLeafOffset = static_cast<int>(ConfigFuncType::Attr) - static_cast<int>(ConfigType::Attr);

template <class T>
std::vector<const T*> ElementsOfKind(const ConfigList& list) {
    std::vector<const T*> found;
    // Looks at this node's own elements only; values inside a nested call are not collected.
    for (const auto& element : list) {
        if (const T* value = element->As<T>()) {
            found.push_back(value);
        }
    }
    return found;
}

}  // namespace

bool OmbrixDataFunc::Parse(ConfigType type, std::string_view value) {
    if (OnParse(type, StringExtension::Trim(value))) {
        return true;
    }
    OmbrixDebug::Error("parse data func[{0}] error: {1}", EnumName(type), value);
    return false;
}

OmbrixDataFunc OmbrixDataFunc::FromText(std::string_view value, ConfigType type) {
    OmbrixDataFunc node;
    node.Parse(type, value);
    return node;
}

const ConfigData* OmbrixDataFunc::GetArg(int index) const& {
    return index >= 0 && index < count() ? _args[static_cast<size_t>(index)].get() : nullptr;
}

const ConfigCapital* OmbrixDataFunc::GetCapital(int index) const& {
    const ConfigData* element = GetArg(index);
    return element ? element->As<ConfigCapital>() : nullptr;
}

const ConfigAttribute* OmbrixDataFunc::GetAttribute(int index) const& {
    const ConfigData* element = GetArg(index);
    return element ? element->As<ConfigAttribute>() : nullptr;
}

std::vector<const ConfigCapital*> OmbrixDataFunc::capitals() const& {
    return ElementsOfKind<ConfigCapital>(_args);
}

std::vector<const ConfigAttribute*> OmbrixDataFunc::attributes() const& {
    return ElementsOfKind<ConfigAttribute>(_args);
}

ConfigFuncType OmbrixDataFunc::GetFuncType(ConfigType type) const {
    if (type == ConfigType::Func) {
        return _type;
    }
    // A plain list takes the leaf function of its kind: a list of attributes gets 101, the value
    // of ConfigFuncType::Attr.
    const bool isValue = type >= ConfigType::Attr && type <= ConfigType::Reward;
    return isValue ? static_cast<ConfigFuncType>(static_cast<int>(type) + kLeafOffset) : ConfigFuncType::None;
}

ConfigType OmbrixDataFunc::GetConfigType(ConfigFuncType type) {
    // No function name means a plain list, which holds capitals. A combining function tells no
    // kind and gives None below, so its plain items need a kind from the caller.
    if (type == ConfigFuncType::None) {
        return ConfigType::Capital;
    }
    const bool isLeaf = type >= ConfigFuncType::Attr && type <= ConfigFuncType::Reward;
    return isLeaf ? static_cast<ConfigType>(static_cast<int>(type) - kLeafOffset) : ConfigType::None;
}

void OmbrixDataFunc::CloneInto(ConfigData& data) const {
    // A target of another kind throws std::bad_cast before anything is written. A new field has to
    // be added below, or copies lose it.
    auto& target = dynamic_cast<OmbrixDataFunc&>(data);
    ConfigData::CloneInto(target);
    target._anonymous = _anonymous;
    target._type = _type;
    target._referConfigType = _referConfigType;
    CloneList(_args, target._args);
}

}  // namespace ombrix
