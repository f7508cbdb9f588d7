#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Canvas.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"

namespace Engine::Render {

enum class ParticleShape {
    Confetti,  // a paper strip that flutters as it spins
    Circle,
    Sparkle,  // a four-point star
    Star,     // a five-point star
    Sprite,   // the burst's bitmap
};

// What one burst emits. Ranges are picked uniformly per particle; angles in radians, y down
// (so -pi/2 is straight up); speeds in pixels per second.
struct ParticleBurst {
    int count = 40;
    ParticleShape shape = ParticleShape::Confetti;
    std::shared_ptr<const Bitmap> sprite;  // for ParticleShape::Sprite
    double direction = -1.5707963267948966;
    double spread = 6.283185307179586;  // full angle of the cone around the direction
    double speedMin = 200.0;
    double speedMax = 500.0;
    double gravity = 900.0;  // pixels per second squared, downwards
    double drag = 1.5;       // fraction of speed lost per second (exponential)
    double lifetimeMin = 1.0;
    double lifetimeMax = 2.0;
    double sizeMin = 8.0;
    double sizeMax = 16.0;
    double spinMin = -8.0;  // radians per second
    double spinMax = 8.0;
    double fadeFraction = 0.3;  // last part of the life in which a particle fades out
    bool shrink = false;        // shrink to nothing over the life (sparkles)
    std::vector<Color> colors{Color::White()};
};

// A small particle system for confetti and sparkles. Deterministic for a given seed: the same
// bursts and updates give the same particles on every machine.
class ParticleSystem {
  public:
    struct Particle {
        Point position;
        Point velocity;
        double angle = 0.0;
        double spin = 0.0;
        double size = 0.0;
        double age = 0.0;
        double lifetime = 1.0;
        Color color;
        ParticleShape shape = ParticleShape::Confetti;
        double gravity = 0.0;
        double drag = 0.0;
        double fadeFraction = 0.0;
        bool shrink = false;
        std::shared_ptr<const Bitmap> sprite;
    };

    explicit ParticleSystem(std::uint64_t seed = 1) : state_(seed) {}

    void Emit(const ParticleBurst& burst, Point origin);
    // Moves every particle by dt seconds and removes those past their lifetime.
    void Update(double dt);
    void Draw(Canvas& canvas) const;
    void Clear() { particles_.clear(); }

    std::size_t Alive() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }

  private:
    double Uniform(double lo, double hi);
    std::uint64_t state_;
    std::vector<Particle> particles_;
};

}  // namespace Engine::Render
