/*
 * Builds the play, win and lose screens for both puzzle modes entirely in code and wires them to
 * the end of a level. Each builder makes a panel object, adds its panel component, sets the game
 * mode, then creates the widgets and stores pointers to those the panel will change later. Button
 * presses go straight to the panel's own handlers. A small component added last fills the gameplay
 * manager's end-of-level hooks when it starts; these look up the current win or lose panel, set it
 * up, and show it after an optional advert. The builders' return values are not needed, because
 * the panels register themselves with the UI manager.
 */
#include "scenes/PlayPanels.h"

#include <string>
#include <utility>

#include "gameplay/GameplayManager.h"
#include "modes/watersort/GamePlayController_WaterSort.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/InterfaceEffects.h"
#include "scenes/PanelLook.h"
#include "ui/Menu/UILoseGamePanel.h"
#include "ui/Menu/UIPlayPanel.h"
#include "ui/Menu/UISelectLevelPanel.h"
#include "ui/Menu/UIWingamePanel.h"
#include "ui/UIManager.h"

namespace Scenes {
namespace {

using namespace Engine::UI;
using Engine::Transform;
using MyManager::GameCore::Gameplay::GameplayManager;
using MyManager::GameCore::Gameplay::GameplayType;
using MyManager::UI::UIManager;
using MyManager::UI::Menu::UILoseGamePanel;
using MyManager::UI::Menu::UIPlayPanel;
using MyManager::UI::Menu::UIWingamePanel;

// The ribbons mark the outcome, green on the win card and red on the lose card. Gold is shared by
// the best-move label, the win banner and the panel's colour for a best result.
constexpr Engine::Color kGreenRibbon{0.24f, 0.72f, 0.33f, 1.0f};
constexpr Engine::Color kRedRibbon{0.9f, 0.27f, 0.31f, 1.0f};
constexpr Engine::Color kGold{1.0f, 0.84f, 0.25f, 1.0f};
// The strip at the bottom of the screen kept free for the banner advert.
constexpr float kBannerReserve = 170.0f;
// Where the coin counter sits: its pill 40 units from the top and right edges.
constexpr Engine::Vector2 kCoinHeaderCorner{120, 12};

// Callers use the result without a null check, so the widget passed in must sit on an object that
// has a RectTransform.
RectTransform* Rect(Engine::Component* widget) {
    return widget->GetComponent<RectTransform>();
}

// Binds a button to a panel's handler for as long as the button exists.
template <class Panel>
Button* Bind(Button* button, Panel* panel, void (Panel::*handler)()) {
    // The lambda holds a plain panel pointer, so a button must not outlive its panel. The buttons
    // bound in this file all sit below the object that carries the panel.
    button->Listen(button->onClick, [panel, handler] { (panel->*handler)(); });
    return button;
}

// Sets only text, size and colour. Position, outline and font role are left to the caller, which
// is why the label is returned.
Text* AddLabel(Transform* parent, const std::string& name, const std::string& text,
               Engine::Vector2 size, float fontSize, Engine::Color color) {
    Text* label = WidgetFactory::CreateText(parent, name, text, size, fontSize);
    label->SetColor(color);
    return label;
}

// A white label with a dark outline, readable over the play field.
Text* AddFieldLabel(Transform* parent, const std::string& name, Engine::Vector2 size,
                    float fontSize) {
    Text* label = AddLabel(parent, name, "", size, fontSize, Engine::Color::white());
    label->bold = true;
    label->outlineWidth = 5;
    label->outlineColor = Engine::Color{0.05f, 0.12f, 0.24f, 0.85f};
    return label;
}

// A round icon button (its face is the button's own image, so a panel can swap it) with a
// caption under it.
Button* AddRoundButton(Transform* parent, const std::string& name, const std::string& sprite,
                       const std::string& caption, Engine::Vector2 anchor, Engine::Vector2 at,
                       float size = 170) {
    // The image and the button share one object. AddHintButton and AddSkipButton rely on this when
    // they fetch the face with GetComponent<Image>() on the button.
    Image* face =
        WidgetFactory::CreateImage(parent, name, {size, size}, Engine::Color::white(), sprite);
    face->preserveAspect = true;
    // The anchor is a fraction of the parent and `at` an offset from it: {1, 1} with {-40, -170}
    // means 40 left of and 170 below the top right corner.
    Rect(face)->Place(anchor, at, {size, size});
    auto* button = face->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    button->clickSound = "Button";
    // An empty caption creates no child at all. With a caption, the label becomes the face's first
    // child, which AddHintButton has to correct for its badge.
    if (!caption.empty()) {
        Text* label = AddFieldLabel(face->transform(), "Caption_TMP", {size + 60, 56}, 38);
        label->SetText(caption);
        // Anchored to the face's bottom edge with a negative offset, the caption hangs below the
        // icon. Its box is 60 wider than the face, so 230 for the default size of 170.
        Rect(label)->Place({0.5f, 0.0f}, {0, -62}, {size + 60, 56});
    }
    return button;
}

// The level grid of a pack, for the parking screens' level-select buttons.
void OpenSelectLevel(int packIndex) {
    using MyManager::UI::Menu::UISelectLevelPanel;
    // Both instances are looked up at the press, not when the button is built, because this may
    // run long after building. If either is missing, the press does nothing.
    UISelectLevelPanel* select = UISelectLevelPanel::Instance();
    UIManager* ui = UIManager::Instance();
    if (select == nullptr || ui == nullptr) {
        return;
    }
    // The pack goes in before the switch, so the panel already knows which levels to list when it
    // is shown.
    select->SetPackIndex(packIndex);
    ui->SwitchPanel(select);
}

// --- the play screens ---

// The top of a play screen: the level title with the settings gear on its right and the home
// button on its left.
void AddPlayHeader(UIPlayPanel* panel, Transform* root) {
    // The title starts empty. The panel keeps the pointer and supplies the text, so nothing about
    // the level is needed while building.
    Text* title = AddFieldLabel(root, "Level_TMP", {360, 100}, 72);
    title->font = Engine::Render::FontRole::Title;
    Rect(title)->Place({0.5f, 1.0f}, {0, -60}, {360, 100});
    panel->_level_TMP = title;

    // The coin balance in the top right corner (where the coins of a win land), the gear under
    // it, home in the top left corner.
    AddCoinHeader(root, kCoinHeaderCorner);
    Button* setting =
        AddRoundButton(root, "SettingBt", "button_setting", "", {1.0f, 1.0f}, {-40, -170}, 130);
    Bind(setting, panel, &UIPlayPanel::OnClick_SettingBt);
    Button* home = AddRoundButton(root, "HomeBt", "hud_home", "", {0.0f, 1.0f}, {40, -40}, 150);
    Bind(home, panel, &UIPlayPanel::OnClick_HomeBt);
    panel->_homeBt_Obj = home->gameObject();

    // Made with AddLabel because AddFieldLabel would give a bold white text. The dark outline is
    // repeated here, one unit thinner, to keep the yellow readable over the field.
    Text* message = AddLabel(root, "Message_TMP", "", {1000, 150}, 46, {1.0f, 0.9f, 0.35f, 1.0f});
    message->outlineWidth = 4;
    message->outlineColor = Engine::Color{0.05f, 0.12f, 0.24f, 0.85f};
    Rect(message)->Place({0.5f, 1.0f}, {0, -400}, {1000, 150});
    panel->_message_TMP = message;
}

// The hint button: its face shows how the hint is paid; its first child is the price badge.
void AddHintButton(UIPlayPanel* panel, Transform* root, float x, float y) {
    // `x` and `y` are offsets from the bottom centre of the screen, so the caller decides which
    // place in the button row the hint takes.
    Button* hint = AddRoundButton(root, "HintBt", "hud_hint_ad", "Hint", {0.5f, 0.0f}, {x, y});
    Transform* face = hint->transform();
    Image* badge = WidgetFactory::CreateImage(face, "Price_Img", {150, 64},
                                              Engine::Color{0.12f, 0.2f, 0.3f, 0.92f}, "", 32);
    Rect(badge)->Place({0.5f, 1.0f}, {50, 24}, {150, 64});
    // The tag <sprite=0> refers to the first entry of spriteNames, which is set to the coin below.
    // Reordering that list would change the picture shown in the text.
    Text* price = AddLabel(badge->transform(), "Price_TMP", "200 <sprite=0>", {150, 64}, 38,
                           Engine::Color::white());
    price->bold = true;
    price->spriteNames = {"coin"};
    Rect(price)->Stretch();
    // The badge must be the face's first child; the caption was added before it.
    badge->transform()->SetSiblingIndex(0);
    // The panel gets the button's face and the names of its three sprites, so it can swap the look
    // without rebuilding. The face starts with the same sprite as hintBtOn_Spr.
    panel->hintBt_Img = hint->GetComponent<Image>();
    panel->hintBtOn_Spr = "hud_hint_ad";
    panel->hintBt_Coin_Spr = "hud_hint";
    panel->hintBtOff_Spr = "hud_hint_off";
    Bind(hint, panel, &UIPlayPanel::OnClick_HintBt);
}

// Shared by both play screens, which place it in the same spot of their rows. As with the hint,
// the panel receives the face and the sprite names for its on and off looks.
void AddSkipButton(UIPlayPanel* panel, Transform* root, float x, float y) {
    Button* skip = AddRoundButton(root, "SkipLevelBt", "hud_skip", "Skip", {0.5f, 0.0f}, {x, y});
    panel->skipBt_Img = skip->GetComponent<Image>();
    panel->skipBtOn_Spr = "hud_skip";
    panel->skipBtOff_Spr = "hud_skip_off";
    Bind(skip, panel, &UIPlayPanel::OnClick_SkipLevelBt);
}

// The parking screen adds a difficulty line, a move counter with its target and a hint button to
// the common header. The mode must be set by the time the panel registers, since the manager keeps
// its lists per mode.
UIPlayPanel* BuildParkingPlay(Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UIPlayPanel");
    AddPanelAnimations(object, false);
    auto* panel = object->AddComponent<UIPlayPanel>();
    panel->_gameplayType = GameplayType::Lotrix;
    Transform* root = object->transform();
    AddPlayHeader(panel, root);

    Text* difficulty = AddFieldLabel(root, "Difficulty_TMP", {640, 60}, 42);
    Rect(difficulty)->Place({0.5f, 1.0f}, {0, -160}, {640, 60});
    panel->_difficulty_TMP = difficulty;
    // Moves and the best-move target on a pill under the title.
    Image* pill = WidgetFactory::CreateImage(root, "Counter_Img", {700, 100},
                                             Engine::Color{0.05f, 0.14f, 0.28f, 0.55f}, "", 50);
    Rect(pill)->Place({0.5f, 1.0f}, {0, -240}, {700, 100});
    // The two labels share the pill: 340 wide and centred at -170 and 170, they meet in the middle
    // and cover 680 of its 700 units. Place overrides the width of 360 given at creation, which
    // would make them overlap.
    Text* moves = AddFieldLabel(pill->transform(), "Move_TMP", {360, 90}, 54);
    Rect(moves)->Place({0.5f, 0.5f}, {-170, 0}, {340, 90});
    panel->move_TMP = moves;
    Text* best = AddFieldLabel(pill->transform(), "Best_TMP", {360, 90}, 54);
    // AddFieldLabel makes white text, so the colour is replaced afterwards; the outline and bold
    // face stay.
    best->SetColor(kGold);
    Rect(best)->Place({0.5f, 0.5f}, {170, 0}, {340, 90});
    panel->best_TMP = best;

    // The button row sits above the banner strip.
    const float y = kBannerReserve + 90;
    // Here y is 170 + 90 = 260. The five buttons stand 200 apart from -400 to 400, and at 170 wide
    // they leave gaps of 30. Their caption boxes are 230 wide and overlap by 30, so captions must
    // stay short.
    Button* undo = AddRoundButton(root, "UndoBt", "hud_undo", "Undo", {0.5f, 0.0f}, {-400, y});
    Bind(undo, panel, &UIPlayPanel::OnClick_UndoBt);
    Button* replay =
        AddRoundButton(root, "ReplayBt", "hud_replay", "Replay", {0.5f, 0.0f}, {-200, y});
    Bind(replay, panel, &UIPlayPanel::OnClick_ReplayBt);
    AddHintButton(panel, root, 0, y);
    AddSkipButton(panel, root, 200, y);
    Button* levels =
        AddRoundButton(root, "SelectLevelBt", "hud_levels", "Levels", {0.5f, 0.0f}, {400, y});
    Bind(levels, panel, &UIPlayPanel::OnClick_SelectLevelBt);
    panel->_selectLevelBt_Obj = levels->gameObject();
    // The panel opens the level grid through this function instead of knowing the select panel
    // itself. Only the parking play screen is given one here; the water-sort screen leaves it
    // unset.
    panel->_openSelectLevel = OpenSelectLevel;
    return panel;
}

// The notice for a water-sort position that can no longer be won, with the two ways on.
void AddUnwinnableNotice(UIPlayPanel* panel, Transform* root) {
    // Placed in the middle of the screen and added after the rest of the water-sort widgets, as
    // the last child of the panel's root.
    Image* notice = WidgetFactory::CreateImage(root, "UnwinnablePanel", {960, 520},
                                               Engine::Color{0.08f, 0.1f, 0.16f, 0.92f}, "", 40);
    Rect(notice)->Place({0.5f, 0.5f}, {0, 0}, {960, 520});
    // The wording comes from the water-sort controller, so the notice and the game rules share a
    // single text.
    Text* text = AddLabel(notice->transform(), "Unwinnable_TMP",
                          std::string(GamePlayController_WaterSort::kUnwinnableText), {860, 260},
                          50, Engine::Color::white());
    Rect(text)->Place({0.5f, 1.0f}, {0, -160}, {860, 260});
    // Undo and Restart call the same panel handlers as the buttons in the bottom row, so a change
    // to either handler affects both places.
    Button* undo =
        AddButton(notice->transform(), "UndoBt", "Undo", "button_blue", {-190, -150}, {340, 130});
    Bind(undo, panel, &UIPlayPanel::OnClick_UndoBt);
    Button* replay = AddButton(notice->transform(), "ReplayBt", "Restart", "button_orange",
                               {190, -150}, {340, 130});
    Bind(replay, panel, &UIPlayPanel::OnClick_ReplayBt);
    // The notice is fully built and then hidden. The panel holds its object and can show it by
    // switching it active, with no widgets to create during play.
    notice->gameObject()->SetActive(false);
    panel->_unwinnable_Obj = notice->gameObject();
}

// Same skeleton as the parking screen, but with a symbols button and an extra-tube button in place
// of the counters and the hint. The object's name ends in " 1" to tell it from the parking panel
// under the same parent.
UIPlayPanel* BuildWaterPlay(Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UIPlayPanel 1");
    AddPanelAnimations(object, false);
    auto* panel = object->AddComponent<UIPlayPanel>();
    panel->_gameplayType = GameplayType::WaterMode;
    Transform* root = object->transform();
    AddPlayHeader(panel, root);
    // AddButton gets a position of {0, 0} only to satisfy its parameters; the Place call that
    // follows anchors the button to the top edge, 200 down.
    Button* symbols = AddButton(root, "SymbolsBt", "Symbols", "button_blue", {0, 0}, {320, 100});
    Rect(symbols)->Place({0.5f, 1.0f}, {0, -200}, {320, 100});
    // AddButton returns just the button, so its caption has to be searched for among the children.
    // The check covers a button without a text.
    if (Text* label = symbols->GetComponentInChildren<Text>()) {
        label->fontSize = 46;
    }
    Bind(symbols, panel, &UIPlayPanel::OnClick_SymbolsBt);

    const float y = kBannerReserve + 90;
    Button* undo = AddRoundButton(root, "UndoBt", "hud_undo", "Undo", {0.5f, 0.0f}, {-400, y});
    Bind(undo, panel, &UIPlayPanel::OnClick_UndoBt);
    Button* replay =
        AddRoundButton(root, "ReplayBt", "hud_replay", "Restart", {0.5f, 0.0f}, {-200, y});
    Bind(replay, panel, &UIPlayPanel::OnClick_ReplayBt);
    // The middle place of the row, taken by the hint on the parking screen, goes to the tube
    // button here. The spacing of 200 is the same.
    Button* tube = AddRoundButton(root, "AddTubeBt", "hud_tube", "+ Tube", {0.5f, 0.0f}, {0, y});
    Bind(tube, panel, &UIPlayPanel::OnClick_AddTubeBt);
    AddSkipButton(panel, root, 200, y);
    Button* levels =
        AddRoundButton(root, "SelectLevelBt", "hud_levels", "Levels", {0.5f, 0.0f}, {400, y});
    Bind(levels, panel, &UIPlayPanel::OnClick_SelectLevelBt);
    panel->_selectLevelBt_Obj = levels->gameObject();
    AddUnwinnableNotice(panel, root);
    return panel;
}

// --- the end-of-level screens ---

UIWingamePanel* BuildWin(Transform* menus, GameplayType type, const std::string& name) {
    // Used once for each mode. `type` sets the panel's mode and decides whether the move counters
    // are shown and whether a level grid is hooked up; the layout is otherwise the same.
    Engine::GameObject* object = CreatePanelObject(menus, name);
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UIWingamePanel>();
    panel->_gameplayType = type;
    AddBackdrop(object->transform());
    // The balance the level's coins fly to.
    AddCoinHeader(object->transform(), kCoinHeaderCorner);
    // AddCard writes the ribbon's label into `title` through its last argument. The ribbon text is
    // passed empty, and the panel fills it in later through _level_TMP.
    Text* title = nullptr;
    Image* card = AddCard(object->transform(), {940, 1420}, kGreenRibbon, "", &title);
    Rect(card)->anchoredPosition = {0, 40};
    panel->_level_TMP = title;
    Transform* c = card->transform();

    Text* banner = AddLabel(c, "Banner_TMP", "", {860, 130}, 96, kGold);
    banner->font = Engine::Render::FontRole::Title;
    banner->bold = true;
    banner->outlineWidth = 6;
    banner->outlineColor = Engine::Color{0.55f, 0.3f, 0.02f, 1.0f};
    Rect(banner)->Place({0.5f, 1.0f}, {0, -235}, {860, 130});
    panel->banner_TMP = banner;
    panel->bestColor = kGold;
    panel->normalColor = Engine::Color{0.22f, 0.55f, 0.92f, 1.0f};

    // The middle star is larger and higher: i = 0, 1, 2 gives x of -210, 0, 210, y of -400, -370,
    // -400 and sizes of 150, 190, 150. They are pushed from left to right, so the index in
    // _star_Imgs is also the order on screen.
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 190.0f : 150.0f;
        Image* star = WidgetFactory::CreateImage(c, "Star_Img " + std::to_string(i), {size, size},
                                                 Engine::Color::white(), "star_empty");
        star->preserveAspect = true;
        Rect(star)->Place({0.5f, 1.0f},
                          {static_cast<float>(i - 1) * 210.0f, i == 1 ? -370.0f : -400.0f},
                          {size, size});
        panel->_star_Imgs.push_back(star);
    }
    // The names the panel uses to fill or empty a star. All three start with the empty sprite, so
    // an unset panel shows no stars won.
    panel->_starOn_Spr = "star_filled";
    panel->_starOff_Spr = "star_empty";

