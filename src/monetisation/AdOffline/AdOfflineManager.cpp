/*
 * Chooses which advertised application to show in each advert format and keeps separate rotation
 * state for each. Outside callers go through the static _Handle methods, which do nothing or
 * return false until LateStart has finished. A show method checks its conditions, rotates if a
 * limit has been reached, lets Choose try applications through a callback that performs the show,
 * and records the one that succeeded. Full-screen adverts also pause the game, and their close
 * handlers resume it before raising events.
 */
#include "monetisation/AdOffline/AdOfflineManager.h"

#include "core/GameManager.h"
#include "monetisation/AdOffline/AdOfflineBanner.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/InstalledApps.h"
#include "platform/ui/Image.h"
#include "services/Networking/CheckInternetable.h"

namespace MyManager::Plugin::Ads::AdOffline {
namespace {

using GameRemote::GameRemoteData;
using GameSetting::GameSettingData;
using Networking::CheckInternetable;

// Percent-encodes every byte outside the unreserved URL characters, so a space becomes %20 and a
// two-byte UTF-8 letter becomes two escapes.
std::string Escaped(const std::string& text) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string out;
    // Must be unsigned: a negative char would make the shift below index in front of the digit
    // table.
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0f];
        }
    }
    return out;
}

}  // namespace

bool AdOfflineManager::IsInitialized() {
    // The flag is static and not tied to one object, so the instance is tested as well.
    return instance_ != nullptr && _isInitialized;
}

double AdOfflineManager::Now() {
    // Real time, so the change times and the gap between adverts keep running while the game is
    // paused.
    return static_cast<double>(Engine::Time::realtimeSinceStartup());
}

std::string AdOfflineManager::StorePageUrl(const std::string& storeAddress,
                                           const std::string& packageName) {
    std::string address = storeAddress;
    // The path added below starts with a slash, so those at the end of the address are removed
    // first. An empty address is left empty.
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    return address + "/store/apps/details?id=" + Escaped(packageName);
}

// --- Guarded entry points ---------------------------------------------------------------

bool AdOfflineManager::Banner_ShowAd_Handle() {
    return IsInitialized() && instance_->Banner_ShowAd();
}
void AdOfflineManager::Banner_HideAd_Handle() {
    if (IsInitialized()) {
        instance_->Banner_HideAd();
    }
}
void AdOfflineManager::Banner_DestroyAd_Handle() {
    if (IsInitialized()) {
        instance_->Banner_DestroyAd();
    }
}
bool AdOfflineManager::Interstitial_ShowAd_Handle() {
    return IsInitialized() && instance_->Interstitial_ShowAd();
}
bool AdOfflineManager::Reward_ShowAd_Handle() {
    return IsInitialized() && instance_->Reward_ShowAd();
}
bool AdOfflineManager::Icon_ShowAd_Handle(AdOffline_IconType iconType) {
    return IsInitialized() && instance_->Icon_ShowAd(iconType);
}
void AdOfflineManager::Icon_HideAd_Handle(AdOffline_IconType iconType) {
    if (IsInitialized()) {
        instance_->Icon_HideAd(iconType);
    }
}
void AdOfflineManager::Icon_HideAds_Handle() {
    if (IsInitialized()) {
        instance_->Icon_HideAds();
    }
}

// --- Start-up -----------------------------------------------------------------------------

void AdOfflineManager::Awake() {
    // Only the object that becomes the instance resets the state; a duplicate must not clear the
    // shared flag.
    if (RegisterInstance()) {
        LateAwake();
    }
}

void AdOfflineManager::LateAwake() {
    icon_ = {};
    banner_ = {};
    interstitial_ = {};
    reward_ = {};
    _isInitialized = false;
}

void AdOfflineManager::Start() {
    if (IsRegisteredInstance() && !_isInitialized) {
        LateStart();
    }
}

void AdOfflineManager::LateStart() {
    for (int i = 0; i < Size(); ++i) {
        AdOfflineObject& object = _adOfflineObjects[static_cast<std::size_t>(i)];
        object.LateStart(i);
        // Loading runs as a coroutine and is not waited for, so the manager can count as
        // initialised while content is still on its way. A show then depends on what each object
        // can offer.
        StartCoroutine(object.Load(_canvas_Trans));
    }
    // The banner area is drawn only under a shown house banner: on a desktop window an empty
    // strip would cover the bottom of every screen.
    if (auto* zone = _bannerZone_Img.Get()) {
        zone->SetEnabled(false);
    }
    CheckApplicationInstalled();
    _isInitialized = true;
}

void AdOfflineManager::OnApplicationFocus(bool hasFocus) {
    // The player may have installed or removed an application while the game was in the
    // background.
    if (hasFocus && _isInitialized) {
        CheckApplicationInstalled();
    }
}

