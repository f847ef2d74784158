/*
 * Keeps a history of records for each type and subtype in the role's map. SetRecords replaces a
 * history whole, UpdateRecord appends one record, and GetRecords reads without filing anything. An
 * append relies on a list being there already: while it is empty, UpdateRecord drops the record
 * and queries the server instead.
 */
#include "game/net/handlers/player_msg_sender.h"
#include "game/player/player_manager.h"
#include "game/player/record_data.h"

namespace ombrix {
namespace {

// Packs the subtype into the low 8 bits below the type: type 2 with subtype 3 gives 2 * 256 + 3 =
// 515. Subtypes that differ by a multiple of 256 share a key.
u32 RecordKey(RecordType type, Subtype subType) {
    return static_cast<u32>(type) << 8 | (subType & 0xffu);
}

/// How many records a history keeps.
size_t RingSize(RecordType type) {
    switch (type) {
        case RecordType::Treasure: return 20;
        case RecordType::Arena: return 50;
        case RecordType::EscortLoot: return 30;
        default: return 10;
    }
}

}  // namespace

void PlayerManager::QueryRecord(RecordType type, Subtype subType) const {
    PlayerMsgSender::QueryRecord(type, subType);
}

std::shared_ptr<RecordData> PlayerManager::CreateRecord(RecordType type, Subtype subType) {
    switch (type) {
        case RecordType::Treasure: return std::make_shared<TreasureRecordData>(type, subType);
        case RecordType::TwistedFate: return std::make_shared<TwistedFateRecordData>(type, subType);
        case RecordType::Arena: return std::make_shared<ArenaRecordData>(type, subType);
        case RecordType::EscortLoot: return std::make_shared<EscortLootRecordData>(type, subType);
        default: return nullptr;
    }
}

void PlayerManager::SetRecords(RecordType type, Subtype subType, RecordList dataArr) {
    _role.records[RecordKey(type, subType)] = std::move(dataArr);
}

void PlayerManager::UpdateRecord(const std::shared_ptr<RecordData>& data) {
    if (!data) return;

    // Files an empty history for a new key, so absent and empty take the same path below.
    RecordList& history = _role.records[RecordKey(data->type, data->subType)];
    if (history.empty()) {
        QueryRecord(data->type, data->subType);  // the answer will hold this record too
        return;
    }
    history.push_back(data);
    // One push needs at most one erase: the 51st Arena record drops the oldest, at the front.
    if (history.size() > RingSize(data->type)) history.erase(history.begin());
}

const RecordList& PlayerManager::GetRecords(RecordType type, Subtype subType) const {
    static const RecordList kNoRecords;
    const auto found = _role.records.find(RecordKey(type, subType));
    return found != _role.records.end() ? found->second : kNoRecords;
}

void PlayerManager::UpdateOfflineData(u32 money, u32 exp, u32 equip, u32 items, u32 offTimes, u32 saleCount) {
    _role.offlineData = OfflineData{money, exp, equip, items, offTimes, saleCount};
}

}  // namespace ombrix
