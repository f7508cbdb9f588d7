/*
 * Builds six menu panels (skin shop, prize wheel, skin reward, free skin, coin gift, coin shop) in
 * code and wires them to the rest of the game. Each builder creates the panel object, adds the
 * panel component, makes the widgets, and writes their pointers and sprite names into the
 * component's public fields, so the panel can later show, hide and repaint them. Clicks travel
 * from a button's listener to a method of the panel, held as a raw pointer. Afterwards the win,
 * lose and home screens, which must already be under the same menus, are found by name and given
 * progress bars or links. Last, the skin and wheel managers receive callbacks that look up the
 * interface singletons on each call, so they can be handed over before those objects are needed.
 */
#include "scenes/EconomyPanels.h"

#include <string>

#include "economy/Finance/FinanceManager.h"
#include "economy/Reward/SpinReward/SpinRewardManager.h"
#include "economy/Skin/SkinManager.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LevelMap.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "monetisation/IAP/IAPManager.h"
#include "monetisation/IAP/IAPProductIDs.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/InterfaceEffects.h"
#include "scenes/PanelLook.h"
#include "ui/Element/Header/UIFinanceInfomation.h"
#include "ui/Element/SkinPreviewController.h"
#include "ui/Element/UIFreeSkinProgressBar.h"
#include "ui/Element/UIRemoveAdsBt.h"
#include "ui/Menu/UICoinShopPanel.h"
#include "ui/Menu/UIFreeGiftPanel.h"
#include "ui/Menu/UIFreeSkinPanel.h"
#include "ui/Menu/UIHomePanel.h"
#include "ui/Menu/UILoseGamePanel.h"
#include "ui/Menu/UISkinBt.h"
#include "ui/Menu/UISkinRewardPanel.h"
#include "ui/Menu/UISkinShopPanel.h"
#include "ui/Menu/UISpinRewardItem.h"
#include "ui/Menu/UISpinRewardPanel.h"
#include "ui/Menu/UIWingamePanel.h"
#include "ui/Other/Effect/Confetti/UIEffectConfetti.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/UIManager.h"

