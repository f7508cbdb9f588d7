#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Text;
}

namespace MyManager::UI::Other {

// The frame rate and ping read-out of test builds; hidden unless the game runs in debug and
// test mode and is not recording.
class UIQualityInfomation : public Engine::Component {
  public:
    // "60 fps\n35 ms": the frame rate rounded to at least two digits, the ping in milliseconds.
    static std::string Format(float fps, int pingMs);

    std::string TypeName() const override { return "UIQualityInfomation"; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    bool isInitialized = false;
    Engine::Ref<Engine::UI::Text> _infomation_Tmp;
};

}  // namespace MyManager::UI::Other
