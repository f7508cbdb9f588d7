/*
 * Builds ready-made controls as small trees of game objects. CreateRect is the common base,
 * CreateImage and CreateText add a graphic to it, and the larger controls nest these and then set
 * the pointers their component works through. The returned component sits on the root object of
 * its tree, so callers can place the whole control through that object. Proportions mostly derive
 * from the requested size.
 */
#include "platform/ui/WidgetFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

namespace {
// Default label colour; the button caption and the input placeholder replace it after CreateText.
constexpr Color kInk{0.13f, 0.16f, 0.24f, 1.0f};
}

Canvas* WidgetFactory::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>()->Stretch();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    object->AddComponent<CanvasScaler>();
    return canvas;
}

GameObject* WidgetFactory::EnsureEventSystem() {
    // Reuses the current event system if there is one, so callers can ask for it repeatedly.
    if (EventSystem* system = EventSystem::current()) {
        return system->gameObject();
    }
    GameObject* object = GameObject::Create("EventSystem");
    object->AddComponent<EventSystem>();
    return object;
}

RectTransform* WidgetFactory::CreateRect(Transform* parent, const std::string& name, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rt = object->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    return rt;
}

Image* WidgetFactory::CreateImage(Transform* parent, const std::string& name, Vector2 size,
                                  Color color, const std::string& sprite, float cornerRadius) {
    RectTransform* rt = CreateRect(parent, name, size);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->sprite = sprite;
    image->cornerRadius = cornerRadius;
    return image;
}

Text* WidgetFactory::CreateText(Transform* parent, const std::string& name, const std::string& text,
                                Vector2 size, float fontSize) {
    RectTransform* rt = CreateRect(parent, name, size);
    auto* label = rt->gameObject()->AddComponent<Text>(text);
    label->fontSize = fontSize;
    label->SetColor(kInk);
    // Labels take no pointer hits, so a press on a caption reaches the control behind it.
    label->raycastTarget = false;
    return label;
}

Button* WidgetFactory::CreateButton(Transform* parent, const std::string& name,
                                    const std::string& label, Vector2 size,
                                    const std::string& sprite) {
    Image* face = CreateImage(parent, name, size, Color::white(), sprite);
    auto* button = face->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    // The caption scales with the button: a height of 100 gives a font size of 36.
    Text* text = CreateText(face->transform(), "Text", label, size, size.y * 0.36f);
    // The last margin is 6 larger than the one opposite, which puts the caption 3 units off the
    // middle of the face.
    text->GetComponent<RectTransform>()->Stretch(12, 12, 12, 18);
    text->font = Render::FontRole::Title;
    text->bold = true;
    text->SetColor(Color::white());
    text->outlineWidth = 3.0f;
    text->outlineColor = Color{0.1f, 0.25f, 0.12f, 0.55f};
    return button;
}

Toggle* WidgetFactory::CreateToggle(Transform* parent, const std::string& name,
                                    const std::string& label, Vector2 size) {
    RectTransform* root = CreateRect(parent, name, size);
    auto* toggle = root->gameObject()->AddComponent<Toggle>();
    // The box is a square as tall as the row. A 300 by 60 toggle gets a 60 box, a 36 check mark
    // and a 220 wide label at font size 30.
    const float box = size.y;
    Image* background = CreateImage(root->transform(), "Background", {box, box},
                                    Color{0.93f, 0.95f, 0.98f, 1.0f}, "", box * 0.22f);
    background->outlineColor = Color{0.55f, 0.62f, 0.75f, 1.0f};
    background->outlineWidth = 4.0f;
    background->GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {0, 0}, {box, box});
    Image* check = CreateImage(background->transform(), "Checkmark", {box * 0.6f, box * 0.6f},
                               Color{0.2f, 0.72f, 0.35f, 1.0f}, "", box * 0.14f);
    // The mark only shows the state; the box behind it takes the press.
    check->raycastTarget = false;
    Text* text =
        CreateText(root->transform(), "Label", label, {size.x - box - 20, size.y}, size.y * 0.5f);
    text->alignment = TextAnchor::MiddleLeft;
    // Box and label are placed from opposite edges. The 20 taken off the label's width is the gap
    // between them.
    text->GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {0, 0}, {size.x - box - 20, size.y});
    // The two roles stay separate: the background takes the pressed and disabled look, while the
    // check is enabled and disabled with the state.
    toggle->targetGraphic = background;
    toggle->graphic = check;
    return toggle;
}

