#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Sdk {

// The root of a stand-in's own canvas over the game (store dialogs, advert cards), made on first
// use into `canvas` with its name and sorting order, kept across scene loads.
Engine::Transform* OverlayCanvasRoot(Engine::Ref<Engine::GameObject>& canvas, const char* name,
                                     int sortingOrder);

}  // namespace Sdk
