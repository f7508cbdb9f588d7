#include "scenes/AdsObjects.h"

#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/MediationAdController.h"
#include "platform/engine/GameObject.h"
#include "scenes/HouseAdObjects.h"

namespace Scenes {

void AddAdsManager(Engine::GameObject* root) {
    Engine::GameObject* object = Engine::GameObject::Create("AdsManager", root->transform());
    auto* ads = object->AddComponent<MyManager::Plugin::Ads::AdsManager>();
    // On a desktop the window loses and regains focus all the time (a click elsewhere), so
    // coming back shows no interstitial; the switch stays for the phone builds. The house
    // adverts stand in, last, whenever the mediation service has nothing to show.
    ads->_isEnable_AdsFocus = false;
    ads->_isEnable_AdsFocusTime = true;
    ads->_isEnable_AdsOffline = true;
    Engine::GameObject::Create("MediationAdController", object->transform())
        ->AddComponent<MediationAdController>();
    AddHouseAdController(object);
}

}  // namespace Scenes
