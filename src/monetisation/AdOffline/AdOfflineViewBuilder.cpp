/*
 * Turns an application's JSON advert content into a tree of widgets. BuildAdOfflineObject reads
 * and checks the sprites of all three formats first, then creates a root with one slot per format
 * and fills the slots whose format is present. The view component sits on the slot itself, and the
 * button clicks are wired to its OnClick methods. The views are not hidden or given an index here;
 * the caller does that through LateStart.
 */
#include "monetisation/AdOffline/AdOfflineViewBuilder.h"

#include "monetisation/AdOffline/AdOfflineBanner.h"
#include "monetisation/AdOffline/AdOfflineInterstitial.h"
#include "monetisation/AdOffline/AdOfflineRewarded.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace MyManager::Plugin::Ads::AdOffline {
namespace {

using namespace Engine::UI;

// What one format is drawn from: the name and headline are the same for all formats of an
// application, the sprite is its own.
struct Art {
    std::string name;
    std::string headline;
    std::string sprite;
};

// A missing key or a value of another type gives an empty string, where get<std::string> on a
// number would throw.
std::string TextOf(const Engine::Json::Value& json, const char* key) {
    return json.contains(key) && json.at(key).is_string() ? json.at(key).get<std::string>() : "";
}

// The sprite of a format ("banner": {"sprite": ...}); empty when the format is not there.
std::string SpriteOf(const Engine::Json::Value& content, const char* format, std::string& error) {
    // A format left out is allowed and sets no error; it simply gets no view.
    if (!content.contains(format)) {
        return "";
    }
    const Engine::Json::Value& entry = content.at(format);
    const std::string sprite = entry.is_object() ? TextOf(entry, "sprite") : "";
    // A format that is present must name a usable sprite. For example, "banner": {} gives an empty
    // name, which fails the check and makes the whole build fail, not just the banner.
    if (!IsAdOfflineSpriteName(sprite)) {
        error = std::string("'") + format + ".sprite' is not a sprite name";
    }
    return sprite;
}

Button* MakeClickable(Image* image) {
    auto* button = image->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    button->clickSound = "Button";
    return button;
}

void BuildBanner(Engine::GameObject* slot, const Art& art) {
    auto* rect = slot->GetComponent<RectTransform>();
    rect->Place({0.5f, 0.0f}, {0, 0}, {1080, 170});
    Image* picture = WidgetFactory::CreateImage(slot->transform(), "Banner_Img", {1080, 170},
                                                Engine::Color::white(), art.sprite);
    // The view goes on the slot and not on the picture, because the loader looks for the component
    // on the slot object itself.
    auto* view = slot->AddComponent<AdOfflineBanner>();
    Button* open = MakeClickable(picture);
    open->Listen(open->onClick, [view] { view->OnClick_OpenURL(); });
}

// The full-screen layout both formats share: the art, an "Ad" badge, the countdown, the
// button to the store page and the close button (hidden until the skip time).
template <class View>
View* BuildFullScreen(Engine::GameObject* slot, const Art& art) {
    slot->GetComponent<RectTransform>()->Stretch();
    auto* backdrop = slot->AddComponent<Image>();
    backdrop->SetColor(Engine::Color{0.06f, 0.08f, 0.14f, 1.0f});
    backdrop->raycastTarget = true;  // swallows every tap meant for the game underneath
    Engine::Transform* root = slot->transform();

    Image* picture = WidgetFactory::CreateImage(root, "Creative_Img", {900, 1350},
                                                Engine::Color::white(), art.sprite, 48.0f);
    picture->GetComponent<RectTransform>()->anchoredPosition = {0, 110};
    Button* pictureBt = MakeClickable(picture);

    Button* info = WidgetFactory::CreateButton(root, "InfoBt", "Ad", {130, 80}, "button_blue");
    info->GetComponent<RectTransform>()->anchoredPosition = {-440, 880};
    Text* name = WidgetFactory::CreateText(root, "Name_TMP", art.name, {640, 80}, 44.0f);
    name->SetColor(Engine::Color{0.85f, 0.9f, 1.0f, 1.0f});
    name->bold = true;
    name->GetComponent<RectTransform>()->anchoredPosition = {-20, 880};
    Button* close = WidgetFactory::CreateButton(root, "CloseBt", "", {110, 110}, "button_close");
    close->GetComponent<RectTransform>()->anchoredPosition = {440, 880};

    Text* countdown = WidgetFactory::CreateText(root, "Description_TMP", "", {900, 70}, 44.0f);
    countdown->SetColor(Engine::Color::white());
    countdown->GetComponent<RectTransform>()->anchoredPosition = {0, -640};
    Button* get =
        WidgetFactory::CreateButton(root, "OpenURLBt", "Play free", {520, 150}, "button_green");
    get->GetComponent<RectTransform>()->anchoredPosition = {0, -800};

    // One template serves both formats: View must offer _closeBt_Obj, _description_TMP and the
    // three OnClick methods. The close button and countdown are handed over here so that the view
    // can drive them while it is shown.
    auto* view = slot->AddComponent<View>();
    view->_closeBt_Obj = close->gameObject();
    view->_description_TMP = countdown;
    view->Listen(get->onClick, [view] { view->OnClick_OpenURL(); });
    // The picture and the green button lead to the same handler, so a tap on either one opens the
    // store page.
    view->Listen(pictureBt->onClick, [view] { view->OnClick_OpenURL(); });
    view->Listen(info->onClick, [view] { view->OnClick_Info(); });
    view->Listen(close->onClick, [view] { view->OnClick_Close(); });
    return view;
}

}  // namespace

