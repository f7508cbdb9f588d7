/*
 * Builds the game's interface in code: one canvas with a parent for menus and a parent for popups,
 * the panels beneath them, and the manager that is handed both. AddInterface runs the steps in
 * order: parents first, then the panel builders, then the manager, which is created inactive,
 * filled and only then switched on. The panel builders here share one pattern: a panel object with
 * its component, a card, then texts and buttons whose clicks call back into that component.
 * Widgets that a panel needs later are written into its fields while it is being built.
 */
#include "scenes/InterfaceScene.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "presentation/Audio/AudioAsset.h"
#include "scenes/EconomyPanels.h"
#include "scenes/HouseAdObjects.h"
#include "scenes/MenuPanels.h"
#include "scenes/PanelLook.h"
#include "scenes/PlayPanels.h"
#include "scenes/PopupPanels.h"
#include "scenes/StoreObjects.h"
#include "ui/Menu/UISettingPanel.h"
#include "ui/Menu/UISetting_BasicPanel.h"
#include "ui/Popup/UINoInternetPanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/Popup/UIQuitGamePanel.h"
#include "ui/UIManager.h"

namespace Scenes {
namespace {

using namespace Engine::UI;
using Engine::Transform;
using MyManager::UI::UIPanelAbstract;

// Orange heads the quit and settings cards, red the missing connection.
constexpr Engine::Color kOrangeRibbon{0.95f, 0.55f, 0.16f, 1.0f};
constexpr Engine::Color kRedRibbon{0.9f, 0.27f, 0.31f, 1.0f};

// The panel's back button: its back handler, bound once.
Button* BindBack(Button* button, UIPanelAbstract* panel) {
    // The handler keeps a plain pointer to the panel, so the button must not outlive it. That
    // holds for the callers here because each button sits on a card beneath the panel's own
    // object. The same button is returned so that the call can be nested inside SetDefaultButton.
    button->Listen(button->onClick, [panel] { panel->OnClick_BackBt(); });
    return button;
}

// Unlike the other two popups built here, this one has changeable wording: its title and message
// texts are handed to the panel, while the quit and no-internet cards keep the fixed strings they
// are created with.
void BuildNotification(Engine::Transform* popups) {
    Engine::GameObject* object = CreatePanelObject(popups, "UINotificationPanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<MyManager::UI::Popup::UINotificationPanel>();
    AddBackdrop(object->transform());
    // AddCard fills this in through its last argument, so it has to be read after that call.
    Text* title = nullptr;
    Image* card = AddCard(object->transform(), {900, 720}, kBlueRibbon, "Notification", &title);
    Text* message = AddCardText(card->transform(), "Message_TMP", "", {800, 320}, 20);
    panel->_title_Tmp = title;
    panel->_message_Tmp = message;
    Button* ok = AddButton(card->transform(), "BackBt", "OK", "button_green", {0, -250});
    panel->SetDefaultButton(BindBack(ok, panel));
}

// Two buttons share this card. At 360 wide and centred on -200 and 200 they leave a gap of 40
// between them, and 70 to each side of the 900 wide card.
void BuildQuit(Engine::Transform* popups) {
    Engine::GameObject* object = CreatePanelObject(popups, "UIQuitGamePanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<MyManager::UI::Popup::UIQuitGamePanel>();
    AddBackdrop(object->transform());
    Image* card = AddCard(object->transform(), {900, 680}, kOrangeRibbon, "Quit game?");
    AddCardText(card->transform(), "Message_TMP", "Your progress is saved.\nSee you soon!",
                {800, 200}, 0);
    Button* quit = AddButton(card->transform(), "QuitGameBt", "Quit", "button_orange", {-200, -220},
                             {360, 150});
    quit->Listen(quit->onClick, [panel] { panel->OnClick_QuitGameBt(); });
    // Staying is what Enter does: a stray key never closes the game.
    Button* stay =
        AddButton(card->transform(), "BackBt", "Stay", "button_green", {200, -220}, {360, 150});
    panel->SetDefaultButton(BindBack(stay, panel));
}

// The wording is fixed, so the panel receives no text fields; its single button is both the way
// back and the default.
void BuildNoInternet(Engine::Transform* popups) {
    Engine::GameObject* object = CreatePanelObject(popups, "UINoInternetPanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<MyManager::UI::Popup::UINoInternetPanel>();
    AddBackdrop(object->transform());
    Image* card = AddCard(object->transform(), {900, 680}, kRedRibbon, "No internet");
    AddCardText(card->transform(), "Message_TMP",
                "Adverts need a connection.\nCheck your internet and try again.", {800, 200}, 0);
    Button* ok = AddButton(card->transform(), "BackBt", "OK", "button_green", {0, -220});
    panel->SetDefaultButton(BindBack(ok, panel));
}

// One switch row of the settings card: the whole row is the button; its icon shows the state.
Image* AddSwitchRow(Transform* card, const std::string& name, const std::string& label, float y,
                    Engine::Vector2 iconSize, std::function<void()> onClick) {
    // The row is 170 high and the callers place rows 200 apart, which leaves 30 between
    // neighbours. A taller row needs wider steps in BuildSettings.
    Image* row = WidgetFactory::CreateImage(card, name, {800, 170},
                                            Engine::Color{0.91f, 0.95f, 1.0f, 1.0f}, "", 40);
    row->outlineColor = Engine::Color{0.7f, 0.79f, 0.9f, 1.0f};
    row->outlineWidth = 3;
    row->GetComponent<RectTransform>()->anchoredPosition = {0, y};
    auto* button = row->gameObject()->AddComponent<Button>();
    button->targetGraphic = row;
    button->clickSound = "Button";
    // The handler arrives by value and is moved into the button, so onClick must not be used below
    // this line.
    button->Listen(button->onClick, std::move(onClick));
    Text* text = WidgetFactory::CreateText(row->transform(), "Label", label, {420, 120}, 62);
    text->SetColor(kPanelInk);
    text->bold = true;
    text->alignment = TextAnchor::MiddleLeft;
    text->GetComponent<RectTransform>()->anchoredPosition = {-110, 0};
    Image* icon = WidgetFactory::CreateImage(row->transform(), "Icon_Img", iconSize);
    icon->preserveAspect = true;
    // Keeps the icon's right edge 40 inside the row, whose half width is 400, whatever the icon's
    // width. A 120 wide icon is centred at 300, a 200 wide one at 260. The wider one then starts
    // at 160, clear of the label, which ends at -110 + 210 = 100.
    icon->GetComponent<RectTransform>()->anchoredPosition = {400 - 40 - iconSize.x / 2, 0};
    return icon;
}

// Settings is a menu, not a popup, so it covers the screen with an opaque background of its own
// where the popups call AddBackdrop. The switches have their own component on a child object,
// while the version text and the back button belong to the panel.
void BuildSettings(Engine::Transform* menus) {
    using MyManager::UI::Menu::UISetting_BasicPanel;
    Engine::GameObject* object = CreatePanelObject(menus, "UISettingPanel");
    AddPanelAnimations(object, false);
    auto* panel = object->AddComponent<MyManager::UI::Menu::UISettingPanel>();
    Image* background = WidgetFactory::CreateImage(object->transform(), "Background", {0, 0},
                                                   Engine::Color{0.16f, 0.43f, 0.78f, 1.0f});
    // Stretching fits the background to its parent, which is why it can be created with a size of
    // zero.
    background->GetComponent<RectTransform>()->Stretch();
    Image* card = AddCard(object->transform(), {920, 1180}, kOrangeRibbon, "Settings");
    card->GetComponent<RectTransform>()->anchoredPosition = {0, 40};

    Engine::GameObject* switchesObject =
        WidgetFactory::CreateRect(card->transform(), "Switches", {900, 900})->gameObject();
    switchesObject->GetComponent<RectTransform>()->anchoredPosition = {0, -70};
    // Added after its rows exist: it refreshes their faces whenever it appears.
    switchesObject->SetActive(false);
    auto* switches = switchesObject->AddComponent<UISetting_BasicPanel>();
    const Engine::Ref<UISetting_BasicPanel> target = switches;
    // Turns a member function of the switches into a click handler. The returned lambda copies
    // both the Ref and the member pointer, because `call` and its captures are gone once
    // BuildSettings returns. The Ref is looked up at each click, and a null result makes the click
    // do nothing.
    const auto call = [target](void (UISetting_BasicPanel::*handler)()) {
        return [target, handler] {
            if (UISetting_BasicPanel* s = target.Get()) {
                (s->*handler)();
            }
        };
    };
    Transform* rows = switchesObject->transform();
    const Engine::Vector2 round{120, 120};
    // The four rows sit at 300, 100, -100 and -300, evenly around the middle of the container.
    // Each returned icon is stored in the component, so a new row needs a field there as well as a
    // place here.
    switches->_musicBt_Img = AddSwitchRow(rows, "MusicBt", "Music", 300, round,
                                          call(&UISetting_BasicPanel::OnClick_MusicBt));
    switches->_soundBt_Img = AddSwitchRow(rows, "SoundBt", "Sound", 100, round,
                                          call(&UISetting_BasicPanel::OnClick_SoundBt));
    switches->_vibartionBt_Img = AddSwitchRow(rows, "VibartionBt", "Vibration", -100, round,
                                              call(&UISetting_BasicPanel::OnClick_VibartionBt));
    switches->_hdQualityBt_Img = AddSwitchRow(rows, "HDQuality", "HD graphics", -300, {200, 100},
                                              call(&UISetting_BasicPanel::OnClick_HDQuality));
    switches->_musicOnSpr = "icon_music_on";
    switches->_musicOffSpr = "icon_music_off";
    switches->_soundOnSpr = "icon_sound_on";
    switches->_soundOffSpr = "icon_sound_off";
    switches->_vibrationOnSpr = "icon_vibration_on";
    switches->_vibrationOffSpr = "icon_vibration_off";
    switches->_onSpr = "switch_on";
    switches->_offSpr = "switch_off";
    // Stays below the last icon and sprite assignment: the refresh on appearing needs both the
    // images and the sprite names.
    switchesObject->SetActive(true);

    Text* version = WidgetFactory::CreateText(card->transform(), "Version_TMP", "", {800, 60}, 40);
    version->SetColor(Engine::Color{0.45f, 0.52f, 0.62f, 1.0f});
    version->GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0, 60}, {800, 60});
    // Created empty and handed over, so the text shown is whatever is later set through this
    // field.
    panel->_version_TMP = version;

    // The label is empty because the picture alone marks the button. It is placed from the card's
    // top right corner, 20 in and 20 down, and so follows that corner if the card's size changes.
    Button* close =
        WidgetFactory::CreateButton(card->transform(), "BackBt", "", {130, 130}, "button_close");
    close->clickSound = "Button";
    close->GetComponent<RectTransform>()->Place({1.0f, 1.0f}, {-20, -20}, {130, 130});
    panel->SetDefaultButton(BindBack(close, panel));
}

}  // namespace

MyManager::UI::UIManager* AddInterface(
    Engine::GameObject* root,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds) {
    // Over the play screen (10), under the loading screen (100).
    Canvas* canvas = WidgetFactory::CreateCanvas("UICanvas", 50);
    canvas->transform()->SetParent(root->transform(), false);
    Transform* menus = WidgetFactory::CreateRect(canvas->transform(), "Menus")->transform();
    menus->GetComponent<RectTransform>()->Stretch();
    Transform* popups = WidgetFactory::CreateRect(canvas->transform(), "Popups")->transform();
    popups->GetComponent<RectTransform>()->Stretch();

    // The manager does not exist yet, so the panels found here are kept until WireMenuPanels can
    // hand them over.
    const MenuPanels menuPanels = BuildMenuPanels(menus);
    // The order of these calls decides the order of the panels under each parent, and the header
    // lists them by id in that order. A new panel put between two others can therefore shift those
    // after it. The notification is the last popup built, which keeps it above the rest.
    AddPlayPanels(menus);
    BuildEconomyMenus(menus);
    BuildSettings(menus);
    BuildNoInternet(popups);
    BuildQuit(popups);
    AddPopupPanels(popups);
    BuildMenuPopups(popups);
    BuildNotification(popups);
    // Both calls work on parents that already hold their panels, so they come after the builders.
    AddHouseAdPlaces(menus, popups);
    ConnectStoreToShops(menus);

    // Built inactive, so the manager registers its panels once its fields are set.
    Engine::GameObject* object = Engine::GameObject::Create("UIManager", root->transform());
    object->SetActive(false);
    auto* manager = object->AddComponent<MyManager::UI::UIManager>();
    manager->_menu_Parent = menus;
    manager->_popup_Parent = popups;
    // `sounds` is this function's own shared pointer, so moving it passes that share to the
    // manager and leaves the parameter empty.
    manager->_audioAsset = std::move(sounds);
    WireMenuPanels(manager, menuPanels);
    // With no screen under it, Escape offers to leave the game.
    manager->_backWithoutPanel = [] {
        // Manager and quit panel are both looked up when the handler runs, so it captures nothing
        // that could go stale, and it does nothing when there is no manager.
        if (auto* ui = MyManager::UI::UIManager::Instance()) {
            ui->OpenPanel(MyManager::UI::Popup::UIQuitGamePanel::Instance());
        }
    };
    // Everything the manager needs has to be set above this line, the Escape handler included; a
    // field added later belongs before it too.
    object->SetActive(true);
    // The manager is a component of an object under `root`, so the caller gets a pointer to use,
    // not one to delete.
    return manager;
}

}  // namespace Scenes
