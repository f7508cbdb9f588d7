/*
 * Runs the game's adverts through a list of child controllers, in two halves. Show and load calls
 * go straight out to the controllers, while most of what they report back is kept as flags that
 * Update consumes in a fixed order: banner, interstitial, rewarded. For full-screen adverts the
 * controller remembered from a successful load is asked first, then the others in list order.
 * LateAwake resets the state; LateStart hands out indexes, schedules the first loads and sets
 * _isInitialized, without which Update does nothing.
 */
#include "monetisation/Ads/AdsManager.h"

#include <exception>

#include "core/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "services/GameRemote/GameRemoteManager.h"
#include "services/Networking/CheckInternetable.h"

namespace MyManager::Plugin::Ads {
namespace {

using GameSetting::GameSettingData;

// Consecutive load failures of one format after which the automatic reloads stop.
constexpr int kMaxLoadFailures = 3;
// Seconds a pending banner waits after Banner_Show. The longer value below applies after each
// timed attempt that fails.
constexpr float kBannerCooldown = 20.0f;
constexpr float kBannerRetryCooldown = 30.0f;
constexpr const char* kItemNotAvailable = "Rewarded failed:\nThis item isn't available.";

// One table for the whole program, created on first use. It does not belong to the manager object,
// so a payer can register before a manager exists and stays registered if the manager is replaced.
RewardedPayouts& Payouts() {
    static RewardedPayouts payouts;
    return payouts;
}

// Gameplay may be covered by an interstitial: it has started and is not in the middle of
// swapping one level for another.
bool GameplayReadyForAdvert() {
    const auto* gameplay = GameCore::Gameplay::GameplayManager::Instance();
    return gameplay != nullptr && gameplay->IsInitialized() && !gameplay->IsMemoryOverload();
}

}  // namespace

// Becomes true only at the end of LateStart; an instance that has merely woken up still answers
// false.
bool AdsManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

Engine::Subscription AdsManager::SetRewardedPayout(int rewardedId, std::function<void()> payout) {
    return Payouts().Set(rewardedId, std::move(payout));
}

double AdsManager::Now() {
    return static_cast<double>(Engine::Time::realtimeSinceStartup());
}

void AdsManager::LateAwake() {
    _isInitialized = false;
    _adController_Banner = nullptr;
    _adController_Interstitial = nullptr;
    _adController_Reward = nullptr;
    _adController_Native = nullptr;
    _adController_Offline = nullptr;
    _banner_Load = {};
    _banner_Show = false;
    _banner_ShowTime_Cooldown = 0.0f;
    _interstitial_Load = {};
    _interstitial_Gap.Setup(5.0f, Now());
    _interstitial_ShowFailed = false;
    _interstitial_Showing = false;
    _interstitial_Close = false;
    _reward_Load = {};
    _reward_RewardedId = 0;
    _reward_ShowFailed = false;
    _reward_Failed_Reason = "Unknown";
    _reward_Showing = false;
    _reward_Rewarded = false;
    CollectControllers();
}

// Rebuilds the list in child order, which decides both the index of each controller and who is
// asked first. Inactive children and children without a controller are left out, so an index
// counts controllers, not children.
void AdsManager::CollectControllers() {
    _adControllers.clear();
    Engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        Engine::GameObject* child = own->GetChild(i)->gameObject();
        if (!child->activeInHierarchy()) {
            continue;
        }
        if (auto* controller = child->GetComponent<IAdController>()) {
            _adControllers.push_back(controller);
        }
    }
    if (_isEnable_AdsOffline) {
        // The last controller can be the fallback only if another one stands before it as the main
        // source. With none or one, the fallback is switched off.
        if (_adControllers.size() >= 2) {
            _adController_Offline = _adControllers.back();
        } else {
            Engine::Debug::LogWarning("adController_Offline == null");
            _isEnable_AdsOffline = false;
        }
    }
}

