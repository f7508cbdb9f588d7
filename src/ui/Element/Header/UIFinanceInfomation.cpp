/*
 * Paints the display value of one currency and keeps a shared list of the enabled counters, so
 * that other code can ask for the one on screen. Enabling puts a counter at the back of the list,
 * subscribes it to the finance events and paints it; disabling undoes the first two.
 * VisibleCounter searches the list from the back.
 */
#include "ui/Element/Header/UIFinanceInfomation.h"

#include <algorithm>
#include <vector>

#include "economy/Finance/FinanceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace MyManager::UI::Element::Header {
namespace {

using GameCore::Finance::FinanceManager;

// The counters on screen, the one shown last at the back.
std::vector<UIFinanceInfomation*>& Shown() {
    static std::vector<UIFinanceInfomation*> shown;
    return shown;
}

}  // namespace

void UIFinanceInfomation::OnEnable() {
    // Erasing first keeps a single entry per counter and moves one that is enabled again to the
    // back.
    std::erase(Shown(), this);
    Shown().push_back(this);
    // The flag keeps a second OnEnable without an OnDisable between from subscribing again.
    if (!_isAdditionEvent) {
        _isAdditionEvent = true;
        increase_ = FinanceManager::OnIncreaseFinance.Subscribe(
            [this](FinanceType, int, int, int) { UpdateUI(); });
        decrease_ = FinanceManager::OnDecreaseFinance.Subscribe(
            [this](FinanceType, int, int, int) { UpdateUI(); });
        display_ = FinanceManager::OnUpdateDisplayFinance.Subscribe(
            [this](FinanceType, int) { UpdateUI(); });
    }
    // Before the finance manager is ready nothing is painted here; the first finance event does
    // it.
    if (const FinanceManager* finance = FinanceManager::Instance();
        finance != nullptr && finance->IsInitialized()) {
        UpdateUI();
    }
}

void UIFinanceInfomation::OnDisable() {
    std::erase(Shown(), this);
    _isAdditionEvent = false;
    increase_ = {};
    decrease_ = {};
    display_ = {};
}

void UIFinanceInfomation::OnDestroy() {
    // The list holds raw pointers, so a counter must leave it before it is destroyed.
    std::erase(Shown(), this);
}

void UIFinanceInfomation::UpdateUI() {
    Engine::UI::Text* label = _value_TMP.Get();
    const FinanceManager* finance = FinanceManager::Instance();
    if (label == nullptr || finance == nullptr) {
        return;
    }
    if (const auto element = finance->GetFinanceElement(_financeType)) {
        label->SetText(std::to_string(element->_displayValue));
    }
}

Engine::UI::RectTransform* UIFinanceInfomation::Target() const {
    if (Engine::UI::RectTransform* icon = _icon_Trans.Get()) {
        return icon;
    }
    return GetComponent<Engine::UI::RectTransform>();
}

UIFinanceInfomation* UIFinanceInfomation::VisibleCounter(FinanceType financeType) {
    const std::vector<UIFinanceInfomation*>& shown = Shown();
    // Walks backwards so that the latest match wins, as when a panel opened over another shows the
    // same currency.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if ((*it)->_financeType == financeType && (*it)->isActiveAndEnabled() &&
            (*it)->Target() != nullptr) {
            return *it;
        }
    }
    return nullptr;
}

}  // namespace MyManager::UI::Element::Header
