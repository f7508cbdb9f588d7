#pragma once

namespace Engine {
class Transform;
}

namespace Scenes {

// The panels that spend and award the economy, under the interface's menus: the skin shop, the
// prize wheel, the skin reward, the free skin, the coin gift and the coin shop (in this order),
// with the skin turntable they share. Also hands the skin and wheel managers the interface
// calls they make (notices, sounds, adverts, the skin-reward popup).
void BuildEconomyMenus(Engine::Transform* menus);

}  // namespace Scenes
