/*
 * Moves a particle effect to the pointer and plays it while the pointer is held. Update polls
 * mouse button 0 and calls the down, drag and up handlers, which are public and can be called
 * directly too. They rely on _particlesTrans, which Start fills; before that MoveToPointer does
 * nothing.
 */
#include "ui/Other/Effect/UIEffectMouse.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPlacement.h"
#include "platform/ui/UIParticleSystem.h"

namespace MyManager::UI::Other::Effect {

void UIEffectMouse::Start() {
    if (Engine::UI::UIParticleSystem* particles = _particleSystem.Get()) {
        _particlesTrans = particles->GetComponent<Engine::UI::RectTransform>();
    }
    // Applies the scene setting over the off state from LateAwake and over any SetActive call made
    // before Start.
    SetActive(_isEnableAtStart);
}

void UIEffectMouse::SetActive(bool value) {
    if (_isEnableEffect) {
        if (Engine::UI::UIParticleSystem* particles = _particleSystem.Get()) {
            particles->Stop();
        }
    }
    _isEnableEffect = value;
}

void UIEffectMouse::Update() {
    if (!_isFollowPointer || !_isEnableEffect) {
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        OnMouseDown_Handle();
    } else if (Engine::Input::GetMouseButton(0)) {
        OnMouseDrag_Handle();
    }
    // Tested apart from the press, so a press and release seen in the same frame play the
    // particles and then stop them.
    if (Engine::Input::GetMouseButtonUp(0)) {
        OnMouseUp_Handle();
    }
}

void UIEffectMouse::OnMouseDown_Handle() {
    if (!_isEnableEffect) {
        return;
    }
    MoveToPointer();
    if (Engine::UI::UIParticleSystem* particles = _particleSystem.Get()) {
        particles->Play();
    }
}

void UIEffectMouse::OnMouseUp_Handle() {
    if (Engine::UI::UIParticleSystem* particles = _particleSystem.Get()) {
        particles->Stop();
    }
    MoveToPointer();
}

void UIEffectMouse::OnMouseDrag_Handle() {
    MoveToPointer();
}

void UIEffectMouse::MoveToPointer() {
    if (Engine::UI::RectTransform* rect = _particlesTrans.Get()) {
        Engine::UI::MoveToScreenPoint(*rect, Engine::Input::mousePosition());
    }
}

}  // namespace MyManager::UI::Other::Effect
