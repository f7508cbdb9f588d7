#include "core/GameCore/GameCoreManager.h"

#include <array>

#include "core/ManagerSteps.h"
#include "economy/Finance/FinanceManager.h"
#include "economy/Inventory/InventoryManager.h"
#include "economy/Inventory/InventoryResourcesManager.h"
#include "economy/Profile/ProfileManager.h"
#include "persistence/GameCore/GameCoreDataManager.h"

namespace MyManager::GameCore {

void GameCoreManager::LateStart() {
    static const std::array<ManagerStep, 4> kEconomy = {{
        {"InventoryResourcesManager",
         [] {
             return static_cast<Abstract::ManagerBase*>(
                 Inventory::InventoryResourcesManager::Instance());
         }},
        {"ProfileManager",
         [] { return static_cast<Abstract::ManagerBase*>(Profile::ProfileManager::Instance()); }},
        {"FinanceManager",
         [] { return static_cast<Abstract::ManagerBase*>(Finance::FinanceManager::Instance()); }},
        {"InventoryManager",
         [] { return static_cast<Abstract::ManagerBase*>(Inventory::InventoryManager::Instance()); }},
    }};
    if (!RunManagerSteps("GameCoreManager", kEconomy)) {
        return;
    }
    // Nothing to add to the core record before it is written, for now.
    savingToken_ = GameCoreDataManager::OnSaving.Subscribe([] {});
    _isInitialized = true;
}

}  // namespace MyManager::GameCore
