#pragma once

#include <memory>
#include <vector>

#include "engine/datacfg/capital_type.h"
#include "engine/datacfg/span_number.h"
#include "host/base/enum.h"
#include "host/base/types.h"

namespace ombrix {

class ServerTimerGroup;
class TimerGroup;
struct ConfigData;

OMBRIX_ENUM(ConfigType, u8, None, Func, Attr, Capital, Drop, Time, STime, Reward, Max);
enum class CompareType : u8 { None, EQ, LT, GT, LE, GE, NE, Max };

/// Elements never change once they are in a list, so copies of a value may share them.
using ConfigList = std::vector<std::shared_ptr<const ConfigData>>;

/// Base of the records that table cells describe: costs, rewards, attribute bonuses, drops and time windows.
struct ConfigData {
    ConfigType dataType = ConfigType::None;
    /// `value`: this value's odds under a mutex or rand; `maxValue`: in such a node, the sum over its children.
    suint16 randOdds;
    /// The repeat count of an exec node.
    suint16 tag;
    suint16 tmpTag;

    explicit ConfigData(ConfigType kind = ConfigType::None) : dataType(kind) {}
    ConfigData(const ConfigData&) = default;
    ConfigData& operator=(const ConfigData&) = default;
    virtual ~ConfigData() = default;

    /// This value as a T, or null when it is of another kind: `value.As<ConfigCapital>()`.
    template <class T>
    const T* As() const& {
        return dataType == T::kKind ? static_cast<const T*>(this) : nullptr;
    }
    /// Not on a temporary: what it hands out would be gone at the end of the line.
    template <class T>
    const T* As() const&& = delete;

    /// A copy that shares nothing with this value.
    std::shared_ptr<ConfigData> Clone() const;
    /// Copies into a value of the same class, appending to its lists.
    virtual void CloneInto(ConfigData& data) const;

protected:
    static void CloneList(const ConfigList& source, ConfigList& target);
};

/// An attribute bonus: `type|value|extra`.
struct ConfigAttribute final : ConfigData {
    static constexpr ConfigType kKind = ConfigType::Attr;

    u8 type = 0;  // the game's AttributeType
    suint32 value;
    suint16 extra;

    ConfigAttribute() : ConfigData(kKind) {}
    void CloneInto(ConfigData& data) const override;
};

/// An amount of something that a player can own, owe or reach: `code|count|level|quality`.
struct ConfigCapital final : ConfigData {
    static constexpr ConfigType kKind = ConfigType::Capital;

    CapitalType type = CapitalType::None;
    u8 subType = 0;  // the money type, numerical type or module
    u16 id = 0;      // the item or item pack
    suint16 level;   // for a numerical capital, its subtype
    suint32 count;
    suint8 quality;
    ConfigList attrs;

    ConfigCapital() : ConfigData(kKind) {}
    void CloneInto(ConfigData& data) const override;
};

struct ConfigDrop final : ConfigData {
    static constexpr ConfigType kKind = ConfigType::Drop;

    ConfigList conds;
    ConfigList capitals;

    ConfigDrop() : ConfigData(kKind) {}
    void CloneInto(ConfigData& data) const override;
};

/// A time-window rule in local calendar time.
struct ConfigTime final : ConfigData {
    static constexpr ConfigType kKind = ConfigType::Time;

    std::shared_ptr<TimerGroup> time;

    ConfigTime();
    void CloneInto(ConfigData& data) const override;
};

/// A time-window rule counted in days since the server opened or merged.
struct ConfigSTime final : ConfigData {
    static constexpr ConfigType kKind = ConfigType::STime;

    std::shared_ptr<ServerTimerGroup> time;

    ConfigSTime();
    void CloneInto(ConfigData& data) const override;
};

struct ConfigReward final : ConfigData {
    static constexpr ConfigType kKind = ConfigType::Reward;

    ConfigList rewards;
    ConfigList conds;
    ConfigList consumes;

    ConfigReward() : ConfigData(kKind) {}
    void CloneInto(ConfigData& data) const override;
};

/// A fresh value of the class that `type` stands for.
std::shared_ptr<ConfigData> AllocConfigData(ConfigType type);

}  // namespace ombrix