// Accepts 1 to 128 ASCII letters, digits, underscores and hyphens. Dots and slashes are refused,
// so a name cannot carry a path or a file extension: "icon_2" passes, "ads/icon.png" stops at the
// slash. The ranges are spelled out, so the result does not depend on the locale.
bool IsAdOfflineSpriteName(const std::string& name) {
    if (name.empty() || name.size() > 128) {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

Engine::GameObject* BuildAdOfflineObject(Engine::Transform* parent,
                                         const Engine::Json::Value& content, std::string& error) {
    if (!content.is_object()) {
        error = "the advert content is not a JSON object";
        return nullptr;
    }
    // The other two are copied while the sprite is still empty, so they share only the texts.
    Art banner{TextOf(content, "name"), TextOf(content, "headline"), ""};
    Art interstitial = banner;
    Art rewarded = banner;
    banner.sprite = SpriteOf(content, "banner", error);
    interstitial.sprite = SpriteOf(content, "interstitial", error);
    rewarded.sprite = SpriteOf(content, "rewarded", error);
    // Checked before any widget is created, so a failure leaves nothing behind in the scene. The
    // caller must pass in an empty error string, because text already in it would count as a
    // failure here.
    if (!error.empty()) {
        return nullptr;
    }
    RectTransform* object = WidgetFactory::CreateRect(parent, "AdOffline_" + banner.name);
    object->Stretch();
    // All three slots are created, in this order, even for absent formats. This keeps the child
    // numbers fixed: content with only a rewarded advert still has it at child 2.
    const auto slot = [object](const char* name) {
        RectTransform* rect = WidgetFactory::CreateRect(object->transform(), name);
        rect->Stretch();
        return rect->gameObject();
    };
    Engine::GameObject* bannerSlot = slot("Banner");
    Engine::GameObject* interstitialSlot = slot("Interstitial");
    Engine::GameObject* rewardedSlot = slot("Rewarded");
    // A slot left empty has no view component, which is how a show call later finds that the
    // format is not available.
    if (!banner.sprite.empty()) {
        BuildBanner(bannerSlot, banner);
    }
    if (!interstitial.sprite.empty()) {
        BuildFullScreen<AdOfflineInterstitial>(interstitialSlot, interstitial);
    }
    if (!rewarded.sprite.empty()) {
        BuildFullScreen<AdOfflineRewarded>(rewardedSlot, rewarded);
    }
    return object->gameObject();
}

}  // namespace MyManager::Plugin::Ads::AdOffline
