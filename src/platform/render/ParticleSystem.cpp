/*
 * Simulates and paints short-lived particles. Emit copies a burst's settings into each new
 * particle, so later changes to the burst do not reach it; Update ages and moves them and drops
 * the expired; Draw derives opacity and size from age without changing anything. Randomness is
 * drawn only in Emit, through the one generator state, so the order of bursts decides what each
 * particle looks like.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Shapes.h"

namespace Engine::Render {

double ParticleSystem::Uniform(double lo, double hi) {
    // SplitMix64: tiny, fast, and the same sequence everywhere for a seed.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fill a double's mantissa exactly, giving a unit value from 0 up to but not
    // including 1.
    const double unit = static_cast<double>(z >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

void ParticleSystem::Emit(const ParticleBurst& burst, Point origin) {
    for (int i = 0; i < burst.count; ++i) {
        Particle p;
        // Each Uniform call advances the shared state, so reordering or adding draws here changes
        // every later particle for the same seed. The offset runs half the spread to either side
        // of the direction.
        const double angle = burst.direction + Uniform(-0.5, 0.5) * burst.spread;
        const double speed = Uniform(burst.speedMin, burst.speedMax);
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.angle = Uniform(0.0, 6.283185307179586);
        p.spin = Uniform(burst.spinMin, burst.spinMax);
        p.size = Uniform(burst.sizeMin, burst.sizeMax);
        // The floor keeps the lifetime above zero, since Draw divides by it.
        p.lifetime = std::max(0.01, Uniform(burst.lifetimeMin, burst.lifetimeMax));
        const std::size_t colours = burst.colors.size();
        // Truncation picks the index: with 3 colours a draw of 2.7 gives 2. The min guards against
        // rounding up to the count. An empty list uses white and takes no draw.
        p.color = colours == 0 ? Color::White()
                               : burst.colors[std::min(
                                     colours - 1, static_cast<std::size_t>(Uniform(0.0, colours)))];
        p.shape = burst.shape;
        p.gravity = burst.gravity;
        p.drag = burst.drag;
        p.fadeFraction = std::clamp(burst.fadeFraction, 0.0, 1.0);
        p.shrink = burst.shrink;
        p.sprite = burst.sprite;
        particles_.push_back(std::move(p));
    }
}

void ParticleSystem::Update(double dt) {
    if (dt <= 0.0) {
        return;
    }
    for (Particle& p : particles_) {
        // Exponential decay makes drag independent of the step size: two steps of dt / 2 keep the
        // same share of speed as one of dt. With drag 1.5, about 22% is left after a second.
        const double keep = std::exp(-p.drag * dt);
        p.velocity = p.velocity * keep;
        p.velocity.y += p.gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
        p.age += dt;
    }
    // Removing at age == lifetime keeps the life fraction in Draw below 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(Canvas& canvas) const {
    for (const Particle& p : particles_) {
        const double life = p.age / p.lifetime;
        double alpha = 1.0;
        // With a fade fraction of 0.3, fading starts at life 0.7, and at 0.85 alpha is 0.15 / 0.3
        // = 0.5.
        if (p.fadeFraction > 0.0 && life > 1.0 - p.fadeFraction) {
            alpha = std::clamp((1.0 - life) / p.fadeFraction, 0.0, 1.0);
        }
        const double size = p.shrink ? p.size * (1.0 - life) : p.size;
        if (alpha <= 0.0 || size <= 0.0) {
            continue;
        }
        canvas.Save();
        canvas.SetGlobalAlpha(canvas.GlobalAlpha() * alpha);
        canvas.Translate(p.position.x, p.position.y);
        canvas.Rotate(p.angle);
        switch (p.shape) {
            case ParticleShape::Confetti: {
                // The strip turns over as it falls: its width swings with the spin.
                const double flutter = 0.25 + 0.75 * std::abs(std::cos(p.angle * 1.7));
                // The factor stays between 0.25 and 1, so the strip never collapses to zero width.
                canvas.Scale(flutter, 1.0);
                canvas.FillRoundedRect({-size * 0.3, -size * 0.5, size * 0.6, size}, size * 0.08,
                                       p.color);
                break;
            }
            case ParticleShape::Circle:
                canvas.FillCircle({0, 0}, size / 2.0, p.color);
                break;
            case ParticleShape::Sparkle:
                canvas.Fill(Shapes::Star({0, 0}, 4, size / 2.0, size / 8.0), p.color);
                break;
            case ParticleShape::Star:
                canvas.Fill(Shapes::Star({0, 0}, 5, size / 2.0, size / 4.5), p.color);
                break;
            case ParticleShape::Sprite:
                if (p.sprite != nullptr && p.sprite->Height() > 0) {
                    // The particle's size sets the sprite's height and the width follows its
                    // proportions: a 64 by 32 bitmap at size 10 is drawn 20 wide.
                    const double w = size * p.sprite->Width() / p.sprite->Height();
                    canvas.DrawBitmap(*p.sprite, {-w / 2.0, -size / 2.0, w, size},
                                      {1.0, p.color, true});
                }
                break;
        }
        canvas.Restore();
    }
}

}  // namespace Engine::Render
