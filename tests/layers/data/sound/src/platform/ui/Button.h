#pragma once

#include "platform/scene2d/Sprite.h"