void AdsManager::LateStart() {
    // The scene adds the controllers under the manager after the manager itself, so the list
    // is taken again now that they are all there.
    CollectControllers();
    for (std::size_t i = 0; i < _adControllers.size(); ++i) {
        // The index given here is what the controller passes back with its load reports, and
        // ControllerAt uses it as a position in the list. Reordering the list after this point
        // would credit reports to the wrong controller.
        _adControllers[i]->LateStart(static_cast<int>(i));
    }
    StartCoroutine(IELoadAds());
    // The callback captures `this`, so the subscription is tied to a token that the manager itself
    // owns.
    focusToken_ = GameManager::OnApplicationFocus_True.Subscribe([this] { OnFocusRegained(); });
    _isInitialized = true;
}

// Only the first controller is asked at start; the others get their turn through RunReload when a
// load fails. Rewarded adverts load even when Ads_Enable is false, since that setting governs only
// banners and interstitials here.
Engine::Routine AdsManager::IELoadAds() {
    co_await Engine::WaitForSecondsRealtime{_loadDelay};
    if (IAdController* first = FirstController()) {
        if (GameSettingData::Ads_Enable()) {
            first->Banner_LoadAd();
            first->Interstitial_LoadAd();
        }
        first->Rewarded_LoadAd();
    }
    Banner_Show();
}

// Coming back from a full-screen advert also regains focus, so nothing is shown while either
// showing flag is set. The result is ignored because nothing waits for this interstitial.
void AdsManager::OnFocusRegained() {
    if (!_isEnable_AdsFocus || _interstitial_Showing || _reward_Showing) {
        return;
    }
    if (_isEnable_AdsFocusTime) {
        (void)Interstitial_Show();
    } else {
        (void)Interstitial_ShowImmediately();
    }
}

// --- Interstitials ---------------------------------------------------------------------------

bool AdsManager::Interstitial_Show() {
    const double now = Now();
    if (!_interstitial_Gap.Allows(now)) {
        return false;
    }
    // The remote rule gets the time since the last interstitial and whether gameplay can be
    // covered. It is asked only once the local gap has passed, and both must agree before any
    // controller is tried.
    if (!GameRemote::GameRemoteManager::CanShowAdInter_Handle(
            _interstitial_Gap.SecondsSinceLastShow(now), GameplayReadyForAdvert())) {
        return false;
    }
    if (!Interstitial_ShowImmediately()) {
        return false;
    }
    // Cleared only after a show went through, so a refused or failed attempt leaves the play time
    // and the rewarded mark as they were.
    GameSettingData::SetGame_PlayTime_Count(0);
    GameSettingData::SetUser_AdsRewarded(false);
    return true;
}

// `show` is a pointer to one of the controller's show methods, which lets interstitials and
// rewarded adverts share this loop. The preferred controller is tried first and skipped in the
// loop, so it is not asked twice; destroyed controllers read null and are passed over. Null means
// that no advert opened.
template <class Show>
IAdController* AdsManager::ShowFirst(IAdController* preferred, Show show) {
    if (preferred != nullptr && (preferred->*show)()) {
        return preferred;
    }
    // The first controller whose advert opens ends the round: never two full-screen adverts.
    for (const Engine::Ref<IAdController>& source : _adControllers) {
        IAdController* controller = source.Get();
        if (controller != nullptr && controller != preferred && (controller->*show)()) {
            return controller;
        }
    }
    return nullptr;
}

