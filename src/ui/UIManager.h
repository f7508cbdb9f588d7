#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Abstract/CentralInstance.h"
#include "core/Abstract/ManagerBase.h"
#include "gameplay/GameplayType.h"
#include "platform/engine/Ref.h"
#include "presentation/Audio/AudioAsset.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace MyManager::UI {

class UIPanelAbstract;
namespace Menu {
class UILoseGamePanel;
class UIPlayPanel;
class UISelectLevelPanel;
class UIWingamePanel;
}  // namespace Menu

// The owner of every panel. Menus (children of the menu parent) form a history, most recent
// last; a menu with a lower id may stay visible under one with a higher id. Popups (children of
// the popup parent) form a stack drawn over the menus. The manager runs the switches between
// panels (waiting for the leaving panel's close animation when both sides allow it), walks back
// on Escape, presses the top panel's button on Enter, defers actions until an interstitial has
// closed, and holds the level gate every play, replay and home button goes through.
class UIManager : public Abstract::ManagerBase, public Abstract::CentralInstance<UIManager> {
  public:
    static constexpr const char* _modeIsUnavailableTitle_Text = "Coming soon";
    static constexpr const char* _modeIsUnavailableSub_Text =
        "This mode is unavailable, we will update new mode soon!\nPlease wait for a few days!";
    static constexpr const char* _levelIsUnavailableTitle_Text = "Coming soon";
    static constexpr const char* _levelIsUnavailableSub_Text =
        "You have finished {0} levels\nWe will add more levels next week.";
    static constexpr const char* _levelIsLockTitle_Text = "Lock";
    static constexpr const char* _levelIsLockSub_Text = "Finish level {0} to unlock";

    // The rest of a pending animated switch, and the action waiting for an interstitial.
    static inline std::function<void()> SwitchAction;
    static inline std::function<void()> AdAction;

    using Abstract::CentralInstance<UIManager>::Instance;

