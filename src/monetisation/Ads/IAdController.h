#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace MyManager::Plugin::Ads {

// One advert source as the ads manager sees it: it loads and shows banners, interstitials and
// rewarded adverts and reports back through the manager's recording calls. Every operation does
// nothing by default (those returning bool say false), so a source offers only what it has.
class IAdController : public Engine::Component {
  public:
    // The controller's position in the ads manager's list, given at start.
    int Index() const { return _index; }

    virtual void LateStart(int index) { _index = index; }

    virtual void Banner_LoadAdEvents() {}
    virtual void Banner_LoadAd() {}
    // True when a loaded banner is now shown.
    virtual bool Banner_ShowAd() { return false; }
    virtual void Banner_HideAd() {}
    virtual void Banner_DestroyAd() {}

    // The native format exists in the interface but the game never asks for it.
    virtual void Native_LoadAd() {}
    virtual bool Native_ShowAd() { return false; }
    virtual void Native_HideAd() {}

    virtual void Interstitial_LoadAdEvents() {}
    virtual void Interstitial_LoadAd() {}
    // True when a show was started (the advert is opening).
    virtual bool Interstitial_ShowAd() { return false; }
    virtual void Interstitial_DestroyAd() {}

    virtual void Rewarded_LoadAdEvents() {}
    virtual void Rewarded_LoadAd() {}
    // True when a show was started (the advert is opening).
    virtual bool Rewarded_ShowAd() { return false; }
    virtual void Rewarded_DestroyAd() {}
    // The source says the player earned the reward.
    virtual void Rewarded_Success() {}
    // The source says a rewarded show failed, with its reason.
    virtual void Rewarded_Failed(const std::string& /*error*/) {}

  protected:
    int _index = 0;
};

}  // namespace MyManager::Plugin::Ads
