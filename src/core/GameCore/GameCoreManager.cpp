#include "core/GameCore/GameCoreManager.h"

#include <array>

#include "core/ManagerSteps.h"
#include "economy/Finance/FinanceManager.h"

namespace MyManager::GameCore {

void GameCoreManager::LateStart() {
    static const std::array<ManagerStep, 4> kEconomy = {{
        {"InventoryResourcesManager", {}},
        {"ProfileManager", {}},
        {"FinanceManager",
         [] { return static_cast<Abstract::ManagerBase*>(Finance::FinanceManager::Instance()); }},
        {"InventoryManager", {}},
    }};
    if (!RunManagerSteps("GameCoreManager", kEconomy)) {
        return;
    }
    // The core data manager's saving event gets its (empty) handler here once it exists.
    _isInitialized = true;
}

}  // namespace MyManager::GameCore
