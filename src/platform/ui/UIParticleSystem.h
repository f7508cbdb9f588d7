#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

namespace Engine::UI {

// A particle emitter drawn in the interface (confetti over a panel, the sparkle under the
// finger, the burst at a coin counter). Particles live on the screen in reference units, so
// those already out stay where they are when the emitter moves; they draw at the emitter's
// place in the hierarchy, faded and clipped like any other element. While it emits it adds
// particles at its own position on screen, per second and per reference unit it moves. Asks for
// frames while particles are alive or it emits.
class UIParticleSystem : public Graphic {
  public:
    explicit UIParticleSystem(std::uint64_t seed = 1) : system_(seed) { raycastTarget = false; }

    // What a Play bursts (burst.count particles) and what every emitted particle looks like.
    Render::ParticleBurst burst;
    float rateOverTime = 0.0f;      // particles per second while emitting
    float rateOverDistance = 0.0f;  // particles per reference unit moved while emitting
    // True: advances in real time, so a paused game still shows it.
    bool useUnscaledTime = false;

    // Bursts at the emitter's position and starts emitting when it has a rate.
    void Play();
    // Stops emitting; the particles out live their lives.
    void Stop();
    void Clear();
    bool isEmitting() const { return emitting_; }
    std::size_t aliveCount() const { return system_.Alive(); }
    // A burst at a screen point (reference units, top left origin).
    void EmitAt(const Render::ParticleBurst& what, Vector2 screenPoint);
    // The emitter's pivot on screen (reference units, top left origin).
    Vector2 ScreenPosition() const;

    void DrawGraphic(DrawContext& context, const Rect& area, double deviceScale) override;
    std::string TypeName() const override { return "UIParticleSystem"; }

  protected:
    void Update() override;

  private:
    Render::ParticleSystem system_;
    bool emitting_ = false;
    double owed_ = 0.0;  // fractional particles carried to the next frame
    std::optional<Vector2> lastPosition_;
};

}  // namespace Engine::UI
