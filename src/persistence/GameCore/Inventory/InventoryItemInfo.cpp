/*
 * Fills an item description from a JSON object key by key, taking a value only when its JSON type
 * fits the field. The base use and sell hooks accept any amount and change nothing themselves.
 */
#include "persistence/GameCore/Inventory/InventoryItemInfo.h"

namespace MyManager::GameCore::Inventory {
namespace {

template <class T>
void Take(const Engine::Json::Value& json, const char* key, T& field) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) {
            field = it->template get<std::string>();
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) {
            field = it->template get<bool>();
        }
    } else {
        // Enum fields are read as their number and cast back. A value of 2.5 or "2" is not a JSON
        // integer, so the field stays as it was.
        if (it->is_number_integer()) {
            field = static_cast<T>(it->template get<int>());
        }
    }
}

}  // namespace

void InventoryItemInfo::ReadAsset(const Engine::Json::Value& json) {
    if (!json.is_object()) {
        return;
    }
    InventoryItemInfo* info = this;
    // The SafeInt fields pass through plain ints that start at the present values, so a missing
    // key writes the same number back.
    int costValue = info->cost;
    int valueValue = info->value;
    Take(json, "name", info->name);
    Take(json, "id", info->id);
    Take(json, "icon", info->icon);
    Take(json, "decreption", info->decreption);
    Take(json, "isStackable", info->isStackable);
    Take(json, "canUse", info->canUse);
    Take(json, "isUsedImmediately", info->isUsedImmediately);
    Take(json, "canSell", info->canSell);
    Take(json, "costType", info->costType);
    Take(json, "cost", costValue);
    Take(json, "valueType", info->valueType);
    Take(json, "value", valueValue);
    info->cost = costValue;
    info->value = valueValue;
}

// Only reports success; InventoryItem::UsedItem takes the units off afterwards.
bool InventoryItemInfo::UsedItem(int) {
    return true;
}

bool InventoryItemInfo::SellItem(int) {
    return true;
}

}  // namespace MyManager::GameCore::Inventory
