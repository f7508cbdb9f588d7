#pragma once

#include "platform/engine/Json.h"

namespace MyManager::GameCore::Finance {

// The currency manager's sub-record of the core save. Until the currency manager lands it is kept
// as the file held it, so writing the core record back never loses any of the player's data.
using FinanceData = Engine::Json::Value;

}  // namespace MyManager::GameCore::Finance
