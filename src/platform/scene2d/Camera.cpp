/*
 * Keeps a list of the enabled cameras and converts between world units and the 1080 x 1920
 * reference units of the screen. Each conversion to the screen takes the point relative to the
 * camera, undoes the camera's roll, scales by pixelsPerUnit and flips y about the screen centre.
 * WorldToScreenPoint does this for one point, WorldToScreen gives the x and y part as a matrix,
 * and ScreenToWorldPoint inverts it, so a change to one has to be made in all three.
 */
#include "platform/scene2d/Camera.h"

#include <algorithm>
#include <cmath>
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
    // A size of zero would divide by zero and a negative one would mirror the view, so it is held
    // at 1e-4 or more. The default size of 5 gives 1920 / 10 = 192 reference units per world unit.
    const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return Viewport::kReferenceHeight / (2.0f * size);
}

// The camera turns about its viewing axis (z) with its object; the world on screen turns the
// other way. A screen shake uses it.
namespace {
float RollOf(const Transform* t) {
    return t->eulerAngles().z * Mathf::Deg2Rad;
}
}  // namespace

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    const float roll = RollOf(transform());
    const float c = std::cos(roll);
    const float s = std::sin(roll);
    const float dx = world.x - eye.x;
    const float dy = world.y - eye.y;
    // Rotates by minus the roll. With a roll of 90 degrees, a point one unit above the camera (dx
    // 0, dy 1) gives vx 1 and vy 0, so it lands to the right of the centre.
    const float vx = dx * c + dy * s;
    const float vy = -dx * s + dy * c;
    return {Viewport::kReferenceWidth / 2 + vx * ppu, Viewport::kReferenceHeight / 2 - vy * ppu,
            world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    const float roll = RollOf(transform());
    const float c = std::cos(roll);
    const float s = std::sin(roll);
    const float vx = (screen.x - Viewport::kReferenceWidth / 2) / ppu;
    const float vy = -(screen.y - Viewport::kReferenceHeight / 2) / ppu;
    return {eye.x + vx * c - vy * s, eye.y + vx * s + vy * c, eye.z + screen.z};
}

Render::Affine Camera::WorldToScreen() const {
    const Vector3 eye = transform()->position();
    const double ppu = pixelsPerUnit();
    // The factors apply from right to left: move the eye to the origin, undo the roll, scale with
    // y flipped, then move the origin to the screen centre.
    return Render::Affine::Translation(Viewport::kReferenceWidth / 2,
                                       Viewport::kReferenceHeight / 2) *
           Render::Affine::Scaling(ppu, -ppu) * Render::Affine::Rotation(-RollOf(transform())) *
           Render::Affine::Translation(-eye.x, -eye.y);
}

}  // namespace Engine
