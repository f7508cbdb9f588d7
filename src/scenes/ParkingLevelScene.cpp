#include "scenes/ParkingLevelScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LevelMap.h"
#include "modes/parking/MadeLevelRequest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameCountHold.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "presentation/Audio/AudioAsset.h"
#include "presentation/MyListener/Mouse/MyMouseListener.h"
#include "presentation/MyListener/Mouse/MyMouseTriggerEvent.h"
#include "ui/Menu/UISettingPanel.h"
#include "ui/UIManager.h"

namespace Scenes {

namespace {

using Gameplays::Lotrix::GameplayController_Lotrix;

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

// Z takes back a move and H plays the automatic hint, for the level in play.
class ParkingKeys : public Engine::Component {
  public:
    std::string TypeName() const override { return "ParkingKeys"; }

  protected:
    void Update() override {
        auto* controller = GameplayController_Lotrix::Instance();
        Gameplays::Lotrix::LevelMap* map = controller ? controller->LevelMap() : nullptr;
        if (map == nullptr) {
            return;
        }
        if (Engine::Input::GetKeyDown("Z")) {
            map->Undo();
        }
        if (Engine::Input::GetKeyDown("H")) {
            map->HintAuto();
        }
    }
};

// The lot fills the width of the screen with a margin for the exit arrow.
float FitOrthographicSize(const Gameplays::Lotrix::LevelMap& map) {
    const float width = map.CellDistance().x * static_cast<float>(map.Map().width) + 1.6f;
    return width * (kReferenceHeight / kReferenceWidth) * 0.5f;
}

Engine::UI::RectTransform* Rect(Engine::Component* widget) {
    return widget->GetComponent<Engine::UI::RectTransform>();
}

// The parking controller lives under the gameplay manager and outlives this scene; the scene
// holds it only through a reference that reads null once it is gone.
using ControllerRef = Engine::Ref<GameplayController_Lotrix>;

// While a level is being made, a line says how far it has got.
class MadeLevelProgressLine : public Engine::Component {
  public:
    Gameplays::Lotrix::MadeLevelRequest* maker = nullptr;
    Engine::UI::Text* line = nullptr;
    std::string what;

    std::string TypeName() const override { return "MadeLevelProgressLine"; }

