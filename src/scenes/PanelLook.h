#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Scenes {

// The game's panel look, shared by every screen and popup the scene builds: the "Open" and
// "Close" animations, the dimmed backdrop, the rounded card with its ribbon, the big buttons.

// A canvas group and an animator with "Idle", "Open" (a soft pop and fade in) and "Close" (a
// shrink and fade out that ends with AnimEvent_OnClosePanelDone). Runs on unscaled time, so a
// panel animates while the game is paused. With `openDoneEvent` the end of "Open" also calls
// AnimEvent_OnOpenPanelDone (a loading screen starts its watch there).
void AddPanelAnimations(Engine::GameObject* panel, bool popup, bool openDoneEvent = false);
// A full-screen object for a panel under `parent`.
Engine::GameObject* CreatePanelObject(Engine::Transform* parent, const std::string& name);
// The dark veil behind a popup; it takes the taps meant for the screen below.
Engine::UI::Image* AddBackdrop(Engine::Transform* panel);
// A white rounded card with a coloured ribbon at its top holding `title` (its label `Title`).
Engine::UI::Image* AddCard(Engine::Transform* panel, Engine::Vector2 size, Engine::Color ribbon,
                           const std::string& title, Engine::UI::Text** titleLabel = nullptr);
// The dark blue of the text on a card, and the blue of an information ribbon.
constexpr Engine::Color kPanelInk{0.12f, 0.2f, 0.3f, 1.0f};
constexpr Engine::Color kBlueRibbon{0.2f, 0.56f, 0.9f, 1.0f};
// A line of card text in the panel ink, centred `y` units above the card's middle.
Engine::UI::Text* AddCardText(Engine::Transform* card, const std::string& name,
                              const std::string& text, Engine::Vector2 size, float y,
                              float fontSize = 54);
// A big text button (sprite "button_green", "button_orange"...) with the game's click sound.
Engine::UI::Button* AddButton(Engine::Transform* parent, const std::string& name,
                              const std::string& label, const std::string& sprite,
                              Engine::Vector2 position, Engine::Vector2 size = {380, 150});

}  // namespace Scenes
