#pragma once

#include <string_view>
#include <vector>

namespace ombrix::ui {

/// Maps a tween's progress to the factor it samples: a cubic through keys, level beyond the first and the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// The identity.
    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys);

    static Curve EaseIn();
    static Curve EaseOut();
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    /// Shoots a little past the end and settles back.
    static Curve Overshoot();

    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

/// Linear, EaseIn, EaseOut, EaseInOut or Overshoot.
bool ParseProperty(std::string_view text, Curve& curve);

}  // namespace ombrix::ui