  protected:
    void Update() override {
        if (maker != nullptr && line != nullptr && maker->Busy()) {
            line->SetText(what + "\u2026 " +
                          std::to_string(static_cast<int>(maker->Progress() * 100.0f)) + " %");
        }
    }
};

// The play screen's title line: the level and its difficulty score.
std::string TitleOf(const GameplayController_Lotrix& controller) {
    std::string title;
    if (!controller.IsMadeLevel()) {
        title = "Level " + std::to_string(controller.LevelIndex() + 1);
    } else if (!controller.MadeLevelDay().empty()) {
        title = "Daily " + controller.MadeLevelDay();
    } else {
        title = "Fresh level";
    }
    const auto* map = controller.LevelMap();
    if (map != nullptr && map->Difficulty() > 0) {
        title += " \u00b7 Difficulty " + std::to_string(map->Difficulty());
    }
    return title;
}

// A shipped level of the given difficulty to make a level near, looked for from a place the
// seed picks; when none has it, the first of the nearest difficulty (a climb from a random
// board takes seconds at the higher ones). Nothing when no level can be read.
std::optional<Gameplays::Lotrix::Map> ShippedLevelOf(int32_t difficulty, uint64_t seed,
                                                     int totalLevels) {
    std::optional<Gameplays::Lotrix::Map> nearest;
    int32_t nearestGap = 1 << 20;
    for (int k = 0; k < totalLevels; ++k) {
        const int index = static_cast<int>((seed + static_cast<uint64_t>(k)) %
                                           static_cast<uint64_t>(totalLevels));
        const auto path = Engine::Resources::Resolve(
            "Gameplay/Lotrix/Levels/Level (" + std::to_string(index + 1) + ")", {".json"});
        std::string error;
        const auto level =
            path ? Gameplays::Lotrix::LevelFile::ReadLevel(*path, error) : std::nullopt;
        if (!level || index < 2) {
            continue;
        }
        if (level->difficulty == difficulty) {
            return level->map;
        }
        if (std::abs(level->difficulty - difficulty) < nearestGap) {
            nearestGap = std::abs(level->difficulty - difficulty);
            nearest = level->map;
        }
    }
    return nearest;
}

// Opens a level made on demand in place of the one in play (or none).
bool OpenMadeLevel(GameplayController_Lotrix* controller,
                   const Gameplays::Lotrix::LevelFile::Level& level, const std::string& day) {
    using MyManager::GameCore::Gameplay::GameplayManager;
    GameplayManager* manager = GameplayManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    if (manager->IsPlaying() || manager->IsEnding() || manager->IsEnded()) {
        manager->ClearLevel(false);
    }
    controller->CreateMadeLevel(level, day);
    manager->StartLevel(true);
    return controller->LevelMap() != nullptr;
}

// Clears the won level and opens the one after it, as the win panel's next button will. After
// the last level (and after a fresh level) a fresh one of the same difficulty is made near the
// one just won, on a worker thread, with its progress on the win line.
void OpenNextLevel(GameplayController_Lotrix* controller, Engine::UI::Text* title,
                   Engine::UI::Text* win, Engine::UI::Button* next,
                   Gameplays::Lotrix::MadeLevelRequest* maker) {
    using MyManager::GameCore::Gameplay::GameplayManager;
    using MyManager::GameCore::Gameplay::GameplayType;
    GameplayManager* manager = GameplayManager::Instance();
    const int nextIndex = controller->LevelIndex() + 1;
    if (manager == nullptr) {
        return;
    }
    if (nextIndex >= controller->TotalLevel() || controller->IsMadeLevel()) {
        const auto* map = controller->LevelMap();
        if (map == nullptr || maker->Busy()) {
            return;
        }
        std::optional<Gameplays::Lotrix::Map> near;
        if (map->PreMapSolution() && !map->PreMapSolution()->Moves.empty()) {
            near = map->PreMapSolution()->Moves.front();
        }
        const int32_t difficulty = std::max(1, map->Difficulty());
        const auto seed = static_cast<uint64_t>(Engine::Time::realtimeSinceStartup() * 1000.0);
        next->gameObject()->SetActive(false);
        win->SetText("Making a fresh level\u2026");
        const Engine::Ref<GameplayController_Lotrix> owner = controller;
        maker->Begin(
            seed, difficulty, [near] { return near; },
            [owner, title, win](std::optional<Gameplays::Lotrix::LevelFile::Level> made) {
                if (!owner || !made || !OpenMadeLevel(owner.Get(), *made, "")) {
                    win->SetText("No fresh level could be made");
                    return;
                }
                title->SetText(TitleOf(*owner.Get()));
                win->SetText("");
                owner->playScreenRefreshed.Raise();
            });
        return;
    }
    manager->ClearLevel(false);
    if (!manager->CreateLevel(GameplayType::Lotrix, nextIndex) ||
        controller->LevelMap() == nullptr) {
        Engine::Debug::LogError("Parking level " + std::to_string(nextIndex + 1) +
                                " could not be opened");
        return;
    }
    manager->StartLevel(true);
    title->SetText(TitleOf(*controller));
    win->SetText("");
    next->gameObject()->SetActive(false);
    controller->playScreenRefreshed.Raise();
}

// The play screen's controls. Every handler is owned by a widget of this scene (the canvas or
// the button it belongs to), so a reload of the scene ends them all with the widgets they
// capture.
void BuildControls(GameplayController_Lotrix* playing) {
    using namespace Engine::UI;
    const ControllerRef controller = playing;
    Canvas* canvas = WidgetFactory::CreateCanvas("PlayCanvas", 10);
    Engine::Transform* root = canvas->transform();

    // Behind every control: touches that no control takes go to the play field.
    Image* field = WidgetFactory::CreateImage(
        root, "PointerField", {kReferenceWidth, kReferenceHeight}, Engine::Color::clear());
    Rect(field)->Stretch();
    field->gameObject()->AddComponent<MyManager::MyListener::Mouse::MyMouseTriggerEvent>();

    Text* moves = WidgetFactory::CreateText(root, "MoveText", "Move: 0", {700, 90}, 56);
    moves->SetColor(Engine::Color::white());
    Rect(moves)->Place({0.5f, 1.0f}, {0, -170}, {700, 90});
    Text* title = WidgetFactory::CreateText(root, "LevelText", "", {1040, 90}, 64);
    title->SetColor(Engine::Color::white());
    Rect(title)->Place({0.5f, 1.0f}, {0, -80}, {1040, 90});
    Text* win = WidgetFactory::CreateText(root, "WinText", "", {1040, 120}, 58);
    win->SetColor({1.0f, 0.9f, 0.35f, 1.0f});
    Rect(win)->Place({0.5f, 0.0f}, {0, 480}, {1040, 120});

    Button* undo = WidgetFactory::CreateButton(root, "UndoBt", "Undo", {360, 140}, "button_blue");
    Rect(undo)->Place({0.25f, 0.0f}, {0, 160}, {360, 140});
    undo->Listen(undo->onClick, [controller] {
        if (auto* map = controller ? controller->LevelMap() : nullptr) {
            map->Undo();
        }
    });
    Button* hint = WidgetFactory::CreateButton(root, "HintBt", "Hint", {360, 140}, "button_orange");
    Rect(hint)->Place({0.75f, 0.0f}, {0, 160}, {360, 140});
    hint->Listen(hint->onClick, [controller] {
        if (auto* map = controller ? controller->LevelMap() : nullptr) {
            map->HintAuto();
        }
    });

    // The settings screen opens over the level.
    Button* setting =
        WidgetFactory::CreateButton(root, "SettingBt", "", {150, 150}, "button_setting");
    setting->clickSound = "Button";
    Rect(setting)->Place({1.0f, 1.0f}, {-100, -100}, {150, 150});
    setting->Listen(setting->onClick, [] {
        if (auto* ui = MyManager::UI::UIManager::Instance()) {
            ui->OpenPanel(MyManager::UI::Menu::UISettingPanel::Instance());
        }
    });

    // Until the win panel exists: after a win the player goes on to the next level from here.
    Button* next = WidgetFactory::CreateButton(root, "NextBt", "Next", {480, 150}, "button_green");
    Rect(next)->Place({0.5f, 0.0f}, {0, 335}, {480, 140});
    next->gameObject()->SetActive(false);
    auto* maker = canvas->gameObject()->AddComponent<Gameplays::Lotrix::MadeLevelRequest>();
    next->Listen(next->onClick, [controller, title, win, next, maker] {
        if (controller) {
            OpenNextLevel(controller.Get(), title, win, next, maker);
        }
    });
    auto* line = canvas->gameObject()->AddComponent<MadeLevelProgressLine>();
    line->maker = maker;
    line->line = win;
    line->what = "Making a fresh level";

    title->SetText(TitleOf(*playing));
    canvas->Listen(playing->playScreenRefreshed, [controller, moves] {
        if (auto* map = controller ? controller->LevelMap() : nullptr) {
            moves->SetText("Move: " + std::to_string(map->MovementCount()) +
                           "   Best: " + std::to_string(map->BestMove()));
        }
    });
    playing->playScreenRefreshed.Raise();
    canvas->Listen(playing->gameWon, [controller, win, next] {
        const auto result = controller ? controller->EndGameResultAbstract() : nullptr;
        const auto* finance = MyManager::GameCore::Finance::FinanceManager::Instance();
        if (result == nullptr) {
            return;
        }
        std::string stars;
        for (int i = 0; i < 3; ++i) {
            stars += i < result->_star ? "\u2605" : "\u2606";
        }
        const int coins = finance ? static_cast<int>(finance->CoinPerGame()) : 0;
        win->SetText("Level complete!  " + stars + "  +" + std::to_string(coins) + " coins");
        next->gameObject()->SetActive(true);
    });
    canvas->Listen(playing->messageShown, [win](const std::string& text) { win->SetText(text); });
}

// The level after the last one the player won, within the levels the game has.
int NextLevelIndex(const GameplayController_Lotrix& controller) {
    const auto mode = controller.GameplayModeData();
    const int next = mode ? static_cast<int>(mode->LevelIndex()) : 0;
    return std::clamp(next, 0, std::max(0, controller.TotalLevel() - 1));
}

// Once the game has started, has the gameplay manager create the level and start it, fits the
// camera to the lot and lays out the controls.
class ParkingLevelOpener : public Engine::Component {
  public:
    int levelNumber = 1;
    Engine::Camera* camera = nullptr;
    Engine::SpriteRenderer* backdrop = nullptr;
    Engine::Transform* levels = nullptr;

