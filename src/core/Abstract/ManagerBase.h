#pragma once

#include "platform/engine/Component.h"

namespace MyManager::Abstract {

// What every manager of the start order offers: a start that may rely on every manager started
// before it. The start sequences hold managers through this base.
class ManagerBase : public Engine::Component {
  public:
    virtual void LateStart() = 0;
};

}  // namespace MyManager::Abstract
