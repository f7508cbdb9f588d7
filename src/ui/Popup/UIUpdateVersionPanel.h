#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Popup {

// A message popup for an update text; a scene button opens it through the panel manager.
class UIUpdateVersionPanel : public UIPanelAbstract {
  public:
    static UIUpdateVersionPanel* Instance() { return instance_; }

    // A non-empty message replaces the shown one; an empty one keeps it.
    void Setup(const std::string& message);

    void Initialized(int id, bool isMenu) override;
    void OpenPanel() override;
    std::string TypeName() const override { return "UIUpdateVersionPanel"; }

    // Set in the scene.
    Engine::Ref<Engine::UI::Text> _message_Tmp;

  protected:
    void OnDestroy() override;

  private:
    static inline UIUpdateVersionPanel* instance_ = nullptr;
};

}  // namespace MyManager::UI::Popup
