#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MyManager::UI::Menu {

class UISelectLevelPanel;

// One level of the level grid: its number, a locked, open or current face, the stars won and
// the level's difficulty score. The button's object carries its level: "SelectLevelBt 37".
class UISelectLevelBt : public Engine::Component {
  public:
    // Registration by the level panel.
    void Register(UISelectLevelPanel* panel) { panel_ = panel; }
    // Shows level `levelIndex` (0-based).
    void Setup(int levelIndex);
    void OnClick_Bt();

    int LevelIndex() const { return levelIndex; }
    bool IsLocked() const { return locked_; }
    std::string TypeName() const override { return "UISelectLevelBt"; }

    // Set in the scene.
    Engine::Ref<Engine::UI::Image> levelBt_Img;
    Engine::Ref<Engine::UI::Text> level_TMP;
    std::vector<Engine::Ref<Engine::UI::Image>> star_Imgs;  // three, filled left to right
    Engine::Ref<Engine::UI::Text> difficulty_TMP;
    Engine::Ref<Engine::GameObject> difficulty_Obj;  // the badge around the score
    Engine::Ref<Engine::GameObject> lock_Obj;
    std::string starOn_Spr;
    std::string starOff_Spr;

  private:
    int levelIndex = 0;
    bool locked_ = true;
    UISelectLevelPanel* panel_ = nullptr;
};

}  // namespace MyManager::UI::Menu
