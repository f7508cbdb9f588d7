#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TweenManager.h"

namespace Engine {

// Drives the tweens: one lives on an object "[Tweens]" kept across scene switches, created
// with the first tween of a runtime, and advances its TweenManager in its Update.
class TweenRunner : public Component {
  public:
    // The runner of the current runtime; with `create`, made when there is none yet.
    static TweenRunner* Current(bool create);

    TweenManager& manager() { return manager_; }
    std::string TypeName() const override { return "TweenRunner"; }

  protected:
    void Update() override;

  private:
    TweenManager manager_;
};

}  // namespace Engine