    std::string TypeName() const override { return "ParkingLevelOpener"; }

  protected:
    void Update() override {
        using MyManager::GameCore::Gameplay::GameplayManager;
        using MyManager::GameCore::Gameplay::GameplayType;
        GameplayManager* manager = GameplayManager::Instance();
        auto* controller = GameplayController_Lotrix::Instance();
        // The loading screen switches to this scene twice (at once, then after its background
        // load); the level opens in the scene that stays.
        if (opened_ || manager == nullptr || controller == nullptr || !manager->IsInitialized() ||
            Engine::SceneManager::HasPendingWork()) {
            return;
        }
        opened_ = true;
        // A level of an earlier copy of this scene went with it; its end sequence and its
        // records of play go too, so that they cannot run on into the level opened here.
        if (manager->IsPlaying() || manager->IsEnding() || manager->IsEnded()) {
            manager->ClearLevel(false);
        }
        controller->_levelMapClone_Parent = levels;
        manager->SetGameplayType(GameplayType::Lotrix);
        manager->UpdateController();
        if (!dailyDay.empty()) {
            OpenDaily(controller);
            return;
        }
        const int levelIndex = levelNumber > 0 ? levelNumber - 1 : NextLevelIndex(*controller);
        if (!manager->CreateLevel(GameplayType::Lotrix, levelIndex) ||
            controller->LevelMap() == nullptr) {
            Engine::Debug::LogError("Parking level " + std::to_string(levelIndex + 1) +
                                    " could not be opened");
            return;
        }
        FitCamera(*controller->LevelMap());
        manager->StartLevel(true);
        BuildControls(controller);
    }

