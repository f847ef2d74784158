#pragma once

#include <random>

#include "host/render/sprite_renderer.h"

namespace ombrix::gfx {

/// Which scale applies to a particle system: that of all its ancestors, its node's alone, or that of all its ancestors
/// for where particles go but none for their size.
OMBRIX_ENUM(ParticleScaling, u8, Hierarchy, Local, Shape);

/// Emits, moves and draws sprites that face the camera. They move with the node, in a plane that ignores the node's
/// rotation except that it is mirrored when the node is turned round. Starts by itself whenever it is shown.
class ParticleSystem final : public Renderer {
public:
    static constexpr int kMaxParticles = 512;
    static void Describe(ClassBuilder<ParticleSystem> type);

    ParticleSystem();

    Sprite sprite;
    ParticleScaling scalingMode = ParticleScaling::Hierarchy;
    float simulationSpeed = 1;

    // Emission. A cycle begins with `burst` particles and adds `rate` a second for `duration` seconds.
    float delay = 0;
    float duration = 1;
    bool looping = false;
    int burst = 0;
    float rate = 0;
    /// Particles start inside the ellipse of these radii, round `offset`.
    Vec2 radius{};
    Vec2 offset{};

    // A particle. Each one's lifetime, speed and size are lowered by a random share of at most `variation`.
    float lifetime = 1;
    float variation = 0;
    float speed = 0;
    /// Degrees anticlockwise from the right, and the width of the fan round that.
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    /// The height; at the end of a life it has been multiplied by `growth`.
    float startSize = 1;
    float growth = 1;
    /// Degrees, and degrees a second.
    float startAngle = 0;
    float spin = 0;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// The shares of a life over which a particle appears and disappears.
    float fadeIn = 0;
    float fadeOut = 0.5f;

    /// Starts over, without particles.
    void Play();
    /// Emits no more; the particles live out their time.
    void Stop() { _emitting = false; }
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    const Texture* BuildQuads(Color tint, std::vector<Quad>& quads) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float age = 0;
        float lifetime = 0;
    };

    void OnEnable() override;
    void OnFrame() override;
    void Move(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count);
    float Random();
    Color ColorAt(float life) const;

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _emitting = false;
    bool _burstDue = false;
    float _cycleTime = 0;
    float _owed = 0;
};

}  // namespace ombrix::gfx
