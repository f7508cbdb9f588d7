/*
 * Stores the body's sprite name and passes it to the SpriteRenderer, with a random soft tint for
 * the white bodies and plain white for the rest.
 */
#include "modes/parking/CarBody.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/scene2d/SpriteRenderer.h"

namespace Gameplays::Lotrix {

namespace {

// Soft paints for the white bodies: light enough that windows and lamps keep their colours.
constexpr std::array<Engine::Color, 6> kPaints = {{
    {1.0f, 0.72f, 0.72f, 1.0f},
    {0.72f, 0.86f, 1.0f, 1.0f},
    {0.78f, 1.0f, 0.78f, 1.0f},
    {1.0f, 0.93f, 0.66f, 1.0f},
    {0.9f, 0.78f, 1.0f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
}};

// The choice rests on the name's ending alone, so a new sprite ending in _a, _b or _c gets painted
// too.
bool IsWhiteBody(const std::string& sprite) {
    return sprite.ends_with("_a") || sprite.ends_with("_b") || sprite.ends_with("_c");
}

}  // namespace

void CarBody::SetSprite(std::string sprite) {
    sprite_ = std::move(sprite);
    auto* renderer = GetComponent<Engine::SpriteRenderer>();
    // The name is already stored, so Sprite() answers even without a renderer.
    if (renderer == nullptr) {
        return;
    }
    renderer->sprite = sprite_;
    // The paint is drawn anew on each call, even for the same sprite. The white branch also clears
    // a tint left by an earlier body.
    renderer->color = IsWhiteBody(sprite_) ? kPaints[static_cast<std::size_t>(Engine::Random::Range(
                                                 0, static_cast<int>(kPaints.size())))]
                                           : Engine::Color::white();
}

}  // namespace Gameplays::Lotrix