  private:
    void FitCamera(const Gameplays::Lotrix::LevelMap& map) {
        camera->orthographicSize = FitOrthographicSize(map);
        backdrop->size = {camera->orthographicSize * 2.0f * kReferenceWidth / kReferenceHeight,
                          camera->orthographicSize * 2.0f};
    }

    // The day's puzzle is made from the date (the same board for everyone that day) and proven
    // before it is shown, on a worker thread with its progress on the screen. A counted run
    // (--frames) does not count the frames until the board is shown, so it always shows it.
    void OpenDaily(GameplayController_Lotrix* controller) {
        using namespace Engine::UI;
        int year = 0;
        int month = 0;
        int day = 0;
        if (std::sscanf(dailyDay.c_str(), "%d-%d-%d", &year, &month, &day) != 3) {
            Engine::Debug::LogError("Daily puzzle: no date in '" + dailyDay + "'");
            return;
        }
        const uint64_t seed = Gameplays::Lotrix::DailySeed(year, month, day);
        const int32_t difficulty = Gameplays::Lotrix::DailyDifficulty(year, month, day);
        const int totalLevels = controller->TotalLevel();
        Canvas* canvas = WidgetFactory::CreateCanvas("DailyCanvas", 10);
        Text* line = WidgetFactory::CreateText(canvas->transform(), "DailyText",
                                               "Making the daily puzzle\u2026", {1040, 120}, 58);
        line->SetColor(Engine::Color::white());
        Rect(line)->Place({0.5f, 0.5f}, {0, 0}, {1040, 120});
        auto* maker = canvas->gameObject()->AddComponent<Gameplays::Lotrix::MadeLevelRequest>();
        auto* progress = canvas->gameObject()->AddComponent<MadeLevelProgressLine>();
        progress->maker = maker;
        progress->line = line;
        progress->what = "Making the daily puzzle";
        HoldFrameCount(true);
        const ControllerRef owner = controller;
        const Engine::Ref<ParkingLevelOpener> self = this;
        maker->Begin(
            seed, difficulty,
            [difficulty, seed, totalLevels] {
                return ShippedLevelOf(difficulty, seed, totalLevels);
            },
            [self, owner, line](std::optional<Gameplays::Lotrix::LevelFile::Level> made) {
                if (!self || !owner) {
                    return;
                }
                ParkingLevelOpener* opener = self.Get();
                opener->HoldFrameCount(false);
                if (made) {
                    made->name = "Daily puzzle " + opener->dailyDay;
                }
                if (!made || !OpenMadeLevel(owner.Get(), *made, opener->dailyDay)) {
                    Engine::Debug::LogError("Daily puzzle of " + opener->dailyDay +
                                            " could not be made");
                    line->SetText("The daily puzzle could not be made");
                    return;
                }
                line->gameObject()->SetActive(false);
                opener->FitCamera(*owner->LevelMap());
                BuildControls(owner.Get());
            });
    }

