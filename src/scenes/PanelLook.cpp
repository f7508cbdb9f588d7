/*
 * Builds the shared parts of screens and popups out of engine widgets. A panel object is made
 * first and given its animations; the backdrop and card are then attached to that panel, while
 * text goes onto the returned card. The helpers keep no state of their own: each returns the
 * widget it made, except the animation setup, which leaves its components on the panel.
 */
#include "scenes/PanelLook.h"

#include <algorithm>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace Scenes {
namespace {

// The smallest a button's label shrinks to fit its button.
constexpr float kSmallestButtonFont = 36.0f;
// Room kept clear each side of a shrunk label, so it stays off the button's round ends.
constexpr float kButtonLabelMargin = 20.0f;

using Engine::AnimatedProperty;
using Engine::AnimatorKeyframe;
using Engine::AnimatorTrack;

// Turns (time, value) pairs into one animator track, keeping their order, so callers list the keys
// by rising time.
AnimatorTrack Track(AnimatedProperty property, std::vector<std::pair<float, float>> keys) {
    AnimatorTrack track{property, {}};
    for (const auto& [time, value] : keys) {
        // Alpha travels in x alone. Scale uses the value for both x and y and holds z at 1, so
        // 0.82 becomes (0.82, 0.82, 1).
        const Engine::Vector3 v = property == AnimatedProperty::Alpha
                                      ? Engine::Vector3{value, 0.0f, 0.0f}
                                      : Engine::Vector3{value, value, 1.0f};
        track.keys.push_back(AnimatorKeyframe{time, v, {}});
    }
    return track;
}

}  // namespace

void AddPanelAnimations(Engine::GameObject* panel, bool popup, bool openDoneEvent) {
    auto* group = panel->AddComponent<Engine::UI::CanvasGroup>();
    auto* anim = panel->AddComponent<Engine::Animator>();
    anim->unscaledTime = true;
    // The animator writes alpha through this callback into the canvas group, which fades the panel
    // as a whole. The captured raw pointer relies on the group staying on the panel as long as the
    // animator does.
    anim->BindAlpha([group](float alpha) { group->SetAlpha(alpha); });
    anim->AddState({.name = "Idle",
                    .tracks = {Track(AnimatedProperty::Scale, {{0.0f, 1.0f}}),
                               Track(AnimatedProperty::Alpha, {{0.0f, 1.0f}})}});
    // Popups pop from a little smaller with an overshoot; full screens only fade and settle.
    const float from = popup ? 0.82f : 0.97f;
    // A popup scales 0.82 to 1.04 at 0.16 s, then back to 1 at 0.24 s; a full screen goes from
    // 0.97 to 1 by 0.16 s and holds. The optional event shares the time of the last scale key, so
    // change both together.
    anim->AddState(
        {.name = "Open",
         .tracks = {Track(AnimatedProperty::Scale,
                          {{0.0f, from}, {0.16f, popup ? 1.04f : 1.0f}, {0.24f, 1.0f}}),
                    Track(AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.14f, 1.0f}})},
         .events = openDoneEvent
                       ? std::vector<Engine::AnimatorEvent>{{0.24f, "AnimEvent_OnOpenPanelDone"}}
                       : std::vector<Engine::AnimatorEvent>{}});
    // The closing event sits on the last keys, at 0.16 s, when alpha has reached 0. Moving it
    // earlier would report the close while the panel is still visible.
    anim->AddState({.name = "Close",
                    .tracks = {Track(AnimatedProperty::Scale, {{0.0f, 1.0f}, {0.16f, from}}),
                               Track(AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.16f, 0.0f}})},
                    .events = {{0.16f, "AnimEvent_OnClosePanelDone"}}});
    // Panel code starts these states by trigger, and each trigger has the same name as its state.
    anim->AddTransition({.to = "Open", .trigger = "Open"});
    anim->AddTransition({.to = "Close", .trigger = "Close"});
}

Engine::GameObject* CreatePanelObject(Engine::Transform* parent, const std::string& name) {
    Engine::UI::RectTransform* rect = Engine::UI::WidgetFactory::CreateRect(parent, name);
    rect->Stretch();
    return rect->gameObject();
}

