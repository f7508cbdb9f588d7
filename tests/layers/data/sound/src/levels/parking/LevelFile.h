#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/SafeFile.h"
#include "rules/parking/Map.h"
