#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

// Position, rotation and scale of a game object relative to its parent, and the hierarchy of
// parents and children. The game is 2D: rotation about z is what turns things; x and y
// rotations are stored and summed but do not change where points land.
class Transform : public Component {
  public:
    std::string TypeName() const override { return "Transform"; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    // Rotation in degrees.
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 value) { localEuler_ = value; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }

    // World-space values.
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 value);
    // Moves by `delta` in world space.
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    // Turns by `euler` degrees about the local axes.
    void Rotate(Vector3 euler) { localEuler_ += euler; }
    // The product of the scales up to the root.
    Vector3 lossyScale() const;

    // Local point of this transform to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Direction rotated (not scaled) from local to world space, and back.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 right() const { return TransformDirection(Vector3::right()); }
    Vector3 up() const { return TransformDirection(Vector3::up()); }

    Transform* parent() const { return parent_; }
    // Moves this transform under `parent` (root when null). With `worldPositionStays` the
    // world position, rotation and scale are kept; otherwise the local values are. Refused
    // (error logged) when `parent` is this transform or one of its children.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Finds a descendant by a path of child names ("Panel/Button"); inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    friend class GameObject;
    friend class Runtime;

    struct Affine;  // 2D affine map plus a z offset
    Affine LocalToWorld() const;
    void DetachFromParent();

    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace Engine
