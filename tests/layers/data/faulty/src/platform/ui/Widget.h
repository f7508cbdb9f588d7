#pragma once

#include "core/GameManager.h"
#include "platform/engine/Object.h"
