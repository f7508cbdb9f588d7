/*
 * Connects the house adverts to the ads manager in both directions. Show, hide and destroy calls
 * go to the static handles of AdOfflineManager, while its close and reward events come back
 * through the listeners set in LateStart and are reported to AdsManager. Without an AdsManager
 * those reports are dropped.
 */
#include "monetisation/AdOffline/AdOfflineController.h"

#include "monetisation/AdOffline/AdOfflineManager.h"
#include "monetisation/Ads/AdsManager.h"

namespace MyManager::Plugin::Ads::AdOffline {

void AdOfflineController::LateStart(int index) {
    // The base step runs on every start, so a new index is passed on even when the rest is
    // skipped. Listening twice would report each close and reward twice.
    IAdController::LateStart(index);
    if (_isInitialized) {
        return;  // the ads manager may start its controllers again
    }
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->SetAdController_Offline(this);
    }
    Listen(AdOfflineManager::Interstitial_OnClose, [this] {
        if (AdsManager* ads = AdsManager::Instance()) {
            // The close is reported before the next load is requested, so the finished advert is
            // dealt with first.
            ads->Interstitial_OnClose();
            ads->Interstitial_Load();
        }
    });
    Listen(AdOfflineManager::Rewaded_OnClose, [this] {
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->Reward_OnClose();
            ads->Reward_Load();
        }
    });
    Listen(AdOfflineManager::Rewaded_OnReward, [this] { Rewarded_Success(); });
    _isInitialized = true;
}

void AdOfflineController::Banner_LoadAd() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->Banner_OnLoad_Failed(Index(), _name);
    }
}

bool AdOfflineController::Banner_ShowAd() {
    (void)AdOfflineManager::Banner_ShowAd_Handle();
    return false;
}

void AdOfflineController::Banner_HideAd() {
    AdOfflineManager::Banner_HideAd_Handle();
}

void AdOfflineController::Banner_DestroyAd() {
    AdOfflineManager::Banner_DestroyAd_Handle();
}

void AdOfflineController::Interstitial_LoadAd() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->Interstitial_OnLoad_Failed(Index(), _name);
    }
}

bool AdOfflineController::Interstitial_ShowAd() {
    return AdOfflineManager::Interstitial_ShowAd_Handle();
}

void AdOfflineController::Rewarded_LoadAd() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->Reward_OnLoad_Failed(Index(), _name);
    }
}

bool AdOfflineController::Rewarded_ShowAd() {
    return AdOfflineManager::Reward_ShowAd_Handle();
}

// A close with a reward raises only the reward event, not the close event, so the next load has to
// be requested here as well.
void AdOfflineController::Rewarded_Success() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->Reward_OnRewarded();
        ads->Reward_Load();
    }
}

}  // namespace MyManager::Plugin::Ads::AdOffline
