#pragma once

#include <vector>

#include "Beside.h"
#include "core/Other.h"
#include "platform/engine/Object.h"
#include "rules/parking/Map.h"