    Text* moves = AddLabel(c, "Move_TMP", "", {400, 70}, 50, kPanelInk);
    Rect(moves)->Place({0.5f, 1.0f}, {-200, -590}, {400, 70});
    panel->move_TMP = moves;
    Text* best = AddLabel(c, "Best_TMP", "", {400, 70}, 50, kPanelInk);
    Rect(best)->Place({0.5f, 1.0f}, {200, -590}, {400, 70});
    panel->best_TMP = best;
    // Water sort shows no move counts. The labels are still created and stored, then hidden, so
    // the panel's pointers are set in both modes. Its banner gets a fixed text, while the parking
    // banner starts empty.
    if (type != GameplayType::Lotrix) {
        moves->gameObject()->SetActive(false);
        best->gameObject()->SetActive(false);
        banner->SetText("Sorted!");
    }

    Text* collect = AddLabel(c, "Collect_TMP", "", {600, 110}, 80, kPanelInk);
    collect->bold = true;
    collect->spriteNames = {"coin"};
    Rect(collect)->Place({0.5f, 1.0f}, {0, -680}, {600, 110});
    panel->_collect_TMP = collect;

    // The bonus: an advert pays the multiplied coins instead.
    Button* bonus = AddButton(c, "BonusBt", "", "button_orange", {0, 0}, {560, 150});
    Rect(bonus)->Place({0.5f, 1.0f}, {0, -820}, {560, 150});
    panel->_bonus_Bt = bonus;
    panel->_bonus_SpriteOn = "button_orange";
    panel->_bonus_SpriteOff = "button_blue";
    // The caption moves 40 right and is 440 wide, so it runs from 100 to 540 across the 560-wide
    // button and leaves the left end to the advert icon. Its sprite list allows a coin as index 0
    // and a star as index 1.
    if (Text* label = bonus->GetComponentInChildren<Text>()) {
        label->spriteNames = {"coin", "star_filled"};
        panel->_bonus_TMP = label;
        Rect(label)->Place({0.5f, 0.5f}, {40, 0}, {440, 130});
    }
    Image* adIcon = WidgetFactory::CreateImage(bonus->transform(), "AdsIcon_Img", {90, 90},
                                               Engine::Color::white(), "hud_ad");
    adIcon->preserveAspect = true;
    Rect(adIcon)->Place({0.0f, 0.5f}, {70, 0}, {90, 90});
    // The panel gets the icon and two sprite names, so it can change the icon along with the
    // button's own on and off sprites.
    panel->_bonus_AdsIcon_Img = adIcon;
    panel->_bonus_AdsIcon_SprOn = "hud_ad";
    panel->_bonus_AdsIcon_SprOff = "hud_ad_done";
    Bind(bonus, panel, &UIWingamePanel::OnClick_BonusBt);

