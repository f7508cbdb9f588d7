/*
 * Builds a reward description from a JSON asset and passes loading and unloading on to its
 * elements. FromAsset only stores each element's address and amount; the item descriptions come
 * later, when Load is called.
 */
#include "economy/Reward/RewardItemInfo.h"

namespace MyManager::GameCore::Reward {

std::shared_ptr<RewardItemInfo> RewardItemInfo::FromAsset(const Engine::Json::Value& json) {
    if (!json.is_object()) {
        return nullptr;
    }
    auto info = std::make_shared<RewardItemInfo>();
    info->_name = json.value("_name", "");
    info->_id = json.value("_id", 0);
    info->_icon = json.value("_icon", "");
    info->_decreption = json.value("_decreption", "");
    // A missing list reads as empty, and entries that are not objects are skipped, so there may be
    // fewer elements than entries.
    for (const auto& item : json.value("_rewardItemElements", Engine::Json::Value::array())) {
        if (!item.is_object()) {
            continue;
        }
        auto element = std::make_shared<RewardItemElement>();
        element->_inventoryItemInfo_Address = item.value("_inventoryItemInfo_Address", "");
        element->_amount = item.value("_amount", 0);
        info->_rewardItemElements.push_back(std::move(element));
    }
    return info;
}

void RewardItemInfo::Load() {
    // Elements must not be null here; FromAsset adds only ones it has just made.
    for (const auto& element : _rewardItemElements) {
        element->Load();
    }
}

void RewardItemInfo::Unload() {
    for (const auto& element : _rewardItemElements) {
        element->Unload();
    }
}

}  // namespace MyManager::GameCore::Reward
