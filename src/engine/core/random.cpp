/*
 * Derives numbers, rotations and points from one shared Mersenne Twister, seeded on first use.
 * Each draw advances it, so the order and number of draws decide what follows a given seed.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>
#include <random>

#include "host/scene/node.h"
#include "host/system/environment.h"

namespace ombrix {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(sys::Environment::randomSeed());
    return generator;
}

Vec2 OnUnitCircle() {
    const float angle = OmbrixRandom::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void OmbrixRandom::SetSeed(i32 seed) {
    Generator().seed(static_cast<u32>(seed));
}

i32 OmbrixRandom::Range(i32 min, i32 max) {
    // The distribution includes both its bounds, hence `max - 1`. An empty range returns early and
    // draws nothing.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float OmbrixRandom::Range(float min, float max) {
    return std::lerp(min, max, value());
}

float OmbrixRandom::value() {
    return static_cast<float>(static_cast<double>(Generator()()) / std::mt19937::max());
}

Quat OmbrixRandom::rotation() {
    return FromEulerAngles(360.0f * Vec3{value(), value(), value()});
}

Quat OmbrixRandom::rotationUniform() {
    const float share = value();
    // The squared lengths of the two pairs, `1 - share` and `share`, add up to 1, which makes this
    // a unit quaternion.
    const Vec2 first = std::sqrt(1 - share) * OnUnitCircle();
    const Vec2 second = std::sqrt(share) * OnUnitCircle();
    return {first.x, first.y, second.x, second.y};
}

Vec3 OmbrixRandom::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return {std::sqrt(1 - z * z) * OnUnitCircle(), z};
}

Vec2 OmbrixRandom::insideUnitCircle() {
    // Area grows with the square of the radius, so a draw of 0.25 must give 0.5 to spread points
    // evenly.
    const float radius = std::sqrt(value());
    return radius * OnUnitCircle();
}

Vec3 OmbrixRandom::insideUnitSphere() {
    const float radius = std::cbrt(value());
    return radius * onUnitSphere();
}

}  // namespace ombrix
