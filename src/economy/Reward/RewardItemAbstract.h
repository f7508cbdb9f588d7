#pragma once

#include <string>

#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Reward {

// What every reward has: a name, an id, whether it was given and whether its content is loaded.
class RewardItemAbstract {
  public:
    virtual ~RewardItemAbstract() = default;

    std::string _name;
    int _id = 0;
    bool _isRewarded = false;
    bool _isLoaded = false;

    const std::string& Name() const { return _name; }
    int Id() const { return _id; }
    bool IsRewarded() const { return _isRewarded; }
    bool IsLoaded() const { return _isLoaded; }

    virtual void Load() {}
    virtual void Unload() {}
    // False once given; otherwise whether the content is loaded.
    virtual bool CanReward() { return !_isRewarded && _isLoaded; }
    // Granting is for the content that defines rewards; no kind does it yet.
    virtual bool Reward() { return false; }
};

}  // namespace MyManager::GameCore::Reward
