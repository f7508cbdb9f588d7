#pragma once

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace MyManager::GameElement::Audio {

// Where the game hears from: positional sounds are as loud as they are near this object.
// It can follow a node (the camera, the player's car) or sit at a place under its parent.
class AudioListenerFollower : public Abstract::SingletonAbstract<AudioListenerFollower> {
  public:
    // The listener's world position; the origin when there is no listener.
    static Engine::Vector3 ListenerPosition();

    // Takes the node's world position and rotation now and every frame after, until it goes.
    void Follow(Engine::Transform* trans);
    // Stops following and sits at a local position: with no rotation, facing `forward` (its
    // angle in the screen plane), or with a world rotation (degrees).
    void SetPosition(Engine::Vector3 pos);
    void SetPositionForward(Engine::Vector3 pos, Engine::Vector3 forward);
    void SetPositionRotation(Engine::Vector3 pos, Engine::Vector3 eulerAngles);
    // Stops following and goes back to its parent's origin.
    void ResetFollower();

    bool IsFollowing() const { return _isFollowing; }
    void LateStart() override {}

  protected:
    void LateAwake() override {}
    void LateUpdate() override;

  private:
    void CopyFollowed();

    bool _isFollowing = false;
    Engine::Ref<Engine::Transform> _followingTrans;
};

}  // namespace MyManager::GameElement::Audio
