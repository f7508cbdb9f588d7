/*
 * Works out lens sizes from plain proportions, replacing unusable input with a neutral value so
 * that no division is by zero.
 */
#include "presentation/Camera/CameraFraming.h"

#include <algorithm>
#include <cmath>

namespace MyManager::GameElement::Camera {

float TallScreenLensScale(float aspect) {
    // The negated test also catches NaN.
    if (!(aspect > 0.0f) || !std::isfinite(aspect) || aspect >= kDesignAspect) {
        return 1.0f;
    }
    return kDesignAspect / aspect;
}

float FitOrthographicSize(Engine::Vector2 boardSize, float aspect, float usableHeight) {
    const float width = std::max(0.0f, boardSize.x);
    const float height = std::max(0.0f, boardSize.y);
    const float view = aspect > 0.0f && std::isfinite(aspect) ? aspect : kDesignAspect;
    const float usable = usableHeight > 0.0f && usableHeight <= 1.0f ? usableHeight : 1.0f;
    const float byHeight = height / (2.0f * usable);
    const float byWidth = width / (2.0f * view);
    // A 9 by 8 board at 0.5625 with 0.8 usable needs 5 by height and 8 by width, so 8 wins; the
    // floor keeps an empty board's size above zero.
    return std::max({byHeight, byWidth, 0.01f});
}

}  // namespace MyManager::GameElement::Camera
