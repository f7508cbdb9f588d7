/*
 * Builds a full-screen advert card out of interface widgets and runs its countdown. Create lays
 * out the widgets, then adds the AdCard component and hands it the setup and the widgets it has to
 * update. Update adds up the elapsed time, reports the end of the countdown once and calls
 * Refresh, which brings the text, bar and close button in line with the state. The close button
 * and the Cancel button both pass through CanClose before onClose runs; the card does not remove
 * itself, so that is left to the callback.
 */
#include "platform/sdk/AdCard.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace Sdk {

using namespace Engine::UI;

AdCard* AdCard::Create(Engine::Transform* parent, Setup setup) {
    Image* backdrop = WidgetFactory::CreateImage(parent, "AdCard", {0, 0},
                                                 Engine::Color{0.06f, 0.08f, 0.14f, 0.97f});
    backdrop->GetComponent<RectTransform>()->Stretch();
    backdrop->raycastTarget = true;  // swallows every tap meant for the game underneath
    // The other widgets hang below the backdrop, so they belong to one hierarchy with the card's
    // own object.
    Engine::Transform* root = backdrop->transform();

    Text* sponsor = WidgetFactory::CreateText(root, "Sponsor_TMP", "Sponsored by " + setup.sponsor,
                                              {900, 70}, 38.0f);
    sponsor->SetColor(Engine::Color{0.75f, 0.8f, 0.9f, 1.0f});
    sponsor->GetComponent<RectTransform>()->anchoredPosition = {-40, 840};

    Text* kind = WidgetFactory::CreateText(
        root, "Kind_TMP", setup.rewarded ? "Rewarded advert" : "Advertisement", {900, 60}, 32.0f);
    kind->SetColor(Engine::Color{0.55f, 0.6f, 0.7f, 1.0f});
    kind->GetComponent<RectTransform>()->anchoredPosition = {-40, 780};

    Image* creative = WidgetFactory::CreateImage(
        root, "Creative_Img", {880, 1080}, Engine::Color{0.98f, 0.73f, 0.2f, 1.0f}, "", 48.0f);
    creative->GetComponent<RectTransform>()->anchoredPosition = {0, 40};
    Text* headline = WidgetFactory::CreateText(creative->transform(), "Headline_TMP",
                                               setup.headline, {760, 600}, 78.0f);
    headline->font = Engine::Render::FontRole::Title;
    headline->bold = true;
    headline->SetColor(Engine::Color{0.2f, 0.12f, 0.05f, 1.0f});

    Image* track = WidgetFactory::CreateImage(root, "Countdown_Bg", {760, 28},
                                              Engine::Color{1, 1, 1, 0.15f}, "", 14.0f);
    track->GetComponent<RectTransform>()->anchoredPosition = {0, -640};
    Image* bar = WidgetFactory::CreateImage(track->transform(), "Countdown_Img", {0, 0},
                                            Engine::Color{0.35f, 0.85f, 0.45f, 1.0f}, "", 14.0f);
    bar->GetComponent<RectTransform>()->Stretch();
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.0f;
    Text* countdown = WidgetFactory::CreateText(root, "Countdown_TMP", "", {900, 70}, 44.0f);
    countdown->SetColor(Engine::Color::white());
    countdown->GetComponent<RectTransform>()->anchoredPosition = {0, -720};

    Button* close = WidgetFactory::CreateButton(root, "CloseAdBt", "Close", {220, 110});
    close->GetComponent<RectTransform>()->anchoredPosition = {400, 860};
    // Starts hidden; Refresh shows it as soon as CanClose holds.
    close->gameObject()->SetActive(false);

    // The component comes last, once its widgets exist. Its fields have to be set before the
    // Refresh call below, which uses countdown_, bar_ and close_ without null checks.
    auto* card = backdrop->gameObject()->AddComponent<AdCard>();
    // The local `setup` is moved from here, so the lines below have to read card->setup_ instead.
    card->setup_ = std::move(setup);
    card->countdown_ = countdown;
    card->bar_ = bar;
    card->close_ = close;
    card->Listen(close->onClick, [card] {
        if (card->CanClose() && card->setup_.onClose) {
            card->setup_.onClose();
        }
    });
    // Sets the first text, bar and button state now, without waiting for the first Update.
    card->Refresh();
    return card;
}

double AdCard::SecondsLeft() const {
    return std::max(0.0, setup_.seconds - elapsed_);
}

// A plain advert can be closed only after its countdown has ended, while a rewarded one can also
// be skipped early. With seconds 30 and skipAfterSeconds 5, the rewarded card can be closed from 5
// seconds on and the plain one from 30.
bool AdCard::CanClose() const {
    if (ended_) {
        return true;
    }
    return setup_.rewarded && elapsed_ >= setup_.skipAfterSeconds;
}

void AdCard::Update() {
    // Unscaled time keeps the countdown independent of the game's time scale, so slowing or
    // pausing the game does not hold up the advert.
    elapsed_ += Engine::Time::unscaledDeltaTime();
    if (!ended_ && elapsed_ >= setup_.seconds) {
        // Set before the callback, so that CanClose already holds while it runs, and so that later
        // updates do not report the end again.
        ended_ = true;
        if (setup_.rewarded && setup_.onCountdownEnd) {
            setup_.onCountdownEnd();
        }
    }
    Refresh();
}

void AdCard::LateUpdate() {
    // After every other update, so that the interface under the card, which ignores the back
    // key while an advert is up, does not also take this press once the card has gone.
    if (Engine::Input::GetButtonDown("Cancel") && CanClose() && setup_.onClose) {
        setup_.onClose();
    }
}

void AdCard::Refresh() {
    // The lower limit avoids a division by zero when the countdown length is 0. With 30 seconds in
    // total and 12 elapsed, the bar stands at 0.4.
    const double total = std::max(setup_.seconds, 1e-6);
    bar_->SetFillAmount(static_cast<float>(std::clamp(elapsed_ / total, 0.0, 1.0)));
    // Rounded up, so 4.2 seconds left read as 5 and the count does not show 0 while time remains.
    const int left = static_cast<int>(std::ceil(SecondsLeft()));
    std::string text;
    if (ended_) {
        text = setup_.rewarded ? "Reward earned!" : "";
    } else if (setup_.rewarded) {
        text = "Reward in " + std::to_string(left) + " s";
    } else {
        text = "Close in " + std::to_string(left) + " s";
    }
    countdown_->SetText(text);
    const bool closable = CanClose();
    // SetActive is called only when the state changes, not on each refresh.
    if (close_->gameObject()->activeSelf() != closable) {
        close_->gameObject()->SetActive(closable);
    }
    if (auto* label = close_->GetComponentInChildren<Text>()) {
        // "Skip" marks a close that would come before the reward countdown has ended; a plain
        // advert reads "Close" throughout.
        label->SetText(setup_.rewarded && !ended_ ? "Skip" : "Close");
    }
}

}  // namespace Sdk
