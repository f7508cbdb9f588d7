/*
 * Builds the parts the menu screens have in common, each as a child of the transform passed in,
 * with the new widget returned for further styling. The header builds on the label helper and then
 * overrides its style, so what AddMenuLabel sets acts as a default that callers may change
 * afterwards. Nothing is kept between calls.
 */
#include "scenes/MenuLook.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace Scenes {

using namespace Engine::UI;

Image* AddMenuBackground(Engine::Transform* panel) {
    Image* sky = WidgetFactory::CreateImage(panel, "Background", {0, 0}, Engine::Color::white(),
                                            "menu_background");
    sky->GetComponent<RectTransform>()->Stretch();
    return sky;
}

Text* AddMenuHeader(Engine::Transform* panel, const std::string& title) {
    Image* ribbon = WidgetFactory::CreateImage(panel, "Header", {1080, 230}, Engine::Color::white(),
                                               "menu_header");
    ribbon->GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0, 0}, {1080, 230});
    // The label helper gives size 78 an outline of 5; the lines below raise it to 6, so they must
    // follow this call.
    Text* label =
        AddMenuLabel(ribbon->transform(), "Banner_TMP", title, {700, 140}, 78, {0, 10}, true);
    label->font = Engine::Render::FontRole::Title;
    label->outlineWidth = 6;
    label->enableWordWrapping = false;
    return label;
}

Button* AddIconButton(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                      Engine::Vector2 anchor, Engine::Vector2 position, float size) {
    Button* button = WidgetFactory::CreateButton(parent, name, "", {size, size}, sprite);
    button->clickSound = "Button";
    button->GetComponent<RectTransform>()->Place(anchor, position, {size, size});
    return button;
}

Text* AddMenuLabel(Engine::Transform* parent, const std::string& name, const std::string& text,
                   Engine::Vector2 size, float fontSize, Engine::Vector2 position, bool bold,
                   Engine::Color color) {
    Text* label = WidgetFactory::CreateText(parent, name, text, size, fontSize);
    label->SetColor(color);
    label->bold = bold;
    // Only exactly white text gets the menu outline, 5 wide above size 60 and 3 otherwise: size 60
    // itself gets 3. Text in another colour, such as kMenuInk, keeps the outline CreateText gave
    // it.
    if (color == Engine::Color::white()) {
        label->outlineWidth = fontSize > 60 ? 5.0f : 3.0f;
        label->outlineColor = kMenuOutline;
    }
    label->GetComponent<RectTransform>()->anchoredPosition = position;
    return label;
}

void OnClick(Button* button, std::function<void()> handler) {
    button->Listen(button->onClick, std::move(handler));
}

}  // namespace Scenes
