#pragma once

namespace Engine::UI {

// Where content sits inside a rectangle: labels' text, layout groups' children.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
inline float AnchorFractionX(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
inline float AnchorFractionY(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace Engine::UI
