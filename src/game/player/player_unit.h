#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/battle/battle_unit.h"
#include "game/player/item_container.h"
#include "game/types/player_records.h"
#include "game/types/relation_records.h"
#include "game/types/table_enums.h"

namespace ombrix {

class PlayerUnit;
class SkillData;
struct DCDynamic;
struct StAttributeData;
struct StItemContainer;
struct StPlayer;
struct StScenePlayer;
struct StTimeLimitData;

/// The signed-in role; empty between logins. A reconnect builds a new one, so ask each time:
///
///     if (!MainPlayer()->itemContainer().CheckItemByList(next->materials, true)) ...
Ref<PlayerUnit> MainPlayer();
/// One of the main player's numericals; 0 without a main player.
u32 MainNumerical(NumericalType type, Subtype subtype = 0);

/// The key of a value in a numerical store.
constexpr u32 NumericalKey(NumericalType type, Subtype subtype) {
    return static_cast<u32>(type) << 16 | (subtype & 0xffffu);
}

/// The three stages of the saintess's ascension, which are the subtypes of `XuanNvFeiShengLevel`.
enum class XuanNvFeiShengStage : u16 { Stage1 = 1, Stage2, Stage3 };

using LookForMentorPtr = std::shared_ptr<LookForMentorData>;
using MentorOrPupilPtr = std::shared_ptr<MentorOrPupilData>;
using RecruitNotifyPtr = std::shared_ptr<RecruitNotifyData>;

/// A player character. The main player mirrors the role that the server owns, and sends its requests; of the other
/// players in a scene only the name, the guild and the looks are known.
class PlayerUnit : public BattleUnit, public ItemOwner {
public:
    using Moneys = std::array<u64, static_cast<size_t>(MoneyType::Max)>;
    /// For the looks of `CreateShowModel`: whatever this player has chosen.
    static constexpr i32 kChosenLook = -1;

    PlayerUnit();
    ~PlayerUnit() override;

    // ---- The record (player_unit_record.cpp). Times are Unix seconds. ----

    /// Takes over everything that the server knows of the role.
    void LoadRecord(const StPlayer& record, const std::vector<StItemContainer>& containers);
    /// Takes over what the scene tells of another player.
    void LoadRecord(const StScenePlayer& record);

    u32 playerID() const { return _playerID; }
    JobType job() const override { return _job; }
    void SetJob(JobType job) { _job = job; }
    SexType sex() const { return _sex; }
    void SetSex(SexType sex) { _sex = sex; }
    u32 level() const override { return BattleUnit::level(); }
    /// At first the level with which the role signed in.
    u32 lastLevel() const { return _lastLevel; }
    void SetLastLevel(u32 level) { _lastLevel = level; }
    u64 exp() const { return _exp; }
    void SetExp(u64 exp) { _exp = exp; }
    u32 vipLevel() const override { return _vipLevel; }
    void SetVipLevel(u32 level) { _vipLevel = static_cast<u8>(level); }
    u32 vipExp() const { return _vipExp; }
    void SetVipExp(u32 exp) { _vipExp = exp; }
    const std::string& troopsName() const { return _troopsName; }
    void SetTroopsName(std::string name) { _troopsName = std::move(name); }

    u32 createTime() const { return _createTime; }
    u32 onlineTime() const { return _onlineTime; }
    u32 lastLoginTime() const { return _lastLoginTime; }
    void SetLastLoginTime(u32 time) { _lastLoginTime = time; }
    u32 lastLogoutTime() const { return _lastLogoutTime; }
    void SetLastLogoutTime(u32 time) { _lastLogoutTime = time; }
    u32 levelUpTime() const { return _levelUpTime; }
    void SetLevelUpTime(u32 time) { _levelUpTime = time; }

    // ---- Scenes and contests. ----

