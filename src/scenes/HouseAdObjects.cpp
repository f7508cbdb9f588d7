/*
 * Reads the list of advertised applications from a JSON content file once and builds the scene
 * objects that show them. One cached set-up feeds the manager's advert entries, the list of
 * package names and the icons on the screens, so these agree on which applications exist and in
 * what order. Each icon spot gets one hidden icon per application, registered with AdOfflineIcon
 * so that one can be picked later. Missing or mistyped settings fall back to defaults, and a
 * missing file leaves the manager in place with no adverts.
 */
#include "scenes/HouseAdObjects.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "monetisation/AdOffline/AdOfflineController.h"
#include "monetisation/AdOffline/AdOfflineIcon.h"
#include "monetisation/AdOffline/AdOfflineIconPlace.h"
#include "monetisation/AdOffline/AdOfflineManager.h"
#include "monetisation/AdOffline/AdOfflineViewBuilder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "ui/Menu/UIHomePanel.h"
#include "ui/Menu/UILoseGamePanel.h"
#include "ui/Menu/UIPlayPanel.h"
#include "ui/Menu/UISettingPanel.h"
#include "ui/Menu/UIWingamePanel.h"
#include "ui/Popup/UIQuitGamePanel.h"

namespace Scenes {
namespace {

using namespace Engine::UI;
using MyManager::Plugin::Ads::AdOffline::AdOfflineIcon;
using MyManager::Plugin::Ads::AdOffline::AdOfflineIconPlace;
using MyManager::Plugin::Ads::AdOffline::AdOfflineManager;
using MyManager::Plugin::Ads::AdOffline::AdOfflineObject;

constexpr const char* kSetUp = "AdOffline/HouseAds";

// In the finished list packageName is never empty, while the other three may be: a missing or
// mistyped field is read as an empty string.
struct HouseApp {
    std::string name;
    std::string packageName;
    std::string icon;
    std::string assetReference;
};

// The initial values are what remains when the file is missing or a field is unusable: the default
// store address, the three flags off and no applications.
struct HouseAdSetUp {
    std::string storeAddress = "https://play.google.com";
    bool bannerOfflineOnly = false;
    bool interstitialOfflineOnly = false;
    bool rewardedOfflineOnly = false;
    std::vector<HouseApp> apps;
};

// The type is tested before the value is fetched because get throws on a mismatch. A number or
// null under the key therefore gives an empty string, just as an absent key does.
std::string TextOf(const nlohmann::json& json, const char* key) {
    return json.contains(key) && json.at(key).is_string() ? json.at(key).get<std::string>() : "";
}

// Only a JSON true counts. The string "true" or the number 1 reads as false.
bool FlagOf(const nlohmann::json& json, const char* key) {
    return json.contains(key) && json.at(key).is_boolean() && json.at(key).get<bool>();
}

// The set-up as the content file has it; an application without a package name is left out
// with a warning (its taps could open no page).
HouseAdSetUp ReadSetUp() {
    HouseAdSetUp setUp;
    const std::shared_ptr<const nlohmann::json> json = Engine::Resources::LoadJson(kSetUp);
    if (!json || !json->is_object()) {
        Engine::Debug::LogWarning(std::string("House adverts: ") + kSetUp +
                                  " is missing or not an object; no house adverts");
        return setUp;
    }
    // An empty or missing address keeps the default instead of overwriting it with nothing.
    if (const std::string address = TextOf(*json, "storeAddress"); !address.empty()) {
        setUp.storeAddress = address;
    }
    setUp.bannerOfflineOnly = FlagOf(*json, "bannerOfflineOnly");
    setUp.interstitialOfflineOnly = FlagOf(*json, "interstitialOfflineOnly");
    setUp.rewardedOfflineOnly = FlagOf(*json, "rewardedOfflineOnly");
    // The address and flags read so far are kept; only the list of applications stays empty.
    if (!json->contains("apps") || !json->at("apps").is_array()) {
        return setUp;
    }
    for (const nlohmann::json& entry : json->at("apps")) {
        if (!entry.is_object()) {
            continue;
        }
        HouseApp app{TextOf(entry, "name"), TextOf(entry, "packageName"), TextOf(entry, "icon"),
                     TextOf(entry, "assetReference")};
        if (app.packageName.empty()) {
            Engine::Debug::LogWarning("House adverts: \"" + app.name +
                                      "\" has no package name and is left out");
            continue;
        }
        // A rejected icon name costs the application only its picture. The entry stays in the list
        // and is still advertised, with an empty sprite name passed on.
        if (!MyManager::Plugin::Ads::AdOffline::IsAdOfflineSpriteName(app.icon)) {
            app.icon.clear();
        }
        setUp.apps.push_back(std::move(app));
    }
    return setUp;
}

// The file is read on the first call only, so later changes to it are not seen until the game
// restarts. A failed read is kept in the same way and is not tried again.
const HouseAdSetUp& SetUp() {
    static const HouseAdSetUp setUp = ReadSetUp();
    return setUp;
}

}  // namespace

void AddHouseAds(Engine::GameObject* root) {
    const HouseAdSetUp& setUp = SetUp();
    Engine::GameObject* object = Engine::GameObject::Create("AdOfflineManager", root->transform());
    // Over the interface (50), under the network adverts' cards (1000).
    Canvas* canvas = WidgetFactory::CreateCanvas("AdOfflineCanvas", 950);
    canvas->transform()->SetParent(object->transform(), false);
    Image* zone = WidgetFactory::CreateImage(canvas->transform(), "BannerZone_Img", {1080, 170},
                                             Engine::Color{0.09f, 0.12f, 0.2f, 1.0f});
    zone->GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0, 0}, {1080, 170});
    // The strip is only a backdrop, so it must not take taps.
    zone->raycastTarget = false;
    zone->SetEnabled(false);  // drawn only under a shown house banner

    auto* manager = object->AddComponent<AdOfflineManager>();
    manager->_canvas_Trans = canvas->gameObject();
    manager->_bannerZone_Img = zone;
    manager->_storeAddress = setUp.storeAddress;
    manager->_banner_OfflineOnly = setUp.bannerOfflineOnly;
    manager->_interstitial_OfflineOnly = setUp.interstitialOfflineOnly;
    manager->_reward_OfflineOnly = setUp.rewardedOfflineOnly;
    // The entries keep the file's order, which HouseAdPackageNames follows too. The sprite name is
    // not passed on here; AddHouseAdIcon reads it from the set-up when it makes the icons.
    for (const HouseApp& app : setUp.apps) {
        AdOfflineObject entry;
        entry._name = app.name;
        entry._packageName = app.packageName;
        entry._assetReference = app.assetReference;
        manager->_adOfflineObjects.push_back(std::move(entry));
    }
}