    Button* next = AddButton(c, "NextLevelBt", "Next", "button_green", {0, 0}, {560, 160});
    Rect(next)->Place({0.5f, 1.0f}, {0, -1010}, {560, 160});
    panel->_next_TMP = next->GetComponentInChildren<Text>();
    Bind(next, panel, &UIWingamePanel::OnClick_NextLevelBt);
    panel->SetDefaultButton(next);

    // The three icon buttons stand along the bottom edge of the card, at -300, 0 and 300 from its
    // centre. They carry no captions, which leaves their faces without child labels.
    Button* home = AddRoundButton(c, "HomeBt", "hud_home", "", {0.5f, 0.0f}, {-300, 50}, 130);
    Bind(home, panel, &UIWingamePanel::OnClick_HomeBt);
    panel->_homeBt_Obj = home->gameObject();
    Button* levels =
        AddRoundButton(c, "SelectLevelBt", "hud_levels", "", {0.5f, 0.0f}, {0, 50}, 130);
    Bind(levels, panel, &UIWingamePanel::OnClick_SelectLevelBt);
    panel->_selectLevelBt_Obj = levels->gameObject();
    // Water sort has no level grid.
    if (type == GameplayType::Lotrix) {
        panel->_openSelectLevel = OpenSelectLevel;
    }
    Button* setting =
        AddRoundButton(c, "SettingBt", "button_setting", "", {0.5f, 0.0f}, {300, 50}, 130);
    Bind(setting, panel, &UIWingamePanel::OnClick_SettingBt);
    return panel;
}

// A simpler counterpart of BuildWin: no coins, stars or counters, only replay, skip and home. Both
// modes get the same layout and text, so `type` does nothing here but set the panel's mode.
UILoseGamePanel* BuildLose(Transform* menus, GameplayType type, const std::string& name) {
    Engine::GameObject* object = CreatePanelObject(menus, name);
    AddPanelAnimations(object, true);
    auto* panel = object->AddComponent<UILoseGamePanel>();
    panel->_gameplayType = type;
    AddBackdrop(object->transform());
    Text* title = nullptr;
    Image* card = AddCard(object->transform(), {900, 980}, kRedRibbon, "", &title);
    panel->_level_TMP = title;
    Transform* c = card->transform();
    // The panel is given no pointer to this message, so its wording is set here alone.
    Text* message =
        AddLabel(c, "Message_TMP", "Out of luck this time.\nTry again?", {800, 200}, 56, kPanelInk);
    Rect(message)->Place({0.5f, 1.0f}, {0, -210}, {800, 200});
    Button* replay = AddButton(c, "ReplayLevelBt", "Replay", "button_green", {0, 0}, {560, 160});
    Rect(replay)->Place({0.5f, 1.0f}, {0, -450}, {560, 160});
    Bind(replay, panel, &UILoseGamePanel::OnClick_ReplayLevelBt);
    panel->SetDefaultButton(replay);
    Button* skip = AddButton(c, "SkipLevelBt", "Skip", "button_orange", {0, 0}, {560, 150});
    Rect(skip)->Place({0.5f, 1.0f}, {0, -640}, {560, 150});
    // Unlike the bonus icon on the win screen, this one is not handed to the panel and keeps its
    // sprite.
    Image* adIcon = WidgetFactory::CreateImage(skip->transform(), "AdsIcon_Img", {90, 90},
                                               Engine::Color::white(), "hud_ad");
    adIcon->preserveAspect = true;
    Rect(adIcon)->Place({0.0f, 0.5f}, {70, 0}, {90, 90});
    Bind(skip, panel, &UILoseGamePanel::OnClick_SkipLevelBt);
    Button* home = AddRoundButton(c, "HomeBt", "hud_home", "", {0.5f, 0.0f}, {0, 40}, 130);
    Bind(home, panel, &UILoseGamePanel::OnClick_HomeBt);
    panel->_homeBt_Obj = home->gameObject();
    return panel;
}

// The end of a level reaches the win and lose screens through the gameplay manager's hooks.
// Filled in once the game runs, when the gameplay manager is there.
class EndOfLevelHookup : public Engine::Component {
  public:
    std::string TypeName() const override { return "EndOfLevelHookup"; }

