#include "modes/parking/TutorialPointer.h"

#include <cmath>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Gameplays::Lotrix {

void TutorialPointer::OnEnable() {
    time_ = 0.0f;
    transform()->SetLocalPosition(from);
}

void TutorialPointer::Update() {
    time_ = std::fmod(time_ + Engine::Time::deltaTime(), glideSeconds + restSeconds);
    const float t = Engine::Mathf::Clamp01(time_ / glideSeconds);
    // Ease in and out: the hand starts and stops gently, as a finger would.
    const float eased = t * t * (3.0f - 2.0f * t);
    transform()->SetLocalPosition(from + (to - from) * eased);
    // The window draws a decorative loop at its own pace only while it is asked to.
    Engine::FrameDemand::RequestLoopFrame();
}

}  // namespace Gameplays::Lotrix
