#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Popup {

// Tells the player a newer version of the game is out; its update button opens the game's
// store page. The home screen raises it at most once per run.
class UINewVersionPanel : public UIPanelAbstract {
  public:
    static UINewVersionPanel* Instance() { return instance_; }

    // The message for the latest version the remote record names (empty: none named).
    static std::string MessageFor(const std::string& latestVersion);

    void Initialized(int id, bool isMenu) override;
    void OpenPanel() override;
    void UpdateUI() override;
    void OnClick_UpdateNowBt();
    std::string TypeName() const override { return "UINewVersionPanel"; }

    // Set in the scene: the message, which names the latest version when the remote record does.
    Engine::Ref<Engine::UI::Text> _message_Tmp;

  protected:
    void OnDestroy() override;

  private:
    static inline UINewVersionPanel* instance_ = nullptr;
};

}  // namespace MyManager::UI::Popup
