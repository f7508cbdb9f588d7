#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Popup {

// Shown when the player has finished every level of the mode: back plays a random level, home
// goes home with one ready, more games opens the game's store page.
class UIRandomGamePanel : public UIPanelAbstract {
  public:
    static constexpr const char* _titleDefault = "Completed";

    static UIRandomGamePanel* Instance() { return instance_; }

    void Setup(const std::string& message) { Setup(_titleDefault, message); }
    void Setup(const std::string& title, const std::string& message);
    void Initialized(int id, bool isMenu) override;
    void OpenPanel() override;
    void OnClick_BackBt() override;
    void OnClick_HomeBt();
    void OnClick_MoreGameBt();

    std::string TypeName() const override { return "UIRandomGamePanel"; }

    // Set in the scene.
    Engine::Ref<Engine::UI::Text> _title_Tmp;
    Engine::Ref<Engine::UI::Text> _message_Tmp;

  protected:
    void OnDestroy() override;

  private:
    static inline UIRandomGamePanel* instance_ = nullptr;
};

}  // namespace MyManager::UI::Popup
