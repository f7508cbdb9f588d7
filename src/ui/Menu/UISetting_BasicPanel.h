#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace MyManager::UI::Menu {

// The four switches of the settings screen. Each takes effect at once and is saved; the
// images show the state of the settings record whenever the switches appear.
class UISetting_BasicPanel : public Engine::Component {
  public:
    void UpdateUI();
    void OnClick_MusicBt();
    void OnClick_SoundBt();
    void OnClick_VibartionBt();
    void OnClick_HDQuality();

    std::string TypeName() const override { return "UISetting_BasicPanel"; }

    // Set in the scene: the faces of each switch and the images that show them.
    std::string _musicOnSpr, _musicOffSpr;
    std::string _soundOnSpr, _soundOffSpr;
    std::string _vibrationOnSpr, _vibrationOffSpr;
    std::string _onSpr, _offSpr;
    Engine::Ref<Engine::UI::Image> _musicBt_Img;
    Engine::Ref<Engine::UI::Image> _soundBt_Img;
    Engine::Ref<Engine::UI::Image> _vibartionBt_Img;
    Engine::Ref<Engine::UI::Image> _hdQualityBt_Img;

  protected:
    void OnEnable() override;

  private:
    // Shows the change and writes it with the settings record.
    void AfterChange();
};

}  // namespace MyManager::UI::Menu
