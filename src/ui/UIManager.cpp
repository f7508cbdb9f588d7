/*
 * Runs the stack of interface panels: registers them from two scene parents, opens, closes and
 * switches them, and turns keys into back, focus moves and button presses. Two lists hold the open
 * menus and popups; the last popup, else the last menu, is the current panel. An animated switch
 * parks its remaining steps in SwitchAction and holds _isSwitchingPanel up until
 * SwitchPanel_OnClosePanelDone runs them; menu openings, closings and further switches are refused
 * meanwhile. Awake fills the lists, then LateStart opens the home panel, and Update idles until
 * that has happened. The four ways into a level share one gate, LevelGate.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <exception>

#include "core/GameManager.h"
#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "gameplay/GameplayManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/sdk/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"
#include "presentation/Audio/AudioManager.h"
#include "services/Networking/CheckInternetable.h"
#include "ui/Menu/UILoseGamePanel.h"
#include "ui/Menu/UIPlayPanel.h"
#include "ui/Menu/UISelectLevelPanel.h"
#include "ui/Menu/UIWingamePanel.h"
#include "ui/Popup/UINoInternetPanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/Popup/UIRandomGamePanel.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI {
namespace {

using GameCore::Gameplay::GameplayManager;
using GameCore::Gameplay::GameplayType;
using Popup::UINotificationPanel;
using Popup::UINotificationType;

// Replaces the first {0} only: "Level {0}" with 7 becomes "Level 7". A text without the mark comes
// back unchanged and the value is not shown.
std::string Format(std::string text, int value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, std::to_string(value));
    }
    return text;
}

// Accepts null so that the log lines of a refused switch can name a panel that is missing.
std::string NameOf(const UIPanelAbstract* panel) {
    return panel != nullptr ? panel->gameObject()->name() : "null";
}

// A warning or an error that the game writes only in debug mode.
void DebugWarning(const std::string& message) {
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogWarning(message);
    }
}
void DebugError(const std::string& message) {
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogError(message);
    }
}

// Runs a deferred action; a fault inside it is logged and the frame goes on.
void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
    } catch (...) {
        Engine::Debug::LogError("UIManager: a deferred action failed");
    }
}

bool Contains(const std::vector<UIPanelAbstract*>& list, const UIPanelAbstract* panel) {
    return std::find(list.begin(), list.end(), panel) != list.end();
}

}  // namespace

void UIManager::Awake() {
    // A manager that cannot register as the instance stops here: it initialises no panels and does
    // not listen for clicks.
    if (!RegisterInstance()) {
        return;
    }
    RegisterPanels();
    // Every button of the game asks for its click sound; the interface's sound bank has them.
    Listen(Engine::UI::Button::OnClickSound(), [this](const std::string& key) { PlayAudio_(key); });
}

void UIManager::OnDestroy() {
    // Asked before ReleaseInstance, because the answer depends on this object still being
    // registered. The pending closures may capture this object, so they are dropped with it.
    if (IsRegisteredInstance()) {
        SwitchAction = {};
        AdAction = {};
    }
    ReleaseInstance();
}

void UIManager::RegisterPanels() {
    // Starting from empty lists lets the registration run again without double entries.
    // _isInitialized goes down as well, so Update does nothing until LateStart has run.
    _menus.clear();
    _popups.clear();
    _activeMenus.clear();
    _activePopups.clear();
    _isInitialized = false;
    _adActing = false;
    const auto registerUnder = [](Engine::Transform* parent, bool isMenu,
                                  std::vector<UIPanelAbstract*>& list) {
        if (parent == nullptr) {
            return;
        }
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* panel = parent->GetChild(i)->gameObject()->GetComponent<UIPanelAbstract>();
            if (panel != nullptr) {
                // The panel's id is its child index under the parent. AddActiveMenu and
                // AddActivePopup compare these ids as the drawing order, so reordering the
                // children in the scene changes which panel counts as lying above another.
                panel->Initialized(i, isMenu);
                list.push_back(panel);
            }
        }
    };
    registerUnder(_menu_Parent, true, _menus);
    registerUnder(_popup_Parent, false, _popups);
}

void UIManager::LateStart() {
    // Every registered panel has had its LateStart, menus before popups, by the time the flag
    // rises and the home panel opens.
    for (UIPanelAbstract* menu : _menus) {
        menu->LateStart();
    }
    for (UIPanelAbstract* popup : _popups) {
        popup->LateStart();
    }
    _isInitialized = true;
    using Plugin::Ads::AdsManager;
    // A failed show and a closed advert count alike as the end of the interstitial, so work
    // waiting on it does not depend on the advert having appeared.
    Listen(AdsManager::OnInterstitialShowFailed, [this] { OnInterstitialFinished(); });
    Listen(AdsManager::OnInterstitialClose, [this] { OnInterstitialFinished(); });
    // The advert manager's own failure texts reach the player through the notification popup.
    Listen(AdsManager::OnErrorNotice, [this](const std::string& title, const std::string& text) {
        Notify(title, text, static_cast<int>(UINotificationType::Error));
    });
    OpenPanel(_homePanel.Get());
}

// --- the panel lists ---

UIPanelAbstract* UIManager::GetCurrentPanel() const {
    if (!_activePopups.empty()) {
        return _activePopups.back();
    }
    if (!_activeMenus.empty()) {
        return _activeMenus.back();
    }
    return nullptr;
}

// Gives the panel directly beneath the current one. With menus A and B open it is A; with popup P
// over them it is B; with popup Q over P it is P. Fewer than two open panels in all gives null,
// with an error in debug mode.
UIPanelAbstract* UIManager::GetLastestPanel() const {
    const size_t p = _activePopups.size();
    const size_t m = _activeMenus.size();
    if (p >= 2) {
        return _activePopups[p - 2];
    }
    if (p == 1 && m >= 1) {
        return _activeMenus[m - 1];
    }
    if (p == 0 && m >= 2) {
        return _activeMenus[m - 2];
    }
    DebugError("GetLastestPanel");
    return nullptr;
}

UIPanelAbstract* UIManager::GetMenuPanel(int id) const {
    return id >= 0 && id < static_cast<int>(_menus.size()) ? _menus[static_cast<size_t>(id)]
                                                           : nullptr;
}

UIPanelAbstract* UIManager::GetPopupPanel(int id) const {
    return id >= 0 && id < static_cast<int>(_popups.size()) ? _popups[static_cast<size_t>(id)]
                                                            : nullptr;
}

void UIManager::AddActiveMenu(UIPanelAbstract* panel) {
    if (panel == nullptr) {
        return;
    }
    // Erasing first moves a reopened menu to the end of the history instead of listing it twice.
    std::erase(_activeMenus, panel);
    _activeMenus.push_back(panel);
    // Menus drawn above the new one go; those under it may stay visible. Closing a menu keeps
    // it in the history, so the list itself does not change here.
    const std::vector<UIPanelAbstract*> history = _activeMenus;
    // The loop walks a copy, so it stays valid even if a panel's ClosePanel were to change the
    // list. With ids 1, 3 and 4 in the history, opening 3 closes 4 and leaves 1 alone.
    for (UIPanelAbstract* other : history) {
        if (other != panel && other->Id() > panel->Id()) {
            other->ClosePanel();
        }
    }
}

void UIManager::RemoveActiveMenu(UIPanelAbstract* panel) {
    // Removing a panel that is not listed changes nothing and only warns in debug mode.
    if (!Contains(_activeMenus, panel)) {
        DebugWarning("activeMenus.Contains(uIPanelAbstract) == false: " + NameOf(panel));
        return;
    }
    std::erase(_activeMenus, panel);
}

void UIManager::AddActivePopup(UIPanelAbstract* panel) {
    if (panel == nullptr) {
        return;
    }
    std::erase(_activePopups, panel);
    _activePopups.push_back(panel);
    // A popup drawn under the former top goes under it in the stack too, so back closes what
    // the player sees on top first. One exchange only.
    const size_t n = _activePopups.size();
    // With ids 2 and 5 stacked, opening 3 gives 2, 3, 5. Opening 1 instead gives 2, 1, 5, since
    // only the top pair is compared. In both cases 5 stays the current panel.
    if (n >= 2 && panel->Id() < _activePopups[n - 2]->Id()) {
        std::swap(_activePopups[n - 1], _activePopups[n - 2]);
    }
}

void UIManager::RemoveActivePopup(UIPanelAbstract* panel) {
    if (!Contains(_activePopups, panel)) {
        DebugWarning("activePopups.Contains(uIPanelAbstract) == false: " + NameOf(panel));
        return;
    }
    std::erase(_activePopups, panel);
}

// The lists hold plain pointers, so a panel that is going away has to leave all four; one left
// behind would be reached after its memory is freed.
void UIManager::Forget(UIPanelAbstract* panel) {
    std::erase(_menus, panel);
    std::erase(_popups, panel);
    std::erase(_activeMenus, panel);
    std::erase(_activePopups, panel);
}

// --- opening, closing and switching ---

void UIManager::OpenPanel(UIPanelAbstract* panel) {
    if (panel == nullptr) {
        return;
    }
    // Popups pass straight through, even during a switch or over a busy panel. A menu needs both
    // no running switch and a free current panel, and a refused request is dropped, not queued.
    if (!panel->IsMenu()) {
        panel->OpenPanel();
        return;
    }
    const UIPanelAbstract* current = GetCurrentPanel();
    if (!_isSwitchingPanel && (current == nullptr || current->IsFree())) {
        panel->OpenPanel();
    }
}

void UIManager::ClosePanel(UIPanelAbstract* panel) {
    if (panel != nullptr && !_isSwitchingPanel && panel->IsFree()) {
        panel->ClosePanel();
    }
}

// Leaves from whatever panel is current. With nothing open the first panel is null, so the call
// below returns without running either action.
void UIManager::SwitchPanel(UIPanelAbstract* secondPanel, std::function<void()> firstPanelAction,
                            std::function<void()> secondPanelAction) {
    SwitchPanel(GetCurrentPanel(), secondPanel, std::move(firstPanelAction),
                std::move(secondPanelAction));
}

void UIManager::SwitchPanel(UIPanelAbstract* firstPanel, UIPanelAbstract* secondPanel,
                            std::function<void()> firstPanelAction,
                            std::function<void()> secondPanelAction) {
    if (firstPanel == nullptr || secondPanel == nullptr) {
        DebugError("(firstPanel && secondPanel) == false: " + NameOf(firstPanel) + ", " +
                   NameOf(secondPanel));
        return;
    }
    // A refused switch drops the whole request and runs neither action. Only the leaving panel has
    // to be free; the arriving one is not asked.
    if (_isSwitchingPanel || !firstPanel->IsFree()) {
        DebugError(std::string("(CanSwitchPanel && firstPanel.IsFree) == false: ") +
                   (_isSwitchingPanel ? "False" : "True") + " - " + NameOf(firstPanel) + ", " +
                   (firstPanel->IsFree() ? "True" : "False"));
        return;
    }
    // The animated path needs the manager's setting, a close animation on the leaving panel, and
    // an arriving panel that is a menu and allows it. A switch to a popup therefore takes the
    // immediate path below.
    if (_isEnable_SwitchAnim && firstPanel->IsEnable_CloseAnim() &&
        secondPanel->IsAllow_SwitchAnim() && secondPanel->IsMenu()) {
        // The rest runs when the leaving panel's close animation ends. The second panel is
        // held by reference: one that goes meanwhile is simply not opened.
        Engine::Ref<UIPanelAbstract> second = secondPanel;
        // The steps keep the order of the immediate path: first action, opening, second action.
        // The panel is opened directly because this manager's OpenPanel refuses menus while the
        // flag is up. The flag falls last, so a switch requested from inside one of the actions is
        // refused. Both actions run even if the second panel has gone.
        SwitchAction = [this, second, first = std::move(firstPanelAction),
                        then = std::move(secondPanelAction)] {
            if (first) {
                first();
            }
            if (UIPanelAbstract* panel = second.Get()) {
                panel->OpenPanel();
            }
            if (then) {
                then();
            }
            _isSwitchingPanel = false;
        };
        // SwitchAction and the flag are in place before the animation starts, so an animation that
        // reports its end at once still finds the steps to run.
        _isSwitchingPanel = true;
        firstPanel->Anim_ClosePanel();
        return;
    }
    // Without an animation everything happens before the call returns, and _isSwitchingPanel is
    // not raised.
    firstPanel->ClosePanel();
    if (firstPanelAction) {
        firstPanelAction();
    }
    secondPanel->OpenPanel();
    if (secondPanelAction) {
        secondPanelAction();
    }
}

void UIManager::SwitchPanel_OnClosePanelDone() {
    // The member is emptied before the call, so a repeated report of the animation's end finds
    // nothing to run. The local copy keeps the closure alive while it executes.
    std::function<void()> action = std::move(SwitchAction);
    SwitchAction = {};
    if (action) {
        action();
    }
}

void UIManager::BackPanel() {
    if (!_isEnable_BackBt || _isSwitchingPanel || IsShowingAdFullScreen()) {
        return;
    }
    UIPanelAbstract* current = GetCurrentPanel();
    // A popup over a screen that is no panel (today's parking screen) has nothing to return
    // to; back still dismisses it, as the player expects of every popup.
    if (current != nullptr && !current->IsMenu() && _activePopups.size() == 1 &&
        _activeMenus.empty()) {
        if (current->IsFree()) {
            LeavePanel(current);
        }
        return;
    }
    // GetLastestPanel is asked only when something is open, which spares its debug error on an
    // empty stack. A lone menu has nothing beneath it, so SwitchPanel receives null and leaves it
    // on screen.
    SwitchPanel(current, current != nullptr ? GetLastestPanel() : nullptr, {}, {});
}

void UIManager::LeavePanel(UIPanelAbstract* panel) {
    if (panel == nullptr || _isSwitchingPanel) {
        return;
    }
    if (_isEnable_SwitchAnim && panel->IsEnable_CloseAnim()) {
        // Nothing opens afterwards, so the only step left for the end of the animation is lowering
        // the flag. Without it every later switch, close or menu opening would be refused.
        SwitchAction = [this] { _isSwitchingPanel = false; };
        _isSwitchingPanel = true;
        panel->Anim_ClosePanel();
        return;
    }
    panel->ClosePanel();
}

// --- every frame: the back key, Enter and focus, the deferred advert action ---

namespace {

// The text field that has the keyboard, if any.
const Engine::UI::InputField* TypingField() {
    // Selection alone is not typing: the selected object must be active in the hierarchy, carry a
    // text field, and that field must report focus.
    const auto* events = Engine::UI::EventSystem::current();
    const Engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    const auto* field = selected != nullptr && selected->activeInHierarchy()
                            ? selected->GetComponent<Engine::UI::InputField>()
                            : nullptr;
    return field != nullptr && field->isFocused() ? field : nullptr;
}

}  // namespace

void UIManager::LateUpdate() {
    // The state at the end of the frame is kept for the next Update. A field that gives up its
    // focus on a key press before Update runs still owns that press, so it does not also act as
    // back or Enter.
    _typing = TypingField() != nullptr;
}

void UIManager::Update() {
    if (!_isInitialized) {
        return;
    }
    if (_typing || TypingField() != nullptr) {
        // The keys belong to the text field this frame.
    } else if (_isEnable_BackBt && !_isSwitchingPanel && !IsShowingAdFullScreen() &&
               Engine::Input::GetButtonDown("Cancel")) {
        // The current panel's own handler decides what back means, so a panel can override it. The
        // optional _backWithoutPanel gets the key only when no panel is open.
        if (UIPanelAbstract* current = GetCurrentPanel()) {
            current->OnClick_BackBt();
        } else if (_backWithoutPanel) {
            _backWithoutPanel();
        }
    } else if (!_isSwitchingPanel && !IsShowingAdFullScreen()) {
        // At most one key acts per frame, in the order back, Enter, Tab, Down, Right, Up, Left.
        if (Engine::Input::GetKeyDown("Return") || Engine::Input::GetKeyDown("Keypad Enter")) {
            PressEnter();
        } else if (Engine::Input::GetKeyDown("Tab")) {
            const bool back =
                Engine::Input::GetKey("Left Shift") || Engine::Input::GetKey("Right Shift");
            MoveFocus(back ? -1 : 1, 0, 0);
        } else if (Engine::Input::GetKeyDown("Down")) {
            // The first number is the step through the panel's button list; the other two are the
            // direction offered to the panel first, with y growing downwards. Tab passes no
            // direction. Down and Right are the same step forward when the panel names no
            // neighbour itself.
            MoveFocus(1, 0, 1);
        } else if (Engine::Input::GetKeyDown("Right")) {
            MoveFocus(1, 1, 0);
        } else if (Engine::Input::GetKeyDown("Up")) {
            MoveFocus(-1, 0, -1);
        } else if (Engine::Input::GetKeyDown("Left")) {
            MoveFocus(-1, -1, 0);
        }
    }
    // The flag is lowered and the action moved out before it runs, so an action that leads to
    // another advert can set both again without losing them. This comes after the key handling and
    // also runs while the player types or a switch is under way.
    if (_adActing) {
        _adActing = false;
        std::function<void()> action = std::move(AdAction);
        AdAction = {};
        if (action) {
            RunGuarded(action);
        }
    }
}

namespace {

// The buttons of a panel the player can reach now, in the order they sit in the panel.
std::vector<Engine::UI::Button*> ReachableButtons(const UIPanelAbstract& panel) {
    std::vector<Engine::UI::Button*> buttons =
        panel.gameObject()->GetComponentsInChildren<Engine::UI::Button>(false);
    std::erase_if(buttons, [](const Engine::UI::Button* b) { return !b->IsInteractable(); });
    return buttons;
}

// The reachable button of `panel` that has the keyboard focus, if any.
Engine::UI::Button* FocusedButton(const UIPanelAbstract& panel) {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
    Engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // The search covers only this panel's reachable buttons, so a selection left in another panel
    // or on a disabled button counts as no focus.
    for (Engine::UI::Button* button : ReachableButtons(panel)) {
        if (button->gameObject() == selected) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

void UIManager::PressEnter() {
    UIPanelAbstract* current = GetCurrentPanel();
    if (current == nullptr || !current->IsFree()) {
        return;
    }
    // Enter in a text field ends the typing; it presses nothing.
    const auto* events = Engine::UI::EventSystem::current();
    const Engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // Stricter than the check in Update: a selected text field blocks Enter here even when it does
    // not report focus.
    if (selected != nullptr && selected->activeInHierarchy() &&
        selected->GetComponent<Engine::UI::InputField>() != nullptr) {
        return;
    }
    Engine::UI::Button* button = FocusedButton(*current);
    if (button == nullptr) {
        button = current->DefaultButton();
    }
    // DefaultButton is not filtered the way the focused button is, so it may be inactive or
    // disabled; the test before Press covers both sources.
    if (button != nullptr && button->isActiveAndEnabled() && button->IsInteractable()) {
        button->Press();
    }
}

void UIManager::MoveFocus(int step, int dx, int dy) {
    const UIPanelAbstract* current = GetCurrentPanel();
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
    if (current == nullptr || events == nullptr) {
        return;
    }
    Engine::UI::Button* focused = FocusedButton(*current);
    // The panel may name the next button itself. Its answer counts only if that button is active
    // and interactable; otherwise the order of the list below decides. Tab asks as well, with 0
    // and 0 as the direction.
    if (Engine::UI::Button* next = current->ArrowFocus(focused, dx, dy);
        next != nullptr && next->isActiveAndEnabled() && next->IsInteractable()) {
        events->SetSelectedGameObject(next->gameObject());
        ShowFocusRing(next->gameObject());
        return;
    }
    const std::vector<Engine::UI::Button*> buttons = ReachableButtons(*current);
    if (buttons.empty()) {
        return;
    }
    const auto count = static_cast<int>(buttons.size());
    // Stays -1 when nothing is focused, because a null pointer matches no entry of the list.
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (buttons[static_cast<size_t>(i)] == focused) {
            at = i;
        }
    }
    // Nothing focused yet: the first step lands on the default button, or the first/last one.
    int next = 0;
    if (at >= 0) {
        // Wraps at both ends. The remainder keeps the sign in C++, hence the added count: with 4
        // buttons, stepping -1 from 0 gives -1, then 3; stepping 1 from 3 gives 0.
        next = ((at + step) % count + count) % count;
    } else if (const Engine::UI::Button* fallback = current->DefaultButton()) {
        // A default button that is not reachable now gives way to the first button, whatever the
        // direction of the step. Only a panel without a default button starts at the last one on a
        // backward step.
        const auto it = std::find(buttons.begin(), buttons.end(), fallback);
        next = it != buttons.end() ? static_cast<int>(it - buttons.begin()) : 0;
    } else {
        next = step > 0 ? 0 : count - 1;
    }
    Engine::GameObject* target = buttons[static_cast<size_t>(next)]->gameObject();
    events->SetSelectedGameObject(target);
    ShowFocusRing(target);
}

// A bright rounded outline around the button the keyboard is on; it rides along as the
// button's child, so it hides with the button's panel.
void UIManager::ShowFocusRing(Engine::GameObject* button) {
    // One ring serves every panel. As a child it is destroyed together with its button; the
    // reference then gives null and the next focus move builds a new ring.
    Engine::GameObject* ring = _focusRing.Get();
    if (ring == nullptr) {
        ring = Engine::UI::WidgetFactory::CreateRect(nullptr, "FocusRing")->gameObject();
        auto* image = ring->AddComponent<Engine::UI::Image>();
        image->SetColor(Engine::Color::clear());
        image->outlineColor = Engine::Color{1.0f, 0.86f, 0.2f, 1.0f};
        image->outlineWidth = 10.0f;
        image->cornerRadius = 50.0f;
        // The ring lies over the button as its child, so it must not catch the pointer meant for
        // the button.
        image->raycastTarget = false;
        _focusRing = ring;
    }
    ring->transform()->SetParent(button->transform(), false);
    ring->GetComponent<Engine::UI::RectTransform>()->Stretch(-16, -16, -16, -16);
    ring->SetActive(true);
}

// --- adverts ---

void UIManager::ShowAdWithPanel(std::function<void()> adAction, bool canShowAd) {
    // The ads manager keeps every waiting action in order and runs them when the interstitial
    // ends, or after its time-out when an advert never reports its end, so a second request
    // cannot drop the first.
    if (auto* ads = Plugin::Ads::AdsManager::Instance(); ads != nullptr) {
        ads->Interstitial_ShowWithAction(std::move(adAction), canShowAd);
        return;
    }
    // Reached only without an advert manager: canShowAd plays no part, and the action has run by
    // the time this call returns.
    if (!adAction) {
        Engine::Debug::Diagnostic("adAction == null");
        return;
    }
    adAction();
}

void UIManager::ShowAdRewarded(int rewardedId) {
    if (!AdsManagerReady()) {
        Notify("Error", "Rewarded failed:\nUnknown.", static_cast<int>(UINotificationType::Error));
        return;
    }
    // The advert is tried before the connection is tested, so one that can be shown without a
    // connection is not held back. The connection only decides which message explains a failure.
    if (Reward_Show(rewardedId)) {
        return;
    }
    if (!Networking::CheckInternetable::Internetable()) {
        OpenPanel(Popup::UINoInternetPanel::Instance());
        return;
    }
    Notify("Error", "Rewarded failed:\nPlease try again later.",
           static_cast<int>(UINotificationType::Error));
}

// Without an advert manager (a test scene) no interstitial is shown, so the action runs at once;
// nothing covers the screen, so the back key works; a rewarded request fails with a popup.
bool UIManager::AdsManagerReady() const {
    // Rewarded adverts need a manager that is also initialised, while ShowAdWithPanel hands its
    // action to any existing manager.
    return Plugin::Ads::AdsManager::Instance() != nullptr &&
           Plugin::Ads::AdsManager::IsInitialized();
}

bool UIManager::IsShowingAdFullScreen() const {
    // The store's purchase dialog covers the screen like an advert: the keys are its own.
    if (Sdk::Store::ShownDialog() != nullptr) {
        return true;
    }
    const auto* ads = Plugin::Ads::AdsManager::Instance();
    return ads != nullptr && ads->IsShowingAdFullScreen();
}

bool UIManager::Reward_Show(int rewardedId) {
    auto* ads = Plugin::Ads::AdsManager::Instance();
    return ads != nullptr && ads->Reward_Show(rewardedId);
}

// --- the per-mode panels and sounds ---

void UIManager::UpdateUI() {
    const GameplayManager* gameplay = GameplayManager::Instance();
    if (gameplay == nullptr) {
        return;
    }
    // The mode's number is the index into all four lists. A negative number turns into a huge
    // size_t and fails the range test like one past the end. A short list or an empty slot gives
    // null, and that kind of panel is left as it was.
    const auto at = static_cast<size_t>(static_cast<int>(gameplay->GameplayType()));
    const auto pick = [at](const auto& list) {
        return at < list.size() ? list[at].Get() : nullptr;
    };
    if (Menu::UISelectLevelPanel* levels = pick(listUISelectLevel)) {
        levels->UpdateInstance();
    }
    if (Menu::UIPlayPanel* play = pick(listUIPlay)) {
        play->UpdateInstance();
        // The play panel follows the mode: the AtPlay entry and OnClick_PlayBt go to this one. A
        // mode without its own play panel keeps the previous one.
        _playPanel = play;
    }
    if (Menu::UIWingamePanel* win = pick(listUIWin)) {
        win->UpdateInstance();
    }
    if (Menu::UILoseGamePanel* lose = pick(listUILose)) {
        lose->UpdateInstance();
    }
}

void UIManager::PlayAudio_(std::string_view key) const {
    // The clip is looked up before playing, so a missing sound bank or an unknown key is passed
    // over without a sound or a message.
    if (_audioAsset != nullptr && _audioAsset->GetAudioClipData(key) != nullptr) {
        GameElement::Audio::AudioManager::Play(_audioAsset.get(), key);
    }
}

void UIManager::Notify(const std::string& title, const std::string& message, int type) {
    UINotificationPanel* notification = UINotificationPanel::Instance();
    if (notification == nullptr) {
        Engine::Debug::LogWarning("UIManager: no notification popup for \"" + message + "\"");
        return;
    }
    // The text is set before the popup opens, so the old message does not show. As a popup it
    // passes OpenPanel even during a switch, which keeps advert errors from being lost to a
    // running animation.
    notification->Setup(title, message, static_cast<UINotificationType>(type));
    OpenPanel(notification);
}

// --- the level gate ---

void UIManager::SwitchPanel_CreateLeveAtHome(GameplayType gameplayType, int levelIndex) {
    LevelGate(GateEntry::AtHome, gameplayType, levelIndex);
}

void UIManager::SwitchPanel_CreateLevelAtPlay(GameplayType gameplayType, int levelIndex) {
    LevelGate(GateEntry::AtPlay, gameplayType, levelIndex);
}

void UIManager::OnClick_CreateAndPlayBt(GameplayType gameplayType, int levelIndex) {
    LevelGate(GateEntry::CreateAndPlay, gameplayType, levelIndex);
}

void UIManager::OpenPanel_CreateLevelAtStartGame(GameplayType gameplayType, int levelIndex) {
    LevelGate(GateEntry::AtStartGame, gameplayType, levelIndex);
}

// The checks go from wide to narrow: mode, its controller and data, lock, then availability of the
// level. Each refusal returns before the current level is cleared or the game time ended, so a
// refused request leaves the running game in place.
void UIManager::LevelGate(GateEntry entry, GameplayType type, int levelIndex) {
    GameplayManager* gameplay = GameplayManager::Instance();
    if (_isSwitchingPanel || gameplay == nullptr) {
        return;
    }
    const int info = static_cast<int>(UINotificationType::Infomation);
    if (!gameplay->IsAvaliableMode(type)) {
        Notify(_modeIsUnavailableTitle_Text, _modeIsUnavailableSub_Text, info);
        return;
    }
    const auto* controller = gameplay->GetGameplayControllerAbstract(type);
    const auto mode = gameplay->GetGameplayModeData(type);
    if (controller == nullptr || mode == nullptr) {
        return;
    }
    int level = levelIndex;
    // -1 asks the mode to choose: its stored level, or a random one once all its levels are marked
    // completed. The choice is made before the checks, so it is tested just like an index given by
    // the caller.
    if (level == -1) {
        level = mode->IsCompletedAllLevel() ? controller->GetRandomLevelIndex()
                                            : static_cast<int>(mode->LevelIndex());
    }
    // The lock comes before availability, so a level that fails both is reported as locked.
    if (!gameplay->IsUnlockLevel(type, level)) {
        Notify(_levelIsLockTitle_Text,
               Format(_levelIsLockSub_Text, controller->GetLevelRequire(level)), info);
        return;
    }
    if (!gameplay->IsAvaliableLevel(type, level)) {
        // Asking for an unlocked level that is not available marks the mode as completed, so later
        // requests with -1 draw a random level instead of this one.
        mode->SetIsCompletedAllLevel(true);
        // At the start of the game the player is sent on to a random level of those there are,
        // once; a mode with no playable level at all says so instead of asking again forever.
        if (entry == GateEntry::AtStartGame) {
            const int random = controller->GetRandomLevelIndex();
            // The drawn level must differ and must already pass both level checks. The nested call
            // therefore gets through the gate instead of coming back to this branch.
            if (random != level && gameplay->IsAvaliableLevel(type, random) &&
                gameplay->IsUnlockLevel(type, random)) {
                LevelGate(entry, type, random);
                return;
            }
        }
        const std::string finished =
            Format(_levelIsUnavailableSub_Text, static_cast<int>(mode->HighestLevelIndex()));
        if (Popup::UIRandomGamePanel* random = Popup::UIRandomGamePanel::Instance()) {
            random->Setup(_levelIsUnavailableTitle_Text, finished);
            OpenPanel(random);
        } else {
            Notify(_levelIsUnavailableTitle_Text, finished, info);
        }
        return;
    }

    using GameCore::GameTime::GameTimeManager;
    // Three of the four entries end the game time before they make the level; CreateAndPlay does
    // not.
    const auto endGameTime = [] {
        if (GameTimeManager* time = GameTimeManager::Instance()) {
            time->EndGame();
        }
    };
    switch (entry) {
        case GateEntry::AtHome: {
            endGameTime();
            // The closure copies type and level and looks the manager up when it runs, because a
            // close animation can delay it until after this function has returned.
            const auto create = [type, level] {
                if (GameplayManager* manager = GameplayManager::Instance()) {
                    manager->ClearLevel(true);
                    manager->CreateLevel(type, level);
                }
            };
            if (UIPanelAbstract* home = _homePanel.Get()) {
                // Passed as the first action, so the old level is replaced after the current panel
                // has closed and before the home panel opens.
                SwitchPanel(home, create);
            } else {
                create();
            }
            break;
        }
        case GateEntry::AtPlay: {
            endGameTime();
            const auto create = [type, level] {
                if (GameplayManager* manager = GameplayManager::Instance()) {
                    manager->ClearLevel(false);
                    manager->CreateLevel(type, level);
                    // A mode that starts its level as it makes it (water sort) is not started
                    // a second time: a start counts a play.
                    if (!manager->IsPlaying()) {
                        manager->StartLevel(false);
                    }
                }
            };
            UIPanelAbstract* play = _playPanel.Get();
            if (play != nullptr && GetCurrentPanel() != nullptr) {
                SwitchPanel(play, create);
            } else {
                // Nothing on screen yet (a shortcut straight into a level at start): the level
                // is made, then the play screen shows it.
                create();
                if (play != nullptr) {
                    play->OpenPanel();
                }
            }
            break;
        }
        case GateEntry::CreateAndPlay:
            // The level is made at once, ahead of the switch to the loading panel, and this entry
            // clears nothing itself.
            gameplay->CreateLevel(type, level);
            if (UIPanelAbstract* loading = _loadingPanel.Get()) {
                SwitchPanel(loading);
            }
            break;
        case GateEntry::AtStartGame: {
            endGameTime();
            auto create = [type, level] {
                if (GameplayManager* manager = GameplayManager::Instance()) {
                    manager->ClearLevel(true);
                    manager->CreateLevel(type, level);
                }
            };
            // When set, _fakeLoadingOpen takes over the work and decides when it runs; otherwise
            // the level is made before this call returns.
            if (_fakeLoadingOpen) {
                _fakeLoadingOpen(std::move(create));
            } else {
                create();
            }
            break;
        }
    }
}

void UIManager::OnClick_PlayBt() {
    UIPanelAbstract* play = _playPanel.Get();
    if (play == nullptr) {
        return;
    }
    // The start is the second action, so the play panel is already open when the level begins. A
    // refused switch starts no level.
    SwitchPanel(play, {}, [] {
        if (GameplayManager* manager = GameplayManager::Instance()) {
            manager->StartLevel(true);
        }
    });
}

}  // namespace MyManager::UI
