#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace MyManager::Plugin::Ads::AdOffline {

// One shown-or-hidden house advert on screen, belonging to the advertised application at
// `_index` of the house-advert manager's list. Its buttons (open the store page, info, close)
// forward to the manager with that index.
class AdOfflineView : public Engine::Component {
  public:
    int Index() const { return _index; }
    // Takes the owning application's index and hides the view.
    virtual void LateStart(int index);
    virtual void ShowAd();
    virtual void HideAd();
    bool IsShown() const;

    virtual void OnClick_OpenURL() {}
    virtual void OnClick_Info() {}
    virtual void OnClick_Close() {}

  protected:
    int _index = -1;
};

}  // namespace MyManager::Plugin::Ads::AdOffline
