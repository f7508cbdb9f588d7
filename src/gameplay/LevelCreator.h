#pragma once

#include <string>

#include "gameplay/GameplayType.h"
#include "platform/engine/Component.h"

namespace MyManager::GameCore::Gameplay {

// A level-authoring marker a scene may hold (which mode, from which level, the authoring path
// pattern with {0} and {1}). In the running game it only hides its own object.
class LevelCreator : public Engine::Component {
  public:
    Gameplay::GameplayType _gameplayType = Gameplay::GameplayType::Lotrix;
    int _startLevelIndex = 0;
    std::string _levelPath;

  protected:
    void Start() override { gameObject()->SetActive(false); }
};

}  // namespace MyManager::GameCore::Gameplay
