/*
 * Builds the two menu screens on which the player picks a pack and then a level. The level screen
 * gets its 30 buttons at once, while the pack screen only receives a function that makes one card
 * when asked. Each button carries a component holding pointers to its own labels and images; the
 * builders fill these in and leave placeholders such as "00/30". Presses on a card go to that
 * component, and presses on the corner icons go to the panel. The button builders read sprites
 * from the panel, so its sprite names have to be set before a button is built.
 */
#include "scenes/SelectionPanels.h"

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/MenuLook.h"
#include "scenes/PanelLook.h"
#include "ui/Menu/UISelectLevelBt.h"
#include "ui/Menu/UISelectLevelPanel.h"
#include "ui/Menu/UISelectPackBt.h"
#include "ui/Menu/UISelectPackPanel.h"

namespace Scenes {
namespace {

using namespace Engine::UI;
using MyManager::UI::Menu::UISelectLevelBt;
using MyManager::UI::Menu::UISelectLevelPanel;
using MyManager::UI::Menu::UISelectPackBt;
using MyManager::UI::Menu::UISelectPackPanel;

// Each pack's number badge takes the next colour of the lot's paint.
constexpr std::array<Engine::Color, 5> kPackColours{{{0.2f, 0.56f, 0.9f, 1.0f},
                                                     {0.95f, 0.55f, 0.16f, 1.0f},
                                                     {0.3f, 0.72f, 0.33f, 1.0f},
                                                     {0.62f, 0.38f, 0.85f, 1.0f},
                                                     {0.9f, 0.27f, 0.31f, 1.0f}}};
constexpr Engine::Color kTrack{0.85f, 0.89f, 0.95f, 1.0f};
constexpr Engine::Color kProgressGreen{0.3f, 0.76f, 0.33f, 1.0f};
constexpr Engine::Color kDifficultyBadge{0.45f, 0.3f, 0.78f, 1.0f};

// Stops a decorative image from taking pointer hits, so that a press on a badge or star still
// reaches the button beneath it. It returns the same pointer, which lets the call wrap a creation
// in one expression.
Image* Decor(Image* image) {
    image->raycastTarget = false;
    return image;
}

// Makes one pack card and returns its component with the widget pointers filled in. The index
// counts from zero and must not be negative; the texts count from one, so index 0 reads "Pack 1"
// and "Levels 1–30".
UISelectPackBt* BuildPackButton(Engine::Transform* parent, int index, UISelectPackPanel* panel) {
    Image* card = WidgetFactory::CreateImage(parent, "SelectPackBt " + std::to_string(index),
                                             {940, 210}, Engine::Color::white(), "", 44);
    card->outlineColor = Engine::Color{0.62f, 0.7f, 0.79f, 1.0f};
    card->outlineWidth = 4;
    // Repeats the card's own height of 210 for the list's layout, so the two numbers have to
    // change together.
    card->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 210;
    auto* button = card->gameObject()->AddComponent<Button>();
    button->targetGraphic = card;
    button->clickSound = "";  // the panel's handler plays the click
    auto* pack = card->gameObject()->AddComponent<UISelectPackBt>();
    // The captured component sits on the same object as the button, so the pointer is good for as
    // long as the button is.
    OnClick(button, [pack] { pack->OnClick_Bt(); });
    Engine::Transform* face = card->transform();

    // The remainder wraps the palette when there are more packs than colours: index 7 gives 7 % 5
    // = 2, the third colour.
    Image* badge = Decor(WidgetFactory::CreateImage(
        face, "Number_Img", {150, 150}, kPackColours[index % kPackColours.size()], "", 75));
    badge->GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {30, 0}, {150, 150});
    AddMenuLabel(badge->transform(), "Number_TMP", std::to_string(index + 1), {150, 150}, 76,
                 {0, 4}, true);

