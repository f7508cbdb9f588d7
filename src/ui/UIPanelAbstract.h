#pragma once

#include <string>

#include "platform/engine/AnimatorEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Engine {
class Animator;
}

namespace MyManager::UI {

class UIManager;

// Every screen and popup of the game. The panel manager registers it (its id is its child index
// under the menu or popup parent), shows and hides it, and runs the switches between panels; a
// panel with an animator plays "Open" when it appears and may leave with "Close", whose last
// animation event is AnimEvent_OnClosePanelDone.
class UIPanelAbstract : public Engine::Component, public Engine::AnimatorEventReceiver {
  public:
    static constexpr const char* _anim_Open = "Open";
    static constexpr const char* _anim_Close = "Close";

    bool IsMenu() const { return _isMenu; }
    bool IsEnable_OpenAnim() const { return _isEnable_OpenAnim; }
    bool IsEnable_CloseAnim() const { return _isEnable_CloseAnim; }
    bool IsAllow_SwitchAnim() const { return _isAllow_SwitchAnim; }
    bool IsEnable_BackBt() const { return _isEnable_BackBt; }
    int Id() const { return _id; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsSwitchingPanel() const { return _isSwitchingPanel; }
    void SetIsSwitchingPanel(bool value) { _isSwitchingPanel = value; }
    bool IsLock() const { return _isLock; }
    void SetIsLock(bool value) { _isLock = value; }
    // The panel object is shown.
    bool IsActive() const;

    // Not switching and not locked.
    virtual bool IsFree() const { return !_isSwitchingPanel && !_isLock; }
    bool IsBusy() const { return !IsFree(); }

    // Registration by the panel manager: id, layer, animator; the panel starts hidden.
    virtual void Initialized(int id, bool isMenu);
    virtual void LateStart();
    // Shows the panel (with "Open" when it was hidden) and makes it the most recent menu or
    // the top popup; refreshes it.
    virtual void OpenPanel();
    // Hides the panel; a popup leaves the popup stack, a menu stays in the history.
    virtual void ClosePanel();
    // Starts the "Close" animation; its end calls AnimEvent_OnClosePanelDone.
    virtual void Anim_ClosePanel();
    virtual void AnimEvent_OnClosePanelDone();
    virtual void LoadPanel() {}
    virtual void UnloadPanel() {}
    // Refreshes what the panel shows; every opening calls it.
    virtual void UpdateUI() {}
    // The back key or the panel's back button.
    virtual void OnClick_BackBt();

    // The button Enter presses when no button of the panel has the keyboard focus.
    Engine::UI::Button* DefaultButton() const { return _defaultBt.Get(); }
    void SetDefaultButton(Engine::UI::Button* button) { _defaultBt = button; }
    // Where an arrow key moves the keyboard focus from `focused` (null when nothing of the panel
    // has it) by one step `dx` right or `dy` down; null leaves it to the manager, which walks the
    // panel's buttons in order. A grid of buttons answers with its neighbour.
    virtual Engine::UI::Button* ArrowFocus(Engine::UI::Button* /*focused*/, int /*dx*/,
                                           int /*dy*/) const {
        return nullptr;
    }

    // Whether a rewarded advert's payout may act on this panel: a panel the player has left
    // (hidden, or not registered) takes no reward, so nothing is paid into a screen nobody sees.
    bool AcceptsReward() const { return _isInitialized && gameObject()->activeInHierarchy(); }

    bool OnAnimationEvent(const std::string& name) override;

    // Set in the scene (the editor's values).
    bool _isEnable_OpenAnim = true;
    bool _isEnable_CloseAnim = true;
    bool _isAllow_SwitchAnim = true;
    bool _isEnable_BackBt = true;

  protected:
    void OnDestroy() override;
    // Pulls the animator back to its resting pose (a panel shown without its open animation
    // after it left with its close one).
    void RestPose();
    // The panel's buttons answer the pointer (through its canvas group, when it has one).
    void SetTakesPointer(bool value);

    Engine::Animator* _anim = nullptr;
    UIManager* _uIManager = nullptr;
    int _id = -1;
    bool _isMenu = true;
    bool _isInitialized = false;
    bool _isSwitchingPanel = false;
    bool _isLock = false;
    Engine::Ref<Engine::UI::Button> _defaultBt;
};

}  // namespace MyManager::UI
