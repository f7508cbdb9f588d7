#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Gameplays::Lotrix {

// The body of a car: the sprite it shows, laid over the car's cells (first child of the car).
class CarBody : public Engine::Component {
  public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

    std::string TypeName() const override { return "CarBody"; }

  private:
    std::string sprite_;
};

}  // namespace Gameplays::Lotrix
