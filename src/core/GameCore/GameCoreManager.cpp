#include "core/GameCore/GameCoreManager.h"

#include "core/GameManager.h"
#include "core/ManagerSteps.h"

namespace MyManager::GameCore {

void GameCoreManager::LateStart() {
    if (!RunManagerSteps("GameCoreManager", GameManager::StartOrder().gameCore)) {
        return;
    }
    // The core record needs nothing added before it is written, so no saving handler is kept.
    _isInitialized = true;
}

}  // namespace MyManager::GameCore
