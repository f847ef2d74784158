/*
 * Simulates particles on the processor and turns them into quads. Enabling calls `Play`, which
 * resets the emitter; each frame then moves the living particles and lets the emitter add new
 * ones. Positions and velocities are kept relative to the node and unscaled, so `BuildQuads`
 * applies the node's present place, scale and mirroring to all of them at once.
 */
#include "host/render/particle_system.h"

#include "host/base/numbers.h"
#include "host/scene/scene.h"

namespace ombrix::gfx {
namespace {

/// Effects show in front of the figures they play on.
constexpr int kDefaultSortingOrder = 10;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

OMBRIX_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(ClassBuilder<ParticleSystem> type) {
    using Self = ParticleSystem;
    Renderer::Describe(type);
    type.Property("sprite", &Self::sprite).Property("scalingMode", &Self::scalingMode);
    type.Property("delay", &Self::delay).Property("duration", &Self::duration).Property("looping", &Self::looping);
    type.Property("burst", &Self::burst).Property("rate", &Self::rate);
    type.Property("radius", &Self::radius).Property("offset", &Self::offset);
    type.Property("lifetime", &Self::lifetime).Property("variation", &Self::variation);
    type.Property("speed", &Self::speed).Property("gravity", &Self::gravity);
    type.Property("direction", &Self::direction).Property("spread", &Self::spread);
    type.Property("startSize", &Self::startSize).Property("growth", &Self::growth);
    type.Property("startAngle", &Self::startAngle).Property("spin", &Self::spin);
    type.Property("startColor", &Self::startColor).Property("endColor", &Self::endColor);
    type.Property("fadeIn", &Self::fadeIn).Property("fadeOut", &Self::fadeOut);
}

ParticleSystem::ParticleSystem() {
    sortingOrder = kDefaultSortingOrder;
}

void ParticleSystem::Play() {
    // Its own generator keeps effects from using up the game's random numbers, and scripted runs repeatable.
    static u32 plays = 0;
    constexpr u32 kScatter = 2654435761u;
    // Neighbouring seeds would give this simple generator similar first numbers, so the count is
    // spread by a large factor. All systems share the count, so a repeatable run must also play
    // its effects in the same order.
    _random.seed(++plays * kScatter);

    _particles.clear();
    _emitting = true;
    _burstDue = true;
    // The delay is negative cycle time: nothing is emitted until it has counted up to zero. Later
    // cycles restart at zero or above, so the delay is not repeated.
    _cycleTime = -delay;
    _owed = 0;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Play();
}

void ParticleSystem::OnFrame() {
    const float seconds = Scene::Inst().deltaTime() * simulationSpeed;
    // Moving comes first, so that new particles are drawn once at age zero, where they started.
    Move(seconds);
    if (_emitting) RunEmitter(seconds);
}

void ParticleSystem::Move(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    // Only time after the delay earns particles: going from -0.02 to 0.03 counts 0.03 seconds, not
    // 0.05.
    const float before = std::max(_cycleTime, 0.0f);
    _cycleTime += seconds;
    if (_cycleTime < 0) return;

    if (std::exchange(_burstDue, false)) Emit(burst);
    // A single cycle stops earning at `duration`: from 0.95 to 1.05 of 1 second it counts 0.05. A
    // looping one counts the full 0.1, because the next cycle then starts at 0.05 and would
    // otherwise lose that time.
    _owed += rate * ((looping ? _cycleTime : std::min(_cycleTime, duration)) - before);
    Emit(SaturateCast<int>(_owed));
    // The fraction is carried over, so low rates work at any frame rate: 2.7 owed emits 2 and
    // keeps 0.7.
    _owed -= std::floor(_owed);
    if (_cycleTime < duration) return;

    _emitting = looping;
    // The next cycle's burst comes with the following frame. A frame that spans several cycles
    // still brings only one burst.
    _burstDue = true;
    _cycleTime = duration > 0 ? std::fmod(_cycleTime, duration) : 0;
}

void ParticleSystem::Emit(int count) {
    const auto varied = [this](float value) { return value * (1 - variation * Random()); };
    // Particles beyond the limit are dropped, not owed for later: with 500 alive, a burst of 20
    // adds 12.
    for (int i = std::min(count, kMaxParticles - particleCount()); i > 0; --i) {
        const Vec2 outwards = Heading(360 * Random());
        Particle& particle = _particles.emplace_back();
        // The square root spreads particles evenly over the area. Without it they would crowd the
        // centre, as half of them would fall within half the radius, which is only a quarter of
        // the area. The order of the `Random` calls here is part of what makes runs repeatable.
        particle.position = offset + outwards * radius * std::sqrt(Random());
        particle.velocity = Heading(direction + spread * (Random() - 0.5f));
        particle.velocity *= varied(speed);
        particle.size = varied(1);
        particle.lifetime = varied(lifetime);
    }
}

float ParticleSystem::Random() {
    return static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max());
}

Color ParticleSystem::ColorAt(float life) const {
    Color shade{std::lerp(startColor.r, endColor.r, life), std::lerp(startColor.g, endColor.g, life),
                std::lerp(startColor.b, endColor.b, life), std::lerp(startColor.a, endColor.a, life)};
    // A share of zero never reaches the division, as `life` is not below zero. With `fadeOut` 0.5,
    // a life of 0.75 has 0.25 left and halves the alpha.
    if (life < fadeIn) shade.a *= life / fadeIn;
    if (1 - life < fadeOut) shade.a *= (1 - life) / fadeOut;
    return shade;
}

const Texture* ParticleSystem::BuildQuads(Color tint, std::vector<Quad>& quads) const {
    if (!sprite || _particles.empty()) return nullptr;

    const Vec3 origin = node().position();
    const Vec2 mirror(node().right().x < 0 ? -1 : 1, 1);
    const Vec2 scale = glm::abs(scalingMode == ParticleScaling::Local ? node().localScale() : node().worldScale());
    // In `Shape` mode the size ignores the node's scale, while the positions below still use it.
    const Vec2 sizeScale = scalingMode == ParticleScaling::Shape ? mirror : scale * mirror;
    // The height is the unit and the width follows the picture: 200 by 100 pixels give halves of 1
    // and 0.5.
    const Vec2 halfPicture(sprite.area.width / sprite.area.height / 2, 0.5f);
    const UvRect uv = sprite.uv();

    for (const Particle& particle : _particles) {
        const float life = Ratio(particle.age, particle.lifetime);
        const Vec2 half = halfPicture * startSize * particle.size * std::lerp(1.0f, growth, life);
        const Vec2 turn = Heading(startAngle + spin * particle.age);

        Mat4 place(1);
        // Scale is applied after the turn, along the plane's axes, so an uneven scale squashes a
        // spinning picture in a fixed direction.
        place[0] = Vec4(turn * sizeScale, 0, 0);
        place[1] = Vec4(Vec2(-turn.y, turn.x) * sizeScale, 0, 0);
        place[3] = Vec4(origin + Vec3(particle.position * scale * mirror, 0), 1);
        quads.push_back(MakeQuad(-half, half, uv, tint * ColorAt(life)));
        TransformQuad(quads.back(), place);
    }
    return sprite.texture.get();
}

}  // namespace ombrix::gfx
