#pragma once

#include "platform/engine/Math.h"

namespace MyManager::GameElement::Camera {

// How the play field is framed, as plain numbers: the lens for a board and the adaptation of a
// lens to a screen narrower than the 9:16 the game is laid out for.

// The narrowest view the lenses are set for: 9:16 (width / height).
inline constexpr float kDesignAspect = 0.5625f;

// The factor for a view of width / height `aspect`: above 1 for views narrower than 9:16, so
// that they show the width a 9:16 view shows; 1 otherwise (and for a degenerate aspect).
float TallScreenLensScale(float aspect);

// The orthographic size (half the visible height, world units) at which a board of
// `boardSize` world units fits a view of width / height `aspect` whole, inside the central
// `usableHeight` fraction of the view's height (the rest is kept for the interface above and
// below it). Whichever of width and height is tighter decides.
float FitOrthographicSize(Engine::Vector2 boardSize, float aspect, float usableHeight = 1.0f);

}  // namespace MyManager::GameElement::Camera