  protected:
    // Without a gameplay manager nothing is hooked up, and the UpdateUI call at the end is skipped
    // as well.
    void Start() override {
        GameplayManager* gameplay = GameplayManager::Instance();
        if (gameplay == nullptr) {
            return;
        }
        // This must be a reference: the assignments below have to land in the manager's own hooks,
        // not in a copy.
        auto& hooks = gameplay->_endOfLevelInterface;
        // The panel is looked up on each call instead of being captured. Both modes have a win
        // panel, and the one that counts is the current one when the level ends.
        hooks.setupWinPanel = [] {
            if (UIWingamePanel* win = UIWingamePanel::Instance()) {
                win->Setup();
            }
        };
        // The panel and the remote advert setting are both read when the hook runs, so a setting
        // that changes during play takes effect at the next win.
        hooks.showInterstitialThenWinPanel = [] {
            ShowAfterInterstitial(UIWingamePanel::Instance(),
                                  MyManager::GameRemote::GameRemoteData::Ads_inter_allow_wingame());
        };
        // The rate popup before the win screen is the popups' own hook (InterfaceEffects).
        hooks.setupLosePanel = [] {
            if (UILoseGamePanel* lose = UILoseGamePanel::Instance()) {
                lose->Setup();
            }
        };
        // Mirrors the win hook, but with a separate remote setting, so adverts after a loss can be
        // turned off without touching those after a win.
        hooks.showInterstitialThenLosePanel = [] {
            ShowAfterInterstitial(
                UILoseGamePanel::Instance(),
                MyManager::GameRemote::GameRemoteData::Ads_inter_allow_losegame());
        };
        // The mode the scene starts with is the current one until the player picks another.
        if (UIManager* ui = UIManager::Instance()) {
            ui->UpdateUI();
        }
    }

