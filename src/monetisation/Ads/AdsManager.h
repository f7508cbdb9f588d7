#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "monetisation/Ads/IAdController.h"
#include "monetisation/Ads/InterstitialFollowUp.h"
#include "monetisation/Ads/InterstitialGap.h"
#include "monetisation/Ads/RewardedPayouts.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"

namespace MyManager::Plugin::Ads {

// Decides when adverts load and show, and routes what they report back into the game. It asks
// its controllers (its direct children, in order) for banners, interstitials and rewarded
// adverts, paces interstitials (a local gap plus the remote pacing rule), retries failed loads
// across controllers, keeps a pending banner alive with cooldowns, and pays a watched rewarded
// advert through the payout its id names.
//
// Controllers only record what happened (the *_On* calls below); the every-frame update does the
// follow-up work (events, notices, payouts) on the main thread.
class AdsManager : public Abstract::SingletonAbstract<AdsManager> {
  public:
    static bool IsInitialized();
    // An interstitial or a rewarded advert covers the screen (the back key waits for it).
    bool IsShowingAdFullScreen() const { return _interstitial_Showing || _reward_Showing; }

    // Raised on the main thread, the frame after the controller reported it.
    static inline Engine::Event<> OnInterstitialShowFailed;
    static inline Engine::Event<> OnInterstitialClose;
    static inline Engine::Event<int, const std::string&> OnRewardShowFailed;  // id, reason
    static inline Engine::Event<int> OnRewarded;                              // id
    // The error notices the player must see ("Error", "Rewarded failed:\n..."): the panel
    // manager listens once it is ready and opens its notification popup of type Error. Without a
    // listener the notice is only logged.
    static inline Engine::Event<const std::string&, const std::string&> OnErrorNotice;

    // Who pays a rewarded advert: the panel or manager that offers it registers its payout for
    // as long as it holds the token (the latest live registration of an id is the one paid).
    // An id with no payer when its advert pays is logged; the game is still saved and
    // "ads_reward" still logged.
    static Engine::Subscription SetRewardedPayout(int rewardedId, std::function<void()> payout);

    void LateStart() override;

    // --- Called by the game ---------------------------------------------------------------
    // Paced interstitial: the local gap, then the remote pacing rule, then a show. True when an
    // interstitial is opening.
    bool Interstitial_Show();
    // Unpaced interstitial (still none in test mode, before start-up ends or with adverts off).
    bool Interstitial_ShowImmediately();
    // Runs `adAction` once the interstitial it may show has ended (closed or failed to show),
    // or at once when none shows (`canShowAd` false, pacing refuses, nothing loaded). Actions
    // asked for while one is waiting queue behind it (none is dropped), and an advert that never
    // reports its end runs them after `_interstitial_ActionTimeout` real seconds.
    void Interstitial_ShowWithAction(std::function<void()> adAction, bool canShowAd);
    void Interstitial_Load();
    void Reward_Load();
    void Interstitial_ShowTime_Setup(float time);
    void Interstitial_ShowTime_Reset();
    // Asks for the rewarded advert `rewardedId`; true when one is opening (in test mode: paid on
    // the next frame without an advert). Refused (false) while a rewarded advert is already on
    // screen or its payout is still due: the first request keeps its id.
    bool Reward_Show(int rewardedId);
    // Marks a banner show pending (tried after a 20 s cooldown) when adverts are enabled.
    void Banner_Show();
    // True when the pending banner request is over (shown, or adverts are off).
    bool Banner_ShowImmediately();
    void Banner_Hide();
    void Banner_Destroy();

    // --- Called by the controllers (index = the calling controller's Index) ---------------
    void Banner_OnLoad_Success(int index);
    void Banner_OnLoad_Failed(int index, const std::string& reason);
    void Banner_OnClick();
    void Interstitial_OnLoad_Success(int index);
    void Interstitial_OnLoad_Failed(int index, const std::string& reason);
    void Interstitial_OnShow_Success();
    void Interstitial_OnShow_Failed();
    void Interstitial_OnClose();
    void Reward_OnLoad_Success(int index);
    void Reward_OnLoad_Failed(int index, const std::string& reason);
    void Reward_OnShow_Success();
    void Reward_OnShow_Failed(const std::string& reason);
    void Reward_OnRewarded();
    void Reward_OnClose();

