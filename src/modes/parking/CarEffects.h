#pragma once

#include "platform/engine/Math.h"

namespace Gameplays::Lotrix::CarEffects {

// The lot's pooled effects and the view's jolt. Points are world positions; directions are the
// way the car travels (world x right, y up). Each does nothing while the effect manager or the
// camera shake is missing.

// A car sets off: dust kicked back from its rear.
void SetOff(Engine::Vector3 rear, Engine::Vector2 direction);
// A car comes to rest in a free cell: a puff from its rear wheels as it brakes.
void Stop(Engine::Vector3 rear, Engine::Vector2 direction);
// A car runs into another car or the wall: sparks at its front and a jolt of the view, harder
// the further it came.
void Impact(Engine::Vector3 front, Engine::Vector2 direction, int cellsTravelled);
// The player's car is out: a burst of stars.
void WinBurst(Engine::Vector3 at);

// How hard an impact after `cellsTravelled` cells jolts the view (trauma added, 0 to 1).
float ImpactStress(int cellsTravelled);

}  // namespace Gameplays::Lotrix::CarEffects
