#pragma once

#include <string>
#include <vector>

#include "core/Abstract/CentralInstance.h"
#include "monetisation/AdOffline/AdOfflineObject.h"
#include "monetisation/AdOffline/AdOfflineRotation.h"
#include "monetisation/AdOffline/AdOffline_IconType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Image;
}

namespace MyManager::Plugin::Ads::AdOffline {

// The studio's own adverts for its other games and modes, shown with no advertising network:
// icons on the screens, a banner, interstitials and rewarded adverts. It rotates between the
// advertised applications (skipping those installed on this device) and opens an application's
// store page when the player taps its advert. The ads manager reaches it through the
// house-advert controller, which makes it the fallback when no network advert can be shown.
class AdOfflineManager : public Engine::Component,
                         public Abstract::CentralInstance<AdOfflineManager> {
  public:
    // Raised when a house interstitial closes, when a house rewarded advert closes without its
    // reward, and when one closes with it.
    static inline Engine::Event<> Banner_OnClose;
    static inline Engine::Event<> Interstitial_OnClose;
    static inline Engine::Event<> Rewaded_OnClose;
    static inline Engine::Event<> Rewaded_OnReward;

    static bool IsInitialized();

    // Guarded entry points: nothing (or false) while the manager is missing or not started.
    static bool Banner_ShowAd_Handle();
    static void Banner_HideAd_Handle();
    static void Banner_DestroyAd_Handle();
    static bool Interstitial_ShowAd_Handle();
    static bool Reward_ShowAd_Handle();
    static bool Icon_ShowAd_Handle(AdOffline_IconType iconType);
    static void Icon_HideAd_Handle(AdOffline_IconType iconType);
    static void Icon_HideAds_Handle();

    bool Icon_ShowAd(AdOffline_IconType iconType);
    void Icon_HideAd(AdOffline_IconType iconType);
    void Icon_HideAds();
    bool Banner_ShowAd();
    void Banner_HideAd();
    void Banner_DestroyAd();
    bool Interstitial_ShowAd();
    bool Reward_ShowAd();
    // Unloads every application's advert content and hides the banner area.
    void DestroyAd();
    void CheckApplicationInstalled();

    // The views' taps, with the view's application index.
    void OnClick_IconAd_OpenURL(int index);
    void OnClick_BannerAd_OpenURL(int index);
    void OnClick_InterAd_OpenURL(int index);
    void OnClick_RewardAd_OpenURL(int index);
    void OnClick_InterAd_Close(int index);
    void OnClick_RewardAd_Close(int index);
    void OnClick_RewardAd_Close_Reward(int index);
    void OnClick_IconAd_Info(int) {}
    void OnClick_BannerAd_Info(int) {}
    void OnClick_InterAd_Info(int) {}
    void OnClick_RewardAd_Info(int) {}
    void OnClick_IconAd_Close(int) {}
    void OnClick_BannerAd_Close(int) {}

    // The store page of an application: the store address, "/store/apps/details" and the
    // package name as the query's "id" (escaped).
    static std::string StorePageUrl(const std::string& storeAddress,
                                    const std::string& packageName);

    // --- Set in the scene ------------------------------------------------------------------
    Engine::Ref<Engine::GameObject> _canvas_Trans;
    Engine::Ref<Engine::UI::Image> _bannerZone_Img;
    std::vector<AdOfflineObject> _adOfflineObjects;
    bool _banner_OfflineOnly = false;
    bool _interstitial_OfflineOnly = false;
    bool _reward_OfflineOnly = false;
    std::string _storeAddress = "https://play.google.com";

    // --- State (tests) ---------------------------------------------------------------------
    const AdOfflineRotation& IconRotation() const { return icon_; }
    const AdOfflineRotation& BannerRotation() const { return banner_; }
    const AdOfflineRotation& InterstitialRotation() const { return interstitial_; }
    const AdOfflineRotation& RewardRotation() const { return reward_; }
    // The clock of the rotations and of the gap between interstitials: real seconds.
    static double Now();

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    void LateAwake();
    void LateStart();
    int Size() const { return static_cast<int>(_adOfflineObjects.size()); }
    void OpenStorePage(int index, const char* logPrefix);
    void PauseGame();
    void ResumeGame();

    static inline bool _isInitialized = false;
    AdOfflineRotation icon_;
    AdOfflineRotation banner_;
    AdOfflineRotation interstitial_;
    AdOfflineRotation reward_;
    float _lastTimeScale = 1.0f;
    bool paused_ = false;
};

}  // namespace MyManager::Plugin::Ads::AdOffline
