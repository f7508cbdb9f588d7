#include "core/GameCore/GameCoreManager.h"

#include <array>

#include "core/ManagerSteps.h"
#include "economy/Finance/FinanceManager.h"
#include "persistence/GameCore/GameCoreDataManager.h"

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
    // Nothing to add to the core record before it is written, for now.
    savingToken_ = GameCoreDataManager::OnSaving.Subscribe([] {});
    _isInitialized = true;
}

}  // namespace MyManager::GameCore
