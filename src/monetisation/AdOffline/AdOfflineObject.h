#pragma once

#include <string>

#include "monetisation/AdOffline/AdOffline_IconType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace MyManager::Plugin::Ads::AdOffline {

class AdOfflineBanner;
class AdOfflineIcon;
class AdOfflineInterstitial;
class AdOfflineRewarded;

// One advertised application: its package name, its advert content (loaded by address: the
// banner, interstitial and rewarded views) and its icons on the screens (part of the set-up,
// found by package name). Every show returns false, showing nothing, when the application is
// installed on this device or has no view of that format.
class AdOfflineObject {
  public:
    const std::string& PackageName() const { return _packageName; }
    bool IsInstalled() const { return _isInstalled; }
    void SetIsInstalled(bool value) { _isInstalled = value; }
    bool IsLoaded() const { return _isLoaded; }
    bool IsLoading() const { return _isLoading; }

    // Takes the list position and hides every view.
    void LateStart(int index);
    // Loads the advert content under `canvas` (across frames); a failure leaves it unloaded.
    Engine::Routine Load(Engine::Ref<Engine::GameObject> canvas);
    void Unload();

    bool Icon_ShowAd(AdOffline_IconType type);
    void Icon_HideAd(AdOffline_IconType type);
    void Icon_HideAds();
    bool Banner_ShowAd();
    void Banner_HideAd();
    bool Inter_ShowAd();
    bool Reward_ShowAd();

    AdOfflineBanner* Banner() const { return _banner.Get(); }
    AdOfflineInterstitial* Interstitial() const { return _interstitial.Get(); }
    AdOfflineRewarded* Rewarded() const { return _rewarded.Get(); }

    // Set in the scene.
    std::string _name;
    std::string _packageName;
    std::string _assetReference;

  private:
    int _index = -1;
    bool _isInstalled = false;
    bool _isLoaded = false;
    bool _isLoading = false;
    Engine::Ref<Engine::GameObject> _adObj;
    Engine::Ref<AdOfflineBanner> _banner;
    Engine::Ref<AdOfflineInterstitial> _interstitial;
    Engine::Ref<AdOfflineRewarded> _rewarded;
    // Bumped by Unload, so that a load still under way then keeps nothing.
    int generation_ = 0;
};

}  // namespace MyManager::Plugin::Ads::AdOffline
