/*
 * Passes loading and unloading on to the reward's elements and decides from their flags whether
 * the reward can be given. CanReward has CheckLoaded work out _isLoaded afresh, since an element
 * may finish loading later.
 */
#include "economy/Reward/DynamicRewardItem.h"

namespace MyManager::GameCore::Reward {

void DynamicRewardItem::Load() {
    for (const auto& element : _rewardItemElements) {
        if (element) {
            element->Load();
        }
    }
    _isLoaded = true;
}

void DynamicRewardItem::Unload() {
    for (const auto& element : _rewardItemElements) {
        if (element) {
            element->Unload();
        }
    }
    _isLoaded = false;
}

bool DynamicRewardItem::CheckLoaded() {
    // Starts as false for an empty list, so a reward without elements cannot be given; a null
    // element has the same effect.
    _isLoaded = !_rewardItemElements.empty();
    for (const auto& element : _rewardItemElements) {
        _isLoaded = _isLoaded && element && element->_isLoaded;
    }
    return _isLoaded;
}

bool DynamicRewardItem::CanReward() {
    if (_isRewarded) {
        return false;
    }
    return CheckLoaded();
}

}  // namespace MyManager::GameCore::Reward
