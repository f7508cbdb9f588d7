#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "ui/ScrollSnapPages.h"

namespace Engine::UI {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

// A scroll view that comes to rest on whole pages (the content's children): let go, and it
// glides to the nearest page, or to the next or previous one after a swipe; next and previous
// buttons turn the pages. The axis comes from the content's layout (a row scrolls sideways, a
// column up and down).
//
// It sits on the scroll view's object before the ScrollRect, or on its viewport, so that it
// hears the drags first; it hands every drag on to the scroll view.
class MyScrollSnapRect : public Engine::Component,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IDragHandler,
                         public Engine::UI::IEndDragHandler {
  public:
    // Set in the scene.
    Engine::Ref<Engine::UI::Button> nextBt;
    Engine::Ref<Engine::UI::Button> preBt;
    int subMaxChild = 2;
    float minDistance = 1.0f;
    float decelerationRate = 15.0f;
    float minPointerMove = 25.0f;

    // A snap has ended on this page.
    Engine::Event<int> onLerpPositionDone;
    // The page position, in pages, while dragging or gliding.
    Engine::Event<float> onDragParent_Callback;

    // Glides to the nearest page.
    void SetPosition();
    // Jumps to a page at once (no callback).
    void SetPosition(int childIndex);
    int GetCurrentChild() const { return currentChild; }
    bool IsHorizontal() const { return isHorizontal; }
    bool IsLerp() const { return isLerp; }

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

    std::string TypeName() const override { return "MyScrollSnapRect"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    bool Init();
    ScrollSnapPages Pages() const;
    // How far the content has moved towards the later pages.
    float Offset() const;
    Engine::Vector2 TargetOf(int page) const;
    void MoveTo(int page);
    void UpdateButtons();
    void ReportPage();

    bool isHorizontal = true;
    bool wasInit = false;
    int currentChild = 0;
    bool isLerp = false;
    Engine::Vector2 lerpTo;
    float childSpacing = 0.0f;
    Engine::UI::ScrollRect* scrollRect = nullptr;
    Engine::UI::RectTransform* parent = nullptr;
    std::vector<Engine::UI::RectTransform*> childRects;
    Engine::Vector2 prePos;
    float nearestChildFloat = 0.0f;
};
