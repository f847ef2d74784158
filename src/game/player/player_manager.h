#pragma once

#include <optional>

#include "engine/core/singleton.h"
#include "game/net/account_data.h"
#include "game/player/cool_down.h"
#include "game/player/player_unit.h"
#include "game/types/contest_records.h"
#include "game/types/panel_data.h"
#include "game/types/social_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/ui_enums.h"

namespace ombrix {

class ByteArray;
class RecordData;
struct DCDynamicEx;
struct DCExchange;
struct DCNumerical;
struct DCSceneRule;
struct StAnswerRankData;
struct StBattleRecord;
struct StEscortData;
struct StMatchPlanData;
struct StPlayerHeadData;

using RecordList = std::vector<std::shared_ptr<RecordData>>;
using EscortPtr = std::shared_ptr<EscortData>;
/// A tournament's bracket by group id.
using MatchPlan = OrderedMap<u8, std::shared_ptr<MatchPlanData>>;

/// Keeps the main player and the other players of the scene, what the server has told of events and contests, and the
/// lookups that many panels share.
class PlayerManager : public OmbrixSingleton<PlayerManager> {
public:
    // ---- Players (player_manager.cpp). ----

    /// Builds the main player from its compressed record, in place of an earlier one. Empty when that fails.
    Ref<PlayerUnit> CreateMainPlayer(ByteArray bytes, const std::vector<StItemContainer>& containers);
    void SetMainPlayer(Ref<PlayerUnit> player);
    /// `MainPlayer()` says it shorter.
    Ref<PlayerUnit> GetMainPlayer() const { return _mainPlayer; }
    /// Before signing in again: removes the main player, and forgets all that was the role's or its server's.
    void ResetRole();

    Ref<PlayerUnit> OnCreatePlayer(const StScenePlayer& data);
    Ref<PlayerUnit> GetPlayer(u32 playerID) const { return _playerDic.Get(playerID); }
    /// By player id, the main player among them.
    const OrderedMap<u32, Ref<PlayerUnit>>& GetAllPlayers() const { return _playerDic; }
    /// The main player is never removed, only hidden during a battle.
    void RemovePlayer(u32 playerID);
    void RemoveAllScenePlayer();
    void Update();

    // These leave the main player alone.
    void SetAllPlayerVisible(bool visible);
    void SetAllPlayerShow(bool show);
    void SetPlayerShow(PlayerUnit& player, bool show);

    /// Null only after `SetAccountData(nullptr)`.
    const std::shared_ptr<AccountData>& GetAccountData() const { return _accountData; }
    void SetAccountData(std::shared_ptr<AccountData> value) { _accountData = std::move(value); }
    void ClearAccountData() { _accountData = std::make_shared<AccountData>(); }

    u32 GetServerOpenTime() const { return _accountData ? _accountData->serverOpenTime : 0; }
    u32 GetServerMergeTime() const { return _accountData ? _accountData->serverMergeTime : 0; }
    /// The opening day is day 1.
    u32 GetServerOpenDay() const;
    u32 GetWorldLevel() const { return _role.worldLevel; }
    void SetWorldLevel(u32 level);

    // ---- Switches and choices, which last for the run. ----

    bool GetClientValues(SaveValuesType type) const { return _settingDic.Get(type); }
    void SetClientValues(SaveValuesType type, bool value);
    bool GetSceneAutoChallenge(SceneRuleType type) const { return _autoChallengeDic.Get(type); }
    void SetSceneAutoChallenge(SceneRuleType type, bool value) { _autoChallengeDic[type] = value; }
    /// While not 0, confirmations of that kind are skipped.
    u32 GetReminderTipsValue(IsTipsType type) const { return _role.reminderTipsDic.Get(type); }
    void SetReminderTips(IsTipsType type, u32 value) { _role.reminderTipsDic[type] = value; }

    // ---- Histories and offline income (player_manager_records.cpp). ----

    void QueryRecord(RecordType type, Subtype subType) const;
    /// Null for a type that has no class of record.
    static std::shared_ptr<RecordData> CreateRecord(RecordType type, Subtype subType);
    void SetRecords(RecordType type, Subtype subType, RecordList dataArr);
    /// Appends a record, or asks for the whole history when that has not been loaded yet.
    void UpdateRecord(const std::shared_ptr<RecordData>& data);
    /// Oldest first; empty until the server has answered a query.
    const RecordList& GetRecords(RecordType type, Subtype subType) const;

    void UpdateOfflineData(u32 money, u32 exp, u32 equip, u32 items, u32 offTimes, u32 saleCount);
    const std::optional<OfflineData>& GetOfflineData() const { return _role.offlineData; }
    void ClearOfflineData() { _role.offlineData.reset(); }
    bool GetPassFlag() const { return _role.passFlag; }
    void SetPassFlag(bool flag) { _role.passFlag = flag; }

