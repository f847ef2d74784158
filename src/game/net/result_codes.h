#pragma once

#include "host/base/enum.h"

// The server's result codes. Every family shares the codes of `SystemResult` and numbers its own from 9.
namespace ombrix {

OMBRIX_ENUM(SystemResult, u8, Success, SystemError, DataConfigNotExist, DataConfigError, DataNotExist, Waiting,
            PlayerOffline, NoOpenFunc, Max);

OMBRIX_ENUM(LoginResult, u8, SystemMax = 8, AccountError, PasswordError, ProtocolError, MessageError, KickOtherError,
            ServerNotReady, DBError, DataSizeError, DataVersionError, RegisterNotCompleted, NeedCreatePlayer,
            CreatePlayerFail, NeedCreateTroops, LoginNotCompleted, PlayerNameIsNull, PlayerDataInitFailed,
            PlayerNameRepeat, BirthCreateFail, GameSceneFail, ReplaceSession, BroadcastEmpty, NotLoginMessage,
            PlayerNotExist, InvalidPlayerName);

inline constexpr auto kLoginSuccess = static_cast<LoginResult>(SystemResult::Success);

OMBRIX_ENUM(MallResult, u8, SystemMax = 8, MoneyNotEnough, GoodsNotExist, MoneyTypeError, CanotSale, VipLvLimit,
            BuyCountNotEnough, CreateItemError, TimeLimit, LeaveTroopsPunishment);

OMBRIX_ENUM(FriendResult, u8, SystemMax = 8, FriendExist, FriendNotExist, FriendFull, WaitResponse, RefuseAdd,
            TargetFull, PlayerNotExist, ApplicantExist, NotMe, InBlack, BlackFull, BlackNotExist, ApplyFull,
            NoTogetherFriend, NoGeted, HasGived, HasGet, GetFriendSpMax, DataEmpty);

OMBRIX_ENUM(BattleResult, u8, SystemMax = 8, Cooling, ObjectDead, TargetInBattle, HasAssist);

OMBRIX_ENUM(TaskResult, u8, SystemMax = 8, NoRefreshCnt, NoMaterials);

OMBRIX_ENUM(TroopsResult, u8, SystemMax = 8, HasTroops, SameName, ToopsIDError, FullMember, FullList, MoneyNotEnough,
            PrivilegeNotEnough, ForbiddenJoin, LimitLevel, Offline, MaxCount, Frequency, VIPNotEnough, NotCommander,
            DonateNotEnough, DonateCapitals, BannerMaxLevel, TroopsCapitalNotEnough, TroopsDataEmpty, NotTroopsMember,
            AlreadyGetTroopsReward, RankTroopsDataError, NotRankListTroops, KingTroopsCannotDismiss,
            SummonCountNotEnough, TroopsLevelNotEnough, SummonBossFail, NotInSummonBoss);

OMBRIX_ENUM(MailResult, u8, SystemMax = 8, DBError, NoMail, Full, HasAttach);

OMBRIX_ENUM(ItemResult, u8, SystemMax = 8, SpaceNotEnough, ItemNotExist, ItemCannotUse, ItemCountNotEnough,
            ItemConfigError, TrangrNotCount, DailyNotCount, LifeNotCount, TrangrLimitLevel);

OMBRIX_ENUM(ChatResult, u8, SystemMax = 8, PlayerOffLine, NotMe, MoneyNotEnough);

OMBRIX_ENUM(ChangeNameResult, u8, SystemMax = 8, PlayerNameRepeat, TroopsNameRepeat);

OMBRIX_ENUM(SceneResult, u8, SystemMax = 8, EnterError, QuitError, CreateError, NotExist, IsFull, NoBirthTrap,
            LastRuleError, NoEquipBagCount, LimitLevel, TimeLimit, CalcResult, BeLootLimitCount, BeLooting, BeLooted,
            NotGather, BeGather, ObectError, InterruptGather, FightPowerLimit, TeamFull, TeamNotExist, InTeam, Dead);

OMBRIX_ENUM(SkillResult, u8, SystemMax = 8, NeedJob, NeedLevel, CapitalNotEnough, LevelLimit);

OMBRIX_ENUM(MarriageResult, u8, SystemMax = 8, PlayerOffline, NoAttention, HasSendPropose, Married, TargetMarried,
            NoMoney, TodayMarriageCount);

OMBRIX_ENUM(MentorAndPupilResult, u8, SystemMax = 8, PlayerOffline, HasSend, HasMentor, TargetHasMentor, PupilFull,
            TargetPupilFull);

OMBRIX_ENUM(TeamResult, u8, SystemMax = 8, InBattle, TimeLimit, LevelLimit, TeamFull, TeamNotExist, InTeam,
            ConditionLimit, NoPrivilege, RuleNotExist);

OMBRIX_ENUM(IntensifyResult, u8, SystemMax = 8, CapitalNotEnough, NotCompleted, MaxLevel);

OMBRIX_ENUM(MatchResult, u8, SystemMax = 8, PlayerOffline, NotFriend, HasInvited, NotMaster, OpposeInvite, IsHomer);

OMBRIX_ENUM(TroopsCopymapResult, u8, SystemMax = 8, NoTroopsChallenge, TroopsNotExist, GameStatusError, InTeam,
            WaitResponse, StatusNoJoin, NoMaster, NoPrivilege, NotMe, Full, TeamExist, NoTeam, DifferentTroops);

OMBRIX_ENUM(DBResult, u8, SystemMax = 8, DBError, NoData);

OMBRIX_ENUM(GlobalDataResult, u8, SystemMax = 8, DBError, NoData);

OMBRIX_ENUM(EncounterResult, u8, SystemMax = 8, CapitalNotEnough);

OMBRIX_ENUM(SecondPasswordResult, u8, SystemMax = 8, Success, Fail, ChangeSuccess, Reset);

OMBRIX_ENUM(JoinBattleResult, u8, SystemMax = 8);

}  // namespace ombrix
