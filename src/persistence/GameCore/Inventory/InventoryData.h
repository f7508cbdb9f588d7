#pragma once

#include "platform/engine/Json.h"

namespace MyManager::GameCore::Inventory {

// The inventory manager's sub-record of the core save. Until the inventory manager lands it is kept
// as the file held it, so writing the core record back never loses any of the player's data.
using InventoryData = Engine::Json::Value;

}  // namespace MyManager::GameCore::Inventory
