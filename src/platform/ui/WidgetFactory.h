#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {

class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builds the standard widgets the way the scene wiring wants them: each a small hierarchy of
// objects with the right components, placed centred in its parent at the given size (move it
// with its RectTransform afterwards).
class WidgetFactory {
  public:
    // A canvas covering the screen (with its scaler); draws above lower sorting orders.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // The event system object, when the scene has none yet.
    static GameObject* EnsureEventSystem();

    static RectTransform* CreateRect(Transform* parent, const std::string& name,
                                     Vector2 size = {100, 100});
    // A colour panel (rounded when `cornerRadius` > 0) or a sprite.
    static Image* CreateImage(Transform* parent, const std::string& name, Vector2 size,
                              Color color = Color::white(), const std::string& sprite = "",
                              float cornerRadius = 0.0f);
    static Text* CreateText(Transform* parent, const std::string& name, const std::string& text,
                            Vector2 size, float fontSize = 40.0f);
    // A sprite button with a centred white label (child "Text").
    static Button* CreateButton(Transform* parent, const std::string& name,
                                const std::string& label, Vector2 size = {400, 140},
                                const std::string& sprite = "button_green");
    // A box with a check mark (child "Checkmark") and a label on its right.
    static Toggle* CreateToggle(Transform* parent, const std::string& name,
                                const std::string& label, Vector2 size = {400, 80});
    // Background, "Fill Area/Fill" and "Handle Slide Area/Handle".
    static Slider* CreateSlider(Transform* parent, const std::string& name,
                                Vector2 size = {600, 60});
    // A masked "Viewport" holding a "Content" column that grows with its children (add the
    // rows under ScrollRect::content).
    static ScrollRect* CreateScrollView(Transform* parent, const std::string& name, Vector2 size,
                                        float rowSpacing = 16.0f);
    // A one-line box with "Text" and a grey "Placeholder".
    static InputField* CreateInputField(Transform* parent, const std::string& name,
                                        const std::string& placeholder, Vector2 size = {600, 110});
};

}  // namespace Engine::UI
