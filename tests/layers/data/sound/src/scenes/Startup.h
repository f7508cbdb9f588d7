#pragma once

#include "modes/parking/Map.h"
#include "scenes/Other.h"
