#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

// The settings screen: the game's version and the music, sound, vibration and HD switches
// (UISetting_BasicPanel inside it).
class UISettingPanel : public UIPanelAbstract {
  public:
    static UISettingPanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    // Back returns to the screen under it; opened over a screen that is no panel (today's
    // parking screen), it simply closes.
    void OnClick_BackBt() override;
    std::string TypeName() const override { return "UISettingPanel"; }

    // Set in the scene.
    Engine::Ref<Engine::UI::Text> _version_TMP;

  protected:
    void OnDestroy() override;

  private:
    static inline UISettingPanel* instance_ = nullptr;
};

}  // namespace MyManager::UI::Menu
