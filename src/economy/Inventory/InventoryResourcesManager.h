#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "core/Threading/TaskProgress.h"
#include "economy/Descriptions/DescriptionCache.h"
#include "persistence/GameCore/Inventory/InventoryAsset.h"
#include "persistence/GameCore/Inventory/InventoryItemInfo.h"
#include "platform/engine/Task.h"

namespace MyManager::GameCore::Inventory {

// Loads item descriptions by address and keeps them: the first description loaded for an
// address stays until the cache is emptied.
class InventoryResourcesManager : public Abstract::SingletonAbstract<InventoryResourcesManager> {
  public:
    using Callback = DescriptionCache<InventoryItemInfo>::Callback;

    InventoryResourcesManager();

    // The cached description, or null after starting a load that calls `action` on success.
    static std::shared_ptr<InventoryItemInfo> GetInventoryItemInfo_Handle(
        const std::string& address, Callback action);
    std::shared_ptr<InventoryItemInfo> GetInventoryItemInfo(const std::string& address,
                                                            Callback action);
    // Loads one description; the task completes (never faults for a load that failed: that is
    // logged in debug mode and the callback is not called) once it is done.
    Engine::Task<void> LoadAsset_InventoryItemInfo(const std::string& address, Callback action);
    // Preloads every description the inventory asset lists, reporting progress.
    Engine::Task<void> LoadAsset_InventoryAsset(std::shared_ptr<Threading::TaskProgress> progress);
    void UnloadAssetInventoryItemInfos();

    std::map<std::string, std::shared_ptr<InventoryItemInfo>> InventoryItemInfos() const;

    void LateStart() override {}

    // Set in the scene: the asset listing the descriptions to preload.
    std::optional<InventoryAsset> _inventoryAsset;

  protected:
    void LateAwake() override;
    void OnDestroy() override;

  private:
    Engine::Routine IEPreload(std::shared_ptr<Threading::TaskProgress> progress,
                              Engine::TaskCompletionSource<void> done);

    DescriptionCache<InventoryItemInfo> _inventoryItemInfos;
};

}  // namespace MyManager::GameCore::Inventory
