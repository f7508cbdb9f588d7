/*
 * Holds a graphic's colour, asking for a frame when it is set, and gives its object a
 * RectTransform if it lacks one.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

// Multiplied per channel, so alpha 0.5 under a tint of alpha 0.5 draws at 0.25.
Color Graphic::drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

void Graphic::SetColor(Color value) {
    color_ = value;
    FrameDemand::RequestFrame();
}

void Graphic::SetAlpha(float value) {
    color_.a = value;
    FrameDemand::RequestFrame();
}

void Graphic::Awake() {
    if (rectTransform() == nullptr) {
        gameObject()->AddComponent<RectTransform>();
    }
}

}  // namespace Engine::UI
