/*
 * Computes the counters, texts and pictures that boss panels show, and opens a treasure-hunt box
 * that the player holds. The values come from the main player's numericals and from config tables,
 * read anew at each call, so nothing is kept here between calls. Opening goes through one helper,
 * reached either at once or from the confirm button of a payment dialog.
 */
#include "game/view/panels/dungeons/boss_rules.h"

#include <algorithm>
#include <memory>

#include "engine/time/ombrix_time.h"
#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix::boss {
namespace {

constexpr TextId kOpenNowQuestion{538};
constexpr u32 kSecondsPerMinute = 60;

void SendOpen() {
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        // Opening writes 0 to the same counter whose non-zero value means that a box is held.
        player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::XianShanBox, 0);
    }
}

}  // namespace

Entries EntriesOf(const DCSceneRule& rule) {
    // Type in the high bits, index in the low byte: type 5 with index 3 gives 5 * 256 + 3 = 1283.
    const u32 key = ToNumber(rule.type) << 8 | (rule.index & 0xFF);
    return {.enter = MainNumerical(NumericalType::RuleEnterCount, key),
            .total = rule.limitEnterCount + MainNumerical(NumericalType::RuleBuyCount, key),
            .entered = MainNumerical(NumericalType::RuleEntered, key)};
}

u32 Misc(MiscType type) {
    return MainNumerical(NumericalType::MiscNumerical, type);
}

std::string MinutesTo(u32 moment) {
    const u32 now = OmbrixTime::timestamp();
    // The operands are unsigned, so a moment already past would wrap to a huge number without this
    // test.
    const u32 left = moment > now ? moment - now : 0;
    return Format("{0}:{1}", GameHelper::SupplementZero(left / kSecondsPerMinute),
                  GameHelper::SupplementZero(left % kSecondsPerMinute));
}

void ShowHp(ui::View bar, ui::View label, u64 hp, u64 maxHp) {
    const float ratio = maxHp != 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
    bar.Progress("", ratio);
    // The cast cuts off the fraction, so 999 of 1000 reads 99%. The clamp covers the label only.
    label.Text("", Format("{0}%", static_cast<i32>(std::clamp(ratio, 0.0f, 1.0f) * 100)));
}

void ShowBox(ui::View name, ui::View shape, u32 kind) {
    name.Sprite("", Format("XianShanLab{0}", kind));
    shape.Sprite("", Format("ImgBaoxiang{0}", kind));
}

void OpenHeldBox() {
    if (Misc(MiscType::XianShanBox) == 0) return;
    const u32 end = Misc(MiscType::XianShanBoxTime);
    const u32 now = OmbrixTime::timestamp();
    // Must come before the price is worked out: end - now below relies on end being later.
    if (now >= end) return SendOpen();

    const DCDynamicEx* prices = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::XianShanXunBao, 0);
    const ConfigCapital* perMinute = prices ? prices->firstCapitals.GetCapital(0) : nullptr;
    if (!perMinute) return;
    // Whole minutes only: the last minute is free.
    auto price = std::make_shared<ConfigCapital>();
    // The count is overwritten next, so the work is done on a clone and the config entry keeps its
    // price per minute.
    perMinute->CloneInto(*price);
    // At 10 a minute, 150 seconds left cost 20, and 59 seconds cost 0.
    price->count = perMinute->count.value * ((end - now) / kSecondsPerMinute);
    Remind({.type = ReminderType::TwoButton,
            .msg = TextOf(kOpenNowQuestion, price->count.value),
            .func = price,
            .confirmCallback = [price](const Args&) {
                // Runs when the dialog is answered, so the player is fetched again. The captured
                // pointer keeps the price alive until then, at the amount that was quoted.
                const Ref<PlayerUnit> player = MainPlayer();
                if (player && player->itemContainer().CheckItem(price.get(), true)) SendOpen();
            }});
}

}  // namespace ombrix::boss
