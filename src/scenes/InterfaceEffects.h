#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace MyManager::GameCore::Gameplay {
class GameplayManager;
}
namespace MyManager::UI::Element::Header {
class UIFinanceInfomation;
}

namespace Scenes {

// The interface's effects on a canvas of their own over every panel (under the advert card):
// the win and reward confetti, the coin flight with its pooled coins, the sparkle that follows
// the pointer (on), and the frame-rate read-out of test builds. Under `root`, the game
// manager's object, so they survive the scene switch. Connects the gameplay manager's end of
// a level to them (ConnectEndOfLevelEffects).
void AddInterfaceEffects(Engine::GameObject* root,
                         MyManager::GameCore::Gameplay::GameplayManager& gameplay);

// A coin counter for a screen's header: a pill with the coin and the shown balance, anchored at
// the top right corner of `parent` by default (move it with its RectTransform). The coin flight
// lands on the counter the player sees. Returns the counter (its object is "UIHeader").
MyManager::UI::Element::Header::UIFinanceInfomation* AddCoinHeader(
    Engine::Transform* parent, Engine::Vector2 offsetFromTopRight = {-40, -40});

// What the end of a level asks of the interface that this scene builds: the win confetti, and
// the rate popup whose follow-up switches to the win panel.
void ConnectEndOfLevelEffects(MyManager::GameCore::Gameplay::GameplayManager& gameplay);

// The rate popup's follow-up: from the current screen to the current mode's win panel.
void SwitchToWinPanel();

}  // namespace Scenes
