/*
 * Keeps one shared list of icon adverts and turns a tap into the open-page action. Register drops
 * dead references before it adds one, and Registered skips them, so callers get live pointers
 * only.
 */
#include "monetisation/AdOffline/AdOfflineIcon.h"

#include "platform/engine/Ref.h"

namespace MyManager::Plugin::Ads::AdOffline {
namespace {

std::vector<Engine::Ref<AdOfflineIcon>>& Icons() {
    static std::vector<Engine::Ref<AdOfflineIcon>> icons;
    return icons;
}

}  // namespace

void AdOfflineIcon::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
    OnClick_OpenURL();
}

void AdOfflineIcon::Register(AdOfflineIcon* icon) {
    // Without this the list would grow each time screens are rebuilt. An icon registered twice is
    // listed twice.
    std::erase_if(Icons(), [](const Engine::Ref<AdOfflineIcon>& ref) { return !ref; });
    Icons().emplace_back(icon);
}

std::vector<AdOfflineIcon*> AdOfflineIcon::Registered() {
    std::vector<AdOfflineIcon*> live;
    for (const Engine::Ref<AdOfflineIcon>& ref : Icons()) {
        if (AdOfflineIcon* icon = ref.Get()) {
            live.push_back(icon);
        }
    }
    return live;
}

}  // namespace MyManager::Plugin::Ads::AdOffline