    void HoldFrameCount(bool hold) {
        if (hold != holding_) {
            holding_ = hold;
            hold ? Engine::FrameCountHold::Hold() : Engine::FrameCountHold::Release();
        }
    }

    void OnDestroy() override { HoldFrameCount(false); }

    bool holding_ = false;
    bool opened_ = false;

  public:
    std::string dailyDay;
};

}  // namespace

void BuildParkingLevelScene(int levelNumber, const std::string& dailyDay) {
    Engine::UI::WidgetFactory::EnsureEventSystem();

    Engine::GameObject* background = Engine::GameObject::Create("Background");
    auto* backdrop = background->AddComponent<Engine::SpriteRenderer>("lot_background");
    backdrop->sortingOrder = -100;

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->backgroundColor = {0.16f, 0.2f, 0.26f, 1.0f};

    Engine::GameObject* listener = Engine::GameObject::Create("MyMouseListener");
    // The interface camera: one unit per reference pixel, for effects placed over the interface.
    Engine::GameObject* uiCameraObject = Engine::GameObject::Create("UI Camera");
    auto* uiCamera = uiCameraObject->AddComponent<Engine::Camera>();
    uiCamera->orthographicSize = kReferenceHeight * 0.5f;
    auto* mouse = listener->AddComponent<MyManager::MyListener::Mouse::MyMouseListener>();
    mouse->SetMainCam(camera);
    mouse->SetUiCam(uiCamera);
    listener->AddComponent<ParkingKeys>();

    Engine::GameObject* levels = Engine::GameObject::Create("Levels");
    auto* opener = listener->AddComponent<ParkingLevelOpener>();
    opener->levels = levels->transform();
    opener->levelNumber = levelNumber;
    opener->dailyDay = dailyDay;
    opener->camera = camera;
    opener->backdrop = backdrop;
}

GameplayController_Lotrix* AddParkingController(
    Engine::Transform* parent,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds) {
    auto* controller = Engine::GameObject::Create("GameplayController_Lotrix", parent)
                           ->AddComponent<GameplayController_Lotrix>();
    controller->car2s = {"car_2_a",    "car_2_b",     "car_2_c",
                         "car_2_blue", "car_2_green", "car_2_yellow"};
    controller->car3s = {"truck_3_a", "truck_3_b", "truck_3_orange", "truck_3_purple"};
    controller->_audioAsset = std::move(sounds);
    return controller;
}

}  // namespace Scenes
