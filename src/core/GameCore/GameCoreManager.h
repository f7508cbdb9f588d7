#pragma once

#include "core/Abstract/SingletonAbstract.h"

namespace MyManager::GameCore {

// Starts the economy managers (item descriptions, profile, currencies, inventory) in order.
class GameCoreManager : public Abstract::SingletonAbstract<GameCoreManager> {
  public:
    void LateStart() override;
    bool IsInitialized() const { return _isInitialized; }

  protected:
    void LateAwake() override { _isInitialized = false; }

  private:
    bool _isInitialized = false;
};

}  // namespace MyManager::GameCore
