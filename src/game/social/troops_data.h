#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/types/social_records.h"
#include "host/base/ordered_map.h"

namespace ombrix {

struct DCTroops;
struct DCTroopsEx;

using TroopsMemberPtr = std::shared_ptr<TroopsMemberData>;
using TroopsApplyPtr = std::shared_ptr<TroopsApplyForData>;

/// A guild: the player's own, with its members and applicants, or one in the list to browse.
class TroopsData {
public:
    TroopsData(u32 id, std::string name) : troopsName(std::move(name)), _troopsID(id) {}

    u32 score = 0;
    u32 exp = 0;
    u32 noticeType = 0;  // one of the preset notices
    u32 limitFight = 0;  // the fight power needed to join
    std::string troopsName;
    i32 memberCount = 0;
    TroopsJoinCondition condition = TroopsJoinCondition::None;
    u32 createTime = 0;
    u32 troopsFightPower = 0;
    std::string commondName;  // the commander's name
    u32 vipLevel = 0;

    u32 troopsID() const { return _troopsID; }
    u32 level() const { return _level; }
    void SetLevel(u32 level);
    /// The rows of the guild's level; null when the table has none.
    const DCTroops* troopsCfg() const { return _troopsCfg; }
    const DCTroopsEx* troopsEx() const { return _troopsEx; }
    /// Whether there are more members than the level allows.
    bool isMaxCount() const;

    /// Replaces a member of the same id.
    void JoinTroops(TroopsMemberPtr member);
    void ExitTroops(u32 playerID);
    const OrderedMap<u32, TroopsMemberPtr>& GetMemberList() const { return _memberList; }
    std::vector<TroopsMemberPtr> GetMemberListSort(TroopsMemberSortEnum sortType) const;
    // Null when there is no such member.
    TroopsMemberPtr GetMemberData(u32 playerID) const { return _memberList.Get(playerID); }
    TroopsMemberPtr GetCommanderData() const;
    TroopsMemberPtr GetMainPlayerData() const;

    /// `Max` for an ordinary member and for a stranger.
    TroopsMemberJobEnum GetJob(u32 playerID) const;
    bool IsCommonMembert(u32 playerID) const { return GetJob(playerID) == TroopsMemberJobEnum::Max; }
    void ChangeJob(u32 playerID, TroopsMemberJobEnum job);
    /// Returns by how much the member's contribution rose.
    u32 UpdataMemeberContribution(u32 playerID, u32 contribution, u32 total);
    void UpdateMemeberName(u32 playerID, std::string name);

    /// Keeps an application that the player has made already.
    void AddApplyList(TroopsApplyPtr data);
    void RemoveApplyList(u32 playerID);
    void ClearApplyList() { _applyList.clear(); }
    const OrderedMap<u32, TroopsApplyPtr>& GetApplyList() const { return _applyList; }
    TroopsApplyPtr GetApplyData(u32 playerID) const { return _applyList.Get(playerID); }

private:
    u32 _troopsID;
    u32 _level = 0;
    OrderedMap<u32, TroopsMemberPtr> _memberList;
    OrderedMap<u32, TroopsApplyPtr> _applyList;
    const DCTroops* _troopsCfg = nullptr;
    const DCTroopsEx* _troopsEx = nullptr;
};

using TroopsPtr = std::shared_ptr<TroopsData>;

}  // namespace ombrix
