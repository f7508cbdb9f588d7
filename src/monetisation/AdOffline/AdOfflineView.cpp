/*
 * Shows and hides a house advert by switching its whole game object on or off.
 */
#include "monetisation/AdOffline/AdOfflineView.h"

#include "platform/engine/GameObject.h"

namespace MyManager::Plugin::Ads::AdOffline {

void AdOfflineView::LateStart(int index) {
    _index = index;
    // Virtual call: a derived view's own HideAd runs here.
    HideAd();
}

void AdOfflineView::ShowAd() {
    gameObject()->SetActive(true);
}

void AdOfflineView::HideAd() {
    gameObject()->SetActive(false);
}

bool AdOfflineView::IsShown() const {
    return gameObject()->activeSelf();
}

}  // namespace MyManager::Plugin::Ads::AdOffline
