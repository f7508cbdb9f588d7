#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Affine.h"

namespace Engine {

// An orthographic camera looking down -z at the xy plane (y up). It shows `orthographicSize`
// world units above and below its position over the 1920 reference units of the screen.
// Screen points are in reference units with the origin at the top left.
class Camera : public Component {
  public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.11f, 0.14f, 0.2f, 1.0f};
    // Whether the frame renderer clears to the background colour (the main camera does).
    bool clearBackground = true;
    int depth = 0;

    // The enabled camera on an object tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    // Reference units per world unit.
    float pixelsPerUnit() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // x, y on screen; z is the distance in front of the camera (world z = camera z + z).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World (y up) to reference units (y down).
    Render::Affine WorldToScreen() const;

    std::string TypeName() const override { return "Camera"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
