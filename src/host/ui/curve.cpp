/*
 * Evaluates easing curves as cubic pieces between neighbouring keys, each piece shaped by the
 * values and slopes at its two ends. A curve without keys returns the time unchanged, which is how
 * Linear works.
 */
#include "host/ui/curve.h"

#include <algorithm>
#include <map>

namespace ombrix::ui {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

Curve Curve::EaseIn() {
    return Curve({{0, 0, 0}, {1, 1, 2}});
}

Curve Curve::EaseOut() {
    return Curve({{0, 0, 2}, {1, 1, 0}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue, 0}, {endTime, endValue, 0}});
}

Curve Curve::Overshoot() {
    return Curve({{0, 0, 3}, {0.65f, 1.1f, 0}, {1, 1, 0}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return time;
    }
    // Finds the first key strictly later than `time`, so the span below is above zero even when
    // two keys share a time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& previous = *std::prev(next);
    if (next == _keys.end()) {
        return previous.value;
    }

    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    // Hermite blend of the end values, then of the slopes. EaseIn at 0.5 gives 0.5 from the values
    // and -0.25 from the slopes, so 0.25.
    const float values = rest * rest * (1 + 2 * t) * previous.value + t * t * (3 - 2 * t) * next->value;
    const float slopes = t * rest * span * (rest * previous.slope - t * next->slope);
    return values + slopes;
}

bool ParseProperty(std::string_view text, Curve& curve) {
    static const std::map<std::string_view, Curve> named{
        {"Linear", Curve()},
        {"EaseIn", Curve::EaseIn()},
        {"EaseOut", Curve::EaseOut()},
        {"EaseInOut", Curve::EaseInOut()},
        {"Overshoot", Curve::Overshoot()},
    };
    const auto found = named.find(text);
    // An unknown name leaves `curve` as it was.
    if (found != named.end()) curve = found->second;
    return found != named.end();
}

}  // namespace ombrix::ui
