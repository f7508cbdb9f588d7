#pragma once

#include "modes/parking/CarController.h"

namespace Engine {
class GameObject;
}

namespace Gameplays::Lotrix {

// The player's car (car 0): a car that also shows the finish effect while its way out is
// clear, and wears the player's skin.
class MainCarController : public CarController {
  public:
    MainCarController() { isMainCar = true; }

    Engine::GameObject* FinishEffectObj() const { return finishEffectObj; }
    void SetFinishEffectObj(Engine::GameObject* value) { finishEffectObj = value; }

    void ActiveFinishEffect();
    void DeactiveFinishEffect();
    // Shows the equipped skin on the body; the default player body while no skin is known.
    void ChangeSkinCar();

    std::string TypeName() const override { return "MainCarController"; }

  protected:
    void Start() override;

  private:
    Engine::GameObject* finishEffectObj = nullptr;
};

}  // namespace Gameplays::Lotrix
