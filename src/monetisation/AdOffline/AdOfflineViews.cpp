// The views' buttons: each forwards to the house-advert manager with the view's index.
#include "monetisation/AdOffline/AdOfflineBanner.h"
#include "monetisation/AdOffline/AdOfflineIcon.h"
#include "monetisation/AdOffline/AdOfflineInterstitial.h"
#include "monetisation/AdOffline/AdOfflineManager.h"
#include "monetisation/AdOffline/AdOfflineRewarded.h"

namespace MyManager::Plugin::Ads::AdOffline {
namespace {

// Looks the manager up again on each click, so a view needs no pointer to it and a click with no
// manager alive does nothing. The call runs before Forward returns, which keeps the captured
// `this` valid.
template <class Call>
void Forward(Call call) {
    if (AdOfflineManager* manager = AdOfflineManager::Instance()) {
        call(*manager);
    }
}

}  // namespace

void AdOfflineIcon::OnClick_OpenURL() {
    Forward([this](AdOfflineManager& m) { m.OnClick_IconAd_OpenURL(_index); });
}
void AdOfflineIcon::OnClick_Info() {
    Forward([this](AdOfflineManager& m) { m.OnClick_IconAd_Info(_index); });
}
void AdOfflineIcon::OnClick_Close() {
    // Only reports the close: unlike the interstitial and rewarded views, nothing is hidden here.
    Forward([this](AdOfflineManager& m) { m.OnClick_IconAd_Close(_index); });
}

void AdOfflineBanner::OnClick_OpenURL() {
    Forward([this](AdOfflineManager& m) { m.OnClick_BannerAd_OpenURL(_index); });
}
void AdOfflineBanner::OnClick_Info() {
    Forward([this](AdOfflineManager& m) { m.OnClick_BannerAd_Info(_index); });
}
void AdOfflineBanner::OnClick_Close() {
    Forward([this](AdOfflineManager& m) { m.OnClick_BannerAd_Close(_index); });
}

void AdOfflineInterstitial::OnClick_OpenURL() {
    Forward([this](AdOfflineManager& m) { m.OnClick_InterAd_OpenURL(_index); });
}
void AdOfflineInterstitial::OnClick_Info() {
    Forward([this](AdOfflineManager& m) { m.OnClick_InterAd_Info(_index); });
}
// A tap counts only while the advert is shown and may be closed; otherwise neither the view nor
// the manager hears of it. The view is hidden before the manager is told.
void AdOfflineInterstitial::OnClick_Close() {
    if (!IsShown() || !CanClose()) {
        return;
    }
    HideAd();
    Forward([this](AdOfflineManager& m) { m.OnClick_InterAd_Close(_index); });
}

void AdOfflineRewarded::OnClick_OpenURL() {
    Forward([this](AdOfflineManager& m) { m.OnClick_RewardAd_OpenURL(_index); });
}
void AdOfflineRewarded::OnClick_Info() {
    Forward([this](AdOfflineManager& m) { m.OnClick_RewardAd_Info(_index); });
}
void AdOfflineRewarded::OnClick_Close() {
    if (!IsShown() || !CanClose()) {
        return;
    }
    // Read before HideAd, so the answer describes the advert as it stood when the player closed
    // it, whatever hiding changes.
    const bool paid = RewardEarned();
    HideAd();
    Forward([this, paid](AdOfflineManager& m) {
        // One close gives exactly one report: the reward variant when `paid` is true, the plain
        // one when it is false.
        paid ? m.OnClick_RewardAd_Close_Reward(_index) : m.OnClick_RewardAd_Close(_index);
    });
}

}  // namespace MyManager::Plugin::Ads::AdOffline