    SceneRuleType sceneType() const { return _sceneType; }
    u16 sceneIdx() const { return _sceneIdx; }
    void SetScene(SceneRuleType type, u16 index);
    /// When the scene's rule times out.
    u32 scenePassTime() const { return _scenePassTime; }
    void SetScenePassTime(u32 time) { _scenePassTime = time; }
    /// The side in the faction war.
    u32 camp() const { return _camp; }
    void SetCamp(u32 camp) { _camp = camp; }
    u32 xianDaoHuiNextTime() const { return _xianDaoHuiNextTime; }
    void SetXianDaoHuiNextTime(u32 time) { _xianDaoHuiNextTime = time; }
    bool isXianDaoHuiBattle() const { return _isXianDaoHuiBattle; }
    void SetIsXianDaoHuiBattle(bool value) { _isXianDaoHuiBattle = value; }
    u8 matchLevelType() const { return _matchLevelType; }
    void SetMatchLevelType(u8 type) { _matchLevelType = type; }
    bool isPrivateChat() const { return _isPrivateChat; }
    void SetIsPrivateChat(bool value) { _isPrivateChat = value; }
    bool isAttackSouthGate() const { return _isAttackSouthGate; }
    void SetIsAttackSouthGate(bool value) { _isAttackSouthGate = value; }
    u32 arenaHistoryRank() const;
    void SetArenaHistoryRank(u32 rank) { _arenaHistoryRank = rank; }
    u32 CloudNineTitlePlayerID() const { return _cloudNineTitlePlayerID; }
    void SetCloudNineTitlePlayerID(u32 playerID) { _cloudNineTitlePlayerID = playerID; }
    ExpeditionSelfData& expeditionData() { return _expeditionData; }

    // ---- Money, bags and numericals (player_unit.cpp). ----

    u64 GetMoney(MoneyType type) const override;
    void UpdateMoney(MoneyType type, u64 value);
    const Moneys& GetMoneys() const { return _money; }

    ItemContainer& itemContainer() { return _itemContainer; }
    const ItemContainer& itemContainer() const { return _itemContainer; }
    /// Whether so many more pieces fit into the equipment bag. If not, `broadcast` says so and offers smelting.
    bool CheckBag(u32 checkCount, bool broadcast) const;

    /// 0 when absent.
    u32 GetNumerical(NumericalType type, Subtype subtype = 0) const override;
    /// Stores a value without telling the server.
    void SetNumerical(NumericalType type, Subtype subtype, u32 value);
    bool ContainNumerical(NumericalType type, Subtype subtype) const;
    /// The general request. It is a command: only the client's own settings read back before the server answers.
    void UpdateNumerical(NumericalType type, Subtype subType = 0, u32 value = 0);
    /// Sends the request when there is a next level and its conditions and materials are met.
    bool ExecNumericalOperator(NumericalType type, Subtype subType, u32 value, bool isPrompt);
    /// Whether one of the client's own switches is on.
    bool IsSettingOn(ClientSaveType setting) const;

    /// Null for a value that does not expire.
    TimeLimitData* GetNumericalTimeLimit(NumericalType type, Subtype subType);
    void ClearNumericalTimeLimit(NumericalType type, Subtype subType);
    void AddTimeLimitData(const StTimeLimitData& stData);

    u32 fightPower() const { return GetNumerical(NumericalType::FightPower); }
    /// The current field stage, from 1, and the waves cleared in it.
    u32 passLevelID() const;
    u32 passWaveCount() const { return GetNumerical(NumericalType::PassLevelWaveCount); }
    u32 xianWeiLevel() const { return GetNumerical(NumericalType::PlayerXianWei); }
    u32 crossWarCamp() const;
    u32 crossWarCityTime() const;

    u32 guideID() const { return _guideID; }
    /// Step 0 ends the guide.
    void UpdateGuideID(u32 guideID, bool save);

    // ---- Table rows for the current values (player_unit_lookups.cpp). Lists are empty where there are no rows. ----

    /// The levels that make up a stage, or the current stage.
    const std::vector<u32>& GetNumericalList(NumericalType type, Subtype subType, u32 stage) const;
    const std::vector<u32>& GetCurNumericalList(NumericalType type, Subtype subType) const;
    /// The highest level that can be reached from the current one.
    u32 GetNumLevel(NumericalType type, Subtype subType) const;
    XuanNvFeiShengStage GetXuannvFeishengStage() const;
    /// Item ids in table order. Equipment, talismans and fate stones are all listed under subtype 0.
    const std::vector<u32>& GetAllItemDatas(ItemType type, Subtype subType) const;
    u32 GetDynamicValue(DynamicDataType type) const;
    /// The row's first capitals for index 0, else its second; null without a row.
    const OmbrixDataFunc* GetDynamicFunc(DynamicDataType type, i32 index, bool isNext) const;
    u32 GetDynamicDataValue(DynamicDataType type, bool isNext) const;

    // ---- Marriage and mentors (player_unit_relations.cpp). ----

