#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/Reward/RewardItemElement.h"
#include "platform/engine/Json.h"

namespace MyManager::GameCore::Reward {

// A reward description, a content asset: its elements.
class RewardItemInfo {
  public:
    // The description a content asset holds; null when it is not an object.
    static std::shared_ptr<RewardItemInfo> FromAsset(const Engine::Json::Value& json);

    std::string _name;
    int _id = 0;
    std::string _icon;
    std::string _decreption;
    std::vector<std::shared_ptr<RewardItemElement>> _rewardItemElements;

    void Load();
    void Unload();
};

}  // namespace MyManager::GameCore::Reward
