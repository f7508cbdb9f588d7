#include "modes/parking/ExitArrow.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/scene2d/SpriteRenderer.h"

namespace Gameplays::Lotrix {

void ExitArrow::SetTrigger(std::string_view trigger) {
    lastTrigger_ = std::string(trigger);
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) {
        renderer->sprite = SpriteName();
    }
    if (auto* animator = GetComponent<Engine::Animator>()) {
        // Only the newest look counts: a trigger not yet taken must not switch it back.
        animator->ResetTrigger(trigger == "Active" ? "Deactive" : "Active");
        animator->SetTrigger(trigger);
    }
}

}  // namespace Gameplays::Lotrix