std::vector<std::string> HouseAdPackageNames() {
    std::vector<std::string> names;
    for (const HouseApp& app : SetUp().apps) {
        names.push_back(app.packageName);
    }
    return names;
}

void AddHouseAdController(Engine::GameObject* adsManager) {
    // Nothing here sets the controller's place among the other advert sources, so being the last
    // one depends on when the caller adds it.
    Engine::GameObject::Create("AdOfflineController", adsManager->transform())
        ->AddComponent<MyManager::Plugin::Ads::AdOffline::AdOfflineController>();
}

// With no applications the spot is still created, but it stays empty. The same type is written to
// the spot and to its icons, and the two must match for the icons to belong to the place.
void AddHouseAdIcon(Engine::Transform* parent, AdOffline_IconType type, Engine::Vector2 position) {
    RectTransform* spot = WidgetFactory::CreateRect(parent, "AdOfflineIcons", {190, 190});
    spot->anchoredPosition = position;
    spot->gameObject()->AddComponent<AdOfflineIconPlace>()->_iconType = type;
    // The icons are given no position of their own, so they lie on top of one another in the spot;
    // that is why each starts hidden.
    for (const HouseApp& app : SetUp().apps) {
        Image* picture = WidgetFactory::CreateImage(spot->transform(), "AdOfflineIcon", {170, 170},
                                                    Engine::Color::white(), app.icon, 36.0f);
        picture->preserveAspect = true;
        Image* tag = WidgetFactory::CreateImage(picture->transform(), "Ad_Img", {64, 40},
                                                Engine::Color{1.0f, 0.82f, 0.25f, 1.0f}, "", 12.0f);
        // Measured from the centre of the 170-unit picture, whose edge is at 85. The 64 by 40 tag
        // reaches 62 + 32 = 94 across and 68 + 20 = 88 up, so it juts slightly over the top right
        // corner.
        tag->GetComponent<RectTransform>()->anchoredPosition = {62, 68};
        // Taps on the tag pass through to the picture beneath it.
        tag->raycastTarget = false;
        Text* label = WidgetFactory::CreateText(tag->transform(), "Ad_TMP", "AD", {60, 36}, 24.0f);
        label->bold = true;
        label->SetColor(Engine::Color{0.25f, 0.15f, 0.0f, 1.0f});
        auto* icon = picture->gameObject()->AddComponent<AdOfflineIcon>();
        icon->_iconType = type;
        icon->_packageName = app.packageName;
        picture->gameObject()->SetActive(false);  // shown when the manager picks it
        // Registered last, once the type and package name are set and the picture is hidden, so
        // the registry does not receive a half-filled icon.
        AdOfflineIcon::Register(icon);
    }
}

// Every panel under `parent` that is a T.
template <class T>
std::vector<Engine::Transform*> PanelsOf(Engine::Transform* parent) {
    std::vector<Engine::Transform*> found;
    // Looks at direct children only; a panel nested deeper is not found. No match gives an empty
    // list, and the caller then simply adds no spot for that screen.
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->GetComponent<T>() != nullptr) {
            found.push_back(child);
        }
    }
    return found;
}

void AddHouseAdPlaces(Engine::Transform* menus, Engine::Transform* popups) {
    using namespace MyManager::UI;
    // Where each screen leaves room: the home screen's top left (the gear is top right), the
    // play screen's bottom right beside its buttons, above the end-of-level cards, under the
    // settings card and the quit popup's card.
    const struct {
        std::vector<Engine::Transform*> panels;
        AdOffline_IconType type;
        Engine::Vector2 position;
    } places[] = {
        {PanelsOf<Menu::UIHomePanel>(menus), AdOffline_IconType::Home, {-420, 830}},
        {PanelsOf<Menu::UIPlayPanel>(menus), AdOffline_IconType::Play, {440, -610}},
        {PanelsOf<Menu::UIWingamePanel>(menus), AdOffline_IconType::Win, {-400, 860}},
        {PanelsOf<Menu::UILoseGamePanel>(menus), AdOffline_IconType::Lose, {-400, 800}},
        {PanelsOf<Menu::UISettingPanel>(menus), AdOffline_IconType::Setting, {-400, -800}},
        {PanelsOf<Popup::UIQuitGamePanel>(popups), AdOffline_IconType::Quit, {0, -560}},
    };
    // The icon count multiplies: with three applications and one panel of each of the six kinds,
    // this makes 6 spots and 18 icons. Calling it twice would add a second set, as nothing checks
    // for existing spots.
    for (const auto& place : places) {
        for (Engine::Transform* panel : place.panels) {
            AddHouseAdIcon(panel, place.type, place.position);
        }
    }
}

}  // namespace Scenes
