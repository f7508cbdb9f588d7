/*
 * Loops a hand from one transform to another, using its own scale, its position and two countdowns
 * as the state. Each Update runs one phase and returns: wait, grow, glide, rest, then shrink and
 * restart.
 */
#include "modes/watersort/HandMove.h"

#include <algorithm>
#include <cmath>

#include "modes/watersort/GamePlayController_WaterSort.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void HandMove::Start() {
    t = transform();
    if (a != nullptr) {
        t->SetLocalPosition(a->localPosition());
    }
    t->SetLocalScale({0.0f, 0.0f, 1.0f});
}

void HandMove::Update() {
    if (a == nullptr || b == nullptr) {
        return;
    }
    // Grow, glide and shrink are written per frame at 60 Hz; scaled by the frame's time.
    const float f = GamePlayController_WaterSort::FrameScale();
    const auto lerpScale = [this, f](float to) {
        const float s = t->localScale().x;
        // Closes a tenth of the gap per 60 Hz frame: f = 2 gives 1 - 0.81 = 0.19, the same as two
        // single steps.
        const float k = 1.0f - std::pow(0.9f, f);
        const float next = s + (to - s) * k;
        t->SetLocalScale({next, next, 1.0f});
    };
    if (delay > 0.0f) {
        delay -= Engine::Time::deltaTime();
        return;
    }
    const Engine::Vector3 here = t->localPosition();
    const Engine::Vector3 target = b->localPosition();
    if (Engine::Vector3::Distance(here, target) > 0.02f) {
        // The scale only creeps towards 1, so 0.98 counts as grown.
        if (t->localScale().x < 0.98f) {
            lerpScale(1.0f);
        } else {
            const float distance = Engine::Vector3::Distance(here, target);
            // Capped so that a long frame cannot overshoot the target.
            const float step = std::min(distance, 0.09f * f);
            t->SetLocalPosition(here + (target - here).normalized() * step);
        }
        return;
    }
    if (delay2 > 0.0f) {
        delay2 -= Engine::Time::deltaTime();
        return;
    }
    lerpScale(0.0f);
    if (t->localScale().x < 0.02f) {
        t->SetLocalPosition(a->localPosition());
        t->SetLocalScale({0.0f, 0.0f, 1.0f});
        delay = 0.5f;
        delay2 = 0.5f;
    }
}
