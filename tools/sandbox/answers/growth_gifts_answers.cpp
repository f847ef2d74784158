// The zero-price gifts: a free gift from a level on and gifts bought with diamonds, each paid back as a rebate some
// login days after it was taken. The growth package and its daily specials, and the opening-server luxury packages,
// one a day, all sold for real money.

#include "engine/core/format.h"
#include "game/net/messages/task_messages.h"
#include "game/types/task_enums.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"

namespace ombrix::sandbox {
namespace {

using enum ActivityState;
using enum DynTaskType;

// Targets: the rebate waits for its gift to be taken, then for the login day; the veteran is on day 31.
constexpr char kRebateDesc[] = "Login days until paid back: {0}";
/// The city's activity tab that shows the luxury packages' button.
constexpr u8 kLuxuryTab = 3;

/// A gift: `desc` names its title picture, `icon` what shows outside its sale and the item previewed.
StDynTaskData ZeroGift(u8 subtype, std::string name, std::string offSale, u32 preview, std::string price,
                       std::string rewards) {
    return {.type = ZeroYuanGift,
            .subtype = subtype,
            .name = std::move(name),
            .needCapitals = std::move(price),
            .rewards = std::move(rewards),
            .maxCount = 1,
            .icon = Format("{0};{1}", offSale, preview),
            .desc = Format("ZeroGiftTitle{0}", subtype)};
}

/// Its rebate, claimable on the login day `day` once the gift has been taken.
StDynTaskData Rebate(u8 subtype, u32 day, std::string rewards) {
    return {.type = ZeroYuanGiftReward,
            .subtype = subtype,
            .name = "Rebate",
            .targets = Format("{0}|&{1}|@{2}|=1;{3}|={4}", ToNumber(TaskTargetType::PersonalDynTask),
                              ToNumber(ZeroYuanGift), subtype, ToNumber(TaskTargetType::LoginDay), day),
            .rewards = std::move(rewards),
            .maxCount = 1,
            .desc = kRebateDesc};
}

std::vector<OfferedActivity> ZeroGifts() {
    // Conditions: #1 is the level. Previews: 1201 a mount, 1212 wings, 1222 a god weapon, 1232 a guardian, 1242 a
    // fashion and 1252 a title, which has no model but its banner.
    StDynTaskData free = ZeroGift(1, "Free Gift", "Gone for this season", 1201, "", "1201|1;1001|20;$0|100000");
    free.needNumerical = "#1|60";
    return {
        {Open, {.type = ZeroYuanGift, .subtype = 0, .name = "Zero-price gifts"}},
        {Open, {.type = ZeroYuanGiftReward, .subtype = 0, .name = "Zero-price rebates"}},
        {Open, free},
        {Open, Rebate(1, 2, "$1|100")},
        {Open, ZeroGift(2, "Wing Gift", "Sold out this season", 1212, "$1|98", "1212|1;1003|20")},
        {Open, Rebate(2, 34, "$1|98")},
        {Open, ZeroGift(3, "Blade Gift", "Sold out this season", 1222, "$1|198", "1222|1;1004|20")},
        {Open, Rebate(3, 35, "$1|198")},
        // The fourth tab shows a model larger and side on than the others, too large for any of ours: its gift is
        // the title, which shows its banner instead.
        {Open, ZeroGift(4, "Title Gift", "Sold out this season", 1252, "$1|298", "1252|1;1011|30")},
        {Open, Rebate(4, 36, "$1|298")},
        {NotBegun, ZeroGift(5, "Robe Gift", "On sale from tomorrow", 1242, "$1|398", "1242|1;1006|20")},
        {NotBegun, Rebate(5, 38, "$1|398")},
        {EndingSoon, ZeroGift(6, "Guard Gift", "Sold out this season", 1232, "$1|648", "1232|1;1005|20")},
        {EndingSoon, Rebate(6, 38, "$1|648")},
    };
}

u8 Product(PaySubType product) {
    return static_cast<u8>(product);
}

/// A real-money package, which the pay service knows by its product name.
StDynTaskData Package(PaySubType product, std::string name, std::string price, std::string rewards) {
    return {.type = Pay,
            .subtype = Product(product),
            .name = std::move(name),
            .products = Format("package{0}", ToNumber(product)),
            .needCapitals = std::move(price),
            .rewards = std::move(rewards),
            .maxCount = 1};
}

/// A daily special: `desc` is its full price and its title, `icon` the monster shown.
StDynTaskData Special(PaySubType product, std::string worth, std::string title, u32 monster, std::string price,
                      std::string rewards) {
    StDynTaskData special = Package(product, title, std::move(price), std::move(rewards));
    special.desc = worth + ";" + title;
    special.icon = std::to_string(monster);
    return special;
}

/// A step of the growth package, done at a level once the package is bought.
StDynTaskData GrowthStep(u8 subtype, u32 level, std::string rewards) {
    return {.type = GrowthPackage,
            .subtype = subtype,
            .name = Format("Reach level {0}", level),
            .targets = Format("{0}|&{1}|@{2}|=1;{3}|={4}", ToNumber(TaskTargetType::PersonalDynTask), ToNumber(Pay),
                              Product(PaySubType::PayGrowthPackage), ToNumber(TaskTargetType::Level), level),
            .rewards = std::move(rewards),
            .maxCount = 1};
}

std::vector<OfferedActivity> GrowthPackages() {
    // The first special is not defined at all, so the first one on sale is the third. Monsters: 205 the Ape King,
    // 210 the Sand Dragon, 212 the Night Fiend.
    return {
        {Open, Package(PaySubType::PayGrowthPackage, "Growth Package", "$1|98", "")},
        {Open, {.type = GrowthPackage, .subtype = 0, .name = "Growth package"}},
        {Open, GrowthStep(1, 40, "$2|200;1001|20")},
        {Open, GrowthStep(2, 70, "$2|300;1002|20")},
        {Ended, GrowthStep(3, 100, "$2|400;1003|20")},
        {Open, GrowthStep(4, 120, "$2|500;1004|20")},
        {Open, GrowthStep(5, 150, "$2|800;1005|20")},
        {Open, GrowthStep(6, 180, "$2|1200;1006|20")},
        {Ended, Special(PaySubType::PayGrowthPackage2, "Worth ¥300", "Ape King Special", 205, "$1|30",
                        "1001|30;1002|30;$1|300")},
        {EndingSoon, Special(PaySubType::PayGrowthPackage3, "Worth ¥680", "Dragon Hoard Special", 210, "$1|68",
                             "1003|30;1004|30;$1|680")},
        {NotBegun, Special(PaySubType::PayGrowthPackage4, "Worth ¥980", "Night Fiend Special", 212, "$1|98",
                           "1005|30;1006|30;$1|980")},
    };
}

/// An opening-server luxury package: `desc` is its day, `icon` the monster shown.
StDynTaskData Luxury(u8 day, u32 monster, u32 price, std::string rewards) {
    const auto product = static_cast<PaySubType>(ToNumber(PaySubType::PayOpenBigGift1) + day - 1);
    StDynTaskData package =
        Package(product, Format("Day {0} luxury", day), Format("$1|{0}", price), std::move(rewards));
    package.desc = std::to_string(day);
    package.icon = std::to_string(monster);
    return package;
}

std::vector<OfferedActivity> LuxuryPackages() {
    // The first day's package is over, the second is on sale all week, the third ends tonight, the rest are to come.
    // Monsters: the field's bosses, 201 the Black Bear to 208 the Bone Lady.
    return {
        {Open, {.type = TabType, .subtype = kLuxuryTab, .name = "Opening luxury"}},
        {Ended, Luxury(1, 201, 6, "1001|20;$1|60")},
        {Open, Luxury(2, 202, 30, "1002|30;$1|300")},
        {EndingSoon, Luxury(3, 203, 68, "1003|30;$1|680")},
        {NotBegun, Luxury(4, 204, 98, "1004|30;$1|980")},
        {NotBegun, Luxury(5, 205, 128, "1005|30;$1|1280")},
        {NotBegun, Luxury(6, 206, 198, "1006|30;$1|1980")},
        {NotBegun, Luxury(7, 207, 328, "1011|30;$1|3280")},
        {NotBegun, Luxury(8, 208, 648, "1012|30;$1|6480")},
    };
}

/// A gift taken moves its rebate on, which the server tells in a message of its own.
void SendRebate(Game& game, DynTaskType type, u8 subtype) {
    if (type == ZeroYuanGift) SendActivityState(game, ZeroYuanGiftReward, subtype);
}

}  // namespace

// The offers are the veteran's alone: a newcomer's city keeps its bar of event buttons short.
void AddGrowthGiftsAnswers(Answers& answers) {
    answers.OnVeteran([](Game& game) {
        for (auto* table : {&ZeroGifts, &GrowthPackages, &LuxuryPackages}) AddActivities(game, table());
    });
    answers.On<C2SDynTaskBuyMsg>(
        [](Game& game, const C2SDynTaskBuyMsg& request) { SendRebate(game, request.type, request.subtype); });
    answers.On<C2SDynTaskRewardMsg>(
        [](Game& game, const C2SDynTaskRewardMsg& request) { SendRebate(game, request.type, request.subtype); });
}

}  // namespace ombrix::sandbox