void AdOfflineManager::CheckApplicationInstalled() {
    for (AdOfflineObject& object : _adOfflineObjects) {
        object.SetIsInstalled(Sdk::InstalledApps::IsInstalled(object.PackageName()));
    }
}

void AdOfflineManager::DestroyAd() {
    for (AdOfflineObject& object : _adOfflineObjects) {
        object.Unload();
    }
    if (auto* zone = _bannerZone_Img.Get()) {
        zone->SetEnabled(false);
    }
}

// --- Icons --------------------------------------------------------------------------------

bool AdOfflineManager::Icon_ShowAd(AdOffline_IconType iconType) {
    if (!GameSettingData::Ads_Enable()) {
        return false;
    }
    const double now = Now();
    // Either limit is enough: the current application has had its number of shows, or its time is
    // up.
    const bool rotate = icon_.showCount >= GameRemoteData::AdsOffline_icon_change_count() ||
                        now - icon_.showTime >= GameRemoteData::AdsOffline_icon_change_time();
    if (rotate) {
        icon_.Rotate(Size());
    }
    // Taken after the rotation and before Choose, so a later difference means Choose had to pass
    // over this application.
    const int start = icon_.index;
    const int shown = icon_.Choose(Size(), [this, iconType](int i) {
        return _adOfflineObjects[static_cast<std::size_t>(i)].Icon_ShowAd(iconType);
    });
    // Leaves before Shown, so a failed attempt is not recorded as a show.
    if (shown < 0) {
        return false;
    }
    // The others are hidden only once one is showing, so a failed attempt does not clear an icon
    // already on the screen.
    for (int i = 0; i < Size(); ++i) {
        if (i != shown) {
            _adOfflineObjects[static_cast<std::size_t>(i)].Icon_HideAd(iconType);
        }
    }
    // The time counts from when an application became the one shown, so that the change time
    // can pass again.
    icon_.Shown(shown, now, rotate || shown != start);
    return true;
}

void AdOfflineManager::Icon_HideAd(AdOffline_IconType iconType) {
    for (AdOfflineObject& object : _adOfflineObjects) {
        object.Icon_HideAd(iconType);
    }
}

void AdOfflineManager::Icon_HideAds() {
    for (AdOfflineObject& object : _adOfflineObjects) {
        object.Icon_HideAds();
    }
}

// --- Banner -------------------------------------------------------------------------------

bool AdOfflineManager::Banner_ShowAd() {
    // In offline-only mode the house banner gives way as soon as there is a connection.
    if ((_banner_OfflineOnly && CheckInternetable::Internetable()) ||
        !GameSettingData::Ads_Enable()) {
        return false;
    }
    const double now = Now();
    // Banners rotate by time alone; there is no limit on the number of shows as there is for
    // icons.
    const bool rotate = now - banner_.showTime >= GameRemoteData::AdsOffline_banner_change_time();
    if (rotate) {
        banner_.Rotate(Size());
    }
    const int start = banner_.index;
    const int shown = banner_.Choose(Size(), [this](int i) {
        return _adOfflineObjects[static_cast<std::size_t>(i)].Banner_ShowAd();
    });
    if (shown < 0) {
        return false;
    }
    for (int i = 0; i < Size(); ++i) {
        if (i != shown) {
            _adOfflineObjects[static_cast<std::size_t>(i)].Banner_HideAd();
        }
    }
    // Showing the same banner again does not restart its time. Otherwise frequent calls would keep
    // pushing the change back and it would never rotate.
    banner_.Shown(shown, now, rotate || shown != start);
    if (auto* zone = _bannerZone_Img.Get()) {
        zone->SetEnabled(true);
    }
    return true;
}

void AdOfflineManager::Banner_HideAd() {
    for (AdOfflineObject& object : _adOfflineObjects) {
        object.Banner_HideAd();
    }
    if (auto* zone = _bannerZone_Img.Get()) {
        zone->SetEnabled(false);
    }
}

// Hides without unloading; DestroyAd is the call that unloads the objects.
void AdOfflineManager::Banner_DestroyAd() {
    Banner_HideAd();
    if (auto* zone = _bannerZone_Img.Get()) {
        zone->SetEnabled(false);
    }
}

// --- Full-screen adverts ------------------------------------------------------------------

