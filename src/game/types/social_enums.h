#pragma once

#include "host/base/enum.h"

// Friends, chat, mail, rankings and the guild.
namespace ombrix {
// clang-format off

OMBRIX_ENUM(GameStatus, u8, Online, Offline, Max);

/// A contact list: those the player follows, followers, the blocked, and suggestions.
OMBRIX_ENUM(FriendType, u8, Attention, Fans, Black, Recommend, Max);

/// The state of the daily gift between the player and a friend.
OMBRIX_ENUM(FriendGiveType, u8, Give, HasGive, CanGet, HasGet, NoGive, Max);

/// Why another player's record is asked for; the answer echoes it.
OMBRIX_ENUM(QueryPlayerType, u8, None, QueryPlayer, QueryTroopsPlayer);

/// The chat panel uses `Max` for its tab of all channels.
OMBRIX_ENUM(ChatChannelEnum, u8, AllChat, WorldChat, TroopChat, SystemChat, PrivateChat, TeamChat, CrossChat, Service,
    Max);

OMBRIX_ENUM(ChatInfoType, u8, Normal, TwistedFate, JoinRoom, JoinTroops);

/// Marks a system line that belongs to the guild's channel.
OMBRIX_ENUM(ChannelSystemType, u8, None, Troops);

/// What a link in a chat line leads to.
OMBRIX_ENUM(LinkType, u32,
    JoinTroops = 1001,
    JoinTeam = 1002,
    Mentor = 1003,
    JoinRoom = 1004,
    Talisman = 1005,
    BaptizeSkill = 1006,
    Escort = 1007,
    TwistedFate = 1008,
    FieldBoss = 1009,
    Treasure = 1010,
    ChiYanMo = 1011,
    FirstRecharge = 1012,
    LuxuryPay = 1013,
    MoneyPackage = 1014,
    Ascend = 1015,
    JinChiDaPeng = 1016,
    Assist = 1017);

/// The kind of a server broadcast. Only those that do more than show a text have names.
OMBRIX_ENUM(BroadcastType, u32, SouthGateDestroy = 1022);

/// The bits of a mail's flag byte.
OMBRIX_ENUM(MailFlag, u8, UnRead = 1, Read = 2, GetReward = 4, Global = 8);

OMBRIX_ENUM(MailOperateType, u8, DeleteMail, GetAttachList, ReadMail);

OMBRIX_ENUM(RankListArea, u8, Global, Country, Platform, Server, Max);

OMBRIX_ENUM(RankListType, u8,
    FightPower = 0,
    Level = 1,
    Pet = 2,
    XianLv = 3,
    Mount = 4,
    Wing = 5,
    Guarding = 6,
    GodWeapon = 7,
    XuanNv = 8,
    TianShen = 9,
    FaZhen = 10,
    XianWei = 11,
    TongLing = 12,
    ShouHun = 13,
    HuaNian = 14,
    LingQi = 15,
    LingTong = 16,
    YuLing = 17,
    MingGe = 18,
    Arena = 19,
    PassLevel = 20,
    Tower = 21,
    TianTing = 22,
    XiangYaoChuMo = 23,
    Max = 24);

/// A rank in the guild. `Max` is an ordinary member.
OMBRIX_ENUM(TroopsMemberJobEnum, u8, Commander, ViceCommander, Max);

OMBRIX_ENUM(TroopsJoinCondition, u8, None, AutoAcceptFightPowerFit);

OMBRIX_ENUM(TroopsMemberSortEnum, i32, Career, Level, FightPower, Contribution);

/// One of the guild's logs.
OMBRIX_ENUM(TroopsRecordType, u8, Apply, Dynamic, FlatPeach, Max);

/// An entry of the guild's log, as the server reports it.
OMBRIX_ENUM(TroopsEventType, u8, None, Create, Join, Quit, Kick, Dismiss, Upgrade, UpdateNotice, ContributionChanged,
    RefuseApply, ChangeJob, GiveCommand, OfflineAddMember, CityBattleScore, FlatPeachValue);

/// What changed in the guild manager; the payload of `TroopsEvent`.
OMBRIX_ENUM(TroopsEventEnum, i32,
    CreatTroops = 0,
    JoinTroops = 1,
    UpdateMember = 2,
    UpdateNotice = 3,
    UpdateApplyCondition = 4,
    ExitTroops = 5,
    UpdateApplyList = 6,
    SearchTroops = 7,
    RequestTroopsData = 8,
    RequestTroopsListData = 9,
    DismissTroops = 10,
    TroopsDonation = 11,
    ApplySuccess = 12,
    CancelApplySuccess = 13,
    MyTroopsData = 14,
    UpdataContribution = 15,
    TroopsChangeJob = 16,
    UpdataScore = 17,
    UpdataDonateCount = 18,
    UpdataTroopsLevel = 19,
    TroopsChangeName = 20);

/// What a member did in the guild's orchard.
OMBRIX_ENUM(PeachType, u8, Watering, PeachPick);

// clang-format on
}  // namespace ombrix