    Text* name = AddMenuLabel(face, "Name_TMP", "Pack " + std::to_string(index + 1), {220, 80}, 56,
                              {}, true, kMenuInk);
    name->alignment = TextAnchor::MiddleLeft;
    name->GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {210, 42}, {220, 80});
    // Thirty levels to a pack, the same number as the level grid's six rows of five: index 2 gives
    // 2 * 30 + 1 = 61 to 2 * 30 + 30 = 90.
    Text* range = AddMenuLabel(
        face, "Range_TMP",
        "Levels " + std::to_string(index * 30 + 1) + "\u2013" + std::to_string(index * 30 + 30),
        {240, 60}, 30, {}, false, Engine::Color{0.45f, 0.52f, 0.62f, 1.0f});
    range->alignment = TextAnchor::MiddleRight;
    range->enableWordWrapping = false;
    range->GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {400, 40}, {240, 60});

    Image* track =
        Decor(WidgetFactory::CreateImage(face, "Progress_Bg", {430, 44}, kTrack, "", 22));
    track->GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {210, -42}, {430, 44});
    // The zero size is replaced by the stretch below, which leaves a margin of 4 on each side of
    // the 430 by 44 track: a bar of 422 by 36. The final 18 is half that height, as the track's 22
    // is half of 44.
    Image* fill = Decor(
        WidgetFactory::CreateImage(track->transform(), "Fill_Img", {0, 0}, kProgressGreen, "", 18));
    fill->GetComponent<RectTransform>()->Stretch(4, 4, 4, 4);
    // A filled image draws only the share given by fillAmount, from 0 to 1, so progress changes
    // that value and never the bar's size.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    Text* progress = AddMenuLabel(face, "Progress_TMP", "00/30", {150, 60}, 42, {}, true, kMenuInk);
    progress->GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {655, -42}, {140, 60});

    Text* percent = AddMenuLabel(face, "ProgressPercent_TMP", "00%", {170, 90}, 56, {}, true,
                                 Engine::Color{0.2f, 0.5f, 0.85f, 1.0f});
    percent->GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-20, 0}, {170, 90});
    // The icon shares its place with the percentage: both are centred 105 units in from the right
    // edge (20 + 170 / 2 and 49 + 112 / 2). Both are left active here, so whoever fills the card
    // has to choose which one shows.
    Image* icon = Decor(WidgetFactory::CreateImage(face, "Icon_Img", {112, 112},
                                                   Engine::Color::white(), panel->LockIcon_Spr()));
    icon->preserveAspect = true;
    icon->GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-49, 0}, {112, 112});

    // From here on the card is updated through these pointers, so a widget added above stays out
    // of the component's reach until it is assigned here too.
    pack->name_TMP = name;
    pack->progress_TMP = progress;
    pack->fill_Img = fill;
    pack->progressPercent_TMP = percent;
    pack->icon_Img = icon;
    return pack;
}

// Makes one level button centred at `x` within its row. The number counts from zero and is used as
// it is in the object's name, while the label shows one more: number 13 is named "SelectLevelBt
// 13" and reads "14".
UISelectLevelBt* BuildLevelButton(Engine::Transform* row, int number, float x,
                                  UISelectLevelPanel* panel) {
    Image* face =
        WidgetFactory::CreateImage(row, "SelectLevelBt " + std::to_string(number), {180, 200},
                                   Engine::Color::white(), panel->UnlockLevel_Spr());
    face->GetComponent<RectTransform>()->anchoredPosition = {x, 0};
    auto* button = face->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    button->clickSound = "";  // the panel's handler plays the click
    auto* level = face->gameObject()->AddComponent<UISelectLevelBt>();
    level->levelBt_Img = face;
    OnClick(button, [level] { level->OnClick_Bt(); });

    level->level_TMP = AddMenuLabel(face->transform(), "Level_TMP", std::to_string(number + 1),
                                    {170, 100}, 76, {0, 24}, true);
    for (int i = 0; i < 3; ++i) {
        Image* star =
            Decor(WidgetFactory::CreateImage(face->transform(), "Star_Img " + std::to_string(i),
                                             {48, 48}, Engine::Color::white(), "star_empty"));
        // Centres at -52, 0 and 52; with stars 48 wide this leaves a gap of 4 between neighbours.
        star->GetComponent<RectTransform>()->anchoredPosition = {-52.0f + 52.0f * i, -56};
        // Added from left to right, so entry 0 is the leftmost star.
        level->star_Imgs.emplace_back(star);
    }
    // The lock lies over the same strip as the stars, and both start active. The component gets
    // the lock's whole object, so it can be switched as one.
    Image* lock = Decor(WidgetFactory::CreateImage(face->transform(), "Lock_Img", {70, 70},
                                                   Engine::Color::white(), "lock"));
    lock->GetComponent<RectTransform>()->anchoredPosition = {0, -52};
    level->lock_Obj = lock->gameObject();

    Image* badge = Decor(WidgetFactory::CreateImage(face->transform(), "Difficulty_Img", {68, 68},
                                                    kDifficultyBadge, "", 34));
    badge->outlineColor = Engine::Color::white();
    badge->outlineWidth = 4;
    // The badge hangs over the top right corner on purpose: its edge reaches 72 + 34 = 106 across
    // and 84 + 34 = 118 up, while the button ends at 90 and 100.
    badge->GetComponent<RectTransform>()->anchoredPosition = {72, 84};
    level->difficulty_TMP =
        AddMenuLabel(badge->transform(), "Difficulty_TMP", "", {68, 68}, 38, {0, 2}, true);
    level->difficulty_Obj = badge->gameObject();
    // The off sprite is the one the stars were created with, so an untouched button already looks
    // like a level without stars.
    level->starOn_Spr = "star_filled";
    level->starOff_Spr = "star_empty";
    return level;
}

}  // namespace

