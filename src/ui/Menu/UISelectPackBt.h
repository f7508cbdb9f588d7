#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MyManager::UI::Menu {

class UISelectPackPanel;

// One pack of the parking mode in the pack list: its name, how far the player has got in it
// (a bar, "12/30" and "40%") and a lock while it is closed.
class UISelectPackBt : public Engine::Component {
  public:
    // Registration by the pack panel: the button's pack is its place in the list.
    void Register(UISelectPackPanel* panel, int packIndex);
    void OnClick_Bt();
    void UpdateUI();

    int Index() const { return index; }
    std::string TypeName() const override { return "UISelectPackBt"; }

    // Set in the scene.
    Engine::Ref<Engine::UI::Text> progressPercent_TMP;
    Engine::Ref<Engine::UI::Image> icon_Img;
    Engine::Ref<Engine::UI::Image> fill_Img;
    Engine::Ref<Engine::UI::Text> name_TMP;
    Engine::Ref<Engine::UI::Text> progress_TMP;

  private:
    int index = 0;
    UISelectPackPanel* panel_ = nullptr;
};

}  // namespace MyManager::UI::Menu
