#pragma once

#include "platform/engine/Json.h"

namespace MyManager::GameCore::Reward::SpinReward {

// The prize wheel manager's sub-record of the core save. Until the prize wheel manager lands it is
// kept as the file held it, so writing the core record back never loses any of the player's data.
using SpinRewardData = Engine::Json::Value;

}  // namespace MyManager::GameCore::Reward::SpinReward
