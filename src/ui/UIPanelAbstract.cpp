#include "ui/UIPanelAbstract.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIManager.h"

namespace MyManager::UI {

bool UIPanelAbstract::IsActive() const {
    return gameObject()->activeSelf();
}

void UIPanelAbstract::Initialized(int id, bool isMenu) {
    _uIManager = UIManager::Instance();
    _anim = GetComponent<Engine::Animator>();
    _id = id;
    _isLock = false;
    _isMenu = isMenu;
    _isInitialized = true;
    _isSwitchingPanel = false;
    if (_anim == nullptr) {
        _isEnable_OpenAnim = false;
        _isEnable_CloseAnim = false;
    }
    gameObject()->SetActive(false);
}

void UIPanelAbstract::LateStart() {
    LoadPanel();
}

void UIPanelAbstract::OpenPanel() {
    const bool wasActive = gameObject()->activeSelf();
    gameObject()->SetActive(true);
    SetTakesPointer(true);
    if (!wasActive) {
        if (_isEnable_OpenAnim && _anim != nullptr) {
            // Entered at once, so the first frame already shows the start of the animation.
            _anim->Play(_anim_Open);
        } else {
            RestPose();
        }
    }
    if (_uIManager != nullptr) {
        if (_isMenu) {
            _uIManager->AddActiveMenu(this);
        } else {
            _uIManager->AddActivePopup(this);
        }
    }
    _isSwitchingPanel = false;
    UpdateUI();
}

void UIPanelAbstract::ClosePanel() {
    gameObject()->SetActive(false);
    if (!_isMenu && _uIManager != nullptr) {
        _uIManager->RemoveActivePopup(this);
    }
    _isSwitchingPanel = false;
}

void UIPanelAbstract::Anim_ClosePanel() {
    // A panel on its way out takes no more taps: its buttons must not act during the switch.
    SetTakesPointer(false);
    if (_anim != nullptr) {
        _anim->Play(_anim_Close);
    }
}

void UIPanelAbstract::AnimEvent_OnClosePanelDone() {
    ClosePanel();
    if (_uIManager != nullptr) {
        _uIManager->SwitchPanel_OnClosePanelDone();
    }
}

void UIPanelAbstract::OnClick_BackBt() {
    if (_isEnable_BackBt && IsFree() && _uIManager != nullptr) {
        _uIManager->BackPanel();
    }
}

bool UIPanelAbstract::OnAnimationEvent(const std::string& name) {
    if (name == "AnimEvent_OnClosePanelDone") {
        AnimEvent_OnClosePanelDone();
        return true;
    }
    return false;
}

void UIPanelAbstract::SetTakesPointer(bool value) {
    if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) {
        // Still opaque to the pointer, so a tap cannot fall through to the screen below.
        group->interactable = value;
    }
}

void UIPanelAbstract::RestPose() {
    if (_anim != nullptr) {
        _anim->Play("Idle");
    }
}

// A panel that goes leaves neither list, so the manager never reaches a deleted panel.
void UIPanelAbstract::OnDestroy() {
    if (UIManager* manager = UIManager::Instance(); manager != nullptr && _isInitialized) {
        manager->Forget(this);
    }
}

}  // namespace MyManager::UI