// Builds the pack screen without any cards in it. The panel gets the list's content as the parent
// for its cards, together with the function that makes them.
UISelectPackPanel* BuildSelectPackPanel(Engine::Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UISelectPackPanel");
    AddPanelAnimations(object, false);
    auto* panel = object->AddComponent<UISelectPackPanel>();
    panel->lockIcon_Spr = "lock";
    panel->unlockIncon_Spr = "icon_unlock";
    AddMenuBackground(object->transform());
    AddMenuHeader(object->transform(), "Choose a pack");
    OnClick(AddIconButton(object->transform(), "BackBt", "button_back", {0, 1}, {40, -40}),
            [panel] { panel->OnClick_BackBt(); });
    OnClick(AddIconButton(object->transform(), "SettingBt", "button_setting", {1, 1}, {-40, -40}),
            [panel] { panel->OnClick_SettingBt(); });

    ScrollRect* list =
        WidgetFactory::CreateScrollView(object->transform(), "PackList", {1000, 1600}, 26);
    // Zero alpha hides the list's own backing, so the menu background shows through.
    list->GetComponent<Image>()->SetColor(Engine::Color{1, 1, 1, 0});
    list->GetComponent<RectTransform>()->anchoredPosition = {0, -120};
    panel->bts_Parent = list->content->transform();
    panel->_scroll = list;
    // The function is stored in the very panel it captures, so the captured pointer cannot outlive
    // its target.
    panel->_makePackBt = [panel](Engine::Transform* parent, int index) {
        return BuildPackButton(parent, index, panel);
    };
    return panel;
}

// Builds the level screen with its whole grid. The same 30 buttons serve whichever pack is open,
// which is why the banner's "PACK 1" is only a starting text kept in banner_TMP.
UISelectLevelPanel* BuildSelectLevelPanel(Engine::Transform* menus) {
    Engine::GameObject* object = CreatePanelObject(menus, "UISelectLevelPanel");
    AddPanelAnimations(object, false);
    auto* panel = object->AddComponent<UISelectLevelPanel>();
    panel->lockLevel_Spr = "level_locked";
    // Has to come before the grid loop, because BuildLevelButton reads the open-level sprite from
    // the panel.
    panel->unlockLevel_Spr = "level_open";
    panel->selectLevel_Spr = "level_current";
    AddMenuBackground(object->transform());
    panel->banner_TMP = AddMenuHeader(object->transform(), "PACK 1");
    OnClick(AddIconButton(object->transform(), "BackBt", "button_back", {0, 1}, {40, -40}),
            [panel] { panel->OnClick_BackBt(); });
    AddMenuLabel(object->transform(), "Legend_TMP",
                 "\u2605 your best   \u25cf difficulty, 1 easy to 10 hard", {1000, 80}, 42,
                 {0, 700});

    // Six rows of five, numbered row by row.
    RectTransform* grid = WidgetFactory::CreateRect(object->transform(), "Rows", {1000, 1440});
    grid->anchoredPosition = {0, -110};
    for (int r = 0; r < 6; ++r) {
        RectTransform* row =
            WidgetFactory::CreateRect(grid->transform(), "Row " + std::to_string(r), {1000, 220});
        // Row centres run from 600 down to 600 - 240 * 5 = -600; rows 220 high leave 20 between
        // them.
        row->anchoredPosition = {0, 600.0f - 240.0f * r};
        for (int c = 0; c < 5; ++c) {
            // Row 2, column 3 gives number 2 * 5 + 3 = 13 at x = -400 + 600 = 200. Buttons 180
            // wide on a step of 200 leave 20 between them.
            BuildLevelButton(row->transform(), r * 5 + c, -400.0f + 200.0f * c, panel);
        }
    }
    // The panel is given only the grid, so the row and column order made above is what ties a
    // button's place to its level.
    panel->horizontalsParent = grid->transform();
    return panel;
}

}  // namespace Scenes