bool AdsManager::Interstitial_ShowImmediately() {
    if (GameManager::IsTestMode() || !GameManager::IsInitialized() ||
        !GameManager::IsGameplayInitialized() || !GameSettingData::Ads_Enable()) {
        return false;
    }
    if (IsShowingAdFullScreen()) {
        return false;  // one full-screen advert at a time
    }
    // The counter only grows and is shared by interstitial and rewarded failures. If it is 4
    // before the call and 5 after it, a failure was reported during the call and the showing flag
    // must stay false, or later full-screen requests would be refused for an advert that is not
    // there.
    const int failsBefore = showFailures_;
    if (ShowFirst(_adController_Interstitial.Get(), &IAdController::Interstitial_ShowAd) !=
        nullptr) {
        // A source may report the failure before its show call returns; the advert is then
        // not on screen, and the failure's follow-up runs on the next frame.
        if (showFailures_ == failsBefore) {
            _interstitial_Showing = true;
        }
        // The gap restarts even if the failure was already reported, so the next paced attempt
        // waits as it would after a real show.
        _interstitial_Gap.Reset(Now());
        return true;
    }
    // Nothing opened, so the main source is asked to load now and a later attempt may find an
    // advert ready.
    _interstitial_Showing = false;
    Interstitial_Load();
    return false;
}

void AdsManager::Interstitial_ShowWithAction(std::function<void()> adAction, bool canShowAd) {
    if (!adAction) {
        Engine::Debug::Diagnostic("adAction == null");
        return;
    }
    // Checked before trying to show: Interstitial_Show would refuse while an advert is up, and the
    // action would then run at once, underneath it.
    if (_interstitial_FollowUp.IsHolding()) {
        // An interstitial is already on its way: this action waits for the same one.
        _interstitial_FollowUp.Hold(std::move(adAction), Now(), _interstitial_ActionTimeout);
        return;
    }
    if (canShowAd && Interstitial_Show()) {
        // Holding after the show call misses nothing. A close or failure reported during the call
        // only sets a flag, and the next Update ends the follow-up held here.
        _interstitial_FollowUp.Hold(std::move(adAction), Now(), _interstitial_ActionTimeout);
        return;
    }
    adAction();
}

void AdsManager::Interstitial_Load() {
    if (IAdController* first = FirstController()) {
        first->Interstitial_LoadAd();
    }
}

void AdsManager::Reward_Load() {
    if (IAdController* first = FirstController()) {
        first->Rewarded_LoadAd();
    }
}

void AdsManager::Interstitial_ShowTime_Setup(float time) {
    _interstitial_Gap.Setup(time, Now());
}

void AdsManager::Interstitial_ShowTime_Reset() {
    _interstitial_Gap.Reset(Now());
}

// --- Rewarded adverts ------------------------------------------------------------------------

bool AdsManager::Reward_Show(int rewardedId) {
    if (IsShowingAdFullScreen() || _reward_Rewarded) {
        // The advert on screen (or the payout about to run) keeps its id: a second request
        // must not take over the first one's reward.
        Engine::Debug::Diagnostic("Rewarded refused: another advert is on screen");
        return false;
    }
    // Stored before the show call because the report may arrive while that call runs, and both the
    // payout and the failure notice read the id from here.
    _reward_RewardedId = rewardedId;
    if (GameManager::IsTestMode()) {
        // Takes the same route as a watched advert: the flag makes Update call RunPayout, so
        // payers and events behave alike in test mode.
        _reward_Rewarded = true;
        return true;
    }
    const int failsBefore = showFailures_;
    if (ShowFirst(_adController_Reward.Get(), &IAdController::Rewarded_ShowAd) != nullptr) {
        if (showFailures_ == failsBefore) {
            _reward_Showing = true;
        }
        return true;
    }
    _reward_Showing = false;
    Reward_Load();
    return false;
}

// --- Banners ---------------------------------------------------------------------------------

void AdsManager::Banner_Show() {
    if (!GameSettingData::Ads_Enable()) {
        return;
    }
    _banner_ShowTime_Cooldown = kBannerCooldown;
    _banner_Show = true;
}

