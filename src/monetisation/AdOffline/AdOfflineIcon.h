#pragma once

#include <string>
#include <vector>

#include "monetisation/AdOffline/AdOfflineView.h"
#include "monetisation/AdOffline/AdOffline_IconType.h"
#include "platform/ui/EventHandlers.h"

namespace MyManager::Plugin::Ads::AdOffline {

// A small icon advert placed on a screen (`_iconType` says which). Icons are part of the
// set-up: they work even when the application's advert content failed to load. A tap opens the
// store page; an icon is no button, so the keys that walk a screen's buttons pass it by.
class AdOfflineIcon : public AdOfflineView, public Engine::UI::IPointerClickHandler {
  public:
    std::string TypeName() const override { return "AdOfflineIcon"; }

    // Icons sit on screens that may not be open (their objects inactive): the scene hands each
    // one to this list, where its application finds it by package name.
    static void Register(AdOfflineIcon* icon);
    static std::vector<AdOfflineIcon*> Registered();
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void OnClick_OpenURL() override;
    void OnClick_Info() override;
    void OnClick_Close() override;

    // Set in the scene.
    AdOffline_IconType _iconType = AdOffline_IconType::Home;
    std::string _packageName;
};

}  // namespace MyManager::Plugin::Ads::AdOffline
