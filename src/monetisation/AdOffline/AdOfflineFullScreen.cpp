#include "monetisation/AdOffline/AdOfflineFullScreen.h"

#include "monetisation/AdOffline/AdOfflineCountdown.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace MyManager::Plugin::Ads::AdOffline {

void AdOfflineFullScreen::ShowAd() {
    shownFor_ = 0.0;
    if (auto* close = _closeBt_Obj.Get()) {
        close->SetActive(false);
    }
    if (auto* text = _description_TMP.Get()) {
        text->gameObject()->SetActive(true);
    }
    AdOfflineView::ShowAd();
    Refresh();
}

void AdOfflineFullScreen::Update() {
    shownFor_ += Engine::Time::unscaledDeltaTime();
    Refresh();
}

void AdOfflineFullScreen::LateUpdate() {
    // After every other update, so that the screen under the advert does not also take the
    // back key once the advert has gone.
    if (IsShown() && CanClose() && Engine::Input::GetButtonDown("Cancel")) {
        OnClick_Close();
    }
}

void AdOfflineFullScreen::Refresh() {
    if (auto* close = _closeBt_Obj.Get(); close != nullptr && CanClose() && !close->activeSelf()) {
        close->SetActive(true);
    }
    auto* text = _description_TMP.Get();
    if (text == nullptr) {
        return;
    }
    const double left = CountdownTime() - shownFor_;
    if (left > 0.0) {
        text->SetText(AdOfflineCountdownText(_description_Text, left));
    } else if (text->gameObject()->activeSelf()) {
        text->gameObject()->SetActive(false);
    }
}

}  // namespace MyManager::Plugin::Ads::AdOffline
