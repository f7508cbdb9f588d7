/*
 * Builds the home screen, both loading screens and the random-level and unlock-pack popups, then
 * connects them to the UI manager. Each builder makes a panel object, adds its panel component,
 * hangs the widgets under it and stores in the component the labels and objects it works with at
 * run time. Clicks go the other way, through small lambdas that hold the panel by raw pointer and
 * call its OnClick methods. BuildMenuPanels returns the menus that need wiring, and WireMenuPanels
 * must run after it with that result. The popups are not returned, because nothing here wires
 * them.
 */
#include "scenes/MenuPanels.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/Profile/PlayerName.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/MenuLook.h"
#include "scenes/PanelLook.h"
#include "scenes/SelectionPanels.h"
#include "ui/Menu/UIFakeLoadPanel.h"
#include "ui/Menu/UIHomePanel.h"
#include "ui/Menu/UILoadLevelPanel.h"
#include "ui/Menu/UISelectLevelPanel.h"
#include "ui/Popup/UINewVersionPanel.h"
#include "ui/Popup/UIRandomGamePanel.h"
#include "ui/Popup/UIUnlockPackPanel.h"
#include "ui/UIManager.h"

namespace Scenes {
namespace {

using namespace Engine::UI;
using MyManager::UI::UIPanelAbstract;
using MyManager::UI::Menu::UIFakeLoadPanel;
using MyManager::UI::Menu::UIHomePanel;
using MyManager::UI::Menu::UILoadLevelPanel;
using MyManager::UI::Popup::UIRandomGamePanel;
using MyManager::UI::Popup::UIUnlockPackPanel;

constexpr Engine::Color kGreenRibbon{0.3f, 0.72f, 0.33f, 1.0f};
// Shared by the unlock card's ribbon, the outline of the skin hint and the update banner, so a
// change of shade shows in all three.
constexpr Engine::Color kOrangeRibbon{0.95f, 0.55f, 0.16f, 1.0f};

// The callers use the result without a check, so pass only widgets that carry a RectTransform.
RectTransform* Rect(Engine::Component* widget) {
    return widget->GetComponent<RectTransform>();
}

// A mode card of the home screen: a big button with its picture and name.
Button* AddModeCard(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                    const std::string& icon, const std::string& label, float x) {
    // The button is made with an empty label; its text child already exists and is filled and
    // styled below.
    Button* card = WidgetFactory::CreateButton(parent, name, "", {440, 300}, sprite);
    card->clickSound = "Button";
    // Only x differs between cards. At -240 and 240 with a width of 440, their inner edges lie at
    // -20 and 20, a gap of 40.
    Rect(card)->anchoredPosition = {x, -400};
    Image* picture = WidgetFactory::CreateImage(card->transform(), "Icon_Img", {220, 110},
                                                Engine::Color::white(), icon);
    picture->preserveAspect = true;
    // The picture lies over the button, so it must not take the touch meant for the card.
    picture->raycastTarget = false;
    Rect(picture)->anchoredPosition = {0, 50};
    Text* text = card->GetComponentInChildren<Text>();
    text->SetText(label);
    text->fontSize = 54;
    text->outlineWidth = 5;
    text->outlineColor = kMenuOutline;
    Rect(text)->Place({0.5f, 0.0f}, {0, 50}, {420, 90});
    return card;
}

// A small round button of the home screen's bottom row with its caption under it.
Button* AddHomeIcon(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                    const std::string& caption, float x) {
    // The fixed y of -680 keeps these buttons in one row; the caller chooses only the x.
    Button* button = AddIconButton(parent, name, sprite, {0.5f, 0.5f}, {x, -680}, 170);
    // The caption is a child of the button, so it moves and hides with it. Its centre is 120 below
    // the button's, and with a height of 60 its top edge is at 90, just clear of the button's edge
    // at 85.
    AddMenuLabel(button->transform(), "Caption_TMP", caption, {260, 60}, 40, {0, -120}, true);
    return button;
}

// The name field, with a pencil that says it can be changed.
InputField* AddNameField(Engine::Transform* parent, UIHomePanel* home) {
    AddMenuLabel(parent, "NameLabel_TMP", "Your name", {700, 60}, 42, {0, 430}, true);
    InputField* field =
        WidgetFactory::CreateInputField(parent, "NameTMPIF", "Type your name", {700, 120});
    // The limit comes from the profile's own constant, so the field follows if the longest allowed
    // name changes.
    field->characterLimit = static_cast<int>(MyManager::GameCore::Profile::kPlayerNameMaxLength);
    Rect(field)->anchoredPosition = {0, 350};
    field->textComponent->fontSize = 52;
    field->textComponent->bold = true;
    field->textComponent->SetColor(kMenuInk);
    Image* pencil = WidgetFactory::CreateImage(field->transform(), "Pencil_Img", {70, 70},
                                               Engine::Color::white(), "icon_pencil");
    pencil->raycastTarget = false;
    Rect(pencil)->Place({1.0f, 0.5f}, {-50, 0}, {70, 70});
    // The raw `home` pointer holds because the field sits under the home panel's own object; a
    // field parented elsewhere could outlive it.
    field->Listen(field->onEndEdit,
                  [home](const std::string& value) { home->OnEndEdit_NameTMPIF(value); });
    return field;
}

// The panel component is added before any widget because the click handlers capture it, and the
// backdrop goes in before the other widgets so that they are drawn over it.
UIHomePanel* BuildHome(Engine::Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UIHomePanel");
    AddPanelAnimations(object, false);
    auto* home = object->AddComponent<UIHomePanel>();
    Engine::Transform* root = object->transform();
    AddMenuBackground(root);

    Text* title = AddMenuLabel(root, "Title_TMP", "Lotrix", {900, 240}, 190, {0, 640}, true);
    title->font = Engine::Render::FontRole::Title;
    title->outlineWidth = 9;
    AddMenuLabel(root, "Tagline_TMP", "Slide the cars. Drive out!", {900, 70}, 48, {0, 520});
    home->_name_TMPIF = AddNameField(root, home);

    Image* car = WidgetFactory::CreateImage(root, "Car_Img", {300, 150}, Engine::Color::white(),
                                            "player_car");
    car->preserveAspect = true;
    car->raycastTarget = false;
    Rect(car)->anchoredPosition = {0, 185};

    Button* play = WidgetFactory::CreateButton(root, "PlayBt", "Play", {720, 250}, "button_green");
    play->clickSound = "Button";
    Rect(play)->anchoredPosition = {0, -50};
    Text* playText = play->GetComponentInChildren<Text>();
    playText->fontSize = 104;
    playText->outlineWidth = 6;
    // The word is raised by 34 to leave the lower part of the 250-high button to the level
    // caption, which is centred at -58.
    Rect(playText)->Place({0.5f, 0.5f}, {0, 34}, {680, 130});
    Text* caption =
        AddMenuLabel(play->transform(), "Level_TMP", "Level 1", {680, 70}, 50, {0, -58}, true);
    OnClick(play, [home] { home->OnClick_PlayBt(0); });
    home->_level_TMP = caption;
    home->_playBt_Obj = play->gameObject();
    home->SetDefaultButton(play);

    // The number passed on is the mode's position: 0 for parking and 1 for water sort, in step
    // with the manager's level-grid list, where position 0 is parking.
    OnClick(AddModeCard(root, "SelectMode 0", "button_blue", "player_car", "Parking", -240),
            [home] { home->OnClick_SelectMode(0); });
    OnClick(AddModeCard(root, "SelectMode 1", "button_orange", "icon_tubes", "Water Sort", 240),
            [home] { home->OnClick_SelectMode(1); });

    // Anchored to the top right corner; the negative offsets move the button inwards from both
    // edges.
    OnClick(AddIconButton(root, "SettingBt", "button_setting", {1, 1}, {-40, -40}),
            [home] { home->OnClick_SettingBt(); });
    Button* skins = AddHomeIcon(root, "SkinShopPanelBt", "icon_skin", "Skins", -170);
    OnClick(skins, [home] { home->OnClick_SkinShopPanelBt(); });
    Button* spin = AddHomeIcon(root, "SpinRewardBt", "icon_spin", "Spin", 170);
    OnClick(spin, [home] { home->OnClick_SpinRewardBt(); });
    // The home panel gets the whole button objects, not only the clicks, so that it can show or
    // hide each one along with its caption.
    home->_skinBt_Obj = skins->gameObject();
    home->_spinBt_Obj = spin->gameObject();

    // A hint bubble over the skins button, for the skin shop's first visit.
    Image* hint = WidgetFactory::CreateImage(root, "TutSkinShop", {420, 110},
                                             Engine::Color{1.0f, 0.97f, 0.8f, 1.0f}, "", 40);
    hint->outlineColor = kOrangeRibbon;
    hint->outlineWidth = 4;
    // Same x as the skins button. Centred at -560 and 110 high, the bubble ends at -615, 20 past
    // the button's top edge at -595, so the two touch. It also reaches over the parking card,
    // which is why it is created after the cards.
    Rect(hint)->anchoredPosition = {-170, -560};
    AddMenuLabel(hint->transform(), "Text_TMP", "New car skins!", {400, 90}, 44, {0, 0}, true,
                 kMenuInk);
    // Starts hidden; the home panel holds the object and decides when the hint appears.
    hint->gameObject()->SetActive(false);
    home->_tut_SkinShop = hint->gameObject();

    Text* latest = AddMenuLabel(
        root, "NewVersionBanner",
        "Version " + Engine::Application::version() + "  \u00b7  you have the latest version",
        {1000, 60}, 36, {0, -880});
    // This line and the update banner below share one strip, at y -880 and -870, so they are
    // readable only one at a time. Neither is hidden here: the home panel holds both objects for
    // that choice.
    home->_newVersionBanner_Obj = latest->gameObject();
    Image* update =
        WidgetFactory::CreateImage(root, "UpdateVersionBanner", {760, 90}, kOrangeRibbon, "", 45);
    update->raycastTarget = false;
    Rect(update)->anchoredPosition = {0, -870};
    AddMenuLabel(update->transform(), "Text_TMP", "A new version is out!", {740, 80}, 38, {0, 0},
                 true);
    home->_updateVersionBanner_Obj = update->gameObject();
    return home;
}

// The parts both loading screens share: the backdrop, the car and the status line.
Text* AddLoadingLook(Engine::Transform* root) {
    // Returns only the status label. The level-loading panel keeps it to change the text, while
    // the start-game loading screen drops it and leaves the wording set here.
    AddMenuBackground(root);
    Text* title = AddMenuLabel(root, "Title_TMP", "Get ready!", {900, 160}, 120, {0, 420}, true);
    title->font = Engine::Render::FontRole::Title;
    Image* car = WidgetFactory::CreateImage(root, "Car_Img", {340, 170}, Engine::Color::white(),
                                            "player_car");
    car->preserveAspect = true;
    car->raycastTarget = false;
    Rect(car)->anchoredPosition = {0, 170};
    return AddMenuLabel(root, "Status_TMP", "Loading...", {900, 90}, 60, {0, -40}, true);
}

// Besides the shared look, this screen has a progress bar, a percentage and a start button, all
// handed to the panel, which drives them while a level is made.
UILoadLevelPanel* BuildLoading(Engine::Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UILoadLevelPanel");
    AddPanelAnimations(object, false, true);
    auto* panel = object->AddComponent<UILoadLevelPanel>();
    // A level is being made: back waits for it.
    panel->_isEnable_BackBt = false;
    Engine::Transform* root = object->transform();
    panel->_status_TMP = AddLoadingLook(root);

    Slider* bar = WidgetFactory::CreateSlider(root, "Progress_Slider", {720, 70});
    // The bar only reports progress, so the player must not be able to drag it.
    bar->SetInteractable(false);
    Rect(bar)->anchoredPosition = {0, -170};
    // A progress bar, not a control: no handle, and the loading screen's gold on a dark track.
    if (Engine::Transform* handle = bar->transform()->Find("Handle Slide Area")) {
        handle->gameObject()->SetActive(false);
    }
    // The slider's parts are looked up by name, and one that is not found is skipped without a
    // message. If the widget's child names change, the bar silently keeps its default look.
    if (Engine::Transform* track = bar->transform()->Find("Background")) {
        track->gameObject()->GetComponent<Image>()->SetColor({0.07f, 0.2f, 0.42f, 0.6f});
    }
    // The slash steps down a level: `Fill` is a child of `Fill Area`, not of the slider itself.
    if (Engine::Transform* fill = bar->transform()->Find("Fill Area/Fill")) {
        fill->gameObject()->GetComponent<Image>()->SetColor({1.0f, 0.82f, 0.25f, 1.0f});
    }
    panel->_progress_Slider = bar;
    panel->_progress_TMP = AddMenuLabel(root, "Progress_TMP", "00.0%", {400, 70}, 44, {0, -250});

    Button* start =
        WidgetFactory::CreateButton(root, "StartLevelBt", "Start", {520, 180}, "button_green");
    start->clickSound = "Button";
    Rect(start)->anchoredPosition = {0, -480};
    OnClick(start, [panel] { panel->OnClick_StartLevelBt(); });
    // Hidden at first; the panel holds the object and brings the button up when the level can be
    // started.
    start->gameObject()->SetActive(false);
    panel->_startLevel_Obj = start->gameObject();
    panel->SetDefaultButton(start);
    return panel;
}

// Has no bar and no button. The work it covers reaches it through Setup, called from the function
// that WireMenuPanels installs.
UIFakeLoadPanel* BuildFakeLoading(Engine::Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UIFakeLoadPanel");
    AddPanelAnimations(object, false);
    auto* panel = object->AddComponent<UIFakeLoadPanel>();
    // Back is off here too, since leaving the screen would cut across the level creation it was
    // given.
    panel->_isEnable_BackBt = false;
    AddLoadingLook(object->transform());
    return panel;
}

// Nothing is returned: the main scene finds this popup through its Instance() and gives it the
// function that makes fresh levels.
void BuildRandomGame(Engine::Transform* popups) {
    Engine::GameObject* object = CreatePanelObject(popups, "UIRandomGamePanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UIRandomGamePanel>();
    AddBackdrop(object->transform());
    Text* title = nullptr;
    // AddCard also hands back the ribbon's label through `title`, which is null until this call;
    // the panel needs it to change the heading.
    Image* card = AddCard(object->transform(), {920, 1220}, kGreenRibbon,
                          UIRandomGamePanel::_titleDefault, &title);
    Engine::Transform* face = card->transform();
    Image* trophy = WidgetFactory::CreateImage(face, "Star_Img", {150, 150}, Engine::Color::white(),
                                               "star_filled");
    trophy->raycastTarget = false;
    Rect(trophy)->anchoredPosition = {0, 300};
    Text* message =
        AddMenuLabel(face, "Message_TMP", "", {820, 200}, 48, {0, 140}, false, kMenuInk);
    panel->_title_Tmp = title;
    panel->_message_Tmp = message;
    // Despite its label, this button runs the back handler, so a change to OnClick_BackBt changes
    // what "Random level" does.
    Button* random =
        AddButton(face, "BackBt", "Random level", "button_green", {0, -40}, {640, 150});
    OnClick(random, [panel] { panel->OnClick_BackBt(); });
    // A fresh level at the difficulty the arrows choose.
    OnClick(AddButton(face, "EasierBt", "<", "button_blue", {-250, -210}, {130, 130}),
            [panel] { panel->OnClick_EasierBt(); });
    // Fits between the arrows: centred at -250 and 250 and 130 wide, they end at -185 and 185,
    // while this label spans -170 to 170.
    panel->_difficulty_Tmp =
        AddMenuLabel(face, "Difficulty_TMP", "", {340, 110}, 50, {0, -210}, false, kMenuInk);
    OnClick(AddButton(face, "HarderBt", ">", "button_blue", {250, -210}, {130, 130}),
            [panel] { panel->OnClick_HarderBt(); });
    OnClick(AddButton(face, "FreshLevelBt", "New level", "button_orange", {0, -370}, {640, 150}),
            [panel] { panel->OnClick_FreshLevelBt(); });
    // Gives the panel its own current value back. The difficulty stays the same, but the label
    // above was created empty, so the setter has to run once, and only after `_difficulty_Tmp` is
    // set.
    panel->SetFreshDifficulty(panel->FreshDifficulty());
    // The last row just fits the card: 1220 high, it ends at -610, and these buttons, centred at
    // -530 and 130 high, end at -595.
    OnClick(AddButton(face, "HomeBt", "Home", "button_blue", {-210, -530}, {400, 130}),
            [panel] { panel->OnClick_HomeBt(); });
    OnClick(AddButton(face, "MoreGameBt", "More games", "button_orange", {210, -530}, {400, 130}),
            [panel] { panel->OnClick_MoreGameBt(); });
    panel->SetDefaultButton(random);
}

// The heading is fixed, so the card's title label is not asked for; only the message is left for
// the panel to fill.
void BuildUnlockPack(Engine::Transform* popups) {
    Engine::GameObject* object = CreatePanelObject(popups, "UIUnlockPackPanel");
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UIUnlockPackPanel>();
    AddBackdrop(object->transform());
    Image* card = AddCard(object->transform(), {920, 820}, kOrangeRibbon, "Locked pack");
    Engine::Transform* face = card->transform();
    Image* lock =
        WidgetFactory::CreateImage(face, "Lock_Img", {150, 150}, Engine::Color::white(), "lock");
    lock->raycastTarget = false;
    Rect(lock)->anchoredPosition = {0, 90};
    panel->_message_Tmp =
        AddMenuLabel(face, "Message_TMP", "", {820, 200}, 48, {0, -80}, false, kMenuInk);
    // The leading spaces push the centred word to the right, clear of the video icon at the
    // button's left end.
    Button* unlock =
        AddButton(face, "UnlockNowBt", "   Unlock", "button_green", {0, -280}, {560, 160});
    Image* video = WidgetFactory::CreateImage(unlock->transform(), "Video_Img", {90, 90},
                                              Engine::Color::white(), "icon_video");
    video->raycastTarget = false;
    Rect(video)->Place({0.0f, 0.5f}, {95, 4}, {90, 90});
    OnClick(unlock, [panel] { panel->OnClick_UnlockNowBt(); });
    panel->SetDefaultButton(unlock);
    Button* close = AddIconButton(face, "BackBt", "button_close", {1, 1}, {-20, -20}, 130);
    OnClick(close, [panel] { panel->OnClick_BackBt(); });
}

}  // namespace

// The order of these calls is the order of the panels under `menus`, which their ids follow: home,
// pack list, level grid, loading, start-game loading. Moving a call would shift the ids. The pack
// list is built in its place but not returned, since the wiring does not use it.
MenuPanels BuildMenuPanels(Engine::Transform* menus) {
    MenuPanels panels;
    panels.home = BuildHome(menus);
    BuildSelectPackPanel(menus);
    panels.selectLevel = BuildSelectLevelPanel(menus);
    panels.loading = BuildLoading(menus);
    panels.fakeLoading = BuildFakeLoading(menus);
    return panels;
}

// The ids of the popups follow build order too: random level comes before unlock pack.
void BuildMenuPopups(Engine::Transform* popups) {
    BuildRandomGame(popups);
    BuildUnlockPack(popups);
}

// Needs the filled result of BuildMenuPanels: `panels.home` is used without a null check.
void WireMenuPanels(MyManager::UI::UIManager* manager, const MenuPanels& panels) {
    manager->_homePanel = panels.home;
    // The home screen raises the new-version popup (once a run, never for a new player); the
    // economy's scene hands it the skin shop and the prize wheel.
    panels.home->_newVersionPanel = [] {
        // Looked up at each call rather than captured now, so the popup may be built after this
        // wiring is done.
        return MyManager::UI::Popup::UINewVersionPanel::Instance();
    };
    manager->_loadingPanel = panels.loading;
    // Position 0 is the parking mode; the water-sort mode has no level grid.
    manager->listUISelectLevel = {panels.selectLevel};
    // The function is stored in the manager and may outlive the panel, so it holds a Ref, checked
    // at each call, instead of a raw pointer.
    const Engine::Ref<UIFakeLoadPanel> fake = panels.fakeLoading;
    manager->_fakeLoadingOpen = [fake](std::function<void()> createLevel) {
        UIFakeLoadPanel* panel = fake.Get();
        auto* ui = MyManager::UI::UIManager::Instance();
        if (panel == nullptr || ui == nullptr) {
            // With no panel or no manager the level is still created, at once and without a
            // loading screen, so the request is not lost.
            createLevel();
            return;
        }
        // Setup comes before OpenPanel so that the panel already has its work when it opens.
        // `createLevel` is moved from here and must not be used afterwards.
        panel->Setup(std::move(createLevel));
        ui->OpenPanel(panel);
    };
}

}  // namespace Scenes
