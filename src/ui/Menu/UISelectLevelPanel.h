#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/Menu/LevelDifficulties.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

class UISelectLevelBt;

// The level grid of one pack: thirty buttons, row by row. A reached level loads at a tap (any
// level in test mode); a locked or missing one is refused with a message. There is one such
// panel per game mode; the panel manager points Instance at the current mode's.
class UISelectLevelPanel : public UIPanelAbstract {
  public:
    static constexpr const char* _levelUnavailable_Text = "Level isn't avaliable!";
    static constexpr const char* _levelLocked_Text = "Level locked!";

    static UISelectLevelPanel* Instance() { return instance_; }
    // Makes this panel the one Instance answers.
    void UpdateInstance() { instance_ = this; }

    void Initialized(int id, bool isMenu) override;
    // The banner takes the chosen pack's name; the buttons show its levels.
    void OpenPanel() override;
    void UpdateUI() override;
    void OnClick_SelectLevelBt(int levelIndex);
    void OnClick_PlayNow();
    void OnClick_BackBt() override;
    // The arrow keys walk the grid: left and right along a row, up and down a column.
    Engine::UI::Button* ArrowFocus(Engine::UI::Button* focused, int dx, int dy) const override;

    int PackIndex() const { return packIndex; }
    void SetPackIndex(int value) { packIndex = value; }
    const std::string& LockLevel_Spr() const { return lockLevel_Spr; }
    const std::string& UnlockLevel_Spr() const { return unlockLevel_Spr; }
    const std::string& SelectLevel_Spr() const { return selectLevel_Spr; }
    const std::vector<UISelectLevelBt*>& Buttons() const { return uISelectLevelBts; }
    // The difficulty score of a level from its file; 0 when it has none.
    int DifficultyOf(int levelIndex);

    std::string TypeName() const override { return "UISelectLevelPanel"; }

    // Set in the scene.
    Engine::Ref<Engine::UI::Text> banner_TMP;
    Engine::Ref<Engine::Transform> horizontalsParent;  // the rows of level buttons
    std::string lockLevel_Spr;
    std::string unlockLevel_Spr;
    std::string selectLevel_Spr;

  protected:
    void OnDestroy() override;

  private:
    void RegisterButtons();
    // Enter plays the current level when it is in this pack, else the last one reached.
    void ChooseDefaultButton();

    static inline UISelectLevelPanel* instance_ = nullptr;
    int packIndex = 0;
    std::vector<UISelectLevelBt*> uISelectLevelBts;
    // Button i sits at row rowOf_[i], column columnOf_[i] of the grid.
    std::vector<int> rowOf_;
    std::vector<int> columnOf_;
    LevelDifficulties difficulties_;
};

}  // namespace MyManager::UI::Menu
