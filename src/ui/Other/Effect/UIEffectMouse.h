#pragma once

#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class RectTransform;
class UIParticleSystem;
}  // namespace Engine::UI

namespace MyManager::UI::Other::Effect {

// The sparkle that follows the finger: it streams from the pointer while it is down and stops
// when it lifts. Switched with Active.
class UIEffectMouse : public Abstract::SingletonAbstract<UIEffectMouse> {
  public:
    // Set in the scene.
    Engine::Ref<Engine::UI::UIParticleSystem> _particleSystem;
    // Whether the sparkle is on once the game has started.
    bool _isEnableAtStart = false;
    // Drive the pointer handlers from the pointer itself, over the interface as over the play
    // field (the pointer listener hears only what no interface element takes).
    bool _isFollowPointer = false;

    bool Active() const { return _isEnableEffect; }
    // Switching stops the sparkle first when it was on.
    void SetActive(bool value);

    void OnMouseDown_Handle();
    void OnMouseUp_Handle();
    void OnMouseDrag_Handle();

    void LateStart() override {}
    std::string TypeName() const override { return "UIEffectMouse"; }

  protected:
    void LateAwake() override { SetActive(false); }
    void Start() override;
    void Update() override;

  private:
    void MoveToPointer();

    bool _isEnableEffect = false;
    Engine::Ref<Engine::UI::RectTransform> _particlesTrans;
};

}  // namespace MyManager::UI::Other::Effect