    // ---- Table lookups (player_manager_lookups.cpp). ----

    static u32 GetVipPrivilege(PrivilegeType privilegeType, u32 vipLevel, NumericalType type = NumericalType::VIPLevel);
    /// The next VIP level that improves a privilege, or 0.
    u32 GetNextPrivilegeLevel(PrivilegeType type) const;
    /// The row of a type whose range holds the value, or null.
    const DCDynamic* GetDynamicData(DynamicDataType type, u32 value);
    const DCDynamicEx* GetDynamicDataEx(DynamicDataType type, u32 value);
    /// Sorted by id.
    const std::vector<const DCExchange*>& GetExchangeList(ExchangeType type);
    /// True for a row keyed by the item it makes. Rows of a type keyed otherwise, such as the hauls that the sky gods
    /// bring from patrolling the cloud posts, which are keyed by the god, are no recipes.
    static bool IsRecipe(const DCExchange& row);
    const std::vector<const DCNumerical*>& GetYuanfenList(YuanfenTabType type);
    const std::vector<const DCSceneRule*>& GetTreasureMapList(u32 chapter);
    /// The number of the model that shows a look; 0 for none.
    static u16 GetShapeResName(UIConfigType type, u32 resID);
    /// The first affordable orange piece that beats a worn one, or 0.
    u16 ShowPurpleChangeOrange(const ItemData& itemData);

    // ---- Fight power; 0 for what the role does not own (player_manager_power.cpp). ----

    i32 ShenQiAllPower(u32 subtype) const;
    i32 ShenLingTongAllPower(u32 id) const;
    i32 GetXingJunPower(u32 id) const;
    /// The attributes of all the companions of a kind together, from their levels or from their aptitudes.
    OrderedMap<AttributeType, u32> GetAllAdvanceAtt(MonsterType monsterType, NumericalType numType) const;
    OrderedMap<AttributeType, u32> GetAllAptitudeAtt(MonsterType monsterType, NumericalType numType) const;

    // ---- Escorts, the quiz and treasure draws (player_manager_events.cpp). ----

    bool IsEscorting() const;
    void UpdataEscortData(const StEscortData& stData);
    /// By player id.
    OrderedMap<u32, EscortPtr>& GetEscortDic() { return _role.escortDic; }
    void ClearEscortData() { _role.escortDic.clear(); }
    const std::optional<EscortCompleteData>& GetEscortCompleteData() const { return _role.escortCompleteData; }
    void SetEscortCompleteData(EscortCompleteData data) { _role.escortCompleteData = std::move(data); }
    void ClearEscortCompleteData() { _role.escortCompleteData.reset(); }
    void UpgradeEscort(bool oneKey) const;
    void QueryEscort() const;
    void LootEscort(u32 playerID) const;
    void EscortRevenge(u32 index, u32 playerID) const;
    void StartEscort() const;
    void QuickCompleteEscort() const;
    void GetEscortReward(bool isDouble) const;

    void AnswerQuestion(u32 result) const;
    void UpdateAnswerData(u32 index, u32 questionID, u32 endTime);
    void UpdateAnswerResult(u32 selfResult, u32 rightResult);
    void UpdateAnswerScoreData(const std::vector<StAnswerRankData>& datas, u32 selfRank, u32 selfScore);
    const AnswerData& GetCurAnswerData() const { return _role.answerData; }
    const std::optional<AnswerScoreData>& GetAnswerScoreData() const { return _role.answerScoreData; }

    /// Draw panels say which event and which button a draw is for, before they send it.
    void SetTreasureType(MiscType type, TreasureBtnType subType);
    MiscType GetTreasureType() const { return _role.treasureType; }
    TreasureBtnType GetTreasureBtnType() const { return _role.treasureBtnType; }
    /// Opens the batch that collects a draw's gains, or with `complete` ends it and shows them.
    void SetSameBatchTrigger(bool complete, bool isExtraTreasure = false);
    void SaveSameBatchItems(const ConfigCapital& itemData);
    const std::vector<std::shared_ptr<const ConfigCapital>>& GetSameBatchItems() const { return _role.sameBatchItems; }

    // ---- Contests and requests (player_manager_contests.cpp). ----

    void SetDefierList(SceneRuleType ruleType, std::vector<DefierData> list);
    const std::vector<DefierData>& GetDefierList(SceneRuleType ruleType) { return _role.defierDic[ruleType]; }
    void ClearDefierList(SceneRuleType ruleType) { _role.defierDic[ruleType].clear(); }

