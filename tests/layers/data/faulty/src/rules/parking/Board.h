#pragma once

#include "platform/engine/Time.h"
