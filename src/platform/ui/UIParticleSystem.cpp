/*
 * Emits particles at the element's screen position and keeps frames coming while there is
 * something to show. Play fires a burst and arms continuous emission; Update then adds particles
 * by time and distance, advances the living ones and requests the next frame. Drawing uses screen
 * coordinates, matching where the particles were emitted.
 */
#include "platform/ui/UIParticleSystem.h"

#include <cmath>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

Vector2 UIParticleSystem::ScreenPosition() const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) {
        return {};
    }
    const Render::Affine m = rt->LocalToScreen();
    // The translation part of the matrix is where the element's local origin lands.
    return {static_cast<float>(m.x0), static_cast<float>(m.y0)};
}

void UIParticleSystem::Play() {
    EmitAt(burst, ScreenPosition());
    emitting_ = rateOverTime > 0.0f || rateOverDistance > 0.0f;
    owed_ = 0.0;
    // Starts the distance count here, so movement before Play emits nothing.
    lastPosition_ = ScreenPosition();
}

void UIParticleSystem::Stop() {
    emitting_ = false;
    lastPosition_.reset();
}

void UIParticleSystem::Clear() {
    Stop();
    system_.Clear();
    FrameDemand::RequestFrame();
}

void UIParticleSystem::EmitAt(const Render::ParticleBurst& what, Vector2 screenPoint) {
    if (what.count <= 0) {
        return;
    }
    system_.Emit(what, {screenPoint.x, screenPoint.y});
    FrameDemand::RequestFrame();
}

void UIParticleSystem::Update() {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (emitting_) {
        const Vector2 at = ScreenPosition();
        const float moved = lastPosition_ ? Vector2::Distance(at, *lastPosition_) : 0.0f;
        lastPosition_ = at;
        owed_ +=
            static_cast<double>(rateOverTime) * dt + static_cast<double>(rateOverDistance) * moved;
        // Only whole particles are emitted and the remainder is carried over. At 30 per second and
        // 0.016 second frames the debt grows 0.48, 0.96, 1.44; the third frame emits one and keeps
        // 0.44.
        const auto count = static_cast<int>(std::floor(owed_));
        if (count > 0) {
            owed_ -= count;
            // A copy, so the configured burst keeps its own count for the next Play.
            Render::ParticleBurst some = burst;
            some.count = count;
            system_.Emit(some, {at.x, at.y});
        }
    }
    if (system_.Alive() > 0) {
        system_.Update(dt);
    }
    if (system_.Alive() > 0 || emitting_) {
        FrameDemand::RequestFrame();
    }
}

void UIParticleSystem::DrawGraphic(DrawContext& context, const Rect& /*area*/,
                                   double /*deviceScale*/) {
    if (system_.Alive() == 0) {
        return;
    }
    // The particles are on the screen, not in the element's own space.
    context.canvas.SetTransform(context.viewport.ReferenceToDevice());
    system_.Draw(context.canvas);
}

}  // namespace Engine::UI
