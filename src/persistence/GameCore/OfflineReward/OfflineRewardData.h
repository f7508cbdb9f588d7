#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::OfflineReward {

// When the game last lost the focus (date-time ticks on the game's UTC clock), a sub-record of
// the core save.
class OfflineRewardData {
  public:
    static std::shared_ptr<OfflineRewardData> Instance();

    std::int64_t _lastTimeCloseGame_Ticks = 0;
    LOTRIX_RECORD_FIELDS(_lastTimeCloseGame_Ticks)
};

}  // namespace MyManager::GameCore::OfflineReward