    void OnSetMatchPlanData(SceneRuleType ruleType, const StMatchPlanData& data);
    /// Each bracket the server sends stands for the whole: what the last one held does not carry over.
    void ClearMatchPlanData(SceneRuleType ruleType) {
        if (MatchPlan* plan = _role.matchPlanDataList.Find(ruleType)) *plan = {};
    }
    /// Null before the server has sent one.
    const MatchPlan* OnGettMatchPlanDataList(SceneRuleType type) const { return _role.matchPlanDataList.Find(type); }
    static PlayerHeadData SetPlayerHeadData(const StPlayerHeadData& data);
    void SetMatchBattleRecordData(const StBattleRecord& data);
    const std::vector<BattleRecord>& GetMatchBattleRecordData() const { return _role.battleRecordList; }
    void CleanMatchBattleRecordData() { _role.battleRecordList.clear(); }
    void ReferMatchPlanData(SceneRuleType ruleType) const;
    void ReferMatchBattleRecord(SceneRuleType ruleType, u32 groupID) const;
    void SendBetOn(SceneRuleType ruleType, u32 groupID, bool left, u32 betType) const;
    void AddXianMoFightRecords(XianMoFightRecord record) { _role.xianmoRecords.push_back(std::move(record)); }
    const std::vector<XianMoFightRecord>& GetXianMoRecordsList() const { return _role.xianmoRecords; }

    /// Remembers a panel to open when the battle ends; `None` forgets it.
    void SaveBattleEndNeedPanel(PanelEnum panel, Args args = {});
    const std::optional<PanelData>& GetBattleEndNeedPanel() const { return _role.battleEndNeedPanel; }
    void SetChallengeTeamCopymapIndex(SceneRuleType ruleType, u32 index);
    u16 GetChallengeTeamCopymapIndex(SceneRuleType ruleType) const;

    void SendBaShiYiNanRecord(SceneRuleType ruleType, u32 index) const;
    void ExpeditionAskSet(NumericalType type, const std::vector<u16>& list) const;
    void QueryPlayer(u32 playerID, const std::string& playerName, QueryPlayerType querkey) const;
    void PlayerGameSatusMsg(u32 playerID) const;
    void PetChangeNameMsh(u32 monsterID, const std::string& name) const;
    void CleanMentorOrPuilTaskData() const;

    /// Showing an item and showing a companion in the chat share one cool-down.
    void ShowItem(u32 sn, bool isWear);
    void ShowAssistUnit(u32 monsterID);
    void LookForMentor();
    /// A second of each cool-down has passed.
    void UpdateShowItemCD();
    void UpdateLookMasterCD();

private:
    /// What must not be seen by the next role that signs in.
    struct RoleState {
        u32 worldLevel = 0;
        bool passFlag = false;
        std::optional<OfflineData> offlineData;
        std::map<u32, RecordList> records;
        OrderedMap<IsTipsType, u32> reminderTipsDic;
        std::optional<PanelData> battleEndNeedPanel;

        OrderedMap<u32, EscortPtr> escortDic;
        std::optional<EscortCompleteData> escortCompleteData;
        AnswerData answerData;
        std::optional<AnswerScoreData> answerScoreData;
        std::vector<std::shared_ptr<const ConfigCapital>> sameBatchItems;
        bool isBatchOpen = false;
        MiscType treasureType{};
        TreasureBtnType treasureBtnType = TreasureBtnType::None;

        std::map<SceneRuleType, std::vector<DefierData>> defierDic;
        OrderedMap<SceneRuleType, MatchPlan> matchPlanDataList;
        std::vector<BattleRecord> battleRecordList;
        std::vector<XianMoFightRecord> xianmoRecords;
        OrderedMap<SceneRuleType, u16> challengeTeamCopymapDic;
    };

    template <class Key, class Row>
    using RowGroups = std::map<Key, std::vector<const Row*>>;

    void RemoveMainPlayer();
    void ForgetRemovedPlayers();
    bool StartShowCoolDown();

    OrderedMap<u32, Ref<PlayerUnit>> _playerDic;
    std::vector<Ref<PlayerUnit>> _scenePlayerList;
    Ref<PlayerUnit> _mainPlayer;
    std::shared_ptr<AccountData> _accountData = std::make_shared<AccountData>();

    RoleState _role;
    CoolDown _showItemCD;
    CoolDown _lookMasterCD;
    OrderedMap<SaveValuesType, bool> _settingDic;
    OrderedMap<SceneRuleType, bool> _autoChallengeDic;

    // Grouped on first use after the tables have loaded.
    void ForgetGroupsOfOldTables();
    u32 _groupedTables = 0;
    RowGroups<DynamicDataType, DCDynamic> _dynamics;
    RowGroups<ExchangeType, DCExchange> _exchangeDic;
    RowGroups<YuanfenTabType, DCNumerical> _yuanfenDic;
    RowGroups<u32, DCSceneRule> _treasureMapDic;
};

}  // namespace ombrix
