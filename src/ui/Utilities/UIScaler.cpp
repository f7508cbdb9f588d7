/*
 * Multiplies the element's own scale once, at Start, so a scale set in the scene keeps its
 * proportions; later screen changes are not followed.
 */
#include "ui/Utilities/UIScaler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace MyManager::UI::Utilities {

float UIScaler::ScaleFor(float aspect) {
    // The negated test also catches NaN, which gives 1.
    if (!(aspect > 0.0f) || aspect >= kNarrowestAspect) {
        return 1.0f;
    }
    return aspect * 1.7777778f;
}

void UIScaler::Start() {
    const int height = Engine::Screen::height();
    if (height <= 0) {
        return;
    }
    const float factor =
        ScaleFor(static_cast<float>(Engine::Screen::width()) / static_cast<float>(height));
    if (factor != 1.0f) {
        transform()->SetLocalScale(transform()->localScale() * factor);
    }
}

}  // namespace MyManager::UI::Utilities
