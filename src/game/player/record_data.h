#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/types/player_enums.h"

// The entries of the short histories that the server keeps. Each kind reads its fields from the same three lists;
// what a short list lacks is zero or empty.
namespace ombrix {

struct ConfigCapital;
struct DCItem;
struct StCapitalData;

class RecordData {
public:
    using Names = std::vector<std::string>;
    using Values = std::vector<u32>;
    using Rewards = std::vector<StCapitalData>;

    RecordData(RecordType type, u32 subType) : type(type), subType(subType) {}
    virtual ~RecordData() = default;

    virtual void Init(const Names& names, const Values& values, const Rewards& rewards) = 0;

    /// This record as its own kind, or null: `record->As<ArenaRecordData>()`.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

    const RecordType type;
    const u32 subType;
};

/// A find at a treasure hunt.
class TreasureRecordData : public RecordData {
public:
    using RecordData::RecordData;
    void Init(const Names& names, const Values& values, const Rewards& rewards) override;

    /// Null for an item that the table lacks.
    const DCItem* GetItemCfg() const { return _itemCfg; }

    std::string name;
    u32 itemID = 0;

private:
    const DCItem* _itemCfg = nullptr;
};

/// A win at the fate wheel.
class TwistedFateRecordData : public RecordData {
public:
    using RecordData::RecordData;
    void Init(const Names& names, const Values& values, const Rewards& rewards) override;

    std::string name;
    u32 itemID = 0;
};

/// One of the role's arena fights.
class ArenaRecordData : public RecordData {
public:
    using RecordData::RecordData;
    void Init(const Names& names, const Values& values, const Rewards& gains) override;

    std::string name;  // the opponent's
    u32 time = 0;      // Unix seconds
    PKResult status = PKResult::None;
    u32 oldRankIdx = 0;
    u32 rankIdx = 0;
    u32 fightPower = 0;  // the server does not send it
    std::vector<std::shared_ptr<const ConfigCapital>> rewards;
    RecordType retype = type;
    u32 resubType = subType;
};

/// An attempt on one of the role's escorts.
class EscortLootRecordData : public RecordData {
public:
    using RecordData::RecordData;
    void Init(const Names& names, const Values& values, const Rewards& rewards) override;

    std::string name;
    std::string troopsName;
    u32 playerID = 0;
    JobType job = JobType::None;
    SexType sex = SexType::Max;
    u32 escortType = 0;
    u32 fightPower = 0;
    u32 status = 0;      // of the revenge: 0 open, 1 won, 2 lost
    u32 lootStatus = 0;  // 1 when the escort was robbed
};

}  // namespace ombrix
