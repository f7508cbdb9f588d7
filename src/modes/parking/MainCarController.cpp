#include "modes/parking/MainCarController.h"

#include "platform/engine/GameObject.h"

namespace Gameplays::Lotrix {

namespace {
// The player's own body until the skins are in the game.
constexpr const char* kPlayerBody = "player_car";
}  // namespace

void MainCarController::Start() {
    ChangeSkinCar();
}

void MainCarController::ActiveFinishEffect() {
    if (finishEffectObj != nullptr) {
        finishEffectObj->SetActive(true);
    }
}

void MainCarController::DeactiveFinishEffect() {
    if (finishEffectObj != nullptr) {
        finishEffectObj->SetActive(false);
    }
}

void MainCarController::ChangeSkinCar() {
    SetBodySprite(kPlayerBody);
}

}  // namespace Gameplays::Lotrix
