#pragma once

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Graphic;

// One interface element under a screen point; `depth` counts up in drawing order.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0;
};

}  // namespace Engine::UI