  private:
    // Switches to `panel` after an interstitial, when the level it reports on is still the one
    // that ended (an advert can outlast a level the player has already left).
    static void ShowAfterInterstitial(MyManager::UI::UIPanelAbstract* panel, bool canShowAd) {
        // With no manager or no panel there is nothing to show afterwards, so the advert is not
        // requested either.
        UIManager* ui = UIManager::Instance();
        if (ui == nullptr || panel == nullptr) {
            return;
        }
        // The callback may run much later, so it keeps an Engine::Ref and asks it again with Get()
        // instead of trusting a plain pointer across the advert.
        const Engine::Ref<MyManager::UI::UIPanelAbstract> target = panel;
        ui->ShowAdWithPanel(
            [target] {
                // Everything is looked up again, since the managers, the panel and the level may
                // all have changed during the advert. If the player has moved on to a level in
                // progress, neither IsEnding() nor IsEnded() holds and the result screen stays
                // closed.
                const GameplayManager* gameplay = GameplayManager::Instance();
                UIManager* manager = UIManager::Instance();
                if (manager == nullptr || target.Get() == nullptr || gameplay == nullptr ||
                    !(gameplay->IsEnding() || gameplay->IsEnded())) {
                    return;
                }
                // SwitchPanel is used when there is a panel to leave; with none current, the
                // result screen is simply opened.
                if (manager->GetCurrentPanel() == nullptr) {
                    manager->OpenPanel(target.Get());
                } else {
                    manager->SwitchPanel(target.Get());
                }
            },
            canShowAd);
    }
};

}  // namespace

// For each kind of screen the parking panel is built before the water-sort one. The hookup goes on
// the menu parent itself, so it belongs to no single panel and serves both modes.
void AddPlayPanels(Engine::Transform* menus) {
    BuildParkingPlay(menus);
    BuildWaterPlay(menus);
    BuildWin(menus, GameplayType::Lotrix, "UIWingamePanel");
    BuildWin(menus, GameplayType::WaterMode, "UIWingamePanel 1");
    BuildLose(menus, GameplayType::Lotrix, "UILoseGamePanel");
    BuildLose(menus, GameplayType::WaterMode, "UILoseGamePanel 1");
    menus->gameObject()->AddComponent<EndOfLevelHookup>();
}

}  // namespace Scenes
