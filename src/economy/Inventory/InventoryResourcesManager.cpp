/*
 * Serves item descriptions by address from a cache, starting a load when one is not there yet.
 * LateAwake empties the cache and registers the static lookup as InventoryItem's description
 * source, so items reach the current instance through it. IEPreload walks the addresses listed in
 * _inventoryAsset one after another through the same load call and reports progress on the way.
 */
#include "economy/Inventory/InventoryResourcesManager.h"

#include "economy/Inventory/FinanceItemInfo.h"
#include "persistence/GameCore/Inventory/InventoryItem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Waits.h"

namespace MyManager::GameCore::Inventory {

// Without an instance the result is null, no load starts and the callback is dropped.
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

InventoryResourcesManager::InventoryResourcesManager() : _inventoryItemInfos(&DescriptionOf) {}

void InventoryResourcesManager::LateAwake() {
    _inventoryItemInfos.Clear();
    InventoryItem::SetDescriptionSource(&GetInventoryItemInfo_Handle);
}

void InventoryResourcesManager::OnDestroy() {
    // Only the current instance clears the source, so destroying a second one does not cut items
    // off from the lookup.
    if (Instance() == this) {
        InventoryItem::SetDescriptionSource({});
    }
}

std::map<std::string, std::shared_ptr<InventoryItemInfo>>
InventoryResourcesManager::InventoryItemInfos() const {
    return _inventoryItemInfos.Infos();
}

std::shared_ptr<InventoryItemInfo> InventoryResourcesManager::GetInventoryItemInfo(
    const std::string& address, Callback action) {
    // On a hit the callback is dropped uncalled, so a caller has to use the return value as well,
    // as RewardItemElement::Load does.
    if (auto info = _inventoryItemInfos.Find(address)) {
        return info;
    }
    (void)LoadAsset_InventoryItemInfo(address, std::move(action));
    return nullptr;
}

Engine::Task<void> InventoryResourcesManager::LoadAsset_InventoryItemInfo(
    const std::string& address, Callback action) {
    return _inventoryItemInfos.Load(address, std::move(action));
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
    // A copy kept in the coroutine, so a change to the asset between two waits cannot disturb the
    // loop.
    const std::vector<std::string> references =
        _inventoryAsset ? _inventoryAsset->_assetReferences : std::vector<std::string>{};
    if (references.empty()) {
        co_await Engine::WaitForFrame{};
    }
    // Each load finishes before the next begins. With 4 references the loop reports 0, 0.25, 0.5
    // and 0.75; the 1.0 comes from the block after it.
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
    _inventoryItemInfos.Unload();
}

}  // namespace MyManager::GameCore::Inventory