    bool IsEnable_BackBt() const { return _isEnable_BackBt; }
    void SetIsEnable_BackBt(bool value) { _isEnable_BackBt = value; }
    bool IsEnable_SwitchAnim() const { return _isEnable_SwitchAnim; }
    void SetIsEnable_SwitchAnim(bool value) { _isEnable_SwitchAnim = value; }
    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool value) { _isInitialized = value; }
    // No animated switch is waiting for a close animation.
    bool IsFree() const { return !_isSwitchingPanel; }

    // Starts every panel, then opens the first screen. Called once by the gameplay start.
    void LateStart() override;

    // Opens a popup always; a menu only when no switch is pending and the current panel is
    // absent or free. Null does nothing.
    void OpenPanel(UIPanelAbstract* panel);
    void ClosePanel(UIPanelAbstract* panel);
    // From the current panel to `secondPanel`; the first action runs once the current panel is
    // hidden, the second once `secondPanel` is shown. Either may be empty.
    void SwitchPanel(UIPanelAbstract* secondPanel, std::function<void()> firstPanelAction = {},
                     std::function<void()> secondPanelAction = {});
    // The leaving panel's close animation has ended: the pending switch goes on.
    void SwitchPanel_OnClosePanelDone();
    // One step back: from the current panel to the one under it.
    void BackPanel();
    // Hides `panel` with its close animation when it has one, with no panel to switch to (a
    // screen opened over the play field, which is no panel yet).
    void LeavePanel(UIPanelAbstract* panel);

    // The top popup, else the most recent menu, else null.
    UIPanelAbstract* GetCurrentPanel() const;
    // The panel that becomes current when the current one goes.
    UIPanelAbstract* GetLastestPanel() const;
    UIPanelAbstract* GetMenuPanel(int id) const;
    UIPanelAbstract* GetPopupPanel(int id) const;
    const std::vector<UIPanelAbstract*>& ActiveMenus() const { return _activeMenus; }
    const std::vector<UIPanelAbstract*>& ActivePopups() const { return _activePopups; }

    void AddActiveMenu(UIPanelAbstract* panel);
    void RemoveActiveMenu(UIPanelAbstract* panel);
    void AddActivePopup(UIPanelAbstract* panel);
    void RemoveActivePopup(UIPanelAbstract* panel);

    // Runs `adAction` after an interstitial when `canShowAd` and one is shown, else at once.
    void ShowAdWithPanel(std::function<void()> adAction, bool canShowAd);
    // Drops a panel that is being destroyed from every list.
    void Forget(UIPanelAbstract* panel);

    // Asks for a rewarded advert; a failure always ends in a popup the player sees.
    void ShowAdRewarded(int rewardedId);
    // The advert manager's interstitial has closed or failed to show: the deferred action runs
    // on the next frame.
    void OnInterstitialFinished() { _adActing = true; }

    // Points the per-mode panels at the current game mode.
    void UpdateUI();

    void PlayAudio_(std::string_view key) const;
    void PlayAudio_Button() const { PlayAudio_("Button"); }
    void PlayAudio_OpenPopup() const { PlayAudio_("PopupOpen"); }
    void PlayAudio_ClosePopup() const { PlayAudio_("PopupClose"); }

    // The level gate: mode available, level unlocked, level in the game; then the entry's own
    // step. A level index of -1 is the mode's current level.
    void SwitchPanel_CreateLeveAtHome(GameCore::Gameplay::GameplayType gameplayType,
                                      int levelIndex);
    void SwitchPanel_CreateLevelAtPlay(GameCore::Gameplay::GameplayType gameplayType,
                                       int levelIndex);
    void OnClick_CreateAndPlayBt(GameCore::Gameplay::GameplayType gameplayType, int levelIndex);
    void OpenPanel_CreateLevelAtStartGame(GameCore::Gameplay::GameplayType gameplayType,
                                          int levelIndex);
    // To the play screen, starting the prepared level.
    void OnClick_PlayBt();

    // Set in the scene (the editor's values).
    bool _isEnable_BackBt = true;
    bool _isEnable_SwitchAnim = true;
    Engine::Transform* _menu_Parent = nullptr;
    Engine::Transform* _popup_Parent = nullptr;
    std::shared_ptr<const GameElement::Audio::AudioAsset> _audioAsset;
    // The screens the level gate and the start go to. They are set in the scene as the home,
    // play and loading screens land; until then a gate step whose screen is missing creates the
    // level and stays where it is.
    Engine::Ref<UIPanelAbstract> _homePanel;
    Engine::Ref<UIPanelAbstract> _playPanel;
    Engine::Ref<UIPanelAbstract> _loadingPanel;
    // The level-selection screen of each mode, at its GameplayType position (a position may be
    // empty); UpdateUI points UISelectLevelPanel::Instance at the current mode's.
    std::vector<Engine::Ref<Menu::UISelectLevelPanel>> listUISelectLevel;
    // The play, win and lose screens of each mode, by GameplayType position (a position may be
    // empty); UpdateUI makes the current mode's the instances and the play screen the gate uses.
    std::vector<Engine::Ref<Menu::UIPlayPanel>> listUIPlay;
    std::vector<Engine::Ref<Menu::UIWingamePanel>> listUIWin;
    std::vector<Engine::Ref<Menu::UILoseGamePanel>> listUILose;
    // The start-game loading screen: given the level's creation, then opened.
    std::function<void(std::function<void()> createLevel)> _fakeLoadingOpen;
    // Escape with no panel open (today's parking screen): the scene decides (the quit popup).
    std::function<void()> _backWithoutPanel;

    std::string TypeName() const override { return "UIManager"; }

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    enum class GateEntry { AtHome, AtPlay, CreateAndPlay, AtStartGame };

    void RegisterPanels();
    void SwitchPanel(UIPanelAbstract* firstPanel, UIPanelAbstract* secondPanel,
                     std::function<void()> firstPanelAction,
                     std::function<void()> secondPanelAction);
    void LevelGate(GateEntry entry, GameCore::Gameplay::GameplayType type, int levelIndex);
    void Notify(const std::string& title, const std::string& message, int type);
    void PressEnter();
    // Tab (dx = dy = 0) walks the top panel's buttons by `step`; an arrow key asks the panel
    // first (a grid moves by row and column).
    void MoveFocus(int step, int dx, int dy);
    void ShowFocusRing(Engine::GameObject* button);

    // The calls into the advert manager, each in one place.
    bool AdsManagerReady() const;
    bool IsShowingAdFullScreen() const;
    bool Reward_Show(int rewardedId);

    bool _isInitialized = false;
    std::vector<UIPanelAbstract*> _menus;
    std::vector<UIPanelAbstract*> _activeMenus;
    std::vector<UIPanelAbstract*> _popups;
    std::vector<UIPanelAbstract*> _activePopups;
    bool _isSwitchingPanel = false;
    bool _adActing = false;
    // A text field had the keyboard at the end of the last frame: this frame's Escape and Enter
    // end its typing (the field sees them first) and are no back or press.
    bool _typing = false;
    Engine::Ref<Engine::GameObject> _focusRing;
};

}  // namespace MyManager::UI
