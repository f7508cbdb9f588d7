/*
 * Turns press state and interactability into a colour or sprite and a press scale. Pointer events,
 * disabling and SetInteractable change the flags and call ApplyLook, which switches the look at
 * once, while Update eases the scale over the following frames. Awake must run first to record the
 * resting scale, because later scales are multiples of it.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Engine::UI {

void Selectable::Awake() {
    if (targetGraphic == nullptr) {
        targetGraphic = GetComponent<Graphic>();
    }
    // With a resting scale of 2 and a press scale of 0.94, a held control settles at 1.88.
    restScale_ = transform()->localScale();
    ApplyLook();
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) {
        pressed_ = false;
    }
    ApplyLook();
    FrameDemand::RequestFrame();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) {
        return false;
    }
    // The walk starts at this object, so a canvas group on the control itself counts too. Disabled
    // groups are passed over.
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        if (const auto* group = t->gameObject()->GetComponent<CanvasGroup>();
            group != nullptr && group->isActiveAndEnabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) {
        return;
    }
    pressed_ = true;
    ApplyLook();
    FrameDemand::RequestFrame();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed_ = false;
    ApplyLook();
    FrameDemand::RequestFrame();
}

void Selectable::OnDisable() {
    pressed_ = false;
    scale_ = 1.0f;
    // Restores the resting size in one step, so a control disabled in mid-press does not come back
    // shrunk.
    transform()->SetLocalScale(restScale_);
    ApplyLook();
}

void Selectable::ApplyLook() {
    if (targetGraphic == nullptr) {
        return;
    }
    const bool usable = IsInteractable();
    if (transition == Transition::ColorTint) {
        targetGraphic->CrossFadeColor(!usable ? disabledColor
                                              : (pressed_ ? pressedColor : normalColor));
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(targetGraphic)) {
            image->overrideSprite = !usable ? disabledSprite : (pressed_ ? pressedSprite : "");
        }
    }
}

void Selectable::Update() {
    const float target = pressed_ ? pressScale : 1.0f;
    if (scale_ == target) {
        return;
    }
    // Eases to the target within about the animation time, then snaps.
    const float rate =
        pressAnimationSeconds > 0 ? Time::unscaledDeltaTime() / pressAnimationSeconds : 1.0f;
    // The cap at 1 stops a long frame from overshooting. With 0.08 seconds and 0.016 second frames
    // the factor is 0.5, so the gap of 0.06 halves each frame and snaps on the fifth.
    scale_ += (target - scale_) * std::min(1.0f, rate * 2.5f);
    if (std::fabs(scale_ - target) < 0.002f) {
        scale_ = target;
    } else {
        FrameDemand::RequestFrame();
    }
    transform()->SetLocalScale(restScale_ * scale_);
}

}  // namespace Engine::UI
