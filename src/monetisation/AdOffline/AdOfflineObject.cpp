/*
 * Ties one advertised application to its views. Icons are looked up by package name in a shared
 * registry on each call, while the banner, interstitial and rewarded views come from content that
 * Load fetches and builds. LateStart stores the list index, which Load later hands to the views it
 * creates. A show call answers true only when a view was told to show, so the caller can try
 * another application. Unload destroys the loaded content and leaves the icons alone.
 */
#include "monetisation/AdOffline/AdOfflineObject.h"

#include <exception>

#include "monetisation/AdOffline/AdOfflineBanner.h"
#include "monetisation/AdOffline/AdOfflineIcon.h"
#include "monetisation/AdOffline/AdOfflineInterstitial.h"
#include "monetisation/AdOffline/AdOfflineRewarded.h"
#include "monetisation/AdOffline/AdOfflineViewBuilder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/AddressLoader.h"

namespace MyManager::Plugin::Ads::AdOffline {
namespace {

// The slot can exist without the view, because the builder adds a view only for formats that have
// a sprite; callers must accept null.
template <class View>
View* ViewOfChild(Engine::GameObject* object, int child) {
    Engine::Transform* own = object->transform();
    if (child >= own->childCount()) {
        return nullptr;
    }
    return own->GetChild(child)->gameObject()->GetComponent<View>();
}

}  // namespace

void AdOfflineObject::LateStart(int index) {
    _index = index;
    // Content that is already alive counts as loaded, which makes a later Load return at once.
    _isLoaded = _adObj.IsAlive();
    _isLoading = false;
    for (AdOfflineIcon* icon : AdOfflineIcon::Registered()) {
        if (icon->_packageName == _packageName) {
            icon->LateStart(index);
        }
    }
    if (auto* banner = _banner.Get()) {
        banner->LateStart(index);
    }
    if (auto* interstitial = _interstitial.Get()) {
        interstitial->LateStart(index);
    }
    if (auto* rewarded = _rewarded.Get()) {
        rewarded->LateStart(index);
    }
}

Engine::Routine AdOfflineObject::Load(Engine::Ref<Engine::GameObject> canvas) {
    if (_isLoaded || _isLoading || _assetReference.empty()) {
        co_return;
    }
    _isLoading = true;
    // Unload can run while the load below is suspended, so the generation is copied first. Started
    // at 0, a load that resumes after one Unload finds 1 and drops its result.
    const int generation = generation_;
    const std::string address = _assetReference;
    Engine::Json::Value content;
    bool loaded = false;
    try {
        content = co_await Sdk::AddressLoader::LoadAssetAsync(address);
        loaded = true;
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning("AdOffline: \"" + address + "\" did not load: " + error.what());
    }
    if (generation != generation_ || !canvas) {
        co_return;  // unloaded (or the canvas went) while loading
    }
    _isLoading = false;
    if (!loaded) {
        co_return;
    }
    std::string error;
    Engine::GameObject* object = BuildAdOfflineObject(canvas->transform(), content, error);
    if (object == nullptr) {
        Engine::Debug::LogWarning("AdOffline: \"" + address + "\" cannot be shown: " + error);
        // The address is released here because Unload returns early while _isLoaded is false and
        // would not do it.
        Sdk::AddressLoader::Release(address);
        co_return;
    }
    _adObj = object;
    // The child numbers must match the order in which BuildAdOfflineObject creates its slots.
    _banner = ViewOfChild<AdOfflineBanner>(object, 0);
    _interstitial = ViewOfChild<AdOfflineInterstitial>(object, 1);
    _rewarded = ViewOfChild<AdOfflineRewarded>(object, 2);
    // LateStart gives each new view the index its taps report and keeps it hidden until a show
    // call.
    for (AdOfflineView* view : std::initializer_list<AdOfflineView*>{
             _banner.Get(), _interstitial.Get(), _rewarded.Get()}) {
        if (view != nullptr) {
            view->LateStart(_index);
        }
    }
    _isLoaded = true;
}

void AdOfflineObject::Unload() {
    // Bumped before the early return, so a load still in progress is cancelled even though nothing
    // is loaded yet.
    ++generation_;
    _isLoading = false;
    if (!_isLoaded) {
        return;
    }
    if (Engine::GameObject* object = _adObj.Get()) {
        Engine::Object::Destroy(object);
    }
    Sdk::AddressLoader::Release(_assetReference);
    _adObj = nullptr;
    _banner = nullptr;
    _interstitial = nullptr;
    _rewarded = nullptr;
    _isLoaded = false;
}

bool AdOfflineObject::Icon_ShowAd(AdOffline_IconType type) {
    if (_isInstalled) {
        return false;
    }
    bool shown = false;
    // Several icons can match the same package and type; all of them are shown.
    for (AdOfflineIcon* icon : AdOfflineIcon::Registered()) {
        if (icon->_packageName == _packageName && icon->_iconType == type) {
            icon->ShowAd();
            shown = true;
        }
    }
    return shown;
}

// Unlike showing, hiding ignores _isInstalled, so an icon shown before the application was marked
// installed can still be taken down.
void AdOfflineObject::Icon_HideAd(AdOffline_IconType type) {
    for (AdOfflineIcon* icon : AdOfflineIcon::Registered()) {
        if (icon->_packageName == _packageName && icon->_iconType == type) {
            icon->HideAd();
        }
    }
}

void AdOfflineObject::Icon_HideAds() {
    for (AdOffline_IconType type : kAdOffline_IconTypes) {
        Icon_HideAd(type);
    }
}

bool AdOfflineObject::Banner_ShowAd() {
    AdOfflineBanner* banner = _banner.Get();
    // The reference is empty before Load finishes and after Unload, so those states also answer
    // false.
    if (_isInstalled || banner == nullptr) {
        return false;
    }
    banner->ShowAd();
    return true;
}

void AdOfflineObject::Banner_HideAd() {
    if (AdOfflineBanner* banner = _banner.Get()) {
        banner->HideAd();
    }
}

bool AdOfflineObject::Inter_ShowAd() {
    AdOfflineInterstitial* interstitial = _interstitial.Get();
    if (_isInstalled || interstitial == nullptr) {
        return false;
    }
    interstitial->ShowAd();
    return true;
}

bool AdOfflineObject::Reward_ShowAd() {
    AdOfflineRewarded* rewarded = _rewarded.Get();
    if (_isInstalled || rewarded == nullptr) {
        return false;
    }
    rewarded->ShowAd();
    return true;
}

}  // namespace MyManager::Plugin::Ads::AdOffline