// False keeps the request pending, so UpdateBanner tries again later. That includes the cases
// where the house banner is put up as a substitute: the request stays open until a loaded
// controller shows its own.
bool AdsManager::Banner_ShowImmediately() {
    if (GameManager::IsTestMode() || !GameManager::IsInitialized() ||
        !GameManager::IsGameplayInitialized()) {
        return false;
    }
    if (!GameSettingData::Ads_Enable()) {
        return true;  // nothing to show: the pending request ends
    }
    if (_adController_Banner != nullptr) {
        if (_adController_Banner->Banner_ShowAd()) {
            return true;
        }
        if (_isEnable_AdsOffline && _adController_Offline != nullptr) {
            _adController_Offline->Banner_ShowAd();
        }
        return false;
    }
    if (_isEnable_AdsOffline && _adController_Offline != nullptr) {
        _adController_Offline->Banner_ShowAd();
    }
    // No controller holds a loaded banner, so a failure is recorded by hand to trigger a reload.
    // With index 0, RunReload asks controller 1, or controller 0 again if it is the only one.
    _banner_Load.failed = true;
    _banner_Load.failedIndex = 0;
    return false;
}

void AdsManager::Banner_Hide() {
    // Without this, UpdateBanner would bring the banner back when the cooldown ends.
    _banner_Show = false;
    for (const Engine::Ref<IAdController>& controller : _adControllers) {
        if (controller) {
            controller->Banner_HideAd();
        }
    }
}

// Leaves _banner_Show untouched, so a request that is still pending will be tried again.
void AdsManager::Banner_Destroy() {
    for (const Engine::Ref<IAdController>& controller : _adControllers) {
        if (controller) {
            controller->Banner_DestroyAd();
        }
    }
}

// --- What the controllers report -------------------------------------------------------------

IAdController* AdsManager::FirstController() const {
    return _adControllers.empty() ? nullptr : _adControllers.front().Get();
}

// Null has two causes: an index outside the list, which is logged, or a controller that has been
// destroyed, which is not.
IAdController* AdsManager::ControllerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_adControllers.size())) {
        Engine::Debug::LogWarning("AdsManager: no ad controller at index " + std::to_string(index));
        return nullptr;
    }
    return _adControllers[static_cast<std::size_t>(index)].Get();
}

void AdsManager::RecordLoadFailed(LoadRetry& retry, Engine::Ref<IAdController>& current, int index,
                                  const char* what, const std::string& reason) {
    // The remembered controller is dropped only if it is the one that failed; another controller's
    // failure says nothing about its advert.
    if (current != nullptr && current->Index() == index) {
        current = nullptr;
    }
    ++retry.failedTime;
    // Failures 1 and 2 in a row each request a reload. The third requests none and sets the count
    // back to 0, so a load started later by other means gets a full set of retries. A successful
    // load also resets the count.
    if (retry.failedTime < kMaxLoadFailures) {
        retry.failed = true;
        retry.failedIndex = index;
    } else {
        retry.failedTime = 0;
    }
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogError(std::string(what) + reason);
    }
}

void AdsManager::Banner_OnLoad_Success(int index) {
    // The first controller to load keeps the place until its own load fails or it is destroyed;
    // later successes by others do not replace it.
    if (_adController_Banner == nullptr) {
        _adController_Banner = ControllerAt(index);
    }
    _banner_LoadSuccess = true;
    _banner_LoadSuccess_Index = index;
    _banner_Load.failedTime = 0;
}

void AdsManager::Banner_OnLoad_Failed(int index, const std::string& reason) {
    RecordLoadFailed(_banner_Load, _adController_Banner, index, "Banner - Load Failed: ", reason);
}

void AdsManager::Banner_OnClick() {
    GameManager::DisableFocus();
}

void AdsManager::Interstitial_OnLoad_Success(int index) {
    if (_adController_Interstitial == nullptr) {
        _adController_Interstitial = ControllerAt(index);
    }
    _interstitial_Load.failedTime = 0;
}

void AdsManager::Interstitial_OnLoad_Failed(int index, const std::string& reason) {
    RecordLoadFailed(_interstitial_Load, _adController_Interstitial, index,
                     "Interstitial - Load Failed: ", reason);
}

void AdsManager::Interstitial_OnShow_Success() {
    _interstitial_Showing = true;
    GameSettingData::SetAds_InterShowCount(GameSettingData::Ads_InterShowCount() + 1);
    GameManager::DisableFocus();
}

