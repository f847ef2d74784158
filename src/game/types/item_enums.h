#pragma once

#include "engine/datacfg/capital_type.h"
#include "host/base/enum.h"

// Items, bags and shops.
namespace ombrix {
// clang-format off

/// `MingGe` is a fate stone, `TuJian` an illustration card.
OMBRIX_ENUM(ItemType, u8, Normal, Equip, Item, Rune, Talisman, MingGe, TuJian, Max);

/// The subtype of an item that is no equipment; that of equipment is its `EquipType`.
OMBRIX_ENUM(ItemSubType, u8,
    Normal = 0,
    Title = 1,
    Fashion = 2,
    Mount = 3,
    Wing = 4,
    GodWeapon = 5,
    Guarding = 6,
    GodSoulSkin = 7,
    Pet = 8,
    XianLv = 9,
    XuanNv = 10,
    Flower = 11,
    YuHun = 12,
    ShenQi = 13,
    TroopsDonate = 14,
    SelectPackage = 15,
    ChangeNameCard = 16,
    TianShen = 17,
    XingJun = 19,
    XingJunMaterial = 20,
    SoulBoy = 22,
    DirectElixir = 23,
    Max = 24);

/// A slot that an item is worn in. Each feature has a block of ten, closed by its own `Max`.
OMBRIX_ENUM(EquipType, u8,
    Weapon = 0,
    Helmet = 1,
    Necklace = 2,
    Cloth = 3,
    Sholder = 4,
    Belt = 5,
    Cuff = 6,
    Ring = 7,
    Trousers = 8,
    Shoe = 9,
    EquipMax = 10,
    Mount1 = 20,
    Mount2 = 21,
    Mount3 = 22,
    Mount4 = 23,
    MountMax = 24,
    Wing1 = 30,
    Wing2 = 31,
    Wing3 = 32,
    Wing4 = 33,
    WingMax = 34,
    Guarding1 = 40,
    Guarding2 = 41,
    Guarding3 = 42,
    Guarding4 = 43,
    GuardingMax = 44,
    GodWeapon1 = 50,
    GodWeapon2 = 51,
    GodWeapon3 = 52,
    GodWeapon4 = 53,
    GodWeaponMax = 54,
    FaZhen1 = 60,
    FaZhen2 = 61,
    FaZhen3 = 62,
    FaZhen4 = 63,
    FaZhenMax = 64,
    XianWei1 = 70,
    XianWei2 = 71,
    XianWei3 = 72,
    XianWei4 = 73,
    XianWeiMax = 74,
    TongLing1 = 80,
    TongLing2 = 81,
    TongLing3 = 82,
    TongLing4 = 83,
    TongLingMax = 84,
    ShouHun1 = 90,
    ShouHun2 = 91,
    ShouHun3 = 92,
    ShouHun4 = 93,
    ShouHunMax = 94,
    HuaNian1 = 100,
    HuaNian2 = 101,
    HuaNian3 = 102,
    HuaNian4 = 103,
    HuaNianMax = 104,
    LingQi1 = 110,
    LingQi2 = 111,
    LingQi3 = 112,
    LingQi4 = 113,
    LingQiMax = 114,
    FaBao1 = 120,
    FaBao2 = 121,
    FaBao3 = 122,
    FaBao4 = 123,
    FaBaoMax = 124,
    XuanNv1 = 130,
    XuanNv2 = 131,
    XuanNv3 = 132,
    XuanNv4 = 133,
    XuanNv5 = 134,
    XuanNv6 = 135,
    XuanNvMax = 136,
    MingGe1 = 140,
    MingGe2 = 141,
    MingGe3 = 142,
    MingGe4 = 143,
    MingGe5 = 144,
    MingGe6 = 145,
    MingGeMax = 146,
    YellowMingGe1 = 150,
    YellowMingGe2 = 151,
    YellowMingGe3 = 152,
    YellowMingGe4 = 153,
    YellowMingGe5 = 154,
    YellowMingGe6 = 155,
    YellowMingGeMax = 156,
    Rune1 = 160,
    Rune2 = 161,
    Rune3 = 162,
    Rune4 = 163,
    Rune5 = 164,
    Rune6 = 165,
    Rune7 = 166,
    Rune8 = 167,
    Rune9 = 168,
    RuneMax = 169,
    RedWeapon = 200,
    RedHelmet = 201,
    RedNecklace = 202,
    RedCloth = 203,
    RedSholder = 204,
    RedBelt = 205,
    RedCuff = 206,
    RedRing = 207,
    RedTrousers = 208,
    RedShoe = 209,
    RedEquipMax = 210,
    Max = 211);

OMBRIX_ENUM(EquipQuality, u8, White, Green, Blue, Purple, Orange, Red, Yellow, Max);

/// The bags.
OMBRIX_ENUM(ItemContainerType, u8, None, EquipBag, ItemBag, TitleBag, RuneBag, FabaoBag, MingGeBag, TuJianBag, Max);

/// What happened to the item of an `UpdateItem` event.
OMBRIX_ENUM(ItemUpdateType, i32, AddType, UpdateType, RemoveType);

/// The family of a row in the exchange table.
OMBRIX_ENUM(ExchangeType, u8, None, OrangeEquip, Rune, RedEquip, SoulBoy, MingGe, TianShen, XingJun, Max);

/// What has its attributes re-rolled.
OMBRIX_ENUM(RefinementType, u8, RedEquip, Artifact, HolyGhos, Max);

/// The classes of illustration cards.
OMBRIX_ENUM(TuJianType, u8, YaoShou = 1, Xian = 2, Shen = 3);

/// A shop: the key of the shop table.
OMBRIX_ENUM(MallID, u16,
    None = 0,
    Diamond = 1,
    BindDiamond = 2,
    Troops = 3,
    TroopsWelfare = 4,
    Escort = 5,
    BaoTa = 6,
    Arena = 7,
    ArenaWelfare = 8,
    ChongWu = 9,
    XianLv = 10,
    WeiWang = 11,
    Friend = 12,
    Material = 13,
    ChuMo = 14,
    DaTi = 15,
    BaShiYiNan = 16,
    Treasure = 17,
    TianShen = 18,
    YuanZheng = 19,
    YuanZhengMystery = 58,
    XiandaoHui = 59,
    MysteryScore = 60,
    Mystery = 61,
    TroopsStation = 62,
    HideMall = 63,
    Equip = 64,
    VIPGift = 65);

/// The kind of a shop.
OMBRIX_ENUM(MallType, u8,
    YuanBao = 0,
    BangYuan = 1,
    BangHui = 2,
    BangHuiFuLi = 3,
    QuJing = 4,
    ZhenYao = 5,
    JingJiChang = 6,
    JingJiChangFuLi = 7,
    ChongWu = 8,
    XianLv = 9,
    WeiWang = 10,
    YouQing = 11,
    Material = 12,
    ChuMo = 13,
    DaTi = 14,
    BaShiYiNan = 15,
    Treasure = 16,
    TianShen = 17,
    YuanZheng = 18,
    YuanZhengMystery = 57,
    XiandaoHui = 58,
    MysteryScore = 59,
    Mystery = 60,
    TroopsStation = 61,
    HideMall = 62,
    Equip = 63,
    VipGift = 64,
    Max = 65);

/// The tab that a shop is shown under. The shop table numbers them, and shops may share one.
enum class MallTabType : u8 {};

// clang-format on
}  // namespace ombrix
