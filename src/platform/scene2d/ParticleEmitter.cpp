/*
 * Places bursts on screen and steps them in a particle system that works in reference units. Play
 * turns the object's world pose into a screen point and a direction and hands them to EmitAt;
 * Update then advances the particles and Draw paints them. The start point is fixed on emission,
 * so later moves of the object or camera do not carry the particles along.
 */
#include "platform/scene2d/ParticleEmitter.h"

#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/scene2d/Camera.h"

namespace Engine {

void ParticleEmitter::Play() {
    Vector2 at{Viewport::kReferenceWidth / 2, Viewport::kReferenceHeight / 2};
    // The burst turns with the object (and against a rolled camera). Screen angles run
    // clockwise (y down), world turns anticlockwise.
    double turn = transform()->eulerAngles().z * Mathf::Deg2Rad;
    if (const Camera* camera = Camera::main()) {
        const Vector3 p = camera->WorldToScreenPoint(transform()->position());
        at = {p.x, p.y};
        turn -= camera->transform()->eulerAngles().z * Mathf::Deg2Rad;
    }
    if (turn == 0.0) {
        EmitAt(burst, at);
        return;
    }
    // Turns a copy, so that repeated plays do not add their turns to `burst`.
    Render::ParticleBurst turned = burst;
    turned.direction -= turn;
    EmitAt(turned, at);
}

void ParticleEmitter::EmitAt(const Render::ParticleBurst& what, Vector2 screenPoint) {
    system_.Emit(what, {screenPoint.x, screenPoint.y});
    // Update asks for frames only when it runs with particles alive, so the emission asks for the
    // first one itself.
    FrameDemand::RequestFrame();
}

void ParticleEmitter::Update() {
    if (system_.Alive() == 0) {
        return;
    }
    system_.Update(Time::deltaTime());
    if (system_.Alive() > 0) {
        FrameDemand::RequestFrame();
    }
}

void ParticleEmitter::Draw(DrawContext& context, const Render::Affine& /*localToDevice*/) {
    if (system_.Alive() == 0) {
        return;
    }
    context.canvas.Save();
    // The particles are already in reference units, so the object's own transform is left out.
    context.canvas.SetTransform(context.viewport.ReferenceToDevice());
    system_.Draw(context.canvas);
    context.canvas.Restore();
}

}  // namespace Engine