    const std::string& partnerName() const { return _partnerName; }
    void SetPartnerName(std::string name) { _partnerName = std::move(name); }
    /// One date for each upgrade of the couple's house.
    const std::vector<u32>& partnerUpgradeTimes() const { return _partnerUpgradeTimes; }
    void SetPartnerUpgradeTimes(std::vector<u32> times);
    /// Null until the server has described the spouse.
    const std::shared_ptr<MarriageTargetData>& marriageTargetPlayer() const { return _marriageTargetPlayer; }
    void SetMarriageTargetPlayer(std::shared_ptr<MarriageTargetData> data) { _marriageTargetPlayer = std::move(data); }
    void MarriageProposal(u32 targetID, bool isWife, u8 type) const;
    void ResponseProposal(u32 targetID, bool agree) const;
    void GiveWedding(u32 targetID, u8 type) const;

    void UpdateMentorDataList(LookForMentorPtr data, bool remove);
    const OrderedMap<u32, LookForMentorPtr>& GetmentorListDatas() const { return _mentorDataList; }
    void LookForMentor();
    /// The latest invitations to become an apprentice, oldest first.
    const std::vector<RecruitNotifyPtr>& recruitNotifylist() const { return _recruitNotifylist; }
    void AddRecruitNotifyData(RecruitNotifyPtr data);
    /// Drops one player's invitation, or with 0 all of them.
    void ClearRecruitNotifyList(u32 playerID);
    void OnRecruitNotify(u32 targetID) const;
    void OnResponseRecruit(u32 targetID, bool agree) const;
    const OrderedMap<u32, MentorOrPupilPtr>& SetMentorOrPuilData(const MentorOrPupilPtr& data);
    MentorOrPupilPtr GetMentorOrPuilData(u32 playerID) const { return _mentorOrPupilList.Get(playerID); }
    /// The mentor or one of the two apprentices; null for any other `type`.
    MentorOrPupilPtr GetMentorOrPuilData(MentorAndPupiltype type) const;
    void CleanMentorOrPuilTaskData();

    // ---- Equipment, skills and companions' growth (player_unit_growth.cpp). ----

    ItemPtr GetEquip(EquipType type) const override { return _equips.Get(type); }
    const OrderedMap<EquipType, ItemPtr>& equips() const { return _equips; }
    /// Null empties the slot. Equipment does not show on the model, so `isUpdateShape` makes no difference.
    void EquipItem(EquipType type, const ItemPtr& item, bool isUpdateShape = false);
    void UpdateRedEquipBaptizeAttr(EquipType type, const std::vector<StAttributeData>& attrs);
    void UpgradeMingGeLevel(EquipType type) const;
    void UpgradeMingGeAwake(EquipType type) const;

    const OrderedMap<u16, std::shared_ptr<SkillData>>& skills() const { return _skills; }
    std::shared_ptr<SkillData> GetSkillByID(u16 skillID) const { return _skills.Get(skillID); }
    void UpdateSkill(u16 id, u32 level);
    /// 0 asks to upgrade them all.
    void UpgradeSkill(u32 skillID) const;
    /// Skill ids in the order in which battles use them.
    const std::vector<u16>& GetUseSkillList() const { return _useSkillList; }
    void UpdateUseSkillList(std::vector<u16> list) { _useSkillList = std::move(list); }
    /// Moves a skill one place earlier.
    void SetSkillSequence(i32 idx);

    // These getters file an empty entry for a key that has none; an entry stays where it is while the unit lives.
    BaptizeSkillData& GetBaptizeSkill(u16 monsterID);
    FaQiBaptizeSkillData& GetFaQiSkill(i32 index);
    YulingData& GetYulingData(u16 monsterID, u32 index);
    YuhunData& GetYuhunData(u16 monsterID, u32 index);
    std::vector<AttributeData>& GetLianShenBaptizeAttr(u16 itemID) { return _refinementAttrDic[itemID]; }

    const OrderedMap<u16, BaptizeSkillData>& baptizeSkills() const { return _baptizeSkills; }
    const OrderedMap<i32, FaQiBaptizeSkillData>& faqiSkills() const { return _faqiSkills; }
    /// Re-rolls the skills whose bit in `lockMask` is clear, or with `isSave` keeps the last re-roll.
    void BaptizeSkill(u16 monsterID, u8 lockMask, bool isHigh, bool isSave) const;
    void FaQiBaptize(i32 index, u8 lockMask, bool isHigh, bool isSave) const;
    void UpdateYulingData(u16 monsterID, u32 index, u32 level);
    /// How many of a spirit child's slots have reached a level.
    u32 GetYulingDataCount(u16 monsterID, u32 level) const;
    /// A null gem or level 0 leaves that half of the slot as it is.
    void UpdateYuhunData(u16 monsterID, u32 index, const ItemPtr& data, u32 level);
    void UpdateLianShenBaptizeAttr(u16 itemID, const std::vector<StAttributeData>& attrs);
    void UpgradeXingJun(u16 monsterID, u32 count, const std::vector<StUseItem>& items) const;