Engine::UI::Image* AddBackdrop(Engine::Transform* panel) {
    Engine::UI::Image* veil = Engine::UI::WidgetFactory::CreateImage(
        panel, "Backdrop", {0, 0}, Engine::Color{0.03f, 0.09f, 0.18f, 0.62f});
    // The image is created with zero size, so it covers the panel only through this stretch.
    veil->GetComponent<Engine::UI::RectTransform>()->Stretch();
    return veil;
}

// Builds a shadow and a card as siblings under the panel, then the ribbon inside the card and the
// title inside the ribbon. Because the shadow isn't a child of the card, moving or resizing the
// returned card later leaves the shadow where it was.
Engine::UI::Image* AddCard(Engine::Transform* panel, Engine::Vector2 size, Engine::Color ribbon,
                           const std::string& title, Engine::UI::Text** titleLabel) {
    using namespace Engine::UI;
    Image* shadow = WidgetFactory::CreateImage(panel, "Shadow", size,
                                               Engine::Color{0.02f, 0.08f, 0.16f, 0.35f}, "", 56);
    shadow->GetComponent<RectTransform>()->anchoredPosition = {0, -14};
    Image* card = WidgetFactory::CreateImage(panel, "Card", size,
                                             Engine::Color{0.98f, 0.99f, 1.0f, 1.0f}, "", 56);
    card->outlineColor = Engine::Color{0.62f, 0.7f, 0.79f, 1.0f};
    card->outlineWidth = 4;
    Image* band =
        WidgetFactory::CreateImage(card->transform(), "Ribbon", {size.x - 40, 150}, ribbon, "", 44);
    // Anchored to the card's top edge, so the ribbon stays there whatever the card's height. A
    // card 800 wide gets a ribbon 760 wide.
    band->GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0, -95}, {size.x - 40, 150});
    Text* label =
        WidgetFactory::CreateText(band->transform(), "Title", title, {size.x - 100, 130}, 72);
    label->font = Engine::Render::FontRole::Title;
    label->bold = true;
    label->SetColor(Engine::Color::white());
    label->outlineWidth = 6;
    label->outlineColor = Engine::Color{0.05f, 0.18f, 0.36f, 0.9f};
    // The caller passes a pointer only when it needs to change the title later; null skips this.
    if (titleLabel != nullptr) {
        *titleLabel = label;
    }
    return card;
}

Engine::UI::Button* AddButton(Engine::Transform* parent, const std::string& name,
                              const std::string& label, const std::string& sprite,
                              Engine::Vector2 position, Engine::Vector2 size) {
    using namespace Engine::UI;
    Button* button = WidgetFactory::CreateButton(parent, name, label, size, sprite);
    button->clickSound = "Button";
    button->GetComponent<RectTransform>()->anchoredPosition = position;
    if (auto* text = button->GetComponentInChildren<Text>()) {
        text->fontSize = 60;
        text->bold = true;
        text->outlineWidth = 5;
        text->outlineColor = Engine::Color{0.05f, 0.2f, 0.1f, 0.7f};
        // A label too long for its button shrinks to one line instead of wrapping over the
        // button's edges ("More games" on a half-width button).
        const float room = text->GetComponent<RectTransform>()->rect().width -
                           2.0f * (text->outlineWidth + kButtonLabelMargin);
        // Measured after the font size and bold are set, since both affect the width.
        const float wanted = text->preferredWidth();
        if (room > 0.0f && wanted > room) {
            // Scales the font by the ratio of room to wanted width, but not below the minimum.
            // With a label 300 wide, room is 300 - 2 * (5 + 20) = 250; text wanting 400 gets 60 *
            // 250 / 400 = 37.5, while text wanting 500 would get 30 and is held at 36.
            text->fontSize = std::max(kSmallestButtonFont, text->fontSize * room / wanted);
        }
    }
    return button;
}

Engine::UI::Text* AddCardText(Engine::Transform* card, const std::string& name,
                              const std::string& text, Engine::Vector2 size, float y,
                              float fontSize) {
    using namespace Engine::UI;
    Text* label = WidgetFactory::CreateText(card, name, text, size, fontSize);
    label->SetColor(kPanelInk);
    // Positive y moves the line up from the card's middle and negative y moves it down.
    label->GetComponent<RectTransform>()->anchoredPosition = {0, y};
    return label;
}

}  // namespace Scenes
