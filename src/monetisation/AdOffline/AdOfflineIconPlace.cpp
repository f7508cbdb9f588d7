/*
 * Requests an icon of its type whenever it is enabled and ignores whether one could be shown.
 */
#include "monetisation/AdOffline/AdOfflineIconPlace.h"

#include "monetisation/AdOffline/AdOfflineManager.h"

namespace MyManager::Plugin::Ads::AdOffline {

void AdOfflineIconPlace::OnEnable() {
    (void)AdOfflineManager::Icon_ShowAd_Handle(_iconType);
}

}  // namespace MyManager::Plugin::Ads::AdOffline
