#include "monetisation/AdOffline/AdOfflineFullScreen.h"

#include <algorithm>
#include <cmath>

#include "monetisation/AdOffline/AdOfflineCountdown.h"
#include "platform/engine/FrameDemand.h"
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
    // An idle window draws only when asked: the next frame is wanted when the shown second
    // changes or the close button is due.
    double next = left > 0.0 ? left - (std::ceil(left) - 1.0) : 0.0;
    if (const double toSkip = SkipTime() - shownFor_; toSkip > 0.0) {
        next = next > 0.0 ? std::min(next, toSkip) : toSkip;
    }
    if (next > 0.0) {
        Engine::FrameDemand::RequestFrameIn(next);
    }
}

}  // namespace MyManager::Plugin::Ads::AdOffline
