#pragma once

#include <cstdint>

#include "platform/render/ParticleSystem.h"
#include "platform/scene2d/Renderer2D.h"

namespace Engine {

// Confetti and sparkles: bursts simulated on screen (reference units, y down) and drawn over
// the world renderers of lower sorting order. Advances with scaled time; asks for frames while
// particles are alive.
class ParticleEmitter : public Renderer2D {
  public:
    explicit ParticleEmitter(std::uint64_t seed = 1) : system_(seed) {}

    Render::ParticleBurst burst;

    // Emits `burst` where the object is on screen (through the main camera), its direction
    // turned with the object's rotation about z.
    void Play();
    // Emits a burst at a screen point (reference units, top left origin).
    void EmitAt(const Render::ParticleBurst& what, Vector2 screenPoint);
    void Clear() { system_.Clear(); }
    std::size_t aliveCount() const { return system_.Alive(); }

    void Draw(DrawContext& context, const Render::Affine& localToDevice) override;
    std::optional<Rect> LocalBounds() const override { return std::nullopt; }
    bool IsAnimating() const override { return system_.Alive() > 0; }
    std::string TypeName() const override { return "ParticleEmitter"; }

  protected:
    void Update() override;

  private:
    Render::ParticleSystem system_;
};

}  // namespace Engine