    /// The targets of the master task.
    const std::vector<FomalhautData>& fomalhautList() const { return _fomalhautList; }
    void UpdateFomalhautData(u8 number, u8 star, u16 monsterID, u16 posX, u16 posY);
    void RemoveFomalhautData(u8 number);
    void SendFomalhautStar(u8 number) const;

    // ---- Looks (player_unit_looks.cpp). A look is an item id or the id of a UI-config row. ----

    /// The look chosen for a growth line, such as `WingLevel`.
    u32 GetChosenLook(NumericalType line) const { return GetNumerical(NumericalType::ShowSkin, line); }
    /// The id of the body model.
    u32 fashionShape() const override;

    // Of other players only; the main player wears its chosen looks.
    u32 mountShape() const { return _mountShape; }
    void SetMountShape(u32 look) { _mountShape = look; }
    u32 wingShape() const { return _wingShape; }
    void SetWingShape(u32 look) { _wingShape = look; }
    u32 godWeaponShape() const { return _godWeaponShape; }
    void SetGodWeaponShape(u32 look) { _godWeaponShape = look; }
    u32 guardingShape() const { return _guardingShape; }
    void SetGuardingShape(u32 look) { _guardingShape = look; }

    // Each of these is the look that was set, or while that is 0 the chosen one.
    u32 titleID() const override { return LookOf(NumericalType::TitleLevel); }
    void SetTitleID(u32 look) override { _setLooks[NumericalType::TitleLevel] = look; }
    u32 shenHunID() const { return LookOf(NumericalType::GodSoul); }
    void SetShenHunID(u32 look) { _setLooks[NumericalType::GodSoul] = look; }
    u32 xianLvXianWeiID() const { return LookOf(NumericalType::XianWeiLevel); }
    void SetXianLvXianWeiID(u32 look) { _setLooks[NumericalType::XianWeiLevel] = look; }
    u32 xianLvFaZhenID() const { return LookOf(NumericalType::FaZhenLevel); }
    void SetXianLvFaZhenID(u32 look) { _setLooks[NumericalType::FaZhenLevel] = look; }
    u32 xuanNvLingQiID() const { return LookOf(NumericalType::LingQiLevel); }
    void SetXuanNvLingQiID(u32 look) { _setLooks[NumericalType::LingQiLevel] = look; }
    u32 xuanNvHuanNianID() const { return LookOf(NumericalType::HuaNianLevel); }
    void SetXuanNvHuanNianID(u32 look) { _setLooks[NumericalType::HuaNianLevel] = look; }
    u32 petTongLingID() const { return LookOf(NumericalType::TongLingLevel); }
    void SetPetTongLingID(u32 look) { _setLooks[NumericalType::TongLingLevel] = look; }
    u32 petShouHunID() const { return LookOf(NumericalType::ShouHunLevel); }
    void SetPetShouHunID(u32 look) { _setLooks[NumericalType::ShouHunLevel] = look; }

    /// The body of a job and sex without a fashion.
    static u32 PlainModelID(JobType job, SexType sex);

    std::string GetActionPath() override;
    /// Redraws the mount, the wing, the weapon, the guarding spirit and the god soul.
    void UpdateShape() override;
    /// Replaces the body model.
    void UpdateFashion();
    void UpdateMount(bool isShow);
    void UpdateWing(bool isShow);
    /// A preview under a panel's node, without mount and spirit; empty when the model is missing. `Max` stands for
    /// this player's job or sex.
    Ref<Node> CreateShowModel(Ref<Node> showObj, JobType jobType = JobType::Max, SexType sexType = SexType::Max,
                              i32 weaponID = kChosenLook, i32 wingID = kChosenLook, i32 clothID = kChosenLook,
                              i32 shenHunID = kChosenLook);

    // ---- The guarding spirit (player_unit_spirit.cpp). ----

    void Update() override { UpdateSpiritMove(); }
    void OnDestroy() override;
    Ref<Node> spiritObj() const { return _spiritObj; }
    /// 0 keeps the current spirit.
    void CreateSpirit(u32 spiritID);
    void SetSpiritShow(bool show) override;
    void UpdateSpiritMove();
    void UpdateSpiritPos();
    void OnDestroySpirit();

    // ---- Followers (player_unit_followers.cpp). ----

