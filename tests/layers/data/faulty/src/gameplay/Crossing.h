#pragma once

#include "gameplay/Own.h"
#include "persistence/Below.h"
#include "ui/Above.h"
