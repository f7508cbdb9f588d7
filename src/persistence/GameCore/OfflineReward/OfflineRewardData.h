#pragma once

#include "platform/engine/Json.h"

namespace MyManager::GameCore::OfflineReward {

// The offline reward manager's sub-record of the core save. Until the offline reward manager lands
// it is kept as the file held it, so writing the core record back never loses any of the player's
// data.
using OfflineRewardData = Engine::Json::Value;

}  // namespace MyManager::GameCore::OfflineReward
