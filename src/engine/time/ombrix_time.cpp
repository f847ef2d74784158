/*
 * Tells the time and does calendar arithmetic on timestamps. Now is the device's clock until a
 * server time is set, and from then on that time plus the uptime passed since. Calendar questions
 * go through the local day, Monday or month of a timestamp, shifted by the zone's offset, so the
 * answers depend on the device's zone. The server clock is one shared state, which `timestamp` and
 * `millitimestamp` also write. The frame clock is passed through from the scene.
 */
#include "engine/time/ombrix_time.h"

#include <algorithm>

#include "engine/core/format.h"
#include "host/base/numbers.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"

namespace ombrix {
namespace {

namespace chrono = std::chrono;
using sys::Environment;

// Once synchronised, time advances by uptime, not by the device's clock. The last two fields hold
// the greatest values handed out, in seconds and in milliseconds.
struct ServerClock {
    u32 serverTime = 0;  // 0 until synchronised
    i64 syncUptime = 0;
    u32 lastTS = 0;
    u64 lastMilliTS = 0;

    // Widened first, as the product may not fit 32 bits. Server time 1000 set at uptime 5000 gives
    // 1002500 at uptime 7500.
    u64 milliseconds() const { return u64{serverTime} * 1000 + (Environment::uptimeMilliseconds() - syncUptime); }
} serverClock;

chrono::seconds ZoneOffset() {
    return chrono::seconds(OmbrixTime::localZoneDiffSeconds());
}

chrono::local_days LocalDay(u32 ts) {
    return chrono::floor<chrono::days>(OmbrixTime::GetDateTime(ts));
}

chrono::local_days LocalMonday(u32 ts) {
    const chrono::local_days day = LocalDay(ts);
    // Subtracting weekdays gives 0 to 6 days since Monday, so a Sunday goes back 6 days, not ahead
    // 1.
    return day - (chrono::weekday(day) - chrono::Monday);
}

chrono::year_month LocalMonth(u32 ts) {
    const chrono::year_month_day date(LocalDay(ts));
    return date.year() / date.month();
}

}  // namespace

OmbrixDate OmbrixDate::From(DateTime time) {
    // Flooring, unlike truncation, keeps the time of day positive for dates before 1970.
    const chrono::local_days day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss clock(time - day);
    return {
        .year = static_cast<u16>(static_cast<int>(date.year())),
        .month = static_cast<u16>(static_cast<unsigned>(date.month())),
        .day = static_cast<u16>(static_cast<unsigned>(date.day())),
        .hour = static_cast<u16>(clock.hours().count()),
        .minute = static_cast<u16>(clock.minutes().count()),
        .second = static_cast<u16>(clock.seconds().count()),
        .millisecond = static_cast<u16>(clock.subseconds().count()),
        .week = static_cast<u16>(chrono::weekday(day).iso_encoding()),
        .yday = static_cast<u16>((day - chrono::local_days(date.year() / chrono::January / 1)).count() + 1),
    };
}

DateTime OmbrixDate::ToDateTime() const {
    // A day past the month's end runs on into the next: 30 February 2019 becomes 2 March.
    return chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::seconds(second) + chrono::milliseconds(millisecond);
}

std::string OmbrixDate::ToString() const {
    return Format("{0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}:{6:000}", year, month, day, hour, minute, second,
                  millisecond);
}

void OmbrixTime::SetServerTime(u32 serverTime) {
    serverClock.serverTime = serverTime;
    serverClock.syncUptime = Environment::uptimeMilliseconds();
    // Back on the device's clock, the next synchronisation is a first one again.
    if (serverTime == 0) serverClock.lastTS = serverClock.lastMilliTS = 0;
}

u32 OmbrixTime::timestamp() {
    if (serverClock.serverTime == 0) return SaturateCast<u32>(Environment::unixMilliseconds() / 1000);
    // If 1000 was handed out and a new server time says 990, this stays at 1000 for ten seconds.
    return serverClock.lastTS = std::max(serverClock.lastTS, SaturateCast<u32>(serverClock.milliseconds() / 1000));
}

u64 OmbrixTime::millitimestamp() {
    if (serverClock.serverTime == 0) return SaturateCast<u64>(Environment::unixMilliseconds());
    return serverClock.lastMilliTS = std::max(serverClock.lastMilliTS, serverClock.milliseconds());
}

i32 OmbrixTime::localZoneDiffSeconds() {
    return Environment::utcOffsetSeconds();
}

OmbrixDate OmbrixTime::GetDate(u32 ts, bool zeroNow) {
    // Now is resolved here, by the game's clock; passing `zeroNow` on would give the device's
    // clock with daylight saving instead.
    OmbrixDate date = OmbrixDate::From(GetDateTime(ts == 0 && zeroNow ? timestamp() : ts));
    date.millisecond = SaturateCast<u16>(Environment::unixMilliseconds() % 1000);
    return date;
}

DateTime OmbrixTime::GetDateTime(u32 ts, bool zeroNow) {
    if (ts != 0 || !zeroNow) return ConvertToLocalDate(DateTime(chrono::seconds(ts)));
    return ConvertToLocalDate(DateTime(chrono::milliseconds(Environment::unixMilliseconds()))) +
           chrono::seconds(Environment::daylightSavingSeconds());
}

u32 OmbrixTime::GetTimestamp(const OmbrixDate& date) {
    return GetTimestamp(date.ToDateTime());
}

u32 OmbrixTime::GetTimestamp(DateTime date) {
    // Undoes the shift of `ConvertToLocalDate`: at an offset of 3600, local 02:00 on 1 January
    // 1970 gives 3600.
    return SaturateCast<u32>(chrono::floor<chrono::seconds>(date - ZoneOffset()).time_since_epoch().count());
}

OmbrixDate OmbrixTime::ConvertToLocalDate(const OmbrixDate& utcDate) {
    OmbrixDate date = OmbrixDate::From(ConvertToLocalDate(utcDate.ToDateTime()));
    date.week %= 7;
    return date;
}

DateTime OmbrixTime::ConvertToLocalDate(DateTime utcDate) {
    return utcDate + ZoneOffset();
}

u16 OmbrixTime::GetYearDays(u16 year) {
    return chrono::year(year).is_leap() ? 366 : 365;
}

u16 OmbrixTime::GetMonthDays(u16 year, u16 month) {
    // Slot 0 of the table is filler, so a month is its own index and the size, 13, is the first
    // bad value.
    if (month < 1 || month >= MONTH_DAYS.size()) return 0;
    return static_cast<u16>(MONTH_DAYS[month] + (month == 2 && GetYearDays(year) == 366 ? 1 : 0));
}

u16 OmbrixTime::GetDateWeek(u16 year, u16 month, u16 day) {
    return static_cast<u16>(chrono::weekday(chrono::local_days(chrono::year(year) / month / day)).iso_encoding());
}

u16 OmbrixTime::GetDiffWeekDays(u16 week, u16 next, bool equalNext) {
    if (week < 1 || week > 7 || next < 1 || next > 7) return 0;
    if (week == next) return equalNext ? 7 : 0;
    // Weekday subtraction wraps round the week: from 6, Saturday, to 1, Monday, gives 2.
    // `chrono::weekday` takes 7 as Sunday.
    return static_cast<u16>((chrono::weekday(next) - chrono::weekday(week)).count());
}

u32 OmbrixTime::GetDiffDays(u32 oldTime, u32 newTime) {
    // Counts changes of date, not spans of 24 hours: 23:59 to 00:01 is 1. A negative count
    // saturates to 0.
    return SaturateCast<u32>((LocalDay(newTime) - LocalDay(oldTime)).count());
}

u32 OmbrixTime::GetDiffWeeks(u32 oldTime, u32 newTime) {
    // Both are Mondays, so the division leaves no remainder; a Sunday to the day after it counts
    // 1.
    return SaturateCast<u32>((LocalMonday(newTime) - LocalMonday(oldTime)) / chrono::weeks(1));
}

u32 OmbrixTime::GetDiffMonths(u32 oldTime, u32 newTime) {
    // December 2019 to February 2020 gives 2, whatever the days.
    return SaturateCast<u32>((LocalMonth(newTime) - LocalMonth(oldTime)).count());
}

bool OmbrixTime::HasAcrossYear(u32 oldTime, u32 newTime) {
    return LocalMonth(oldTime).year() != LocalMonth(newTime).year();
}

bool OmbrixTime::HasAcrossMonth(u32 oldTime, u32 newTime) {
    return LocalMonth(oldTime) != LocalMonth(newTime);
}

bool OmbrixTime::HasAcrossWeek(u32 oldTime, u32 newTime) {
    // Comparing Mondays rather than week numbers keeps a week that spans New Year in one piece.
    return LocalMonday(oldTime) != LocalMonday(newTime);
}

bool OmbrixTime::HasAcrossDay(u32 oldTime, u32 newTime) {
    return LocalDay(oldTime) != LocalDay(newTime);
}

float OmbrixTime::time() {
    return static_cast<float>(Scene::Inst().time());
}

float OmbrixTime::deltaTime() {
    return Scene::Inst().deltaTime();
}

float OmbrixTime::smoothDeltaTime() {
    return Scene::Inst().smoothDeltaTime();
}

float OmbrixTime::fixedTime() {
    return static_cast<float>(Scene::Inst().fixedTime());
}

float OmbrixTime::fixedDeltaTime() {
    return Scene::Inst().fixedDeltaTime();
}

void OmbrixTime::SetFixedDeltaTime(float seconds) {
    Scene::Inst().SetFixedDeltaTime(seconds);
}

float OmbrixTime::timeScale() {
    return Scene::Inst().timeScale();
}

void OmbrixTime::SetTimeScale(float scale) {
    Scene::Inst().SetTimeScale(scale);
}

float OmbrixTime::timeSinceLevelLoad() {
    return static_cast<float>(Scene::Inst().timeSinceLoad());
}

double OmbrixTime::realtimeSinceStartup() {
    return Environment::uptimeSeconds();
}

float OmbrixTime::unscaledTime() {
    return static_cast<float>(Scene::Inst().unscaledTime());
}

float OmbrixTime::unscaledDeltaTime() {
    return Scene::Inst().unscaledDeltaTime();
}

i32 OmbrixTime::frameCount() {
    // Stops at the greatest i32 instead of wrapping to a negative count.
    return SaturateCast<i32>(Scene::Inst().frameCount());
}

i32 OmbrixTime::renderedFrameCount() {
    return frameCount();  // the host never skips the drawing of a frame
}

}  // namespace ombrix
