/*
 * Copies the pose and lens of the live virtual camera onto the rig in each late update. LateUpdate
 * asks VirtualCamera::Live for the source, adds the offset of an enabled CameraNoise on the same
 * object, then writes the rig's transform and the real camera's orthographicSize. Nothing is
 * blended, so a change of live camera shows at once.
 */
#include "platform/scene2d/CameraBrain.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/CameraNoise.h"
#include "platform/scene2d/VirtualCamera.h"

namespace Engine {

void CameraBrain::Start() {
    if (!camera) {
        camera = GetComponentInChildren<Camera>(true);
    }
}

void CameraBrain::LateUpdate() {
    const VirtualCamera* live = VirtualCamera::Live();
    if (live == nullptr) {
        return;
    }
    Vector3 position = live->transform()->position();
    Vector3 euler = live->transform()->eulerAngles();
    if (const auto* noise = live->GetComponent<CameraNoise>();
        noise != nullptr && noise->isActiveAndEnabled()) {
        const CameraNoise::Offset wobble = noise->Sample(Time::time());
        position = position + wobble.position;
        euler = euler + wobble.eulerAngles;
    }
    // Comes after the noise is added, so a wobble in z is dropped as well.
    if (keepDepth) {
        position.z = transform()->position().z;
    }
    transform()->SetPosition(position);
    transform()->SetEulerAngles(euler);
    // The search repeats while no camera is held, so one added under the rig after Start is still
    // picked up.
    if (!camera) {
        camera = GetComponentInChildren<Camera>(true);
    }
    if (camera) {
        camera->orthographicSize = live->lens.orthographicSize;
    }
}

}  // namespace Engine
