#pragma once

#include "platform/engine/Json.h"

namespace MyManager::GameCore::Profile {

// The profile manager's sub-record of the core save. Until the profile manager lands it is kept as
// the file held it, so writing the core record back never loses any of the player's data.
using ProfileData = Engine::Json::Value;

}  // namespace MyManager::GameCore::Profile
