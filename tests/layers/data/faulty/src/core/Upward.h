#pragma once

#include "gameplay/GameplayManager.h"
