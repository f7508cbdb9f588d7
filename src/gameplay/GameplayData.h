#pragma once

#include "platform/engine/Json.h"

namespace MyManager::GameCore::Gameplay {

// The gameplay manager's sub-record of the core save. Until the gameplay manager lands it is kept
// as the file held it, so writing the core record back never loses any of the player's data.
using GameplayData = Engine::Json::Value;

}  // namespace MyManager::GameCore::Gameplay
