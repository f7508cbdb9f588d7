#include "scenes/AdsObjects.h"

#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/MediationAdController.h"
#include "platform/engine/GameObject.h"

namespace Scenes {

void AddAdsManager(Engine::GameObject* root) {
    Engine::GameObject* object = Engine::GameObject::Create("AdsManager", root->transform());
    auto* ads = object->AddComponent<MyManager::Plugin::Ads::AdsManager>();
    // On a desktop the window loses and regains focus all the time (a click elsewhere), so
    // coming back shows no interstitial; the switch stays for the phone builds. There are no
    // house adverts yet, so the mediation service is the only source.
    ads->_isEnable_AdsFocus = false;
    ads->_isEnable_AdsFocusTime = true;
    ads->_isEnable_AdsOffline = false;
    Engine::GameObject::Create("MediationAdController", object->transform())
        ->AddComponent<MediationAdController>();
}

}  // namespace Scenes
