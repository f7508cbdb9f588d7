#pragma once

#include "core/ManagerStartOrder.h"

namespace Scenes {

// The game's start order, as the start-up scene hands it to the game manager: every manager
// each start sequence starts, in order, and the files its save writes.
const MyManager::ManagerStartOrder& GameStartOrder();

}  // namespace Scenes
