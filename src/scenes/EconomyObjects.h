#pragma once

namespace Engine {
class GameObject;
}

namespace Scenes {

// The skin and prize wheel managers under the core manager's object, with the skin and wheel
// tables read from the assets (a broken table is reported and the built-in one used).
void AddSkinAndSpinManagers(Engine::GameObject* core);

}  // namespace Scenes
