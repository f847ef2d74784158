// The gift packs: the god soul, rising and god gear packs bought with diamonds, the totem packs and a god soul chest
// sold for real money, the special offers, and the opening-server and spirit child packages.

#include "game/types/numerical_enums.h"
#include "game/types/task_enums.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/role.h"

namespace ombrix::sandbox {
namespace {

using enum ActivityState;
using enum DynTaskType;

// The city's activity tab that shows the opening-server packages' button.
constexpr u8 kMoneyPackagesTab = 2;

u8 Product(PaySubType product) {
    return static_cast<u8>(product);
}

/// A pack of a theme's page: `desc` is its tab number, `icon` its full price and the model shown.
StDynTaskData Pack(DynTaskType type, u8 subtype, std::string name, std::string tab, std::string icon,
                   std::string price, std::string rewards) {
    return {.type = type, .subtype = subtype, .name = std::move(name), .needCapitals = std::move(price),
            .rewards = std::move(rewards), .maxCount = 1, .icon = std::move(icon), .desc = std::move(tab)};
}

/// A real-money pack, which the pay service knows by its product name.
StDynTaskData PaidPack(PaySubType product, std::string name, std::string tab, std::string icon, std::string price,
                       std::string rewards) {
    StDynTaskData pack = Pack(Pay, Product(product), std::move(name), std::move(tab), std::move(icon),
                              std::move(price), std::move(rewards));
    pack.products = "pack" + std::to_string(ToNumber(product));
    return pack;
}

/// An opening-server package: `desc` holds its title and description pictures and the city button's picture,
/// `icon` its power, its worth and the item previewed.
StDynTaskData MoneyPackage(PaySubType product, std::string name, std::string desc, std::string icon, u32 price,
                           std::string rewards) {
    return {.type = Pay, .subtype = Product(product), .name = std::move(name),
            .products = "bargain" + std::to_string(ToNumber(product)), .needCapitals = "$1|" + std::to_string(price),
            .rewards = std::move(rewards), .maxCount = 1, .icon = std::move(icon), .desc = std::move(desc)};
}

/// A special offer: `desc` is its full price and what shows outside its sale, `icon` its power and preview item.
StDynTaskData Offer(u8 subtype, std::string name, std::string desc, std::string icon, std::string price,
                    std::string rewards) {
    return {.type = SpecialGiftBag, .subtype = subtype, .name = std::move(name), .needCapitals = std::move(price),
            .rewards = std::move(rewards), .maxCount = 1, .icon = std::move(icon), .desc = std::move(desc)};
}

std::vector<OfferedActivity> GiftPacks() {
    // Conditions: #3 is the VIP level. Models: 1201 a mount, 1221 a god weapon and 1251 a title (no model, a banner);
    // the rising packs show the saintess in the look of that id.
    return {
        {Open, {.type = ShenHunGiFt, .subtype = 0, .name = "God soul packs"}},
        {Open, Pack(ShenHunGiFt, 1, "Soul Seed", "1", "680", "$1|198", "1001|20;1002|10;$0|50000")},
        {EndingSoon, [] {
             StDynTaskData pack = Pack(ShenHunGiFt, 2, "Soul Bloom", "2", "1980", "$1|498", "1003|20;1004|10;1011|10");
             pack.needNumerical = "#3|8";
             return pack;
         }()},
        {NotBegun, Pack(ShenHunGiFt, 3, "Soul Crown", "3", "3280", "$1|888", "1005|10;1006|10")},
        {Open, PaidPack(PaySubType::PayShenHun18, "Soul Chest", "4", "88", "$1|18", "1005|5;1006|5;$1|180")},

        // The totem packs lead with their middle tab.
        {Open, PaidPack(PaySubType::PayTuTeng30, "Totem Pouch", "2", "120;1211", "$1|30", "1013|10;$1|300")},
        {Open, PaidPack(PaySubType::PayTuTeng60, "Totem Box", "1", "240;1201", "$1|60", "1013|20;1201|1")},
        {EndingSoon, PaidPack(PaySubType::PayTuTeng198, "Totem Hoard", "3", "800;1251", "$1|198", "1013|60;1251|1")},

        {Open, {.type = FeiShengGift, .subtype = 0, .name = "Rising packs"}},
        {Open, Pack(FeiShengGift, 1, "Rising Dew", "1", "960;501", "$1|288", "1016|10;1017|10")},
        {Open, Pack(FeiShengGift, 2, "Rising Star", "2", "2400;501", "$1|688", "1016|30;1017|30;1018|10")},

        {Open, {.type = GodEquipGift, .subtype = 0, .name = "God gear packs"}},
        {Open, Pack(GodEquipGift, 1, "Forge Bundle", "1", "1500", "$1|388", "20700|10;1001|30")},
        {Ended, Pack(GodEquipGift, 2, "Master Bundle", "2", "3600", "$1|888", "20700|30;1005|10")},

        {Open, {.type = SpecialGiftBag, .subtype = 0, .name = "Special offers"}},
        {Open, Offer(1, "Warrior's Bag", "1280", "5200;1201", "$1|128", "1201|1;1001|20")},
        {NotBegun, Offer(2, "Sage's Bag", "2880;On sale from tomorrow", "8800;1251", "$1|288", "1251|1;1003|20")},
        {EndingSoon, Offer(3, "Legend's Bag", "6480;Sold out for today", "12000;1221", "$1|648", "1221|1;1005|20")},

        // The opening-server packages, in the order they are offered; the last ends tonight. Previews: 1252 a title,
        // 1212 wings, 1222 a god weapon, 1232 a guardian, 1242 a fashion, 21201 a companion.
        {Open, {.type = TabType, .subtype = kMoneyPackagesTab, .name = "Bargain packs"}},
        {Open, MoneyPackage(PaySubType::PayOpenSever1, "First Steps Pack", "MoneyPackTitle1;MoneyPackDesc;CityPackageMoney",
                            "3600;60;1201", 6, "1001|30;1002|10;$1|60")},
        {Open, MoneyPackage(PaySubType::PayOpenSever2, "Rising Hero Pack", "MoneyPackTitle2;MoneyPackDesc;CityPackageMoney",
                            "7200;300;1252", 30, "1252|1;1003|20;$1|300")},
        {Open, MoneyPackage(PaySubType::PayOpenSever3, "Sky Rider Pack", "MoneyPackTitle3;MoneyPackDesc;CityPackageMoney",
                            "12000;680;1212", 68, "1212|1;1004|20")},
        {Open, MoneyPackage(PaySubType::PayOpenSever4, "Winged Guard Pack", "MoneyPackTitle4;MoneyPackDesc;CityPackageMoney",
                            "18000;980;1232", 98, "1232|1;1005|20")},
        {Open, MoneyPackage(PaySubType::PayOpenSever5, "Blade Master Pack", "MoneyPackTitle5;MoneyPackDesc;CityPackageMoney",
                            "26000;1280;1222", 128, "1222|1;1006|20")},
        {Open, MoneyPackage(PaySubType::PayOpenSever6, "Night Walker Pack", "MoneyPackTitle6;MoneyPackDesc;CityPackageMoney",
                            "36000;1980;1242", 198, "1242|1;1011|30")},
        {Open, MoneyPackage(PaySubType::PayOpenSever7, "Star Bearer Pack", "MoneyPackTitle7;MoneyPackDesc;CityPackageMoney",
                            "50000;3280;21201", 328, "21201|1;1012|30")},
        {EndingSoon, MoneyPackage(PaySubType::PayOpenSever8, "Storm Lord Pack",
                                  "MoneyPackTitle8;MoneyPackDescLast;CityPackageMoney", "88000;6480;1203", 648,
                                  "1203|1;1013|50;$1|6480")},
        {Open, MoneyPackage(PaySubType::PaySoulBoy25, "Spirit Child Pack", "", "8800;488;1202", 25,
                            "1202|1;1001|50;$1|250")},
    };
}

}  // namespace

// The packs are the veteran's alone: a newcomer's city keeps its bar of event buttons short.
void AddGiftPacksAnswers(Answers& answers) {
    answers.OnVeteran([](Game& game) {
        AddActivities(game, GiftPacks());
        // The god soul packs come to the city as a personal offer for as long as their first pack is on sale, so that
        // the city's button and the pack count down to the same end.
        const u32 key = ToNumber(ShenHunGiFt) << 8 | 1;
        game.role().SetNumerical(NumericalType::PersonalPackTime, key, RunningUntil(game, ShenHunGiFt, 1));
    });
}

}  // namespace ombrix::sandbox
