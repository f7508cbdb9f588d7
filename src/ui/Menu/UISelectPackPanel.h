#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

class UISelectPackBt;

// The packs of the parking mode, thirty levels each, with the player's progress and the locks.
// An open pack leads to its level grid; a locked one offers its unlock popup; a pack whose first
// level is not in the game yet says so.
class UISelectPackPanel : public UIPanelAbstract {
  public:
    static constexpr const char* _packUnavailable_Text = "Pack isn't avaliable!";

    static UISelectPackPanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    // Adds a button for every pack the parking mode has beyond those the scene built, then
    // numbers them all.
    void LoadPanel() override;
    void UpdateUI() override;
    void OnClick_SelectPackBt(int index);
    // The settings screen, after an interstitial where the remote record allows one here.
    void OnClick_SettingBt();
    // Always back to the home screen.
    void OnClick_BackBt() override;

    const std::string& LockIcon_Spr() const { return lockIcon_Spr; }
    const std::string& UnlockIncon_Spr() const { return unlockIncon_Spr; }
    const std::vector<UISelectPackBt*>& Buttons() const { return uISelectPackBts; }

    std::string TypeName() const override { return "UISelectPackPanel"; }

    // Set in the scene.
    Engine::Ref<Engine::Transform> bts_Parent;    // a vertical layout holding the pack buttons
    Engine::Ref<Engine::UI::ScrollRect> _scroll;  // the list's scroll view, when it scrolls
    std::string lockIcon_Spr;
    std::string unlockIncon_Spr;
    // Makes the button of pack `index` under `parent`, in the scene's look.
    std::function<UISelectPackBt*(Engine::Transform* parent, int index)> _makePackBt;

  protected:
    void OnDestroy() override;
    // The list follows the keyboard: the focused pack scrolls into view.
    void LateUpdate() override;

  private:
    void RegisterButtons();
    // On screens narrower than 9:16 the list closes up, so as many packs show as on a phone of
    // that shape.
    void FitSpacing();

    static inline UISelectPackPanel* instance_ = nullptr;
    std::vector<UISelectPackBt*> uISelectPackBts;
    float _baseSpacing = -1.0f;
    const Engine::GameObject* _followed = nullptr;
};

}  // namespace MyManager::UI::Menu
