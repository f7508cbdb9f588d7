#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Gameplays::Lotrix {

// The body of a car (first child of the car): the sprite drawn over its cells. The plain white
// bodies get a paint colour of their own, so that a lot full of them still looks varied.
class CarBody : public Engine::Component {
  public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite);

    std::string TypeName() const override { return "CarBody"; }

  private:
    std::string sprite_;
};

}  // namespace Gameplays::Lotrix
