// What a new day starts afresh at midnight: the counts of what may be done so many times a day. Each is set back to
// nothing and the client told, as the server does at 00:00. What a feature keeps of the day in its own state (the
// day's purchases, tasks, activities and rewards to claim, the challenges left) it starts again itself.

#include <optional>

#include "sandbox/game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;
using M = MiscType;

struct DailyCount {
    NumericalType type;
    std::optional<u16> subtype;  ///< none: every subtype, as the counters of each scene rule
};

constexpr DailyCount Misc(M type) {
    return {MiscNumerical, ToNumber(type)};
}

constexpr DailyCount kDailyCounts[]{
    // Entries, sweeps and fights bought, for every scene rule.
    {RuleEnterCount, {}},
    {TodayRuleEntered, {}},
    {RuleBuyCount, {}},
    {TreasureMapTodayEnter, {}},
    Misc(M::YongChuangTianTingCount),
    Misc(M::XiangYaoChuMoCount),
    Misc(M::XingXiuHuanJingCount),
    Misc(M::AllPeopleBossBuyCcount),
    Misc(M::AllPeopleBossRebirthCount),
    Misc(M::TroopsCopymapCount),
    Misc(M::TroopsCopymapAssistCount),
    Misc(M::CrossServerTeamCount),
    Misc(M::SeekHelpCount),
    Misc(M::WangZheZhengBaBuyCount),
    Misc(M::ExpeditionAskReset),
    // The welfare hall's shakes and exchanges, and the day's recharge.
    Misc(M::MoneyTreeDailyCount),
    Misc(M::ExchangeMoneyCount),
    Misc(M::DailyPayPoint),
    // Free draws of the day (0 while one is left), the day's coin summons and free picks.
    Misc(M::Treasure),
    Misc(M::GodEquipTreasure),
    Misc(M::TotemTreasure),
    Misc(M::TianShenJiangLin),
    Misc(M::XingJunLinShi),
    Misc(M::SummonSoulBoyCount),
    Misc(M::PeentoTreasure),
    // Restocks and deals bought, and the guild station's resets.
    Misc(M::MysteryRefreshCount),
    Misc(M::StationMallRefresh),
    Misc(M::StationMonsterReset),
    Misc(M::StationGatherReset),
    // Gifts collected and given, escorts made and raided, donations, a wedding's day.
    {FriendCorrelation, 0},
    {FriendCorrelation, 1},
    {EscortsRelated, ToNumber(EscortsSubType::EscortCount)},
    {EscortsRelated, ToNumber(EscortsSubType::LootCount)},
    {TroopsRelated, ToNumber(TroopsRelatedType::DonateCount)},
    {MarriageData, ToNumber(MarriageSubtype::TodayMarriageCount)},
    // The day's worships of the strongest players.
    {NumericalMask, ToNumber(NumericalMaskSubType::WorshipReward)},
};

void ResetDailyCounts(Game& game) {
    for (const auto& [type, subtype] : kDailyCounts) {
        if (subtype) {
            game.ResetNumerical(type, *subtype);
        } else {
            game.ResetNumericals(type);
        }
    }
}

}  // namespace

void AddDayAnswers(Answers& answers) {
    answers.OnNewDay(ResetDailyCounts);
}

}  // namespace ombrix::sandbox
