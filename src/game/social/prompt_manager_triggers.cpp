/*
 * Turns a change in the game state into the prompts that must be evaluated again. Each public
 * method takes one kind of change, finds its prompts in a constant table, directly or through
 * Lookup and PromptsOf, and hands them to UpdatePrompts. The tables only say which prompts to look
 * at; whether a dot is lit is not decided here. A change without a row gives an empty span, so it
 * evaluates nothing. The lookups return views into the tables, which is why the tables must stay
 * alive and unchanged while the program runs.
 */
#include "game/player/open_function_manager.h"
#include "game/player/player_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/battle_enums.h"

namespace ombrix {
namespace {

using P = PromptType;
using Prompts = std::vector<PromptType>;
/// What each kind of change asks to be evaluated.
template <class Change>
using Triggers = std::map<Change, Prompts>;

// clang-format off
const Prompts kAtLogin{
    P::Player, P::Foundry, P::DailyTask, P::Bag, P::MainCity, P::XianLv, P::XuanNv, P::LingTong, P::Pet,
    P::Achievement, P::Vip, P::Ranking, P::Map, P::Treasure, P::ZhaoLing, P::SkyGodComing, P::XingJunLinShi,
    P::SkyGod, P::XingJun, P::FuLiDaTing, P::ExchangeMoney, P::YuanFen, P::TuJian,
};

// BossPrompt gets no word of which boss has changed, so the whole group is evaluated together.
// Some of these tabs are also reached singly, such as QuanMinBossTab through its counter in
// kCounters.
const Prompts kBosses{
    P::GeRenBossTab, P::QuanMinBossTab, P::YeWaiBossTab, P::ZhiZunBossTab, P::XianShanXunBaoTab, P::TroopsBoss,
};

// Searched by UpdateOpenFuncPrompt. The RankList row is needed because the check behind P::Ranking
// tests that same function: its answer can turn the moment the function opens, with no counter
// changing.
const Triggers<OpenFuncType> kUnlocks{
    {OpenFuncType::RankList, {P::Ranking}},
    {OpenFuncType::XianLv, {P::XianLv}},
    {OpenFuncType::Fashion, {P::Fashion}},
    {OpenFuncType::DailyTask, {P::DailyTask}},
};

// Searched by the type itself in the default branch of PromptsOf, so the subtype plays no part: a
// new level of any totem evaluates the same TotemTab. A type that has its own case in that switch
// never gets here, and a row for it would have no effect. The same key may stand in kUpgrades with
// another answer: XingJunLevel gives P::XingJun here and P::XingJunTab there.
const Triggers<NumericalType> kNumericals{
    {NumericalType::FightPower, {P::XianWeiTab}},
    {NumericalType::MountSkin, {P::MountTab}},
    {NumericalType::WingSkin, {P::WingTab}},
    {NumericalType::GodWeaponSkin, {P::GodWeaponTab}},
    {NumericalType::GuardingSkin, {P::GuardingTab}},
    {NumericalType::SoulBoyYuHun, {P::YuHunSubTab}},
    {NumericalType::GodSoulSkin, {P::ShenHunTab}},
    {NumericalType::TotemLevel, {P::TotemTab}},
    {NumericalType::TotemZhenQiLevel, {P::ZhenQiTab}},
    {NumericalType::Luckychance, {P::YuanFen, P::PetUpTab, P::XianLvTab}},
    {NumericalType::SoulBoyYuLing, {P::YuLingSubTab}},
    {NumericalType::TotemZhenWeiCount, {P::TotemZhenLingTab}},
    {NumericalType::Experience, {P::Experience}},
    {NumericalType::PlayerXianWei, {P::XianWeiTab}},
    {NumericalType::ShengShouLevel, {P::SkyGodShengShouTab}},
    {NumericalType::XingJunLevel, {P::XingJun}},
    {NumericalType::TuJianStar, {P::TuJianStar}},
};

/// By the line whose upgrade the server has finished.
const Triggers<NumericalType> kUpgrades{
    {NumericalType::IntensifyLevel, {P::IntensifyTab}},
    {NumericalType::RefineLevel, {P::RefineTab}},
    {NumericalType::ForgeLevel, {P::FoundryTab}},
    {NumericalType::GemstoneLevel, {P::GemTab}},
    {NumericalType::MountLevel, {P::MountTab}},
    {NumericalType::WingLevel, {P::WingTab}},
    {NumericalType::GodWeaponLevel, {P::GodWeaponTab}},
    {NumericalType::GuardingLevel, {P::GuardingTab}},
    {NumericalType::XianLvLevel, {P::XianLvTab, P::YuanFen}},
    {NumericalType::PetLevel, {P::PetUpTab, P::YuanFen}},
    {NumericalType::TongLingLevel, {P::TongLingTab}},
    {NumericalType::ShouHunLevel, {P::ShouHunTab}},
    {NumericalType::SoulBoyLevel, {P::LingTongAttrSubTab}},
    {NumericalType::XuanNvLevel, {P::XuanNvTab}},
    {NumericalType::HuaNianLevel, {P::HuaNianTab}},
    {NumericalType::LingQiLevel, {P::LingQiTab}},
    {NumericalType::XuanNvFeiShengLevel, {P::FeiShengTab}},
    {NumericalType::TitleLevel, {P::TitleTab}},
    {NumericalType::FashionLevel, {P::FashionTab}},
    {NumericalType::MeridianElixir, {P::DanYaoTab}},
    {NumericalType::MeridianVessel, {P::JinMaiTab}},
    {NumericalType::GodSoul, {P::ShenHunTab}},
    {NumericalType::ShenQiLevel, {P::ShenHunTab}},
    {NumericalType::ShenQiJiLing, {P::ShenHunTab}},
    {NumericalType::ShenQiShenYuan, {P::ShenHunTab}},
    {NumericalType::TotemLevel, {P::TotemTab}},
    {NumericalType::TotemZhenLingLevel, {P::ZhenLingTab}},
    {NumericalType::TotemZhenQiLevel, {P::ZhenQiTab}},
    {NumericalType::MingGeIntensifyLevel, {P::MingGeTab}},
    {NumericalType::MingGeUpgradeLevel, {P::MingGeTab}},
    {NumericalType::MingGeAwakenLevel, {P::MingGeTab}},
    {NumericalType::TianShenLevel, {P::GodBreakThroughTab, P::SkyGodTab}},
    {NumericalType::TianShenBaoQiLevel, {P::SkyGodBaoQiTab}},
    {NumericalType::TianShenTalentLevel, {P::SkyGodTalentTab}},
    {NumericalType::TianShenDestinyLevel, {P::SkyGodDestinyTab}},
    {NumericalType::TianShenAwakenLevel, {P::SkyGodAwakenTab}},
    {NumericalType::TianShenbreakthroughLevel, {P::GodBreakThroughTab}},
    {NumericalType::ShengShouLevel, {P::SkyGodShengShouTab}},
    {NumericalType::XingJunLevel, {P::XingJunTab}},
    {NumericalType::XingJunStarLevel, {P::XingJunShengXingTab}},
    {NumericalType::XingJunXianQiLevel, {P::XingJunXianQiTab}},
    {NumericalType::XingJunAptitudeLevel, {P::XingJunZiZhiTab}},
    {NumericalType::XingJunJueWuLevel, {P::XingJunJueWuTab}},
    {NumericalType::XingJunYuanMaiLevel, {P::XingJunYuanMaiTab}},
};

/// By the kind of companion whose battle slot has changed.
const Triggers<NumericalType> kBattleSlots{
    {NumericalType::XianLvLevel, {P::XianLvTab}},
    {NumericalType::PetLevel, {P::PetUpTab}},
    {NumericalType::SoulBoyLevel, {P::LingTongTab}},
    {NumericalType::TianShenLevel, {P::SkyGodTab}},
    {NumericalType::XingJunLevel, {P::XingJunTab}},
};

// Keyed by the subtype of NumericalMask. The WorshipReward row belongs to the ranking check, which
// is lit only while that mask is not set, so setting it has to evaluate P::Ranking again.
const Triggers<NumericalMaskSubType> kMasks{
    {NumericalMaskSubType::WorshipReward, {P::Ranking}},
    {NumericalMaskSubType::AddUpLogin, {P::MeiRiQianDaoTab}},
    {NumericalMaskSubType::DailyLogin, {P::MeiRiQianDaoTab}},
    {NumericalMaskSubType::DailyCheckInMask, {P::FuLiQianDaoTab}},
};

// Keyed by the subtype of TroopsRelated. Values that bear on one tab each need a row of their own,
// as only the changed subtype is looked up.
const Triggers<TroopsRelatedType> kTroopsValues{
    {TroopsRelatedType::BuyFlatPeach, {P::TroopsOrchardTab}},
    {TroopsRelatedType::FlatPeachBox, {P::TroopsOrchardTab}},
    {TroopsRelatedType::TroopsGuardExp, {P::TroopsGroudTab}},
    // A raised guardian asks for more experience: its dot must not stay lit on the experience that paid for it.
    {TroopsRelatedType::TroopsGuardLevel, {P::TroopsGroudTab}},
};

// Keyed by the subtype of MiscNumerical. A check that compares two counters needs a row for both:
// FloorsTab weighs YongChuangTianTingCount against YongChuangTianTingPassCount, and a change of
// either can turn the result. YuanZhengTab reads three values and so has three rows. When a check
// starts to read another counter, add that counter here, or its dot keeps the old state until
// something else evaluates it.
const Triggers<MiscType> kCounters{
    {MiscType::ExchangeMoneyCount, {P::ExchangeMoney}},
    {MiscType::MoneyTreeDailyCount, {P::YaoQianShuTab}},
    {MiscType::YongChuangTianTingPassCount, {P::YongChuangTianYaTab}},
    {MiscType::YongChuangTianTingCount, {P::YongChuangTianYaTab}},
    {MiscType::AllPeopleBossCount, {P::QuanMinBossTab}},
    {MiscType::XiangYaoChuMoPassCount, {P::XiangYaoChuMoTab}},
    {MiscType::XiangYaoChuMoCount, {P::XiangYaoChuMoTab}},
    {MiscType::LingLongPagodasPassCount, {P::LingLongBaoTaTab}},
    {MiscType::TreasureMapCount, {P::CangBaoTuTab}},
    {MiscType::TreasureMapPassCount, {P::CangBaoTuTab}},
    {MiscType::ArenaCount, {P::ArenaTab}},
    {MiscType::TroopsCopymapCount, {P::TroopsPassTab}},
    {MiscType::BaShiYiNanPassCount, {P::BaShiYiNanTab}},
    {MiscType::TianShenJiangLin, {P::SkyGodComing}},
    {MiscType::XingJunLinShi, {P::XingJunLinShi}},
    {MiscType::SummonSoulBoy, {P::ZhaoLing}},
    {MiscType::Treasure, {P::Treasure}},
    {MiscType::PeentoTreasure, {P::Watering}},
    {MiscType::XianShanBox, {P::XianShanXunBaoTab}},
    {MiscType::XiYouYuanZhengLevel, {P::YuanZhengTab}},
    {MiscType::ExpeditionAskReward, {P::YuanZhengTab}},
    {MiscType::ExpeditionAskReset, {P::YuanZhengTab}},
};

// The material check compares entry counts with free entries, so a new entry count can use up the
// last free one and put out this dot.
const Prompts kRuleEntry{P::MaterialTab};
// A treasure hunt entry also counts against the allowance that GeRenBossTab checks for
// XianShanXunBaoTab, hence the second prompt.
const Prompts kTreasureHuntEntry{P::MaterialTab, P::XianShanXunBaoTab};

// The answer for TaskType::Max. It contains every prompt of the three task tables below, and
// P::DailyTask besides. Nothing derives it from them, so a prompt added to one of those tables
// must be added here too, or a refresh of all tasks passes it by.
const Prompts kAllTasks{
    P::DailyTask, P::SevenLogin, P::MyMaster, P::Strengthen, P::Map, P::MountTab, P::WingTab, P::HuaNianTab,
    P::LingQiTab, P::FaZhenTab, P::XianLvXianWeiTab, P::TongLingTab, P::ShouHunTab, P::GuardingTab, P::GodWeaponTab,
    P::Achievement, P::YongChuangTianYaTab, P::XiangYaoChuMoTab, P::Vip, P::BaiWanYuanBaoTab, P::DengJiLiBaoTab,
    P::ExperienceTab, P::XiYouFuLiTab, P::PingDingAnBangTab, P::YaoQianShuTab, P::TroopsDailyReward,
};

// Searched only for TaskType::Achievement. AdvanceReward does not tell which line its reward
// belongs to, so all ten tabs are evaluated. The TianTing and XiangYaoChuMo rows serve the second
// half of FloorsTab, which lights a tab for a claimable floor reward even when no sweep is left.
const Triggers<TaskSubType> kAchievements{
    {TaskSubType::PassLevel, {P::Map}},
    {TaskSubType::AdvanceReward, {P::MountTab, P::WingTab, P::HuaNianTab, P::LingQiTab, P::FaZhenTab,
        P::XianLvXianWeiTab, P::TongLingTab, P::ShouHunTab, P::GuardingTab, P::GodWeaponTab}},
    {TaskSubType::VipReward, {P::Vip}},
    {TaskSubType::MillionYuanBao, {P::BaiWanYuanBaoTab}},
    {TaskSubType::LevelGift, {P::DengJiLiBaoTab}},
    {TaskSubType::TianTing, {P::YongChuangTianYaTab}},
    {TaskSubType::XiangYaoChuMo, {P::XiangYaoChuMoTab}},
    {TaskSubType::AchievementTarget, {P::Achievement}},
    {TaskSubType::SevenLogin, {P::SevenLogin}},
};

// Searched only for TaskType::Daily: the same subtype arriving with another task type does not
// find these rows. MoneyTree shares its tab with the MoneyTreeDailyCount row of kCounters.
const Triggers<TaskSubType> kDailyTasks{
    {TaskSubType::TeacherAndPupil, {P::MyMaster}},
    {TaskSubType::ActivityBox, {P::ExperienceTab}},
    {TaskSubType::PeaceTask, {P::PingDingAnBangTab}},
    {TaskSubType::TroopsDailyTask, {P::TroopsDailyReward}},
    {TaskSubType::XiYouWelfare, {P::XiYouFuLiTab}},
    {TaskSubType::MoneyTree, {P::YaoQianShuTab}},
};

// A weekly task of any other subtype evaluates nothing.
const Triggers<TaskSubType> kWeeklyTasks{
    {TaskSubType::WeekStrengthen, {P::Strengthen}},
};

// The None row is an ordinary key that a caller must ask for, not a fallback: a type without a row
// evaluates nothing. Some of its prompts have a row of their own as well, such as GrowthPackage,
// so that one changed activity need not evaluate the whole group.
const Triggers<DynTaskType> kActivities{
    {DynTaskType::None, {P::OpenSever, P::HaoLiChongZhi, P::GrowthPackage, P::ZeroGift, P::EveryDayFirst,
        P::PayFeedback, P::GodBeastComing, P::BeiMeingKun, P::PeachActivation, P::ZhiShengYiJie, P::TodayBigGift,
        P::TextBtn}},
    {DynTaskType::AddUpCharge, {P::LeijiCharge}},
    {DynTaskType::ContinuousCharge, {P::LianXuCharge}},
    {DynTaskType::AllPeopleLevel, {P::AllPeopleLevel}},
    {DynTaskType::PowerTarget, {P::PowerTarget}},
    {DynTaskType::FirstTuanGou10, {P::FirstTuanGou10}},
    {DynTaskType::FirstTuanGou20, {P::FirstTuanGou20}},
    {DynTaskType::FirstTuanGou60, {P::FirstTuanGou60}},
    {DynTaskType::FirstTuanGou100, {P::FirstTuanGou100}},
    {DynTaskType::FirstTuanGou200, {P::FirstTuanGou200}},
    {DynTaskType::ShootUpOne, {P::ZhiShengYiJie}},
    {DynTaskType::GrowthFund, {P::ChengZhangTab}},
    {DynTaskType::InvestPlan, {P::TouZiJiHuaTab}},
    {DynTaskType::ChargeLuxuryGift, {P::ChongZhiTab}},
    {DynTaskType::OpenAdvanceReward, {P::AdvanceReward}},
    {DynTaskType::DailyDayFirstPay, {P::EveryDayFirst}},
    {DynTaskType::ChargeFeedback, {P::PayFeedback}},
    {DynTaskType::TodayBigGift, {P::TodayBigGift}},
    {DynTaskType::PlayMethodTarget, {P::PlayMethodTarget}},
    {DynTaskType::GodBeastComing, {P::GodBeastComing}},
    {DynTaskType::ZeroYuanGift, {P::ZeroGift}},
    {DynTaskType::BeiMingKun, {P::BeiMeingKun}},
    {DynTaskType::GrowthPackage, {P::GrowthPackage}},
    {DynTaskType::SaucerPeachWater, {P::SaucerPeach}},
    {DynTaskType::PeachExchange, {P::PeachExchange}},
    {DynTaskType::TextLoginGift, {P::TextLogin}},
    {DynTaskType::TextOnLineGift, {P::TextOnLine}},
};
// clang-format on

/// Nothing for a change that is not listed.
template <class Change>
std::span<const PromptType> Lookup(const Triggers<Change>& triggers, Subtype change) {
    // The key is narrowed to the enumeration before the search. If that type held 16 bits, 65537
    // would become 1 and find the row of member 1; comparing the full number with the key
    // afterwards turns it away.
    const auto entry = triggers.find(change.As<Change>());
    // A number too wide for the enumeration must not pass for the member that it is cut to.
    if (entry == triggers.end() || change != entry->first) return {};
    // The span refers to the vector inside the table and copies nothing. Pass only tables that
    // outlive the result, as the constants above do; with a temporary table the span would dangle.
    return entry->second;
}

// The type chooses the table and the subtype chooses the row. ClientUseUpdate with MountLevel
// reaches kUpgrades and gives MountTab, while MountSkin with any subtype takes the default branch
// and gives MountTab from kNumericals.
std::span<const PromptType> PromptsOf(NumericalType type, Subtype subType) {
    switch (type) {
        case NumericalType::ClientUseUpdate: return Lookup(kUpgrades, subType);
        // The four settings share a table because only the kind of companion matters, not which
        // setting has changed.
        case NumericalType::BattleInSetting1:
        case NumericalType::BattleInSetting2:
        case NumericalType::BattleInSetting3:
        case NumericalType::BattleInSetting4: return Lookup(kBattleSlots, subType);
        case NumericalType::NumericalMask: return Lookup(kMasks, subType);
        case NumericalType::TroopsRelated: return Lookup(kTroopsValues, subType);
        case NumericalType::MiscNumerical: return Lookup(kCounters, subType);
        case NumericalType::RuleEnterCount:
            // The rule type sits above the low eight bits: 1283 is 5 * 256 + 3, and the shift
            // leaves 5. Both choices must remain named vectors of the same type, so that the
            // conditional yields one of them by reference. If it made a copy, the returned span
            // would point into a destroyed temporary.
            return Subtype(subType >> 8) == SceneRuleType::XianShanXunBao ? kTreasureHuntEntry : kRuleEntry;
        // Passes the type where the cases above pass the subtype. A new case for a type takes it
        // away from kNumericals, so its row there has to move along.
        default: return Lookup(kNumericals, type);
    }
}

std::span<const PromptType> PromptsOf(TaskType type, TaskSubType subType) {
    switch (type) {
        // Max stands for all tasks at once, and the subtype is ignored.
        case TaskType::Max: return kAllTasks;
        case TaskType::Achievement: return Lookup(kAchievements, subType);
        case TaskType::Daily: return Lookup(kDailyTasks, subType);
        case TaskType::Week: return Lookup(kWeeklyTasks, subType);
        default: return {};
    }
}

}  // namespace

// There is no change to look up here, so a prompt is evaluated by this call only if it is listed
// in kAtLogin.
void PromptManager::LoginUpdatePrompt() {
    UpdatePrompts(kAtLogin);
}

// Treats each function that is listed for the present level as newly opened. Functions without a
// row in kUnlocks pass through without effect.
void PromptManager::LevelUpdatePrompt() {
    const Ref<PlayerUnit> player = MainPlayer();
    // Without a main player there is no level to ask for, and no prompt is evaluated.
    if (!player) return;
    for (const OpenFuncType function : OpenFunctionManager::Inst().GetLeveOpenFuncList(player->level())) {
        UpdateOpenFuncPrompt(function);
    }
}

// Takes the same path as LevelUpdatePrompt, with the number of days the server has been open in
// place of the level. It needs no player.
void PromptManager::CrossDayPrompt() {
    const u32 day = PlayerManager::Inst().GetServerOpenDay();
    for (const OpenFuncType function : OpenFunctionManager::Inst().GetOpenDayFuncList(day)) {
        UpdateOpenFuncPrompt(function);
    }
}

// The common end of the level and day paths, also usable for a single function.
void PromptManager::UpdateOpenFuncPrompt(OpenFuncType funcType) {
    UpdatePrompts(Lookup(kUnlocks, funcType));
}

void PromptManager::TaskUpdatePrompt(TaskType type, TaskSubType subType) {
    UpdatePrompts(PromptsOf(type, subType));
}

// Arguments are passed on as they come. For example, MiscNumerical with ArenaCount ends at
// P::ArenaTab, and an unlisted counter ends in an empty span.
void PromptManager::UpdateNumericalPrompt(NumericalType type, Subtype subType) {
    UpdatePrompts(PromptsOf(type, subType));
}

void PromptManager::UpdateDynTaskPrompt(DynTaskType type) {
    // A claim changes nothing else that would redraw the dots, so the status redraws them itself: the tab of a gift
    // that was just claimed kept its dot.
    UpdatePrompts(Lookup(kActivities, type), true);
}

void PromptManager::BossPrompt() {
    UpdatePrompts(kBosses);
}

}  // namespace ombrix