    // --- Set in the scene (the editor's values) -------------------------------------------
    bool _isEnable_AdsFocus = false;            // an interstitial when the player comes back
    bool _isEnable_AdsFocusTime = true;         // ... which obeys the pacing
    bool _isEnable_AdsOffline = false;          // the last controller is the house-advert fallback
    float _loadDelay = 5.0f;                    // seconds after start before the first loads
    float _interstitial_ActionTimeout = 90.0f;  // real seconds an advert may hold an action

    // --- State (read by tests and the scene dump) -----------------------------------------
    const std::vector<Engine::Ref<IAdController>>& AdControllers() const { return _adControllers; }
    IAdController* AdController_Banner() const { return _adController_Banner.Get(); }
    IAdController* AdController_Interstitial() const { return _adController_Interstitial.Get(); }
    IAdController* AdController_Reward() const { return _adController_Reward.Get(); }
    IAdController* AdController_Offline() const { return _adController_Offline.Get(); }
    void SetAdController_Offline(IAdController* controller) { _adController_Offline = controller; }
    bool IsBannerShowPending() const { return _banner_Show; }
    float BannerShowTime_Cooldown() const { return _banner_ShowTime_Cooldown; }
    bool IsInterstitialShowing() const { return _interstitial_Showing; }
    bool IsRewardShowing() const { return _reward_Showing; }
    int Reward_RewardedId() const { return _reward_RewardedId; }
    int Interstitial_LoadFailed_Time() const { return _interstitial_Load.failedTime; }
    bool IsInterstitialReloadDue() const { return _interstitial_Load.failed; }
    const InterstitialGap& Interstitial_Gap() const { return _interstitial_Gap; }
    // The clock of the gap and the pacing: the engine's real seconds since start.
    static double Now();

  protected:
    void LateAwake() override;
    void Update() override;

  private:
    // How a format's load failures are counted and retried.
    struct LoadRetry {
        int failedTime = 0;
        bool failed = false;
        int failedIndex = 0;
    };

    void CollectControllers();
    IAdController* ControllerAt(int index) const;
    // The main source (the first in the list), or null when it has gone.
    IAdController* FirstController() const;
    void EndInterstitialFollowUp();
    Engine::Routine IELoadAds();
    void OnFocusRegained();
    // The show loop: asks each controller in turn, stopping at the first whose advert opens.
    template <class Show>
    IAdController* ShowFirst(IAdController* preferred, Show show);
    void RecordLoadFailed(LoadRetry& retry, Engine::Ref<IAdController>& current, int index,
                          const char* what, const std::string& reason);
    void RunReload(LoadRetry& retry, void (IAdController::*load)());
    void UpdateBanner();
    void RunPayout();
    void ShowErrorNotice(const std::string& text);

    bool _isInitialized = false;
    // Weak: a source that goes (its object destroyed) reads null and is passed over.
    std::vector<Engine::Ref<IAdController>> _adControllers;
    Engine::Ref<IAdController> _adController_Banner;
    Engine::Ref<IAdController> _adController_Interstitial;
    Engine::Ref<IAdController> _adController_Reward;
    Engine::Ref<IAdController> _adController_Native;
    Engine::Ref<IAdController> _adController_Offline;

    bool _banner_LoadSuccess = false;
    int _banner_LoadSuccess_Index = 0;
    LoadRetry _banner_Load;
    bool _banner_Show = false;
    float _banner_ShowTime_Cooldown = 0.0f;

    LoadRetry _interstitial_Load;
    // The minimum gap (5 s after start and after each interstitial shown) and the times of the
    // next allowed and of the last interstitial.
    InterstitialGap _interstitial_Gap;
    bool _interstitial_ShowFailed = false;
    bool _interstitial_Showing = false;
    bool _interstitial_Close = false;
    InterstitialFollowUp _interstitial_FollowUp;

    LoadRetry _reward_Load;
    int _reward_RewardedId = 0;
    bool _reward_ShowFailed = false;
    std::string _reward_Failed_Reason = "Unknown";
    bool _reward_Showing = false;
    bool _reward_Rewarded = false;

    // Show failures reported so far: a failure reported while a show call is still running
    // leaves the advert off the screen.
    int showFailures_ = 0;
    Engine::Subscription focusToken_;
};

}  // namespace MyManager::Plugin::Ads
