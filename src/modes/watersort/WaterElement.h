#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"

namespace Engine {
class ShapeRenderer;
}

class Tube;

// One liquid layer of a tube: a filled four-point shape (0 bottom-left, 1 top-left, 2
// top-right, 3 bottom-right) whose corners are moved every frame so that the surface stays
// level while the glass turns.
class WaterElement : public Engine::Component {
  public:
    Engine::ShapeRenderer* ssc = nullptr;
    std::array<Engine::Vector2, 4> spline{};
    float topPos = 0.0f;
    float botPos = 0.0f;
    float xAsis = 0.7f;
    // The glass's inside from bottom to lip: what is drawn of the shape stays between them.
    float clipBottom = -1.0e9f;
    float clipTop = 1.0e9f;
    // This layer's own drain or fill step is running.
    bool isWaiting = false;

    // The resting rectangle between botPos and topPos.
    void SetWaterElement();
    void SetColor(Engine::Color color);
    Engine::Color Color() const;

    // Shape steps of the pour (v is a signed distance).
    void ChangeSplineBot(float v);
    void ChangeSplinePos(float v);
    void ChangeSplineBotLeft(float v);
    void ChangeSplinePosLeft(float v);
    void Raise(int point, float v) { spline[point].y += v; }

    // Fills this layer from the bottom with `color` into `tube`, at the speed of the pours
    // running into it.
    Engine::Routine DoPoured(Engine::Color color, Tube* tube);

    // Puts the points into the drawn shape.
    void Apply();

    std::string TypeName() const override { return "WaterElement"; }
};
