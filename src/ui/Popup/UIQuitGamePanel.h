#pragma once

#include <string>

#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Popup {

// Asks before the game closes; its quit button saves and quits, back stays in the game.
class UIQuitGamePanel : public UIPanelAbstract {
  public:
    static UIQuitGamePanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    void OpenPanel() override;
    void OnClick_QuitGameBt();
    std::string TypeName() const override { return "UIQuitGamePanel"; }

  protected:
    void OnDestroy() override;

  private:
    static inline UIQuitGamePanel* instance_ = nullptr;
};

}  // namespace MyManager::UI::Popup
