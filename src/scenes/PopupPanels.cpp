/*
 * Builds the rating, new-version and update-version popups in code. Each builder creates a panel
 * object, its backdrop and a card with a coloured ribbon, then adds icons, texts and buttons and
 * hands the panel the widgets it has to control. Buttons call the panel's handlers directly, and
 * those that close a popup share one binding helper. The rating popup is the only one with several
 * pages on its card, of which just the first is active after building.
 */
#include "scenes/PopupPanels.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/PanelLook.h"
#include "ui/Popup/UINewVersionPanel.h"
#include "ui/Popup/UIRateGamePanel.h"
#include "ui/Popup/UIUpdateVersionPanel.h"

namespace Scenes {
namespace {

using namespace Engine::UI;
using Engine::Transform;
using MyManager::UI::UIPanelAbstract;

constexpr Engine::Color kGoldRibbon{0.98f, 0.68f, 0.12f, 1.0f};
constexpr Engine::Color kGreenRibbon{0.22f, 0.7f, 0.35f, 1.0f};

// Sits on the parent's vertical centre line, shifted by `y`. The icon is decoration, so it is
// taken out of hit testing and cannot catch taps.
Image* AddIcon(Transform* parent, const std::string& sprite, Engine::Vector2 size, float y) {
    Image* icon =
        WidgetFactory::CreateImage(parent, "Icon_Img", size, Engine::Color::white(), sprite);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    icon->GetComponent<RectTransform>()->anchoredPosition = {0, y};
    return icon;
}

// A page of a popup's card, filling it below the ribbon.
Transform* AddPage(Transform* card, const std::string& name) {
    // The rect is created with no size because Stretch sets it from the parent. The inset of 200
    // is the room for the ribbon: on the 1000-high rating card a page is 800 high, and its centre
    // lies 100 below the card's.
    RectTransform* page = WidgetFactory::CreateRect(card, name, {0, 0});
    page->Stretch(0, 0, 0, 200);
    return page->transform();
}

// Works for every popup because the back handler is called through the common base class.
// Returning the button lets a caller bind it and pass it on in one expression.
Button* BindBack(Button* button, UIPanelAbstract* panel) {
    button->Listen(button->onClick, [panel] { panel->OnClick_BackBt(); });
    return button;
}

// The rating, thanks and feedback pages all lie on one card and cover the same area, so no more
// than one should be active at a time. The panel gets each page's object to switch between them.
void BuildRate(Transform* popups) {
    using MyManager::UI::Popup::UIRateGamePanel;
    Engine::GameObject* object = CreatePanelObject(popups, "UIRateGamePanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UIRateGamePanel>();
    AddBackdrop(object->transform());
    Image* card = AddCard(object->transform(), {940, 1000}, kGoldRibbon, "Rate Lotrix");
    Transform* rate = AddPage(card->transform(), "RatePage");
    AddIcon(rate, "heart", {150, 140}, 270);
    // The starting text is the panel's own constant, so the builder and the panel cannot drift
    // apart.
    panel->_subText_TMP =
        AddCardText(rate, "SubText_TMP", UIRateGamePanel::_subTextNormal, {840, 90}, 150, 60);

    // A warm glow behind the stars when all five are chosen.
    Image* glow = WidgetFactory::CreateImage(rate, "Highlight1", {860, 190},
                                             Engine::Color{1.0f, 0.86f, 0.3f, 0.45f}, "", 95);
    // The glow is wider than the whole row of stars, so it must not take part in hit testing or it
    // could compete with them for taps.
    glow->raycastTarget = false;
    glow->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
    panel->_highlight1 = glow->gameObject();
    // With five stars, (i - 2) * 165 gives x of -330, -165, 0, 165 and 330. The 2 is the middle
    // index and has to change if kStarCount does. No click handler is attached here; the panel
    // receives the buttons through _starBts.
    for (int i = 0; i < UIRateGamePanel::kStarCount; ++i) {
        Button* star = WidgetFactory::CreateButton(rate, "StarBt " + std::to_string(i), "",
                                                   {150, 150}, panel->_starOff_Spr);
        star->clickSound = "";  // the star plays its own "Button"
        star->GetComponent<RectTransform>()->anchoredPosition = {(i - 2) * 165.0f, 0};
        panel->_starBts[static_cast<size_t>(i)] = star;
    }
    Text* hint = AddCardText(rate, "Highlight", "Tap a star to rate us", {840, 70}, -120, 44);
    hint->SetColor(Engine::Color{0.45f, 0.52f, 0.62f, 1.0f});
    panel->_highlight = hint->gameObject();

    Button* rateBt =
        AddButton(rate, "RateBt", "Rate", panel->_greenBt_Spr, {200, -290}, {360, 150});
    rateBt->Listen(rateBt->onClick, [panel] { panel->OnClick_RateBt(); });
    panel->_rateBt = rateBt;
    Button* later = AddButton(rate, "BackBt", "Later", "button_blue", {-200, -290}, {360, 150});
    BindBack(later, panel);
    panel->_ratePanel = rate->gameObject();
    panel->SetDefaultButton(rateBt);

    Transform* thanks = AddPage(card->transform(), "ThanksPage");
    AddIcon(thanks, "star_filled", {200, 200}, 200);
    AddCardText(thanks, "Message_TMP", "Thank you!\nYour stars help us make Lotrix better.",
                {820, 220}, -20);
    BindBack(AddButton(thanks, "BackBt", "OK", "button_green", {0, -290}), panel);
    panel->_thanksPanel = thanks->gameObject();

    // Kept for a feedback form; nothing opens it yet.
    Transform* feedback = AddPage(card->transform(), "FeedbackPage");
    AddCardText(feedback, "Message_TMP", "Tell us how we can make\nLotrix better for you.",
                {820, 220}, 60);
    BindBack(AddButton(feedback, "BackBt", "OK", "button_green", {0, -290}), panel);
    panel->_feedbackPanel = feedback->gameObject();
    // The pages are hidden only after their widgets exist and the panel has its pointers. This
    // leaves the rating page showing, without the glow, as no star has been chosen yet.
    thanks->gameObject()->SetActive(false);
    feedback->gameObject()->SetActive(false);
    glow->gameObject()->SetActive(false);
}

// Offers a choice: Update runs the panel's own handler, Later goes back. Update is also the
// default button.
void BuildNewVersion(Transform* popups) {
    using MyManager::UI::Popup::UINewVersionPanel;
    Engine::GameObject* object = CreatePanelObject(popups, "UINewVersionPanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UINewVersionPanel>();
    AddBackdrop(object->transform());
    Image* card = AddCard(object->transform(), {900, 900}, kGreenRibbon, "New version");
    AddIcon(card->transform(), "icon_update", {170, 170}, 120);
    // The first text comes from the panel's own MessageFor, and the panel keeps the label so the
    // message can be replaced later.
    panel->_message_Tmp = AddCardText(card->transform(), "Message_TMP",
                                      UINewVersionPanel::MessageFor(""), {800, 200}, -60, 50);
    Button* update = AddButton(card->transform(), "UpdateNowBt", "Update", "button_green",
                               {200, -290}, {360, 150});
    update->Listen(update->onClick, [panel] { panel->OnClick_UpdateNowBt(); });
    BindBack(
        AddButton(card->transform(), "BackBt", "Later", "button_blue", {-200, -290}, {360, 150}),
        panel);
    panel->SetDefaultButton(update);
}

// This popup only informs, so it has a single button, which both closes it and serves as the
// default.
void BuildUpdateVersion(Transform* popups) {
    using MyManager::UI::Popup::UIUpdateVersionPanel;
    Engine::GameObject* object = CreatePanelObject(popups, "UIUpdateVersionPanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UIUpdateVersionPanel>();
    AddBackdrop(object->transform());
    Image* card = AddCard(object->transform(), {900, 860}, kBlueRibbon, "Update");
    AddIcon(card->transform(), "icon_update", {150, 150}, 110);
    panel->_message_Tmp =
        AddCardText(card->transform(), "Message_TMP",
                    "Lotrix has been updated.\nEnjoy the new levels!", {800, 200}, -60, 50);
    panel->SetDefaultButton(
        BindBack(AddButton(card->transform(), "BackBt", "OK", "button_green", {0, -260}), panel));
}

}  // namespace

void AddPopupPanels(Engine::Transform* popups) {
    BuildRate(popups);
    BuildNewVersion(popups);
    BuildUpdateVersion(popups);
}

}  // namespace Scenes