bool AdOfflineManager::Interstitial_ShowAd() {
    if ((_interstitial_OfflineOnly && !CheckInternetable::Internetable()) ||
        !GameSettingData::Ads_Enable()) {
        return false;
    }
    const double now = Now();
    const double since = now - interstitial_.showTime;
    // The gap must be exceeded, not just reached: with a limit of 30, a gap of 30 still refuses.
    // The negated form also refuses if either side is NaN.
    if (!(since > GameRemoteData::AdsOffline_inter_show_time())) {
        return false;  // the minimum gap between house interstitials
    }
    // The count test is strict, unlike the one for icons: with a change count of 3, the rotation
    // comes at a showCount of 4.
    if (interstitial_.showCount > GameRemoteData::AdsOffline_inter_change_count() ||
        since >= GameRemoteData::AdsOffline_inter_change_time()) {
        interstitial_.Rotate(Size());
    }
    const int shown = interstitial_.Choose(Size(), [this](int i) {
        return _adOfflineObjects[static_cast<std::size_t>(i)].Inter_ShowAd();
    });
    if (shown < 0) {
        return false;
    }
    // Pauses only after an advert has really opened; with none on screen, no close would come to
    // resume the game.
    PauseGame();
    // Passing true restarts the time at each show, even for the same application, because the
    // minimum gap is measured from it.
    interstitial_.Shown(shown, now, true);
    return true;
}

// Unlike the other formats this does not ask Ads_Enable, so rewarded adverts stay available with
// adverts switched off. It has no minimum gap either.
bool AdOfflineManager::Reward_ShowAd() {
    if (_reward_OfflineOnly && !CheckInternetable::Internetable()) {
        return false;
    }
    const double now = Now();
    if (reward_.showCount > GameRemoteData::AdsOffline_rewarded_change_count() ||
        now - reward_.showTime >= GameRemoteData::AdsOffline_rewarded_change_time()) {
        reward_.Rotate(Size());
    }
    const int shown = reward_.Choose(Size(), [this](int i) {
        return _adOfflineObjects[static_cast<std::size_t>(i)].Reward_ShowAd();
    });
    if (shown < 0) {
        return false;
    }
    PauseGame();
    reward_.Shown(shown, now, true);
    return true;
}

void AdOfflineManager::PauseGame() {
    // Saves the scale on the first pause only. A second pause would save 0, and resuming would
    // then leave the game frozen.
    if (!paused_) {
        _lastTimeScale = Engine::Time::timeScale();
        paused_ = true;
    }
    Engine::Time::SetTimeScale(0.0f);
    if (auto* time = GameCore::GameTime::GameTimeManager::Instance()) {
        time->SetCurrentTimeScale(0.0f);  // so that its watchdog keeps the pause
    }
}

void AdOfflineManager::ResumeGame() {
    // A close without a pause changes nothing, so an old saved scale cannot overwrite the current
    // one.
    if (!paused_) {
        return;
    }
    paused_ = false;
    Engine::Time::SetTimeScale(_lastTimeScale);
    if (auto* time = GameCore::GameTime::GameTimeManager::Instance()) {
        time->SetCurrentTimeScale(_lastTimeScale);
    }
}

void AdOfflineManager::OnClick_InterAd_Close(int) {
    // Resumes before the event is raised. In the other order, an advert opened by a listener would
    // have its pause lifted straight away.
    ResumeGame();
    Interstitial_OnClose.Raise();
}

void AdOfflineManager::OnClick_RewardAd_Close(int) {
    ResumeGame();
    Rewaded_OnClose.Raise();
}

// Raises the reward event instead of the close event, so a listener that needs to know about every
// closed rewarded advert has to follow both.
void AdOfflineManager::OnClick_RewardAd_Close_Reward(int) {
    ResumeGame();
    Rewaded_OnReward.Raise();
}

// --- Store pages --------------------------------------------------------------------------

void AdOfflineManager::OpenStorePage(int index, const char* logPrefix) {
    // An index outside the list or an object without a package name opens nothing and logs
    // nothing.
    if (index < 0 || index >= Size()) {
        return;
    }
    const std::string& package = _adOfflineObjects[static_cast<std::size_t>(index)].PackageName();
    if (package.empty()) {
        return;
    }
    GameManager::OpenURL(StorePageUrl(_storeAddress, package));
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::Log(std::string(logPrefix) + package);
    }
}

// The four click handlers share OpenStorePage and differ only in the prefix written to the debug
// log.
void AdOfflineManager::OnClick_IconAd_OpenURL(int index) {
    OpenStorePage(index, "AdOffline.OnClick_IconAd: ");
}
void AdOfflineManager::OnClick_BannerAd_OpenURL(int index) {
    OpenStorePage(index, "AdOffline.OnClick_BannerAd: ");
}
void AdOfflineManager::OnClick_InterAd_OpenURL(int index) {
    OpenStorePage(index, "AdOffline.OnClick_InterstitialAd: ");
}
void AdOfflineManager::OnClick_RewardAd_OpenURL(int index) {
    OpenStorePage(index, "AdOffline.OnClick_RewardedAd: ");
}

}  // namespace MyManager::Plugin::Ads::AdOffline
