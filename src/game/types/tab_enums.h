/*
 * Gives the tabs of each panel an i32 number that comes from position alone, since no member here
 * is given a value. In PlayerTabType, Role is 0, Skill 1, Mount 2 and Wing 3, and the closing Max
 * is then 4, the count of tabs. A member put in the middle moves the numbers of those after it, so
 * a new tab has to go in at the place of its toggle, and before Max where the list has one.
 */
#pragma once

#include "host/base/enum.h"

// The tabs of the panels, each in the order of its toggles. They live here so that a link can open a panel on a tab
// without knowing the panel's class.
namespace ombrix {

// Character and equipment
OMBRIX_ENUM(PlayerTabType, i32, Role, Skill, Mount, Wing, Max);
// Fuwen is 3 here, while FuWen in DanmedicineTabType is 2: the two names differ only in the case
// of one letter.
OMBRIX_ENUM(BagTabType, i32, Equip, Item, Mingge, Fuwen);
OMBRIX_ENUM(FoundryTabType, i32, Intensify, Refine, Foundry, Gem);
OMBRIX_ENUM(FashionTabType, i32, Fashion, Title, Suit);
OMBRIX_ENUM(DanmedicineTabType, i32, DanYao, JingMai, FuWen);
OMBRIX_ENUM(TalismanTabType, i32, FaBao, ShengJi, DaZao, FenJie);
OMBRIX_ENUM(TalismanAtlasTabType, i32, ChuanShuo, WanMei, QiTa);
OMBRIX_ENUM(TotemTabType, i32, Totem, TotemZhenling, Zhenling, Zhenqi);
OMBRIX_ENUM(IllustrationTabType, i32, Illustration, UpgradeStar, Resolve);
OMBRIX_ENUM(StrengthenTabType, i32, Strengthen, Upgrade, Material);
OMBRIX_ENUM(GodEquipTabType, i32, CuiLian, ZhuLing, BingHun, TaoZhuang);
OMBRIX_ENUM(GodSoulTabType, i32, GodSoul, GodEquip, SiXiangJieZhi, ShengLing);
OMBRIX_ENUM(GodYuanTabType, i32, GodYuan, LianGod);
OMBRIX_ENUM(GuardingTabType, i32, Guarding, GodWeapon);
OMBRIX_ENUM(FateTabType, i32, Fate, Rebellious);

// Pets and companions
OMBRIX_ENUM(PetTabType, i32, Upgrade, Skill, Tongling, Shouhun, WuXing, ZhanWen);
OMBRIX_ENUM(PetAtlasTabType, i32, TuJian, ShenChong);
OMBRIX_ENUM(YuanfenTabType, i32, BeiDouQiXing, TianBingTianJiang, DaNaoTianGong);
OMBRIX_ENUM(SaintessTabType, i32, Saintess, FaQi, HuaNian, LingQi, FeiSheng);
OMBRIX_ENUM(LingtongTabType, i32, LingTong, YuLing, HeCheng);
OMBRIX_ENUM(LingtongSubTab, i32, Attr, Skill);
OMBRIX_ENUM(YulingSubTab, i32, Yuling, Yuhun, Tianfu);
OMBRIX_ENUM(GodTabType, i32, Upgrade, BreakThrough, BaoQi, ShengShou);
OMBRIX_ENUM(GodTalentTabType, i32, Talent, TianMing, Awake);
OMBRIX_ENUM(GodCoupleTabType, i32, GodCouple, AscendingStar, FaZheng, XianWei);
OMBRIX_ENUM(XingJunTabType, i32, Upgrade, UpgradeStar, XianQi);
OMBRIX_ENUM(XingJunAptitudeTabType, i32, Aptitude, Awake, YuanMai);

// Dungeons and bosses
OMBRIX_ENUM(CopyMapTabType, i32, Materical, CangBaoTu, LingLongBaoTa, YongChuangTianYa, XiangYaoChuMo, XingXiuHuanJing);
OMBRIX_ENUM(BossTabType, i32, GeRenBoss, QuanMinBoss, YeWaiBoss, ZhiZunBoss, XianShanXunBao);
OMBRIX_ENUM(MaoXianTabType, i32, YuanZheng, TanXian, KuangShanZhengduo, ShangGuoShengLing);
// BaShiYiNan is 2 as a tab but 205 as a SoundType, so a number means nothing without its
// enumeration.
OMBRIX_ENUM(AcrossTabType, i32, AcrossPass, AcrossBoss, BaShiYiNan);
OMBRIX_ENUM(RewardPreviewTabType, i32, Preview, Rank, Dragon);

// Contests and events
OMBRIX_ENUM(AreanTabType, i32, Arena, XianDaoHui, WangZheZhengBa, XianWangZhengBa, ShangGuZhanChang,
            TianTingBeherrscher, CrossBeherrscher);
OMBRIX_ENUM(GameRankPreviewTabType, i32, ScoreRank, RewardShow, ScoreReward);
// The first two numbers match those of XianMoFightRankType, 0 for single and 1 for week;
// CampReward, 2, has no rank beside it.
OMBRIX_ENUM(XianMoTabType, i32, SingleReward, WeekReward, CampReward);
OMBRIX_ENUM(XianMoFightRankType, i32, SingleRank, WeekRank);
// Has the same members and numbers as XianMoFightRankType but is a type of its own, so a change to
// one has to be made in the other by hand if they are to stay alike.
OMBRIX_ENUM(ClouldRankType, i32, SingleRank, WeekRank);
OMBRIX_ENUM(LingXiaoTabType, i32, GuardLingXiao, GuardDoor, ApotheosizeRank);
OMBRIX_ENUM(GuardRankType, i32, Troops, PerSonal);
OMBRIX_ENUM(GuardRankWeekType, i32, Week, LastWeek);
OMBRIX_ENUM(PeachTapType, i32, Watering, SaucerPeach, Exchange);
// With a single member, 0 is the only valid tab.
OMBRIX_ENUM(XingJunComingTabType, i32, XingJun);

// Guild and marriage
OMBRIX_ENUM(TroopsTabType, i32, Hall, Pass, Skill, Orchard);
OMBRIX_ENUM(TroopsGuardTabType, i32, Groud, EveryDayReward);
OMBRIX_ENUM(AuctionTabType, i32, Server, Troops);
OMBRIX_ENUM(YinyuanTabType, i32, YinYuan, House);

// Shops and welfare
OMBRIX_ENUM(MysteryMallTabType, i32, MysteryMall, ScoreMall, KuangShanMall);
OMBRIX_ENUM(VIPTabType, i32, Privilege, Gift);
OMBRIX_ENUM(LuxuryPayTabType, i32, LuxuryPay, GrowthFund, Investment);
// Each name spells its own number, from Zero as 0 to Eight as 8, which holds only while nothing is
// inserted or reordered.
OMBRIX_ENUM(PackageTapType, i32, Zero, One, Two, Three, Four, Five, Six, Seven, Eight);
OMBRIX_ENUM(GrowthPackageTabType, i32, Special, Growth);
OMBRIX_ENUM(HeavenlyDropTabType, i32, DiscountGift, AddUpCharge);
OMBRIX_ENUM(WelfareTabType, i32, SignIn, WelfareSignIn, GiftIngots, LevelGift, ShakeMoney, MonthCard, ForeverCard,
            WelfareXiYou, ActuvatuinCode, Notice);
OMBRIX_ENUM(TextTabType, i32, Login, OnLine);
// The count runs on over the line break: ChiYanMo is 5, JinChiDaPeng 6 and FirstTuanGou 10.
OMBRIX_ENUM(OpenServerTabType, i32, AdvanceReward, AdvanceRank, DiscountMall, LeijiCharge, LianXuCharge, ChiYanMo,
            JinChiDaPeng, AllPeopleLevel, PowerTarget, PlayMethodTarget, FirstTuanGou);
OMBRIX_ENUM(EveryDayExperienceTabType, i32, Experience, MasterTask, SettleRiot, XianWei);
OMBRIX_ENUM(TreasurePreviewTabType, i32, Normal, Diamond);
OMBRIX_ENUM(LuckyWheeelTabType, i32, GodEquip, Totem, Awake);
OMBRIX_ENUM(BeiMingKunTabType, i32, Jigsaw, Task);

}  // namespace ombrix
