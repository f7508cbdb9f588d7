#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Affine.h"

namespace Engine::UI {

// Where an interface element sits inside its parent's rectangle: anchors (fractions of the
// parent's rectangle, 0,0 bottom left), a pivot (fraction of its own rectangle), the pivot's
// offset from the anchors and the size beyond the anchors. Units are canvas units (the
// 1080 x 1920 reference, y up). The object's Transform adds scale and z rotation about the
// pivot (a pressed button shrinks this way); its position is not used.
class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // The rectangle in its own space, relative to the pivot (y up).
    Rect rect() const;
    // The parent's RectTransform; null at the root of an interface canvas.
    RectTransform* parentRect() const;
    // Own space (y up) to canvas space (y up, 0..1080 x 0..1920).
    Render::Affine LocalToCanvas() const;
    // Own space (y up) to the screen in reference units (y down, origin top left).
    Render::Affine LocalToScreen() const;
    // The screen rectangle around it (reference units, top left origin).
    Rect ScreenRect() const;
    // The screen point in its own space (y up, relative to the pivot); false when it cannot be
    // inverted (zero scale).
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchors and pivot at one point of the parent (0..1 each), the pivot `position` from it.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);
    // Sets the size along x (0) or y (1), keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    std::string TypeName() const override { return "RectTransform"; }
};

// The inverse of an affine map; false when it has none.
bool Invert(const Render::Affine& m, Render::Affine& inverse);

}  // namespace Engine::UI
