/*
 * Builds a modal purchase card out of widgets and turns the first answer to it into one call of
 * the matching callback. Create lays out the backdrop, card, texts and buttons, then attaches the
 * component to the backdrop's object and hands it the setup. Button clicks and the back key end in
 * Buy or Cancel, and both go through Answer, which lets only the first one act. Answering runs the
 * callback and nothing more, so the dialog does not close itself here.
 */
#include "platform/sdk/StoreDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace Sdk {

using namespace Engine::UI;

namespace {

constexpr Engine::Color kInk{0.12f, 0.2f, 0.3f, 1.0f};

Text* AddLine(Engine::Transform* parent, const std::string& name, const std::string& text,
              Engine::Vector2 size, float fontSize, float y) {
    Text* label = WidgetFactory::CreateText(parent, name, text, size, fontSize);
    label->SetColor(kInk);
    label->GetComponent<RectTransform>()->anchoredPosition = {0, y};
    return label;
}

}  // namespace

StoreDialog* StoreDialog::Create(Engine::Transform* parent, Setup setup) {
    Image* backdrop = WidgetFactory::CreateImage(parent, "StoreDialog", {0, 0},
                                                 Engine::Color{0.02f, 0.04f, 0.1f, 0.72f});
    backdrop->GetComponent<RectTransform>()->Stretch();
    backdrop->raycastTarget = true;  // swallows every tap meant for the game underneath
    Engine::Transform* root = backdrop->transform();

    Image* card = WidgetFactory::CreateImage(root, "Card_Img", {900, 980},
                                             Engine::Color{0.97f, 0.98f, 1.0f, 1.0f}, "", 56.0f);
    card->outlineColor = Engine::Color{0.7f, 0.79f, 0.9f, 1.0f};
    card->outlineWidth = 4;
    Engine::Transform* body = card->transform();

    Image* ribbon = WidgetFactory::CreateImage(body, "Ribbon_Img", {900, 150},
                                               Engine::Color{0.2f, 0.56f, 0.9f, 1.0f}, "", 56.0f);
    // The ribbon lies flush with the card's top edge: 415 plus half its height of 150 is 490, half
    // of the card's 980.
    ribbon->GetComponent<RectTransform>()->anchoredPosition = {0, 415};
    Text* store = WidgetFactory::CreateText(ribbon->transform(), "Store_TMP", "Lotrix Store",
                                            {800, 110}, 60.0f);
    store->font = Engine::Render::FontRole::Title;
    store->bold = true;
    store->SetColor(Engine::Color::white());

    Text* title = AddLine(body, "Title_TMP", setup.title, {800, 110}, 70.0f, 250);
    title->font = Engine::Render::FontRole::Title;
    title->bold = true;
    AddLine(body, "Description_TMP", setup.description, {780, 220}, 46.0f, 90);
    Text* price = AddLine(body, "Price_TMP", setup.price, {600, 120}, 84.0f, -70);
    price->bold = true;
    price->SetColor(Engine::Color{0.1f, 0.55f, 0.25f, 1.0f});
    Text* note =
        AddLine(body, "Note_TMP", "Desktop test store: no money is taken.", {800, 60}, 32.0f, -160);
    note->SetColor(Engine::Color{0.45f, 0.5f, 0.58f, 1.0f});

    Button* cancel =
        WidgetFactory::CreateButton(body, "CancelBt", "Cancel", {360, 150}, "button_orange");
    cancel->GetComponent<RectTransform>()->anchoredPosition = {-200, -340};
    Button* buy = WidgetFactory::CreateButton(body, "BuyBt", "Buy", {360, 150}, "button_green");
    // Both buttons are 360 wide, so centres at -200 and 200 put their inner edges at -20 and 20, a
    // gap of 40.
    buy->GetComponent<RectTransform>()->anchoredPosition = {200, -340};

    auto* dialog = backdrop->gameObject()->AddComponent<StoreDialog>();
    // Moved only now, because the lines above still read the title, description and price from the
    // setup.
    dialog->setup_ = std::move(setup);
    dialog->buy_ = buy;
    dialog->cancel_ = cancel;
    dialog->Listen(buy->onClick, [dialog] { dialog->Buy(); });
    dialog->Listen(cancel->onClick, [dialog] { dialog->Cancel(); });
    return dialog;
}

void StoreDialog::Buy() {
    Answer(setup_.onBuy);
}

void StoreDialog::Cancel() {
    Answer(setup_.onCancel);
}

void StoreDialog::Answer(const std::function<void()>& action) {
    if (answered_) {
        return;  // a double tap buys once
    }
    // Set before the call, so that an action which leads back into Buy or Cancel finds the dialog
    // answered already.
    answered_ = true;
    // A callback left empty is skipped, but the dialog still counts as answered.
    if (action) {
        action();
    }
}

void StoreDialog::LateUpdate() {
    // After every other update, so that the panel under the dialog does not also take the
    // back key once the dialog has gone.
    if (Engine::Input::GetButtonDown("Cancel")) {
        // Takes the same way as the button, so a back press after Buy does nothing.
        Cancel();
    }
}

}  // namespace Sdk
