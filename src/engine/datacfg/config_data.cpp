/*
 * Creates the config records and makes deep copies of them. Clone allocates by dataType and then
 * calls the virtual CloneInto, so the tag, the switch in AllocConfigData and the class must agree.
 * The overrides here assign plain fields and clone lists and timer groups.
 */
#include "engine/datacfg/config_data.h"

#include "engine/datacfg/ombrix_data_func.h"
#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"

namespace ombrix {

std::shared_ptr<ConfigData> AllocConfigData(ConfigType type) {
    switch (type) {
        case ConfigType::Func: return std::make_shared<OmbrixDataFunc>();
        case ConfigType::Attr: return std::make_shared<ConfigAttribute>();
        case ConfigType::Capital: return std::make_shared<ConfigCapital>();
        case ConfigType::Drop: return std::make_shared<ConfigDrop>();
        case ConfigType::Time: return std::make_shared<ConfigTime>();
        case ConfigType::STime: return std::make_shared<ConfigSTime>();
        case ConfigType::Reward: return std::make_shared<ConfigReward>();
        // A tag without a class of its own, such as None, yields a plain ConfigData, so the result
        // is never null. A new kind needs a case above, or its override's dynamic_cast throws
        // std::bad_cast during Clone.
        default: return std::make_shared<ConfigData>();
    }
}

std::shared_ptr<ConfigData> ConfigData::Clone() const {
    auto copy = AllocConfigData(dataType);
    CloneInto(*copy);
    return copy;
}

void ConfigData::CloneInto(ConfigData& data) const {
    // Assigns the base fields alone, dataType among them, whatever the dynamic type; overrides
    // with lists or timers call this and then add their own members.
    data = *this;
}

void ConfigData::CloneList(const ConfigList& source, ConfigList& target) {
    for (const auto& element : source) {
        // Clone dispatches on each element, so nested lists are copied all the way down. Elements
        // must not be null.
        target.push_back(element->Clone());
    }
}

void ConfigAttribute::CloneInto(ConfigData& data) const {
    // With no list or pointer among the members, one assignment covers the record and its base.
    dynamic_cast<ConfigAttribute&>(data) = *this;
}

void ConfigCapital::CloneInto(ConfigData& data) const {
    auto& target = dynamic_cast<ConfigCapital&>(data);
    ConfigData::CloneInto(target);
    target.type = type;
    target.subType = subType;
    target.id = id;
    target.level = level;
    target.count = count;
    target.quality = quality;
    // Assigning the list would copy shared pointers and leave both records with the same elements.
    CloneList(attrs, target.attrs);
}

void ConfigDrop::CloneInto(ConfigData& data) const {
    auto& target = dynamic_cast<ConfigDrop&>(data);
    ConfigData::CloneInto(target);
    CloneList(conds, target.conds);
    CloneList(capitals, target.capitals);
}

// The group is created up front because CloneInto calls through it without a null check. The
// constructor is defined here since the header only forward-declares TimerGroup.
ConfigTime::ConfigTime() : ConfigData(kKind), time(std::make_shared<TimerGroup>()) {}

void ConfigTime::CloneInto(ConfigData& data) const {
    auto& target = dynamic_cast<ConfigTime&>(data);
    ConfigData::CloneInto(target);
    time->Clone(target.time);
}

ConfigSTime::ConfigSTime() : ConfigData(kKind), time(std::make_shared<ServerTimerGroup>()) {}

void ConfigSTime::CloneInto(ConfigData& data) const {
    auto& target = dynamic_cast<ConfigSTime&>(data);
    ConfigData::CloneInto(target);
    time->Clone(target.time);
}

void ConfigReward::CloneInto(ConfigData& data) const {
    auto& target = dynamic_cast<ConfigReward&>(data);
    ConfigData::CloneInto(target);
    CloneList(rewards, target.rewards);
    CloneList(conds, target.conds);
    CloneList(consumes, target.consumes);
}

}  // namespace ombrix
