#pragma once

#include "modes/watersort/Tube.h"
