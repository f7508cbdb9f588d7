#include "scenes/AdsObjects.h"

#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/MediationAdController.h"
#include "platform/engine/GameObject.h"

namespace Scenes {

void AddAdsManager(Engine::GameObject* root) {
    Engine::GameObject* object = Engine::GameObject::Create("AdsManager", root->transform());
    auto* ads = object->AddComponent<MyManager::Plugin::Ads::AdsManager>();
    // Coming back to the game may show an interstitial, within the usual pacing. There are no
    // house adverts yet, so the mediation service is the only source.
    ads->_isEnable_AdsFocus = true;
    ads->_isEnable_AdsFocusTime = true;
    ads->_isEnable_AdsOffline = false;
    Engine::GameObject::Create("MediationAdController", object->transform())
        ->AddComponent<MediationAdController>();
}

}  // namespace Scenes