void AdsManager::Interstitial_OnShow_Failed() {
    ++showFailures_;
    _interstitial_ShowFailed = true;
    _interstitial_Showing = false;
}

void AdsManager::Interstitial_OnClose() {
    // Frees the screen immediately, while the event and the waiting actions are left to Update.
    _interstitial_Showing = false;
    _interstitial_Close = true;
}

void AdsManager::Reward_OnLoad_Success(int index) {
    if (_adController_Reward == nullptr) {
        _adController_Reward = ControllerAt(index);
    }
    _reward_Load.failedTime = 0;
}

void AdsManager::Reward_OnLoad_Failed(int index, const std::string& reason) {
    RecordLoadFailed(_reward_Load, _adController_Reward, index, "Rewarded - Load Failed: ", reason);
}

void AdsManager::Reward_OnShow_Success() {
    _reward_Showing = true;
    GameSettingData::SetAds_RewardedShowCount(GameSettingData::Ads_RewardedShowCount() + 1);
    GameManager::DisableFocus();
}

void AdsManager::Reward_OnShow_Failed(const std::string& reason) {
    ++showFailures_;
    _reward_Showing = false;
    _reward_Failed_Reason = reason;
    _reward_ShowFailed = true;
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogError("Rewarded - Show Failed: " + reason);
    }
}

void AdsManager::Reward_OnRewarded() {
    // Trades the showing flag for the payout flag. Reward_Show checks both, so the id cannot be
    // overwritten before RunPayout has read it.
    _reward_Showing = false;
    _reward_Rewarded = true;
    GameSettingData::SetUser_AdsRewarded(true);
}

// Pays nothing by itself. If the reward was reported earlier, its flag is untouched and the payout
// still runs; if not, the player closed the advert without earning it.
void AdsManager::Reward_OnClose() {
    _reward_Showing = false;
}

// --- The frame's follow-up work --------------------------------------------------------------

void AdsManager::RunReload(LoadRetry& retry, void (IAdController::*load)()) {
    // While there is no network the failure flag stays set, so the reload starts by itself once
    // the connection is back.
    if (!retry.failed || !Networking::CheckInternetable::Networkable() || _adControllers.empty()) {
        return;
    }
    retry.failed = false;
    // Moves on to the controller after the one that failed and wraps at the end. With three
    // controllers, a failure at index 0 leads to 1, and one at index 2 leads back to 0.
    std::size_t next = static_cast<std::size_t>(retry.failedIndex) + 1;
    if (next >= _adControllers.size()) {
        next = 0;
    }
    if (IAdController* controller = _adControllers[next].Get()) {
        (controller->*load)();
    }
}

void AdsManager::UpdateBanner() {
    // A fresh load skips the cooldown: the house banner is hidden first so that two banners do not
    // overlap, then a pending request is tried at once. If that attempt fails, control falls
    // through to the timed path below.
    if (_banner_LoadSuccess) {
        _banner_LoadSuccess = false;
        if (_isEnable_AdsOffline && _adController_Offline != nullptr) {
            _adController_Offline->Banner_HideAd();
        }
        if (!_banner_Show) {
            return;
        }
        if (Banner_ShowImmediately()) {
            _banner_Show = false;
            return;
        }
    }
    if (!_banner_Show) {
        return;
    }
    // Counts down in unscaled time and tries on the frame after zero is reached. At 0.5 s a frame,
    // 20 s takes 40 frames and the 41st makes the attempt.
    if (_banner_ShowTime_Cooldown > 0.0f) {
        _banner_ShowTime_Cooldown -= Engine::Time::unscaledDeltaTime();
        return;
    }
    if (Banner_ShowImmediately()) {
        _banner_Show = false;
    } else {
        _banner_ShowTime_Cooldown = kBannerRetryCooldown;
    }
}

