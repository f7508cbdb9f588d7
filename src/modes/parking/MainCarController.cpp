#include "modes/parking/MainCarController.h"

#include "economy/Skin/SkinManager.h"
#include "platform/engine/GameObject.h"

namespace Gameplays::Lotrix {

namespace {
// The player's own body when no skin is known (no skin manager, a skin without a sprite).
constexpr const char* kPlayerBody = "player_car";
}  // namespace

void MainCarController::Start() {
    ChangeSkinCar();
    // A skin bought or equipped while the level is on shows on the car at once.
    Listen(MyManager::GameCore::Skin::SkinManager::OnChangeSkin, [this] { ChangeSkinCar(); });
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
    const auto* skins = MyManager::GameCore::Skin::SkinManager::Instance();
    const std::string sprite = skins != nullptr ? skins->EquippedCarSprite() : std::string();
    SetBodySprite(sprite.empty() ? kPlayerBody : sprite);
}

}  // namespace Gameplays::Lotrix