Slider* WidgetFactory::CreateSlider(Transform* parent, const std::string& name, Vector2 size) {
    RectTransform* root = CreateRect(parent, name, size);
    auto* slider = root->gameObject()->AddComponent<Slider>();
    // For a 400 by 50 slider the track is 20 thick with a corner radius of 10, and the handle is
    // 50 across.
    const float track = size.y * 0.4f;
    Image* background = CreateImage(root->transform(), "Background", {0, track},
                                    Color{0.82f, 0.86f, 0.92f, 1.0f}, "", track / 2);
    auto* bg = background->GetComponent<RectTransform>();
    // The anchors span the parent's full width, so a width delta of 0 means exactly as wide as the
    // slider.
    bg->anchorMin = {0.0f, 0.5f};
    bg->anchorMax = {1.0f, 0.5f};
    bg->sizeDelta = {0.0f, track};
    RectTransform* fillArea = CreateRect(root->transform(), "Fill Area");
    fillArea->anchorMin = {0.0f, 0.5f};
    fillArea->anchorMax = {1.0f, 0.5f};
    fillArea->sizeDelta = {0.0f, track};
    Image* fill = CreateImage(fillArea->transform(), "Fill", {0, 0},
                              Color{0.25f, 0.62f, 0.98f, 1.0f}, "", track / 2);
    fill->raycastTarget = false;
    auto* fillRect = fill->GetComponent<RectTransform>();
    // The fill starts empty, with both horizontal anchors at 0, and Slider moves the right one to
    // the value. The size delta must stay zero, or the fill would be wider than its share of the
    // area.
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {0, 1};
    fillRect->sizeDelta = {0, 0};
    fillRect->pivot = {0, 0.5f};
    RectTransform* slide = CreateRect(root->transform(), "Handle Slide Area");
    // Insets the area by half a handle at each end, so the handle stays within the slider at both
    // extremes. At 400 by 50 its centre travels from 25 to 375. Being the handle's parent, this
    // area is also what Slider measures drags against.
    slide->Stretch(size.y / 2, 0, size.y / 2, 0);
    Image* handle =
        CreateImage(slide->transform(), "Handle", {size.y, size.y}, Color::white(), "", size.y / 2);
    handle->outlineColor = Color{0.25f, 0.62f, 0.98f, 1.0f};
    handle->outlineWidth = 5.0f;
    auto* handleRect = handle->GetComponent<RectTransform>();
    // The vertical anchors hold the handle on the centre line while Slider moves the horizontal
    // ones.
    handleRect->anchorMin = {0, 0.5f};
    handleRect->anchorMax = {0, 0.5f};
    slider->fillRect = fillRect;
    slider->handleRect = handleRect;
    // The root has no graphic of its own for Selectable to find on waking, so the handle is named
    // here and takes the tint.
    slider->targetGraphic = handle;
    return slider;
}

ScrollRect* WidgetFactory::CreateScrollView(Transform* parent, const std::string& name,
                                            Vector2 size, float rowSpacing) {
    Image* frame = CreateImage(parent, name, size, Color{1, 1, 1, 0.85f}, "", 28.0f);
    auto* scroll = frame->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = CreateRect(frame->transform(), "Viewport");
    viewport->Stretch(12, 12, 12, 12);
    // Clips rows that are scrolled outside the viewport.
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = CreateRect(viewport->transform(), "Content");
    // Pinned to the top edge at full width with its pivot at the top, the content grows downward
    // as rows are added and its first row stays in place.
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, 0.0f};
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = rowSpacing;
    column->padding = {8, 8, 8, 8};
    // Rows are made as wide as the column, but spare height is not shared out among them.
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    column->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    // Gives the content its height, which ScrollRect needs to know how far it may move. Three rows
    // of 100 with a spacing of 10 and the padding of 8 make 336.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // ScrollRect moves the content inside the viewport, so both must be set. Without a viewport it
    // would use the frame's own rectangle, which ignores the margin of 12.
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->vertical = true;
    scroll->horizontal = false;
    return scroll;
}

InputField* WidgetFactory::CreateInputField(Transform* parent, const std::string& name,
                                            const std::string& placeholder, Vector2 size) {
    Image* box = CreateImage(parent, name, size, Color::white(), "", 24.0f);
    box->outlineColor = Color{0.55f, 0.62f, 0.75f, 1.0f};
    box->outlineWidth = 4.0f;
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->targetGraphic = box;
    Text* hint = CreateText(box->transform(), "Placeholder", placeholder, size, size.y * 0.4f);
    // The hint and the typed text share the same margins, font size and alignment, so typing
    // begins exactly where the hint stood. Change them together.
    hint->GetComponent<RectTransform>()->Stretch(28, 8, 28, 8);
    hint->alignment = TextAnchor::MiddleLeft;
    hint->enableWordWrapping = false;
    hint->SetColor(Color{0.55f, 0.58f, 0.65f, 1.0f});
    Text* text = CreateText(box->transform(), "Text", "", size, size.y * 0.4f);
    text->GetComponent<RectTransform>()->Stretch(28, 8, 28, 8);
    text->alignment = TextAnchor::MiddleLeft;
    // Keeps the entry on one line however long it grows.
    text->enableWordWrapping = false;
    field->textComponent = text;
    field->placeholder = hint;
    return field;
}

}  // namespace Engine::UI