void AdsManager::EndInterstitialFollowUp() {
    _interstitial_FollowUp.End([](const char* what) {
        Engine::Debug::LogError(std::string("Interstitial follow-up failed: ") + what);
    });
}

void AdsManager::Update() {
    if (!_isInitialized) {
        return;
    }
    RunReload(_banner_Load, &IAdController::Banner_LoadAd);
    UpdateBanner();

    RunReload(_interstitial_Load, &IAdController::Interstitial_LoadAd);
    if (_interstitial_ShowFailed) {
        // Each flag is cleared before its event is raised. A listener may start another show, and
        // a failure reported during it must survive for the next frame rather than be wiped here.
        _interstitial_ShowFailed = false;
        OnInterstitialShowFailed.Raise();
        EndInterstitialFollowUp();
    }
    if (_interstitial_Close) {
        _interstitial_Close = false;
        OnInterstitialClose.Raise();
        GameAnalytics::GameAnalyticsManager::LogEvent("ads_interstitial");
        EndInterstitialFollowUp();
    }
    // Comes after the failure and close checks, so an end already reported is handled as such
    // before the timeout is considered.
    if (_interstitial_FollowUp.IsHolding() && Now() >= _interstitial_FollowUp.Deadline()) {
        // The advert never said it ended: what waits for it runs anyway, and the advert no
        // longer counts as on screen.
        Engine::Debug::LogWarning("AdsManager: the interstitial did not end within " +
                                  std::to_string(static_cast<int>(_interstitial_ActionTimeout)) +
                                  " s; its follow-up runs now");
        _interstitial_Showing = false;
        EndInterstitialFollowUp();
    }

    RunReload(_reward_Load, &IAdController::Rewarded_LoadAd);
    if (_reward_ShowFailed) {
        _reward_ShowFailed = false;
        OnRewardShowFailed.Raise(_reward_RewardedId, _reward_Failed_Reason);
        ShowErrorNotice("Rewarded failed:\n" + _reward_Failed_Reason);
    }
    if (_reward_Rewarded) {
        RunPayout();
    }
}

void AdsManager::ShowErrorNotice(const std::string& text) {
    if (OnErrorNotice.Empty()) {
        Engine::Debug::LogWarning("Error: " + text);
        return;
    }
    OnErrorNotice.Raise(std::string("Error"), text);
}

void AdsManager::RunPayout() {
    // Cleared first so that a listener or payer may request another rewarded advert from inside
    // this call. The id is copied for the same reason: such a request overwrites
    // _reward_RewardedId, while the rest of this payout still needs the old one.
    _reward_Rewarded = false;
    const int rewardedId = _reward_RewardedId;
    OnRewarded.Raise(rewardedId);
    if (const auto row = AdsRewardedIDs::Find(rewardedId)) {
        bool paid = false;
        try {
            paid = Payouts().Pay(rewardedId);
        } catch (const std::exception& error) {
            // An exception from a payer is logged and goes no further, so the save and the
            // analytics event below still happen.
            GameAnalytics::GameAnalyticsManager::LogCrash_Exception(error);
        }
        if (!paid && !row->payer.empty()) {
            Engine::Debug::Diagnostic("AdsManager: \"" + std::string(row->name) +
                                      "\" has no payer (" + std::string(row->payer) +
                                      " is not open)");
        }
        if (!row->extraEvent.empty()) {
            GameAnalytics::GameAnalyticsManager::LogEvent(std::string(row->extraEvent));
        }
    } else {
        ShowErrorNotice(kItemNotAvailable);
        if (GameManager::IsEnable_Debug()) {
            Engine::Debug::LogError(std::string(kItemNotAvailable) + "\n" +
                                    std::to_string(rewardedId));
        }
    }
    // Saved after the payer has run, so what it granted is included. An unknown id also reaches
    // this point.
    GameManager::SaveGameData_Handle();
    GameAnalytics::GameAnalyticsManager::LogEvent("ads_reward");
}

}  // namespace MyManager::Plugin::Ads
