#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Color Graphic::drawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

void Graphic::Awake() {
    if (rectTransform() == nullptr) {
        gameObject()->AddComponent<RectTransform>();
    }
}

}  // namespace Engine::UI