namespace Scenes {
namespace {

using namespace Engine::UI;
using Engine::Transform;
using namespace MyManager::UI::Menu;
using MyManager::UI::UIManager;

constexpr Engine::Color kShopBlue{0.16f, 0.43f, 0.78f, 1.0f};
constexpr Engine::Color kWheelPurple{0.25f, 0.13f, 0.42f, 1.0f};
constexpr Engine::Color kPinkRibbon{0.93f, 0.33f, 0.55f, 1.0f};
constexpr Engine::Color kGoldRibbon{0.96f, 0.66f, 0.1f, 1.0f};
constexpr Engine::Color kGreenRibbon{0.2f, 0.7f, 0.42f, 1.0f};

// The row step is the tile height plus a gap of 10, so a taller tile needs a larger step.
// AddSkinTile centres the grid by subtracting 1 from the column, which fits three columns only;
// another column count needs that offset changed too.
constexpr float kTileWidth = 320;
constexpr float kTileHeight = 240;
constexpr float kTileRowStep = 250;
constexpr int kTileColumns = 3;

// Callers use the result without a null check, so the component's object must carry a
// RectTransform.
RectTransform* RectOf(Engine::Component* component) {
    return component->GetComponent<RectTransform>();
}

// The reward confetti of the interface effects.
void PlayRewardConfetti() {
    using namespace MyManager::UI::Other::Effect::Confetti;
    // Without an effects instance the call does nothing, so a panel can still open and award its
    // prize.
    if (auto* confetti = UIEffectConfetti::Instance()) {
        confetti->PlayEffect(EffectConfettiType::RewardItem);
    }
}

// The rectangle of a button's label.
RectTransform* Rect_Text(Button* button) {
    // Dereferences the label at once, so it is meant for buttons that have a Text child.
    return button->GetComponentInChildren<Text>()->GetComponent<RectTransform>();
}

// The white tint leaves the sprite's own colours unchanged. As the aspect ratio is preserved, size
// is the box the sprite is fitted into, not necessarily the area it covers.
Image* Picture(Transform* parent, const std::string& name, const std::string& sprite,
               Engine::Vector2 size, Engine::Vector2 position = {0, 0}) {
    Image* image = WidgetFactory::CreateImage(parent, name, size, Engine::Color::white(), sprite);
    image->preserveAspect = true;
    RectOf(image)->anchoredPosition = position;
    return image;
}

// The sprite list lets a text place the coin inline: the tag <sprite=0> picks entry 0, the coin.
// Captions made by CreateButton or AddButton do not pass through here, so those showing a coin set
// the list themselves.
Text* Label(Transform* parent, const std::string& name, const std::string& text,
            Engine::Vector2 size, float fontSize, Engine::Vector2 position,
            Engine::Color colour = Engine::Color::white()) {
    Text* label = WidgetFactory::CreateText(parent, name, text, size, fontSize);
    label->SetColor(colour);
    label->bold = true;
    label->spriteNames = {"coin"};
    RectOf(label)->anchoredPosition = position;
    return label;
}

// Works for any object with a handler that takes no arguments, so the progress bars use it as well
// as the panels. The listener copies the raw pointer and the member pointer, hence the target must
// live as long as the button can be clicked.
template <class Panel, class Handler>
Button* Bind(Button* button, Panel* panel, Handler handler) {
    button->Listen(button->onClick, [panel, handler] { (panel->*handler)(); });
    return button;
}

// The round close button at a panel's top right; it steps back.
Button* AddCloseButton(Transform* parent, MyManager::UI::UIPanelAbstract* panel) {
    // Takes the panel by its base type, so one function serves every full-screen panel here. The
    // button is returned because the callers also register it as the panel's default button.
    Button* close = WidgetFactory::CreateButton(parent, "BackBt", "", {130, 130}, "button_close");
    close->clickSound = "Button";
    RectOf(close)->Place({1.0f, 1.0f}, {-90, -90}, {130, 130});
    close->Listen(close->onClick, [panel] { panel->OnClick_BackBt(); });
    return close;
}

// The player's coins at a screen's top left: the interface's coin counter, where flying coins
// land.
void AddCoinBalance(Transform* parent) {
    // The counter comes anchored to the top right and is moved here to the top left. The position
    // is that of its centre: a margin of 40 plus half of 320 gives x 200, and 40 plus half of 104
    // gives y -92.
    auto* counter = AddCoinHeader(parent);
    counter->GetComponent<RectTransform>()->Place({0.0f, 1.0f}, {40 + 160, -40 - 52}, {320, 104});
}

// The turntable the skin panels share: a lit disc and the car in the shown skin.
void AddSkinTurntable(Transform* holder) {
    // The burst and the disc are siblings of the turning part, not children, so they stay still
    // while the car rotates and stay visible while the car is hidden. The preview component sits
    // on the outer object, which remains active, so hiding the turning part does not switch the
    // component off.
    Engine::GameObject* object = Engine::GameObject::Create("SkinPreview", holder);
    object->AddComponent<RectTransform>()->sizeDelta = {620, 620};
    auto* preview = object->AddComponent<MyManager::UI::Element::SkinPreviewController>();
    Picture(object->transform(), "Burst_Img", "skin_burst", {540, 540});
    Image* disc = WidgetFactory::CreateImage(object->transform(), "Disc", {460, 460},
                                             Engine::Color{1.0f, 1.0f, 1.0f, 0.35f}, "", 230);
    RectTransform* turning = WidgetFactory::CreateRect(object->transform(), "Turning", {460, 460});
    Image* car = Picture(turning->transform(), "Car_Img", "player_car", {440, 220});
    (void)disc;
    preview->_skinPreviewObj_Parent = turning->transform();
    preview->_skinPreviewObj = car;
    preview->_previewSkinRotationSpeed = 10.0f;
    // Hidden until a panel shows a skin.
    turning->gameObject()->SetActive(false);
}

// The holder has the same 620 by 620 size as the turntable. Only the skin shop's holder is given a
// turntable here; those of the skin reward and free skin panels start out empty.
Transform* AddPreviewHolder(Transform* parent, Engine::Vector2 position) {
    RectTransform* holder = WidgetFactory::CreateRect(parent, "SkinPreview_Holder", {620, 620});
    holder->anchoredPosition = position;
    return holder->transform();
}

// One skin tile: the card (preview, or wear the previewed skin), the icon, and below it the
// buy button (price or advert progress), the use button or the worn mark.
UISkinBt* AddSkinTile(Transform* tiles, int index) {
    // Tiles fill the grid from left to right, then downwards: index 5 gives row 1 and column 2,
    // the last place in the second row.
    const int row = index / kTileColumns;
    const int column = index % kTileColumns;
    Image* card =
        WidgetFactory::CreateImage(tiles, "UISkinBt (" + std::to_string(index) + ")",
                                   {kTileWidth, kTileHeight}, Engine::Color::white(), "skin_tile");
    // Positions count from the top centre of the tile area. Index 5 (row 1, column 2) lands at x
    // (2 - 1) * 340 = 340 and y -(120 + 10) - 250 = -380. The 10 is the margin above the first
    // row.
    RectOf(card)->Place({0.5f, 1.0f},
                        {(static_cast<float>(column) - 1.0f) * (kTileWidth + 20),
                         -(kTileHeight / 2 + 10) - kTileRowStep * static_cast<float>(row)},
                        {kTileWidth, kTileHeight});
    // The tile logic and the button share the card's object, so switching that object off hides
    // the whole tile and stops its presses together.
    auto* tile = card->gameObject()->AddComponent<UISkinBt>();
    auto* press = card->gameObject()->AddComponent<Button>();
    press->targetGraphic = card;
    press->Listen(press->onClick, [tile] { tile->OnClickBt(); });
    tile->_skinBt_Img = card;
    tile->_icon_Img = Picture(card->transform(), "Icon_Img", "", {250, 125}, {0, 30});

    Button* buy =
        WidgetFactory::CreateButton(card->transform(), "BuyBt", "", {270, 72}, "button_green");
    // The buy button, the use button and the worn mark are all centred at y -78 and would cover
    // each other. The tile receives the object of each one so that it can show the one that fits
    // the skin's state.
    RectOf(buy)->anchoredPosition = {0, -78};
    buy->Listen(buy->onClick, [tile] { tile->OnClick_BuyBt(); });
    tile->_buyBt = buy->gameObject();
    tile->_buyBt_Img = buy->GetComponent<Image>();
    // One caption serves both the price and the advert progress, so it needs the coin in its
    // sprite list for the price.
    Text* caption = buy->GetComponentInChildren<Text>();
    caption->fontSize = 36;
    caption->bold = true;
    caption->spriteNames = {"coin"};
    tile->_buyCost_TMP = caption;
    // A child of the buy button, so it disappears along with it, but also handed over separately
    // because a coin price has no use for the advert icon.
    Image* advert = Picture(buy->transform(), "Ads_Img", "icon_ad", {56, 42}, {-90, 0});
    tile->_adsImg = advert->gameObject();

    Button* use =
        WidgetFactory::CreateButton(card->transform(), "UseBt", "Use", {200, 72}, "button_blue");
    RectOf(use)->anchoredPosition = {0, -78};
    use->GetComponentInChildren<Text>()->fontSize = 40;
    use->Listen(use->onClick, [tile] { tile->OnClick_EquipBt(); });
    tile->_useBt = use->gameObject();

    Text* worn = Label(card->transform(), "EquipObj", "Equipped", {260, 70}, 40, {0, -78},
                       Engine::Color{0.16f, 0.62f, 0.32f, 1.0f});
    tile->_equipObj = worn->gameObject();
    // Revealed one after another when the shop opens.
    card->gameObject()->SetActive(false);
    return tile;
}

// The tile count comes from the panel's own sort list, so adding a skin there also adds a tile and
// lengthens the scroll area without a change here.
void BuildSkinShop(Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UISkinShopPanel");
    // The panels that fill the screen pass false here; those showing a card over a backdrop pass
    // true.
    AddPanelAnimations(object, false);
    auto* panel = object->AddComponent<UISkinShopPanel>();
    Image* background =
        WidgetFactory::CreateImage(object->transform(), "Background", {0, 0}, kShopBlue);
    // Stretching takes the size from the parent, which is why the image is created with a size of
    // zero. It is made before the other widgets so that it lies behind them.
    RectOf(background)->Stretch();
    Text* title = Label(object->transform(), "Title_TMP", "Skins", {600, 140}, 96, {0, 740});
    title->font = Engine::Render::FontRole::Title;
    title->outlineWidth = 8;
    title->outlineColor = Engine::Color{0.07f, 0.2f, 0.42f, 1.0f};
    AddCoinBalance(object->transform());
    panel->SetDefaultButton(AddCloseButton(object->transform(), panel));

    panel->_skinPreview_Holder = AddPreviewHolder(object->transform(), {0, 450});
    AddSkinTurntable(panel->_skinPreview_Holder);

    // The amount in the caption is built from the panel's constant, so the two cannot drift apart
    // when the constant changes.
    Button* freeCoin = AddButton(object->transform(), "FreeCoinBt",
                                 "+" + std::to_string(UISkinShopPanel::kFreeCoin) + " <sprite=0>",
                                 "button_orange", {0, 170}, {440, 120});
    freeCoin->GetComponentInChildren<Text>()->spriteNames = {"coin"};
    Picture(freeCoin->transform(), "Ads_Img", "icon_ad", {70, 52}, {-160, 0});
    Bind(freeCoin, panel, &UISkinShopPanel::OnClick_FreeCoinBt);
    panel->freeCoinBt_Trans = freeCoin->transform();

    ScrollRect* scroll =
        WidgetFactory::CreateScrollView(object->transform(), "SkinBts_Scroll", {1060, 1060}, 0);
    RectOf(scroll)->anchoredPosition = {0, -420};
    // Division rounded up, so that a partly filled last row still gets its space: 18 skins give 20
    // / 3 = 6 rows, 19 skins give 21 / 3 = 7. An empty list gives 0 rows and an area only 20 high.
    const int rows =
        (static_cast<int>(UISkinShopPanel::_skinIndexsSort.size()) + kTileColumns - 1) /
        kTileColumns;
    RectTransform* tiles =
        WidgetFactory::CreateRect(scroll->content->transform(), "UISkinBts_Parent",
                                  {1040, kTileRowStep * static_cast<float>(rows) + 20});
    panel->_uiSkinBts_Parent = tiles;
    // A tile without a skin ends the area: its top edge plus the margin under the last row.
    panel->_uiSkinBts_HeightBase = 20 - (kTileHeight / 2 + 10);
    // The returned tiles are not kept; the panel is given their parent, under which they stand in
    // the order of the sort list.
    for (int i = 0; i < static_cast<int>(UISkinShopPanel::_skinIndexsSort.size()); ++i) {
        AddSkinTile(tiles->transform(), i);
    }
    // The normal tile and green buy sprites repeat the names AddSkinTile starts with, so a renamed
    // sprite has to be changed in both places.
    panel->_skinBtNormal_Spr = "skin_tile";
    panel->_skinBtPreview_Spr = "skin_tile_selected";
    panel->_skinBtBuy_Spr = "button_green";
    panel->_skinBtWatchAd_Spr = "button_orange";
    // The controller and its map are looked up on each call because the panel can outlast a level.
    // With no level running, the call does nothing.
    panel->_changeSkinPlayer = [] {
        if (auto* controller = Gameplays::Lotrix::GameplayController_Lotrix::Instance()) {
            if (auto* map = controller->LevelMap()) {
                map->ChangeSkinPlayer();
            }
        }
    };
}

// The wheel is layered: lights, turning disc with the prizes, then the pointer. Only the disc is
// handed over as the part that rolls.
void BuildSpinWheel(Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UISpinRewardPanel");
    AddPanelAnimations(object, false);
    auto* panel = object->AddComponent<UISpinRewardPanel>();
    Image* background =
        WidgetFactory::CreateImage(object->transform(), "Background", {0, 0}, kWheelPurple);
    RectOf(background)->Stretch();
    Text* title = Label(object->transform(), "Title_TMP", "Daily Spin", {800, 140}, 96, {0, 740});
    title->font = Engine::Render::FontRole::Title;
    title->outlineWidth = 8;
    title->outlineColor = Engine::Color{0.3f, 0.1f, 0.05f, 1.0f};
    // The picture starts on the first of the two sprites handed over below; alternating between
    // them makes the lights blink. The lights around the wheel are set up in the same way.
    panel->_nameLed_Img =
        Picture(object->transform(), "NameLed_Img", "spin_name_a", {760, 60}, {0, 640});
    panel->_nameLed_Spr = "spin_name_a";
    panel->_nameLed_Spr1 = "spin_name_b";
    AddCoinBalance(object->transform());
    panel->SetDefaultButton(AddCloseButton(object->transform(), panel));

    RectTransform* wheel = WidgetFactory::CreateRect(object->transform(), "Wheel", {880, 880});
    wheel->anchoredPosition = {0, 180};
    panel->_spinLed_Img = Picture(wheel->transform(), "SpinLed_Img", "spin_lights_a", {880, 880});
    panel->_spinLed_Spr = "spin_lights_a";
    panel->_spinLed_Spr1 = "spin_lights_b";
    Image* roll = Picture(wheel->transform(), "Roll", "spin_wheel", {800, 800});
    panel->_roll_Trans = roll->transform();
    // A child of the disc, so every prize slot turns with it. Moving it up to the wheel object
    // would leave the prizes standing still while the disc spins.
    RectTransform* slots = WidgetFactory::CreateRect(roll->transform(), "SpinRewardItems", {0, 0});
    panel->_spinRewardItems_Parent = slots->transform();
    // Acts as the template for one prize slot and may be called as often as the wheel needs slots.
    // The icon stands 250 and the text 165 above the slot's centre, so rotating a slot about its
    // centre carries its prize around the wheel: a quarter turn puts the icon 250 to the side. The
    // disc's radius is 400, which leaves the icon well inside the rim.
    panel->_uISpinRewaradItem_Prf = [](Transform* parent) {
        RectTransform* slot = WidgetFactory::CreateRect(parent, "UISpinRewardItem", {10, 10});
        auto* item = slot->gameObject()->AddComponent<UISpinRewardItem>();
        item->_icon_Img = Picture(slot->transform(), "Icon_Img", "coin", {110, 110}, {0, 250});
        item->_info_TMP = Label(slot->transform(), "Info_TMP", "", {200, 70}, 50, {0, 165});
        item->_info_TMP->outlineWidth = 5;
        item->_info_TMP->outlineColor = Engine::Color{0.2f, 0.1f, 0.02f, 0.85f};
        return item;
    };
    // Attached to the wheel object rather than the disc, so it keeps its place at the top during a
    // spin. Centred at 420 with a height of 146, it reaches from 347 to 493 and so overlaps the
    // rim at 400.
    Image* pointer =
        Picture(wheel->transform(), "SpinPointer", "spin_pointer", {110, 146}, {0, 420});
    panel->_spinPointer_Trans = pointer->transform();

    Button* freeSpin = AddButton(object->transform(), "FreeSpinBt", "Free Spin", "button_green",
                                 {0, -420}, {520, 150});
    Bind(freeSpin, panel, &UISpinRewardPanel::OnClick_FreeSpinBt);
    // The panel needs the button's image, not just the button, to swap between the two sprites
    // below. The green one matches the look the button is created with.
    panel->_freeSpin_Img = freeSpin->GetComponent<Image>();
    panel->_freeSpinAvailable_Spr = "button_green";
    panel->_freeSpinUnavailable_Spr = "button_blue";
    panel->_freeSpin_TMP = Label(object->transform(), "FreeSpin_TMP", "", {600, 70}, 48, {0, -530});
    Image* dot = WidgetFactory::CreateImage(freeSpin->transform(), "RedDot", {46, 46},
                                            Engine::Color{0.95f, 0.2f, 0.2f, 1.0f}, "", 23);
    // The button measures 520 by 150, so its top right corner is at (260, 75); the dot sits just
    // inside it. As a child of the button it moves and hides with it.
    RectOf(dot)->anchoredPosition = {240, 60};
    panel->_redDot_Obj = dot->gameObject();

    Button* adsSpin =
        AddButton(object->transform(), "AdsSpinBt", "Spin", "button_orange", {0, -650}, {520, 150});
    Picture(adsSpin->transform(), "Ads_Img", "icon_ad", {80, 60}, {-170, 0});
    Bind(adsSpin, panel, &UISpinRewardPanel::OnClick_AdsSpinBt);
    panel->_adsSpin_TMP = Label(object->transform(), "AdsSpin_TMP", "", {600, 70}, 44, {0, -760});

    // Three seconds of speeding up, a blur at full speed, three seconds easing onto the prize.
    panel->_maxSpinVelocity = 720.0f;
    // These rates belong together: slowing from 720 at 240 per second takes 720 / 240 = 3 seconds.
    // A change to the top speed alone also changes how long the wheel takes to settle.
    panel->_accelerationVelocity = 720.0f;
    panel->_deaccelerationVelocity = 240.0f;
    panel->_ledSpeedGain = 0.3f;
    panel->_pointerSFXGain = 0.2f;
}

void BuildSkinReward(Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UISkinRewardPanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UISkinRewardPanel>();
    // Confetti is passed in as a function, so the panel triggers the effect without holding a
    // pointer to the effects object.
    panel->_playConfetti = PlayRewardConfetti;
    AddBackdrop(object->transform());
    Image* card = AddCard(object->transform(), {940, 1120}, kPinkRibbon, "New skin!");
    panel->_skinPreview_Holder = AddPreviewHolder(card->transform(), {0, 60});
    Button* great = AddButton(card->transform(), "BackBt", "Great!", "button_green", {0, -430});
    panel->SetDefaultButton(great);
    great->Listen(great->onClick, [panel] { panel->OnClick_BackBt(); });
}

// Builds both states of the card at once: the offer, with the advert button and the refusal, and
// the finished state, with a single continue button. The panel gets all three button objects so
// that it can switch between the states.
void BuildFreeSkin(Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UIFreeSkinPanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UIFreeSkinPanel>();
    panel->_playConfetti = PlayRewardConfetti;
    AddBackdrop(object->transform());
    Image* card = AddCard(object->transform(), {940, 1180}, kGreenRibbon, "Free skin!");
    panel->_skinPreview_Holder = AddPreviewHolder(card->transform(), {0, 110});
    Button* get =
        AddButton(card->transform(), "GetBt", "Get it", "button_orange", {0, -330}, {460, 150});
    Picture(get->transform(), "Ads_Img", "icon_ad", {80, 60}, {-160, 0});
    Bind(get, panel, &UIFreeSkinPanel::OnClick_GetFreeSkinBt);
    panel->_getBt = get->gameObject();
    Button* noThanks =
        WidgetFactory::CreateButton(card->transform(), "NoThanksBt", "No, thanks", {400, 90}, "");
    noThanks->clickSound = "Button";
    // A clear colour hides the button's image and leaves only the words, while the image component
    // itself stays in place. The later text colour is needed because white words would be hard to
    // read on the card.
    noThanks->GetComponent<Image>()->SetColor(Engine::Color::clear());
    RectOf(noThanks)->anchoredPosition = {0, -480};
    noThanks->GetComponentInChildren<Text>()->SetColor(kPanelInk);
    noThanks->GetComponentInChildren<Text>()->fontSize = 48;
    Bind(noThanks, panel, &UIFreeSkinPanel::OnClick_ContinueBt);
    panel->_noThanksBt = noThanks->gameObject();
    Button* next =
        AddButton(card->transform(), "ContinueBt", "Continue", "button_green", {0, -400});
    // Shares its handler with the refusal button, so both ways of leaving the card go through the
    // same method.
    Bind(next, panel, &UIFreeSkinPanel::OnClick_ContinueBt);
    panel->_continuesBt = next->gameObject();
    // Hidden from the start because at y -400 it would lie between the other two buttons and
    // overlap them.
    next->gameObject()->SetActive(false);
    // The refusal is the default, so a default press leaves the card instead of starting an
    // advert.
    panel->SetDefaultButton(noThanks);
}

// The open button at y -400 overlaps the bonus button at -340, so the two belong to different
// moments: the closed gift, and the opened gift with its offer. The panel holds each button's
// object to switch between them.
void BuildFreeGift(Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UIFreeGiftPanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UIFreeGiftPanel>();
    AddBackdrop(object->transform());
    Image* card = AddCard(object->transform(), {940, 1180}, kGoldRibbon, "A gift for you!");
    Picture(card->transform(), "Burst_Img", "skin_burst", {700, 700}, {0, 90});
    Image* gift = Picture(card->transform(), "Gift", "gift_box", {420, 420}, {0, 90});
    panel->gift_Trans = gift->transform();
    panel->gift_Img = gift;
    // The closed sprite is the one the gift picture starts with; both names are handed over so
    // that the panel can swap the picture when the gift opens.
    panel->_giftClosed_Spr = "gift_box";
    panel->_giftOpen_Spr = "gift_box_open";
    panel->gift_TMP = Label(card->transform(), "Gift_TMP", "+100 <sprite=0>", {600, 120}, 90,
                            {0, -200}, Engine::Color{0.96f, 0.6f, 0.05f, 1.0f});
    panel->gift_TMP->outlineWidth = 6;
    panel->gift_TMP->outlineColor = Engine::Color{0.45f, 0.22f, 0.0f, 1.0f};
    Button* tap = AddButton(card->transform(), "TapBt", "Open", "button_green", {0, -400});
    Bind(tap, panel, &UIFreeGiftPanel::OnClick_TapBt);
    panel->tapBt_Obj = tap->gameObject();
    Button* bonus = AddButton(card->transform(), "BonusBt", "+200 <sprite=0>", "button_orange",
                              {0, -340}, {460, 140});
    bonus->GetComponentInChildren<Text>()->spriteNames = {"coin"};
    Picture(bonus->transform(), "Ads_Img", "icon_ad", {80, 60}, {-165, 0});
    Bind(bonus, panel, &UIFreeGiftPanel::OnClick_BonusBt);
    panel->bonusBt_Obj = bonus->gameObject();
    Button* take =
        WidgetFactory::CreateButton(card->transform(), "ContinueBt", "Take 100", {400, 90}, "");
    take->clickSound = "Button";
    take->GetComponent<Image>()->SetColor(Engine::Color::clear());
    take->GetComponentInChildren<Text>()->fontSize = 48;
    RectOf(take)->anchoredPosition = {0, -480};
    take->GetComponentInChildren<Text>()->SetColor(kPanelInk);
    Bind(take, panel, &UIFreeGiftPanel::OnClick_ContinueBt);
    panel->continueBt_Obj = take->gameObject();
    panel->SetDefaultButton(tap);
    // Has to stay last: the widget pointers and sprite names above must be assigned before the
    // panel prepares itself, or it would work with unset fields.
    panel->Setup();
}

void BuildCoinShop(Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UICoinShopPanel");
    AddPanelAnimations(object, false);
    auto* panel = object->AddComponent<UICoinShopPanel>();
    Image* background =
        WidgetFactory::CreateImage(object->transform(), "Background", {0, 0}, kShopBlue);
    RectOf(background)->Stretch();
    Text* title = Label(object->transform(), "Title_TMP", "Coins", {600, 140}, 96, {0, 740});
    title->font = Engine::Render::FontRole::Title;
    AddCoinBalance(object->transform());
    panel->SetDefaultButton(AddCloseButton(object->transform(), panel));
    Button* free = AddButton(object->transform(), "BuyFreeCoinBt",
                             "+" + std::to_string(UICoinShopPanel::kFreeCoin) + " <sprite=0>",
                             "button_orange", {0, 560}, {520, 150});
    free->GetComponentInChildren<Text>()->spriteNames = {"coin"};
    Picture(free->transform(), "Ads_Img", "icon_ad", {80, 60}, {-180, 0});
    Bind(free, panel, &UICoinShopPanel::OnClick_BuyFreeCoinBt);
    // The store's coin packs; they act once the store is in the game.
    for (int pack = 0; pack < 6; ++pack) {
        // Two columns, numbered row by row from zero. Pack 3 is odd, so x is 250; 3 / 2 = 1 in
        // whole numbers, so y is 300 - 200 = 100, and its caption reads Coin Pack 4.
        Button* buy = AddButton(
            object->transform(), "BuyIAPCoinBt (" + std::to_string(pack) + ")",
            "Coin Pack " + std::to_string(pack + 1), "button_blue",
            {pack % 2 == 0 ? -250.0f : 250.0f, 300.0f - 200.0f * static_cast<float>(pack / 2)},
            {460, 160});
        buy->GetComponentInChildren<Text>()->spriteNames = {"coin"};
        // The pack number is captured by value because the loop variable no longer exists when the
        // button is pressed.
        buy->Listen(buy->onClick, [panel, pack] { panel->OnClick_BuyIAPCoinBt(pack); });
    }
    Button* removeAds = AddButton(object->transform(), "RemoveAdsBt", "Remove Ads", "button_green",
                                  {0, -420}, {560, 150});
    Bind(removeAds, panel, &UICoinShopPanel::OnClick_RemoveAdsBt);
    removeAds->gameObject()->AddComponent<MyManager::UI::Element::UIRemoveAdsBt>();
    using MyManager::Plugin::IAP::IAPManager;
    using MyManager::Plugin::IAP::IAPProductIDs;
    panel->_buyCoinPack = [](int pack) {
        // Adding one keeps the product names in step with the captions: index 0 asks for
        // CoinPack1, index 5 for CoinPack6. The number of buttons and the products on offer must
        // therefore agree.
        IAPManager::BuyProduct_Handle("CoinPack" + std::to_string(pack + 1));
    };
    panel->_buyRemoveAds = [] { IAPManager::BuyProduct_Handle(IAPProductIDs::removeAds); };
}

// The win screen's gift bar: the gift box, the bar filling towards it and its percent, between
// the next button and the round buttons; the extra-progress advert stays hidden there.
void AddGiftBar(UIWingamePanel* win) {
    // The bar belongs on the card. A win panel without one gets no bar, and its gift callbacks
    // stay as they were, so the panel has to cope with them being unset.
    Transform* card = win->transform()->Find("Card");
    if (card == nullptr) {
        return;
    }
    RectTransform* group = WidgetFactory::CreateRect(card, "FreeSkinObj", {820, 110});
    // Measured from the card's top centre: with a height of 90 around y -1145, the bar takes the
    // strip from 1100 to 1190 below the top edge. This size replaces the one given at creation.
    group->Place({0.5f, 1.0f}, {0, -1145}, {820, 90});
    auto* bar = group->gameObject()->AddComponent<MyManager::UI::Element::UIFreeSkinProgressBar>();
    // One component drives both the gift bar and the free-skin bar; the kind tells it which of the
    // two it is, and only the widgets of that kind are filled in.
    bar->_kind = MyManager::UI::Element::UIFreeSkinProgressBar::Kind::Gift;
    bar->_panel = win;
    bar->_freeSkinObj = group->gameObject();
    Picture(group->transform(), "Gift_Img", "gift_box", {80, 80}, {-350, 0});
    Image* track = WidgetFactory::CreateImage(group->transform(), "Slider", {520, 44},
                                              Engine::Color{0.84f, 0.88f, 0.94f, 1.0f}, "", 22);
    RectOf(track)->anchoredPosition = {-20, 0};
    Image* fill = WidgetFactory::CreateImage(track->transform(), "Fill", {0, 0},
                                             Engine::Color{1.0f, 0.74f, 0.1f, 1.0f}, "", 22);
    // An inset of 4 on each side lets the track show as a border, leaving 512 by 36 of the track's
    // 520 by 44. The filled type reveals the image by a share from 0 to 1, so 0.5 shows 256 of its
    // width.
    RectOf(fill)->Stretch(4, 4, 4, 4);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    bar->_slider_Img = fill;
    bar->_percent_TMP =
        Label(group->transform(), "Percent_TMP", "00.0%", {200, 70}, 44, {330, 0}, kPanelInk);
    Button* extra = AddButton(group->transform(), "ExtraFreeSkinProgressBt", "+20%",
                              "button_orange", {330, 0}, {180, 90});
    extra->GetComponentInChildren<Text>()->fontSize = 40;
    Bind(extra, bar, &MyManager::UI::Element::UIFreeSkinProgressBar::OnClick_ExtraProgressBt);
    bar->_extraProgressBt_Obj = extra->gameObject();
    // Its position is the same as that of the percent text, so showing it without hiding the
    // percent would draw one over the other.
    extra->gameObject()->SetActive(false);
    // The win panel drives the bar through these three functions, and the last one passes back the
    // bar's answer on whether the gift opens. They keep a raw pointer, which holds because the bar
    // is part of the panel's own card.
    win->_giftBar = {.setup = [bar] { bar->Setup(); },
                     .opened = [bar] { bar->Opened(); },
                     .openGiftIfFull = [bar] { return bar->OpenIfFull(); }};
}

// The lose screen's free-skin bar, over its card: the free skin's icon filling towards it, the
// percent and the extra-progress advert.
void AddFreeSkinBar(UILoseGamePanel* lose) {
    // Attached to the panel itself rather than to its card, so unlike the gift bar it needs no
    // lookup and is always created.
    RectTransform* group = WidgetFactory::CreateRect(lose->transform(), "FreeSkinObj", {900, 260});
    group->anchoredPosition = {0, 640};
    auto* bar = group->gameObject()->AddComponent<MyManager::UI::Element::UIFreeSkinProgressBar>();
    bar->_kind = MyManager::UI::Element::UIFreeSkinProgressBar::Kind::FreeSkin;
    bar->_panel = lose;
    bar->_freeSkinObj = group->gameObject();
    Label(group->transform(), "Title_TMP", "Free skin", {500, 70}, 52, {-120, 95});
    Image* off =
        Picture(group->transform(), "SkinPercent_Img", "skin_unknown", {150, 150}, {-330, -10});
    // Lies exactly over the first picture as its child and is revealed vertically with the
    // progress, so the icon seems to fill up. Both start on the same sprite, and the panel's bar
    // gets both so that they can be given the same skin.
    Image* on = Picture(off->transform(), "SkinPercent_Img1", "skin_unknown", {150, 150});
    on->type = Image::Type::Filled;
    on->fillMethod = Image::FillMethod::Vertical;
    on->fillAmount = 0.0f;
    bar->_skinPercent_Img = off;
    bar->_skinPercent_Img1 = on;
    bar->_percent_TMP =
        Label(group->transform(), "Percent_TMP", "00.0%", {260, 90}, 64, {-100, -10});
    Button* extra = AddButton(group->transform(), "ExtraFreeSkinProgressBt", "+20%",
                              "button_orange", {250, -10}, {300, 130});
    Picture(extra->transform(), "Ads_Img", "icon_ad", {70, 52}, {-95, 0});
    // Moves the caption to the right to clear the advert icon, which covers x -130 to -60 of the
    // button.
    Rect_Text(extra)->anchoredPosition = {30, 0};
    Bind(extra, bar, &MyManager::UI::Element::UIFreeSkinProgressBar::OnClick_ExtraProgressBt);
    bar->_extraProgressBt_Obj = extra->gameObject();
    lose->_freeSkinBar = {.setup = [bar] { bar->Setup(); },
                          .opened = [bar] { bar->Opened(); },
                          .openFreeSkinIfFull = [bar] { return bar->OpenIfFull(); }};
}

// The end-of-level screens of both modes get their bars; home leads to the shop and the wheel.
void ConnectOtherScreens(Transform* menus) {
    // A screen that is not under the menus, or lacks the expected component, is skipped silently.
    // Nothing checks for an existing bar, so running this twice on the same menus would add a
    // second bar to each screen.
    for (const char* name : {"UIWingamePanel", "UIWingamePanel 1"}) {
        if (Transform* object = menus->Find(name)) {
            if (auto* win = object->gameObject()->GetComponent<UIWingamePanel>()) {
                AddGiftBar(win);
            }
        }
    }
    for (const char* name : {"UILoseGamePanel", "UILoseGamePanel 1"}) {
        if (Transform* object = menus->Find(name)) {
            if (auto* lose = object->gameObject()->GetComponent<UILoseGamePanel>()) {
                AddFreeSkinBar(lose);
            }
        }
    }
    if (Transform* object = menus->Find("UIHomePanel")) {
        if (auto* home = object->gameObject()->GetComponent<MyManager::UI::Menu::UIHomePanel>()) {
            // The shop is looked up when the link is used, and the result may be null if no shop
            // exists then. The return type is spelled out so that the specific panel pointer
            // converts to the base type the home screen works with.
            home->_skinShopPanel = []() -> MyManager::UI::UIPanelAbstract* {
                return UISkinShopPanel::Instance();
            };
            home->_spinRewardPanel = []() -> MyManager::UI::UIPanelAbstract* {
                return UISpinRewardPanel::Instance();
            };
        }
    }
}

// What the skin and wheel managers ask of the interface.
void HandInterfaceHooks() {
    using MyManager::GameCore::Reward::SpinReward::SpinRewardManager;
    using MyManager::GameCore::Skin::SkinManager;
    // Captures nothing, so the same lambda can be copied into the hooks of both managers. Without
    // an interface manager the sound is dropped.
    const auto playSound = [](std::string_view key) {
        if (auto* ui = UIManager::Instance()) {
            ui->PlayAudio_(key);
        }
    };
    SkinManager::SetInterfaceHooks({
        .notify =
            [](const std::string& message) {
                auto* notification = MyManager::UI::Popup::UINotificationPanel::Instance();
                auto* ui = UIManager::Instance();
                // Both the popup and the interface manager are required, otherwise the message is
                // dropped. The text is set before the popup opens, so that it never appears with
                // the previous message.
                if (notification != nullptr && ui != nullptr) {
                    notification->Setup(message);
                    ui->OpenPanel(notification);
                }
            },
        .playSound = playSound,
        .showGetSkinAdvert =
            [] {
                if (auto* ui = UIManager::Instance()) {
                    ui->ShowAdRewarded(MyManager::Plugin::Ads::AdsRewardedIDs::skinShop_GetSkin);
                }
            },
    });
    SpinRewardManager::SetInterfaceHooks({
        .playSound = playSound,
        .showSkinReward =
            [](int skinIndex) {
                auto* panel = UISkinRewardPanel::Instance();
                auto* ui = UIManager::Instance();
                // When the reward popup cannot be shown, the skin is unlocked directly, so that a
                // prize won on the wheel is not lost along with the popup. Without a skin manager
                // either, nothing happens.
                if (panel == nullptr || ui == nullptr) {
                    if (auto* skins = SkinManager::Instance()) {
                        skins->UnlockSkin(skinIndex, MyManager::GameCore::Skin::SkinType::Default);
                    }
                    return;
                }
                // The panel is told which skin was won before it is switched to, so it opens with
                // the right one.
                panel->Setup(skinIndex);
                ui->SwitchPanel(panel);
            },
    });
}

}  // namespace

// Meant to run once per set of menus, after the home, win and lose screens have been added to
// them. A second run would create another set of all six panels.
void BuildEconomyMenus(Transform* menus) {
    BuildSkinShop(menus);
    BuildSpinWheel(menus);
    BuildSkinReward(menus);
    BuildFreeSkin(menus);
    BuildFreeGift(menus);
    BuildCoinShop(menus);
    ConnectOtherScreens(menus);
    HandInterfaceHooks();
}

}  // namespace Scenes
