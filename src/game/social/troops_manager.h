#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/social/mall_data.h"
#include "game/social/troops_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/text_id.h"

namespace ombrix {

struct StTroopsListData;

/// Mirrors the player's guild ("troops"), the guilds to browse and the guild's logs, checks requests before they are
/// sent, and announces every change as `TroopsEvent`. Its first use asks the server for the guild list.
class TroopsManager : public OmbrixSingleton<TroopsManager> {
public:
    TroopsManager();

    /// The player's own guild; null when in none.
    TroopsPtr GetMainTroopsData() const { return _myTroopsData; }
    /// A player's rank in that guild; `Max` also for a stranger.
    TroopsMemberJobEnum GetMemberJob(u32 playerID) const;
    std::string GetJobName(TroopsMemberJobEnum job) const;
    /// Both logs are oldest first.
    const std::vector<TroopsRecordData>& GetTroopsRecordMsg() const { return _dynamicList; }
    const std::vector<TroopsPeachRecordData>& GetTroopsPeachRecordList() const { return _peachRecordList; }
    GoodsList GetTroopsGoods() const;

    // The guilds to browse. An unknown id gives null, the empty text or 0.
    const std::vector<TroopsPtr>& GetTroopsList() const { return _allTroopsList; }
    TroopsPtr GetTroopsData(u32 troopsID) const;
    std::string GetTroopsName(u32 troopsID) const;
    /// Its place in the list, from 1.
    u32 GetTroopsRank(u32 troopsID) const;
    bool IsApplyTroops(u32 troopsID) const { return _applyTroopsList.contains(troopsID); }
    void ClearApplyTroops() { _applyTroopsList.clear(); }

    // Requests. One that is refused says why, unless the player could not have made it.
    void InitTroopsData() { QueryTroopsList(); }
    void QueryTroopsList();
    void SendSerachTroops(const std::string& name);
    /// Asks for the own guild, as a role enters the game; and for the guild list, should `Reset` have emptied it.
    void SendTroopsQueryInfo();
    /// Empties the log that it asks for.
    void SendQueryDynamicRecord(TroopsRecordType type);
    void CreateTroops(const std::string& name, u32 level);
    /// True when the name passed and was sent.
    bool ChangeTroopsName(const std::string& name);
    /// Whether a guild may be called so; if not, a notice says why.
    static bool CheckName(const std::string& name);
    void SendDismissTroops();
    void SendTroopsApply(u32 troopsID);
    void QuitTroops();
    void SendApplyAgree(u32 playerID, bool agree);
    void SendKickMember(u32 playerID);
    void ChangeTroopsJob(u32 playerID, TroopsMemberJobEnum job);
    void SendChangeTroopsNotice(u32 type);
    void SendModifyCondition(TroopsJoinCondition condition, u32 limitFight);
    void UpgraderTroopsSkill(NumericalType type, Subtype skillID);

    // What the server reports about the guild.
    void RecverCreatTroops(const TroopsPtr& data);
    void RecverMyTroopsData(TroopsPtr data);
    void RecverDismissTroops();
    void RecverChangeTroopsNotice(u8 type);
    void RecverModifyCondition(TroopsJoinCondition condition, u32 limitFight);
    void UpdataTroopsLevel(u32 level, u32 exp);
    void RecverQueryRecord(TroopsRecordData record);
    void RecverPeachRecord(TroopsPeachRecordData record);
    void ClearPeachRecord() { _peachRecordList.clear(); }
    void UpdateTroopsList(const StTroopsListData& entry);
    void ClearTroopsList() { _allTroopsList.clear(); }

    // About applications.
    /// The server has taken the last application that was sent.
    void ApplySuccess(u32 playerID);
    void UpdataTroopsApply(TroopsApplyPtr data);
    void RecverRefuseApply(u32 playerID, u32 troopsID);

    // About members.
    void RecverAddMember(const TroopsMemberPtr& member);
    void RecverQuitTroops(u32 playerID);
    void RecverKickMember(u32 playerID, bool isMainPlayer);
    void RecverChangeTroopsJob(u32 playerID, TroopsMemberJobEnum job, u32 managerID);
    void RecverMemberStatus(u32 memberID, GameStatus status, u32 time);
    void UpdataMemeberContribution(u32 playerID, u32 troopsContribution, u32 contribution);
    void UpdateMemeberName(u32 playerID, std::string name);

    /// Posts a text, with the level filled in, as a system line of the guild.
    void CreateSystemMsg(TextId languageID, u32 level);

    /// Forgets the last role's guild. Does not create the manager, and so sends nothing.
    static void Reset();

private:
    TroopsMemberPtr FindMember(u32 playerID) const;
    void LeaveGuild();
    void RemoveMember(u32 playerID);

    TroopsPtr _myTroopsData;
    u32 _nowApplyTroopsID = 0;
    std::vector<TroopsPtr> _allTroopsList;
    std::vector<TroopsRecordData> _dynamicList;
    std::set<u32> _applyTroopsList;
    std::vector<TroopsPeachRecordData> _peachRecordList;
    bool _isListForgotten = false;
    bool _isSetingCondition = false;  // the player's own change awaits its answer
};

}  // namespace ombrix
