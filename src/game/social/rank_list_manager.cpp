/*
 * Keeps the rankings received from the server and turns their records into rows. Requests go out
 * through the message sender and return nothing; `SetRankData` builds a row from a record, and a
 * separate call stores it. Rankings are kept by area and then by type, with the player's own place
 * and row in maps of the same shape. The faction war's rows sit in a list of their own.
 */
#include "game/social/rank_list_manager.h"

#include <algorithm>

#include "game/net/handlers/player_msg_sender.h"
#include "game/net/records/common_records.h"

namespace ombrix {
namespace {

/// Hands the values to the fields in order, unless there are too few for them all.
template <class... Fields>
void Unpack(const std::vector<u32>& values, Fields&... fields) {
    // A short record leaves all the fields at their earlier values instead of filling some of
    // them. Surplus values are ignored.
    if (values.size() < sizeof...(fields)) return;
    auto value = values.begin();
    ((fields = static_cast<Fields>(*value++)), ...);
}

// The position of a number decides its meaning, so the field order in each case must match what
// the server sends for that ranking. For values that start 80, 5000, a `Level` row gets level 80
// and power 5000, while a `FightPower` row would read them the other way round.
void UnpackByType(const std::vector<u32>& values, RankListData& row) {
    using enum RankListType;
    switch (row.type) {
        case FightPower:
        case Wing:
        case Guarding:
        case GodWeapon:
            return Unpack(values, row.fightPower, row.level, row.vipLevel, row.job, row.sex, row.fashionID, row.mountID,
                          row.wingID, row.godWeaponID, row.guardingID);
        case Level:
            return Unpack(values, row.level, row.fightPower, row.vipLevel, row.job, row.sex, row.fashionID, row.mountID,
                          row.wingID, row.godWeaponID, row.guardingID);
        case Pet:
        case XianLv:
        case Mount:
        case XuanNv:
        case TianShen:
        case LingTong:
        case YuLing:
        case MingGe: return Unpack(values, row.fightPower, row.level, row.extraShapeID);
        case FaZhen:
        case TongLing:
        case ShouHun:
        case HuaNian: return Unpack(values, row.fightPower, row.extraLevel, row.level, row.extraShapeID);
        case XianWei:
        case LingQi: return Unpack(values, row.fightPower, row.extraLevel, row.level);
        case PassLevel:
        case Tower:
        case TianTing:
        case XiangYaoChuMo: return Unpack(values, row.extraLevel, row.fightPower, row.level);
        // The arena's ranking shows each holder's power beside the place, so its rows carry it as the progress
        // rankings do.
        case Arena: return Unpack(values, row.fightPower, row.level);
        case Max: return;
    }
}

/// In the faction war, ids above this one come without looks.
constexpr u32 kLastIDWithLooks = 1u << 31;

// Looks up without `operator[]`, which would insert an empty entry. A ranking that never arrived
// therefore stays distinguishable from one that holds rows.
template <class T>
const T* Find(const std::map<RankListArea, std::map<RankListType, T>>& rankings, RankListArea area, RankListType type) {
    const auto ofArea = rankings.find(area);
    if (ofArea == rankings.end()) return nullptr;
    const auto entry = ofArea->second.find(type);
    return entry != ofArea->second.end() ? &entry->second : nullptr;
}

}  // namespace

void RankListManager::RequestRankListData(RankListArea area, RankListType type, u32 page, u32 count) {
    // Page and count travel as single bytes, so both must stay below 256; a page of 256 would go
    // out as 0.
    PlayerMsgSender::RequestRankListData(area, type, static_cast<u8>(page), static_cast<u8>(count));
}

void RankListManager::InquireRankList(RankListArea area, RankListType type) {
    PlayerMsgSender::InquireRankList(area, type);
}

const RankList* RankListManager::GetRankList(RankListArea area, RankListType type) const {
    // The pointer leads into the cache. It survives the arrival of other rankings, because map
    // entries do not move, but not `ClearRankList`.
    return Find(_allRankDic, area, type);
}

const std::map<RankListType, RankList>* RankListManager::GetAllRankDic(RankListArea area) const {
    const auto rankings = _allRankDic.find(area);
    return rankings != _allRankDic.end() ? &rankings->second : nullptr;
}

u32 RankListManager::GetSelfRankList(RankListArea area, RankListType type) const {
    const u32* place = Find(_selfRankList, area, type);
    // 0 can stand for "no place" because `UpdateSelfRank` never stores it.
    return place ? *place : 0;
}

RankPtr RankListManager::GetSelfRankData(RankListArea area, RankListType type) const {
    const RankPtr* row = Find(_selfRankDatas, area, type);
    return row ? *row : nullptr;
}

void RankListManager::ClearRankList() {
    _allRankDic.clear();
    _selfRankList.clear();
    _selfRankDatas.clear();
}

RankPtr RankListManager::SetRankData(RankListArea area, RankListType type, const StRankListData& record,
                                     u32 /*topIndex*/) const {
    RankListData row;
    row.type = type;
    row.id = record.objectID;
    row.name = record.name;
    row.serverID = record.serverID;
    // The record counts places from 0 and the row from 1, so index 0 becomes place 1.
    row.rankIdx = record.index + 1;
    if (!record.texts.empty()) row.troopsName = record.texts.front();

    if (area == kFactionWarArea && row.id <= kLastIDWithLooks) {
        Unpack(record.datas, row.extraLevel, row.sex, row.job, row.titleID, row.wingID, row.mountID, row.fashionID,
               row.godWeaponID, row.xianweiLevel, row.extraValue);
    }
    UnpackByType(record.datas, row);
    return std::make_shared<RankListData>(std::move(row));
}

void RankListManager::AddPlayer(RankListArea area, RankListType type, RankPtr row) {
    // Null rows are kept out here and in `SetUpdateRankData`, which lets the id comparison there
    // dereference every stored row.
    if (row) _allRankDic[area][type].push_back(std::move(row));
}

void RankListManager::SetUpdateRankData(RankListArea area, RankListType type, const RankPtr& row) {
    if (!row) return;
    RankList& rows = _allRankDic[area][type];
    const auto isSame = [id = row->id](const RankPtr& other) { return other->id == id; };
    if (std::ranges::any_of(rows, isSame)) {
        // The new row takes over the old position in the list, even if its place has changed;
        // nothing is sorted again.
        std::ranges::replace_if(rows, isSame, row);
    } else {
        rows.push_back(row);
    }
}

void RankListManager::UpdateSelfRank(RankListArea area, RankListType type, u32 place) {
    if (place != 0) _selfRankList[area][type] = place;
}

void RankListManager::SetSelfRankData(RankListArea area, RankListType type, RankPtr row) {
    _selfRankDatas[area][type] = std::move(row);
}

RankList RankListManager::GetXianMoDaZhanList() const {
    // Sorts a copy, so the stored rows keep their order of arrival. Places 1, 3, 2 come back as 3,
    // 2, 1, and rows with equal places stay in order of arrival. The sort reads each row, so none
    // may be null.
    RankList rows = _xianMoDatas;
    std::ranges::stable_sort(rows, std::greater{}, &RankListData::rankIdx);
    return rows;
}

}  // namespace ombrix
