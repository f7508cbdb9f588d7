#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventHandlers.h"

namespace Engine::UI {

class RectTransform;

// A scroll view: dragging moves the content inside the viewport; let go, it glides on and
// slows down (inertia). Clamped keeps the content covering the viewport; elastic lets it
// overshoot while held and springs back.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of speed kept after one second
    Event<Vector2> onValueChanged;    // normalised position

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }
    // 0 at the bottom (left), 1 at the top (right) of the content.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    std::string TypeName() const override { return "ScrollRect"; }

  protected:
    void LateUpdate() override;

  private:
    const RectTransform* View() const;
    // How far (canvas units, y up) the content must move to sit inside its limits.
    Vector2 Overshoot() const;
    Vector2 ScreenToCanvasDelta(Vector2 screenDelta) const;
    void SetContentPosition(Vector2 position);

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
};

}  // namespace Engine::UI
