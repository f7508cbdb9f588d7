#pragma once

#include "levels/parking/LevelFile.h"
#include "modes/parking/Car.h"
#include "persistence/Record.h"
