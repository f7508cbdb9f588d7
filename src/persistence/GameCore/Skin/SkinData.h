#pragma once

#include "platform/engine/Json.h"

namespace MyManager::GameCore::Skin {

// The skin manager's sub-record of the core save. Until the skin manager lands it is kept as the
// file held it, so writing the core record back never loses any of the player's data.
using SkinData = Engine::Json::Value;

}  // namespace MyManager::GameCore::Skin
