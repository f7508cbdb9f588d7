#include "ui/Popup/UIUnlockPackPanel.h"

#include <cstdio>

#include "modes/parking/GameplayController_Lotrix.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "services/Analytics/AnalyticsEvents.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Popup {
namespace {

using Plugin::Ads::AdsRewardedIDs;

// "adsreward_unlockpack_" and the pack's number with at least two digits.
std::string UnlockEvent(int packIndex) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", packIndex + 1);
    return std::string("adsreward_unlockpack_") + number;
}

}  // namespace

void UIUnlockPackPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    // This popup pays the pack's advert for as long as it exists.
    _payout = Plugin::Ads::AdsManager::SetRewardedPayout(AdsRewardedIDs::unlockPack_UnlockNow,
                                                         [this] { OnAdsRewarded_UnlockNowBt(); });
}

void UIUnlockPackPanel::OnDestroy() {
    _payout = {};
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UIUnlockPackPanel::Setup(int index) {
    packIndex = index;
    if (Engine::UI::Text* message = _message_Tmp.Get()) {
        message->SetText("Pack " + std::to_string(index + 1) +
                         " is locked.\nWatch a short video to open all its levels now!");
    }
}

void UIUnlockPackPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_OpenPopup();
    }
}

void UIUnlockPackPanel::OnClick_UnlockNowBt() {
    if (_uIManager != nullptr && IsFree()) {
        _uIManager->ShowAdRewarded(AdsRewardedIDs::unlockPack_UnlockNow);
    }
}

void UIUnlockPackPanel::OnAdsRewarded_UnlockNowBt() {
    // The pack was earned: it opens even if the popup has gone meanwhile. Only a popup still on
    // screen steps back to the pack list.
    Gameplays::Lotrix::GameplayController_Lotrix::SetPackUnlock(packIndex, true);
    Analytics::AnalyticsEvents::LogEvent(UnlockEvent(packIndex));
    if (_uIManager != nullptr && AcceptsReward()) {
        _uIManager->BackPanel();
    }
}

}  // namespace MyManager::UI::Popup
