#pragma once

#include "platform/engine/Component.h"

// A debugging aid: pressing Space loads the first scene again at once, as a fresh start of the
// start-up scene would (the running game manager stays; the new one removes itself).
class ReloadSceneHandler : public Engine::Component {
  protected:
    void Update() override;
};
