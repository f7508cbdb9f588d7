#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/scene2d/ParticleEmitter.h"

namespace MyManager::GameElement::Effect {

// One pooled effect: the effect manager hands it out, the caller places and shows it, and it
// hides itself again after its time. It may follow a node while shown. Hidden effects keep no
// particles, so an instance taken again starts clean.
class EffectObject : public Engine::Component {
  public:
    // Scene values (from the effect's template).
    bool _isOnlyHDQuality = false;  // shown only while the HD graphics setting is on
    bool _isEnable_AutoDeactive = true;
    float _deactiveTime = 1.0f;  // seconds shown
    bool _isRotate = true;       // while following, also take the node's rotation

    // Hidden, at the origin, its full time ahead; finds its particle system.
    virtual void Initialized();
    virtual void DeactiveEffect();
    // Shows it and restarts its time; nothing for an HD-only effect while HD is off.
    virtual void ActiveEffect();
    // Places it at a local position; with a direction (x, y), also turns it to face that way.
    virtual void Setup(Engine::Vector3 pos);
    virtual void Setup(Engine::Vector3 pos, Engine::Vector3 forward);
    // Follows `followTrans` (its world position becomes this effect's local position).
    virtual void Setup(Engine::Transform* followTrans, bool rotate);
    virtual void PlayPSEffect();
    virtual void StopPSEffect();

    bool IsActive() const { return _isActive; }
    bool IsFollowing() const { return _isFollowing; }
    float DeactiveTime_Cd() const { return _deactiveTime_Cd; }
    Engine::ParticleEmitter* ParticleSystem() const { return _particleSystem.Get(); }

    // Whether the player's graphics setting asks for HD (on when it has not been read yet).
    static bool IsHDQuality();

    std::string TypeName() const override { return "EffectObject"; }

  protected:
    void Update() override;

  private:
    void FollowNow();

    float _deactiveTime_Cd = 0.0f;
    bool _isActive = false;
    bool _isFollowing = false;
    Engine::Ref<Engine::Transform> _followTrans;
    Engine::Ref<Engine::ParticleEmitter> _particleSystem;
};

}  // namespace MyManager::GameElement::Effect
