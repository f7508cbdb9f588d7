/*
 * Computes world values from local ones and keeps the parent and child links in step. Only local
 * position, rotation and scale are stored; every world read walks up the parent chain, so a change
 * to a parent shows at the next read and nothing has to be invalidated. World setters go the other
 * way, turning the value into the parent's space before storing it. The links are plain pointers
 * held on both sides, so each change must update parent_ and the parent's children_ together.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace Engine {

// world = [a b; c d] * (x, y) + (tx, ty); z adds up along the chain.
struct Transform::Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    static Affine FromTRS(Vector3 t, float degrees, Vector3 s) {
        const float r = degrees * Mathf::Deg2Rad;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        // Each column is a local axis, scaled and then rotated. The z scale is not used, so a
        // parent's z scale leaves the depth of its children alone.
        return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, t.x, t.y, t.z};
    }
    Affine Then(const Affine& inner) const {  // this * inner
        // Applies inner first, then this. With this at (10, 0), turned 90 degrees and scaled by 2,
        // an inner offset of (1, 0) lands at (10, 2).
        return {a * inner.a + b * inner.c,
                a * inner.b + b * inner.d,
                c * inner.a + d * inner.c,
                c * inner.b + d * inner.d,
                a * inner.tx + b * inner.ty + tx,
                c * inner.tx + d * inner.ty + ty,
                tz + inner.tz};
    }
    Vector3 Apply(Vector3 p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z + tz};
    }
    Vector3 ApplyInverse(Vector3 p) const {
        const float det = a * d - b * c;
        // A scale near zero flattens the plane and has no inverse; the local origin stands in for
        // x and y, which avoids dividing by zero.
        if (std::fabs(det) < 1e-12f) {
            return {0, 0, p.z - tz};
        }
        const float x = p.x - tx;
        const float y = p.y - ty;
        return {(d * x - b * y) / det, (-c * x + a * y) / det, p.z - tz};
    }
};

Transform::Affine Transform::LocalToWorld() const {
    Affine own = Affine::FromTRS(localPosition_, localEuler_.z, localScale_);
    return parent_ != nullptr ? parent_->LocalToWorld().Then(own) : own;
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 value) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(value) : value;
}

Vector3 Transform::eulerAngles() const {
    // Angles are summed and not wrapped: 270 under a parent at 180 reads 450. SetEulerAngles
    // subtracts the same sum, so a value set here reads back.
    return parent_ != nullptr ? parent_->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 value) {
    localEuler_ = parent_ != nullptr ? value - parent_->eulerAngles() : value;
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return LocalToWorld().Apply(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return LocalToWorld().ApplyInverse(world);
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    // Uses only the summed angle, so scale, even a negative one, neither stretches nor flips the
    // result. At 90 degrees (1, 0) becomes (0, 1).
    const float r = eulerAngles().z * Mathf::Deg2Rad;
    return {std::cos(r) * local.x - std::sin(r) * local.y,
            std::sin(r) * local.x + std::cos(r) * local.y, local.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    const float r = -eulerAngles().z * Mathf::Deg2Rad;
    return {std::cos(r) * world.x - std::sin(r) * world.y,
            std::sin(r) * world.x + std::cos(r) * world.y, world.z};
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // A loop in the parent chain would make the recursive world reads and the walk in root() run
    // without end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("SetParent refused: " + name() + " cannot go under its own child " +
                        parent->name());
        return;
    }
    // The world values must be read before the link changes, since afterwards they would be
    // computed through the new parent.
    const Vector3 worldPosition = position();
    const Vector3 worldEuler = eulerAngles();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetEulerAngles(worldEuler);
        const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. Where the parent's scale
        // is about zero, the world scale is stored as it is.
        auto divide = [](float v, float by) { return std::fabs(by) < 1e-12f ? v : v / by; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    if (Runtime* runtime = Runtime::Current()) {
        runtime->RefreshActive(gameObject());
    }
}

Transform* Transform::root() {
    Transform* at = this;
    while (at->parent_ != nullptr) {
        at = at->parent_;
    }
    return at;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // "Panel/Button" looks for "Panel" first and leaves "Button" for the next round. A
        // trailing slash leaves nothing, so "Panel/" finds Panel.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->name() == step) {
                next = child;
                // The first child with the name wins and the search does not come back to try a
                // later one of the same name.
                break;
            }
        }
        at = next;
    }
    // An empty path never leaves this transform and gives null, like a failed step.
    return const_cast<Transform*>(at == this ? nullptr : at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as its own child; a null ancestor gives false.
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts positions after the removal: moving A to 1 in [A, B, C] gives [B, A, C].
    // SetAsLastSibling passes 3 there, which is clamped to 2.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

}  // namespace Engine
