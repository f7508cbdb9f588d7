#include "economy/Inventory/InventoryResourcesManager.h"

#include <exception>

#include "core/CrashLog.h"
#include "economy/Inventory/FinanceItemInfo.h"
#include "persistence/GameCore/Inventory/InventoryItem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/AddressLoader.h"

namespace MyManager::GameCore::Inventory {

std::shared_ptr<InventoryItemInfo> InventoryResourcesManager::GetInventoryItemInfo_Handle(
    const std::string& address, Callback action) {
    auto* self = Instance();
    return self != nullptr ? self->GetInventoryItemInfo(address, std::move(action)) : nullptr;
}

namespace {
// The description a content asset holds ("kind": "Finance" makes a currency item); null when
// the asset is not a JSON object.
std::shared_ptr<InventoryItemInfo> DescriptionOf(const Engine::Json::Value& json) {
    if (!json.is_object()) {
        return nullptr;
    }
    std::shared_ptr<InventoryItemInfo> info;
    if (json.value("kind", "") == "Finance") {
        info = std::make_shared<FinanceItemInfo>();
    } else {
        info = std::make_shared<InventoryItemInfo>();
    }
    info->ReadAsset(json);
    return info;
}
}  // namespace

void InventoryResourcesManager::LateAwake() {
    {
        std::lock_guard lock(mutex_);
        _inventoryItemInfos.clear();
        _assetReferences.clear();
    }
    InventoryItem::SetDescriptionSource(&GetInventoryItemInfo_Handle);
}

void InventoryResourcesManager::OnDestroy() {
    if (Instance() == this) {
        InventoryItem::SetDescriptionSource({});
    }
}

std::map<std::string, std::shared_ptr<InventoryItemInfo>>
InventoryResourcesManager::InventoryItemInfos() const {
    std::lock_guard lock(mutex_);
    return _inventoryItemInfos;
}

std::shared_ptr<InventoryItemInfo> InventoryResourcesManager::GetInventoryItemInfo(
    const std::string& address, Callback action) {
    if (Sdk::AddressLoader::IsValidKey(address)) {
        std::lock_guard lock(mutex_);
        const auto it = _inventoryItemInfos.find(address);
        if (it != _inventoryItemInfos.end()) {
            return it->second;
        }
    }
    (void)LoadAsset_InventoryItemInfo(address, std::move(action));
    return nullptr;
}

Engine::Task<void> InventoryResourcesManager::LoadAsset_InventoryItemInfo(
    const std::string& address, Callback action) {
    Engine::TaskCompletionSource<void> done;
    Engine::Ref<InventoryResourcesManager> self(this);
    Sdk::AddressLoader::LoadAssetAsync(address).ContinueWith(
        [self, address, action, done](const Engine::Task<Engine::Json::Value>& task) mutable {
            std::shared_ptr<InventoryItemInfo> info;
            try {
                info = DescriptionOf(task.Result());
            } catch (const std::exception& error) {
                if (Engine::Debug::diagnosticsEnabled()) {
                    CrashLog::LogCrash_Exception(error);
                }
            }
            if (info && self) {
                std::lock_guard lock(self->mutex_);
                if (self->_inventoryItemInfos.emplace(address, info).second) {
                    self->_assetReferences.push_back(address);
                }
            }
            if (info && action) {
                try {
                    action(info);
                } catch (const std::exception& error) {
                    CrashLog::LogCrash_Exception(error);
                }
            }
            done.SetResult();
        });
    return done.task();
}

Engine::Task<void> InventoryResourcesManager::LoadAsset_InventoryAsset(
    std::shared_ptr<Threading::TaskProgress> progress) {
    Engine::TaskCompletionSource<void> done;
    StartCoroutine(IEPreload(std::move(progress), done));
    return done.task();
}

Engine::Routine InventoryResourcesManager::IEPreload(
    std::shared_ptr<Threading::TaskProgress> progress, Engine::TaskCompletionSource<void> done) {
    if (progress) {
        progress->SetTaskProgressStatus(Threading::TaskProgressStatus::Running);
    }
    const std::vector<std::string> references =
        _inventoryAsset ? _inventoryAsset->_assetReferences : std::vector<std::string>{};
    if (references.empty()) {
        co_await Engine::WaitForFrame{};
    }
    for (std::size_t i = 0; i < references.size(); ++i) {
        co_await LoadAsset_InventoryItemInfo(references[i], {});
        if (progress) {
            progress->SetPercentCompleted(static_cast<float>(i) /
                                          static_cast<float>(references.size()));
        }
    }
    if (progress) {
        progress->SetIsDone(true);
        progress->SetPercentCompleted(1.0f);
        progress->SetTaskProgressStatus(Threading::TaskProgressStatus::Completed);
    }
    done.SetResult();
}

void InventoryResourcesManager::UnloadAssetInventoryItemInfos() {
    std::lock_guard lock(mutex_);
    for (const std::string& address : _assetReferences) {
        Sdk::AddressLoader::Release(address);
    }
    _assetReferences.clear();
    _inventoryItemInfos.clear();
}

}  // namespace MyManager::GameCore::Inventory
