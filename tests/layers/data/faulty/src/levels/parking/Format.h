#pragma once

#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
