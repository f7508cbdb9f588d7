#include "platform/scene2d/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/scene2d/Viewport.h"

namespace Engine {

namespace {
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

void Camera::OnEnable() {
    cameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(cameras(), this);
}

Camera* Camera::main() {
    for (Camera* camera : cameras()) {
        if (camera->gameObject()->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return cameras().empty() ? nullptr : cameras().front();
}

float Camera::pixelsPerUnit() const {
    const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return Viewport::kReferenceHeight / (2.0f * size);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    return {Viewport::kReferenceWidth / 2 + (world.x - eye.x) * ppu,
            Viewport::kReferenceHeight / 2 - (world.y - eye.y) * ppu, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    return {eye.x + (screen.x - Viewport::kReferenceWidth / 2) / ppu,
            eye.y - (screen.y - Viewport::kReferenceHeight / 2) / ppu, eye.z + screen.z};
}

Render::Affine Camera::WorldToScreen() const {
    const Vector3 eye = transform()->position();
    const double ppu = pixelsPerUnit();
    return Render::Affine::Translation(Viewport::kReferenceWidth / 2 - eye.x * ppu,
                                       Viewport::kReferenceHeight / 2 + eye.y * ppu) *
           Render::Affine::Scaling(ppu, -ppu);
}

}  // namespace Engine
