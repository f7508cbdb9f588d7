#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

// The first screen: play the next parking level, choose a mode, the player's name, the settings,
// the version banners; back asks whether to quit. The skin shop, the prize wheel and the
// new-version popup are screens of their own: the scene hands them in through the lookups below
// and their buttons show only once they are there.
class UIHomePanel : public UIPanelAbstract {
  public:
    static constexpr const char* _comingSoon_Text = "Coming Soon";
    static constexpr const char* _randomLevel_Text = "Random level";

    static UIHomePanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    void LateStart() override;
    // Refreshes the play caption; may raise the new-version popup (once a run, never for a new
    // player) and shows the banner that fits the installed version.
    void OpenPanel() override;
    // Opens the quit popup; never leaves the game directly.
    void OnClick_BackBt() override;

    // Plays the prepared level, or the player's next parking level through the level gate.
    void OnClick_PlayBt(int gameplayType_Index);
    // 0: the parking packs; 1: the water-sort mode when it is enabled, else "Coming Soon".
    void OnClick_SelectMode(int mode);
    void OnClick_SkinShopPanelBt();
    void OnClick_SpinRewardBt();
    void OnClick_SettingBt();
    // The name field's typing has ended: the cleaned name is shown and saved (a random one when
    // nothing printable is left).
    void OnEndEdit_NameTMPIF(const std::string& value);

    std::string TypeName() const override { return "UIHomePanel"; }

    // Set in the scene (the editor's values).
    bool _isAllowQuitPanel = true;
    bool _isEnable_ShowNewVersionBanner = true;
    bool _isEnable_ShowUpdateVersionBanner = true;
    Engine::Ref<Engine::UI::Text> _level_TMP;
    Engine::Ref<Engine::UI::InputField> _name_TMPIF;
    Engine::Ref<Engine::GameObject> _playBt_Obj;
    Engine::Ref<Engine::GameObject> _tut_SkinShop;
    Engine::Ref<Engine::GameObject> _newVersionBanner_Obj;
    Engine::Ref<Engine::GameObject> _updateVersionBanner_Obj;
    Engine::Ref<Engine::GameObject> _skinBt_Obj;
    Engine::Ref<Engine::GameObject> _spinBt_Obj;
    // The screens this one leads to that other parts of the interface own; an empty lookup (or
    // one that finds no panel) leaves its button hidden and its handler idle.
    std::function<UIPanelAbstract*()> _skinShopPanel;
    std::function<UIPanelAbstract*()> _spinRewardPanel;
    std::function<UIPanelAbstract*()> _newVersionPanel;

  protected:
    void OnDestroy() override;

  private:
    void ShowPlayCaption();
    void ShowNewVersionPopup();
    void ShowBanners();
    void ShowName();

    static inline UIHomePanel* instance_ = nullptr;
    bool _isOpened_NewVersionPanel = false;
};

}  // namespace MyManager::UI::Menu