    /// The name that the player gave to a pet, or nothing.
    std::string GetPetName(u16 petID) const;
    void UpdatePetName(u16 id, std::string name) { _petName[id] = std::move(name); }
    /// Replaces the follower of a growth line; monster 0 only removes it.
    void UpdateFollower(NumericalType type, u32 petID);
    /// Brings out all the chosen companions.
    void AddFollowerPet();
    void CreatePetUnit(u32 petID, FollType follType);
    void DismissFollower(FollType follType);

    // ---- Stage battles (player_unit_battle.cpp). ----

    /// In the field, computes the fight against one wave and has it replayed.
    void OnUpdateBattlein();
    /// Breaks off such a replay. The next wave is always scheduled.
    void EndBattle(BattleResultType resultType, bool startRefreshMonster);
    bool isInPassLevelBattle() const { return _isInPassLevelBattle; }
    void SetIsInPassLevelBattle(bool value) { _isInPassLevelBattle = value; }

private:
    using IdLists = std::map<u32, std::vector<u32>>;

    void LoadGrowth(const StPlayer& record);
    void LoadNumericals(const StPlayer& record);
    void LoadBelongings(const StPlayer& record, const std::vector<StItemContainer>& containers);
    const DCDynamic* GetDynamicRow(DynamicDataType type, bool isNext) const;
    void UpgradeMingGe(EquipType type, bool awaken) const;
    u32 LookOf(NumericalType line) const;
    u32 ShownLook(NumericalType line, u32 sceneLook) const;
    u32 PreviewModelID(JobType job, SexType sex, i32 clothID) const;
    Vec3 SpiritHome() const;
    void AlignSpirit();
    void DressFollower(BattleUnit& follower, FollType follType) const;
    void PlaceFollower(BattleUnit& follower, FollType follType) const;

    u32 _playerID = 0;
    u64 _exp = 0;
    JobType _job = JobType::None;
    SexType _sex = SexType::Female;
    u8 _vipLevel = 0;
    u32 _vipExp = 0;
    std::string _troopsName;
    u32 _createTime = 0;
    u32 _onlineTime = 0;
    u32 _lastLoginTime = 0;
    u32 _lastLogoutTime = 0;
    u32 _levelUpTime = 0;
    u32 _lastLevel = 0;
    u32 _guideID = 0;

    SceneRuleType _sceneType = SceneRuleType::Normal;
    u16 _sceneIdx = 0;
    u32 _scenePassTime = 0;
    u32 _camp = 0;
    u32 _xianDaoHuiNextTime = 0;
    bool _isXianDaoHuiBattle = false;
    u8 _matchLevelType = 0;
    bool _isPrivateChat = false;
    bool _isAttackSouthGate = true;
    bool _isInPassLevelBattle = false;
    u32 _arenaHistoryRank = 0;
    u32 _cloudNineTitlePlayerID = 0;
    ExpeditionSelfData _expeditionData;

    Moneys _money{};
    ItemContainer _itemContainer{*this};
    std::unordered_map<u32, u32> _numericals;
    std::unordered_map<u32, TimeLimitData> _numericalsTimeLimit;
    mutable std::unordered_map<u32, IdLists> _numericalDic;  // levels by stage
    mutable std::map<ItemType, IdLists> _subItemDic;         // item ids by subtype

    std::string _partnerName;
    std::vector<u32> _partnerUpgradeTimes;
    std::shared_ptr<MarriageTargetData> _marriageTargetPlayer;
    OrderedMap<u32, LookForMentorPtr> _mentorDataList;
    OrderedMap<u32, MentorOrPupilPtr> _mentorOrPupilList;
    std::vector<RecruitNotifyPtr> _recruitNotifylist;
    bool _isLookMentor = true;

    OrderedMap<EquipType, ItemPtr> _equips;
    OrderedMap<u16, std::shared_ptr<SkillData>> _skills;
    std::vector<u16> _useSkillList;
    OrderedMap<u16, BaptizeSkillData> _baptizeSkills;
    OrderedMap<i32, FaQiBaptizeSkillData> _faqiSkills;
    std::map<u16, std::map<u32, YulingData>> _yulingDic;
    std::map<u16, std::map<u32, YuhunData>> _yuhunDic;
    std::map<u16, std::vector<AttributeData>> _refinementAttrDic;
    std::vector<FomalhautData> _fomalhautList;
    std::map<u16, std::string> _petName;

    u32 _mountShape = 0;
    u32 _wingShape = 0;
    u32 _godWeaponShape = 0;
    u32 _guardingShape = 0;
    std::map<NumericalType, u32> _setLooks;
    bool _isPreview = false;  // its fashion is a model id already, not to be taken for an item
    u32 _spiritID = 0;
    Ref<Node> _spiritObj;
};

}  // namespace ombrix
