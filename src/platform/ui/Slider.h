#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along it. The fill
// rectangle grows to the value and the handle follows it (both positioned by their anchors
// inside their parents).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    std::string TypeName() const override { return "Slider"; }

  protected:
    void Start() override;

  private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    float value_ = 0.0f;
};

}  // namespace Engine::UI
