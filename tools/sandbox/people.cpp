/*
 * Supplies a fixed cast of other players and works out what they, or the role, are worth in a
 * ranking. The cast is one static table, and a lookup by id hands out a pointer into it. A
 * ranking's type leads through `RankedLine` to a growth line, and the line to a power through
 * `LinePower`: computed from id and line for a person, read from the stored numericals for the
 * role.
 */
#include "sandbox/people.h"

#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "sandbox/role.h"

namespace ombrix::sandbox {

std::span<const Person> People() {
    using enum SexType;
    // Static, so that the returned span and the pointers from `FindPerson` stay valid after the
    // call. Keep ids distinct, since the lookup stops at the first match.
    static const Person people[] = {
        {20001, "Lian", JobType::XianZu, Female, 138, 9, 912'400, "Storm", 0},
        {20002, "Bao", JobType::MoZu, Male, 131, 8, 744'900, "Ember", 2 * kSecondsPerHour},
        {20003, "Shen", JobType::RenZu, Male, 126, 7, 603'100, "Crane", 0},
        {20004, "Yue", JobType::XianZu, Female, 119, 6, 471'800, kVeteranGuild, 0},
        {20005, "Tao", JobType::RenZu, Male, 115, 4, 402'300, kVeteranGuild, kSecondsPerHour / 2},
        {20006, "Hua", JobType::MoZu, Female, 108, 5, 355'600, kVeteranGuild, 0},
        {20007, "Feng", JobType::XianZu, Male, 101, 2, 287'000, kVeteranGuild, 26 * kSecondsPerHour},
        {20008, "Ning", JobType::RenZu, Female, 94, 3, 219'500, kVeteranGuild, 0},
        {20009, "Kai", JobType::MoZu, Male, 86, 0, 164'200, "", 0},
        {20010, "Xiu", JobType::RenZu, Female, 73, 1, 98'700, "", 5 * kSecondsPerHour},
        {20011, "Rui", JobType::XianZu, Male, 58, 0, 52'300, "", 0},
        {20012, "Mo", JobType::MoZu, Female, 41, 0, 21'900, "", 80 * kSecondsPerHour},
    };
    return people;
}

Person PersonOf(const Role& role) {
    const StPlayer& player = role.player;
    const auto fightPower = static_cast<u32>(role.GetNumerical(NumericalType::FightPower));
    // The empty guild name and 0 seconds away make the role a guildless person who is online.
    return {player.id, player.name, player.job, player.sex, player.level, player.vipLevel, fightPower, "", 0};
}

const Person* FindPerson(u32 id) {
    // Calling `People` twice is fine: both spans view the same static array, so their iterators
    // can be compared.
    const auto person = std::ranges::find(People(), id, &Person::id);
    return person != People().end() ? &*person : nullptr;
}

u32 LinePower(const Person& person, NumericalType line) {
    constexpr u32 kLeast = 3;    // per cent of their power
    constexpr u32 kSpread = 10;  // per cent more, at most
    // A fixed mix of the two numbers: the same person's line is worth the same in every window and every run.
    const u32 mix = (person.id * 2'654'435'761u) ^ (ToNumber(line) * 40'503u);
    // The share runs from 3 to 12 per cent: a power of 912,400 gives 27,372 at the least and
    // 109,488 at the most. The product is taken in 64 bits because twelve times a large u32 power
    // would overflow; the division rounds down.
    return static_cast<u32>(u64{person.fightPower} * (kLeast + (mix >> 7) % kSpread) / 100);
}

u32 LinePower(const Role& role, NumericalType line) {
    return static_cast<u32>(role.GetNumerical(NumericalType::FightPower, line));
}

// An empty result means that the ranking has no growth line, so callers must test it before asking
// for a `LinePower`.
std::optional<NumericalType> RankedLine(RankListType type) {
    using N = NumericalType;
    using enum RankListType;
    switch (type) {
        case Pet: return N::PetLevel;
        case XianLv: return N::XianLvLevel;
        case Mount: return N::MountLevel;
        case Wing: return N::WingLevel;
        case Guarding: return N::GuardingLevel;
        case GodWeapon: return N::GodWeaponLevel;
        case XuanNv: return N::XuanNvLevel;
        case TianShen: return N::TianShenLevel;
        case FaZhen: return N::FaZhenLevel;
        case XianWei: return N::XianWeiLevel;
        case TongLing: return N::TongLingLevel;
        case ShouHun: return N::ShouHunLevel;
        case HuaNian: return N::HuaNianLevel;
        case LingQi: return N::LingQiLevel;
        case LingTong: return N::SoulBoyLevel;
        case YuLing: return N::SoulBoyYuLing;
        // Fate stones count the power of their strengthening, as their window does.
        case MingGe: return N::MingGeIntensifyLevel;
        default: return std::nullopt;
    }
}

}  // namespace ombrix::sandbox
