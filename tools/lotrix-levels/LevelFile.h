#pragma once

// The level-file format lives with the parking mode, which reads it when a level is built; the
// level tools share that one reader and writer.
#include "levels/parking/LevelFile.h"
