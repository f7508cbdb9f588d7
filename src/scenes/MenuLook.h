#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Scenes {

// The look the home, selection and loading screens share: the sky backdrop, the header ribbon,
// round icon buttons and plain labels, in the game's colours.

inline constexpr Engine::Color kMenuInk{0.12f, 0.2f, 0.3f, 1.0f};
inline constexpr Engine::Color kMenuOutline{0.05f, 0.18f, 0.36f, 0.9f};

// The full-screen sky behind a menu.
Engine::UI::Image* AddMenuBackground(Engine::Transform* panel);
// The ribbon across the top of a menu holding its title (label `Banner_TMP`).
Engine::UI::Text* AddMenuHeader(Engine::Transform* panel, const std::string& title);
// A round button of sprite `sprite`, placed at `anchor` of its parent, `position` from there.
Engine::UI::Button* AddIconButton(Engine::Transform* parent, const std::string& name,
                                  const std::string& sprite, Engine::Vector2 anchor,
                                  Engine::Vector2 position, float size = 150.0f);
// A label; white with the menus' outline unless `color` says otherwise.
Engine::UI::Text* AddMenuLabel(Engine::Transform* parent, const std::string& name,
                               const std::string& text, Engine::Vector2 size, float fontSize,
                               Engine::Vector2 position, bool bold = false,
                               Engine::Color color = Engine::Color::white());
// Binds a handler to the button's click for as long as the button lives.
void OnClick(Engine::UI::Button* button, std::function<void()> handler);

}  // namespace Scenes
