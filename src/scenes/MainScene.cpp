#include "scenes/MainScene.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "gameplay/GameplayManager.h"
#include "levels/parking/LevelFile.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LevelMap.h"
#include "modes/parking/MadeLevelRequest.h"
#include "modes/watersort/GamePlayController_WaterSort.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameCountHold.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "presentation/MyListener/Mouse/MyMouseListener.h"
#include "presentation/MyListener/Mouse/MyMouseTriggerEvent.h"
#include "rules/parking/LevelMaker.h"
#include "scenes/PresentationObjects.h"
#include "ui/Menu/UIPlayPanel.h"
#include "ui/Popup/UIRandomGamePanel.h"
#include "ui/UIManager.h"

namespace Scenes {
namespace {

using Gameplays::Lotrix::GameplayController_Lotrix;
using MyManager::GameCore::Gameplay::GameplayManager;
using MyManager::GameCore::Gameplay::GameplayType;
using MyManager::UI::UIManager;

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
// The water-sort lot is framed the same for every level.
constexpr float kWaterOrthographicSize = 4.4f;

// The widest row of tubes the layout makes, glass included: it fills the width at that size.
constexpr float kWaterFieldWidth =
    kWaterOrthographicSize * 2.0f * kReferenceWidth / kReferenceHeight;

// The lot with a margin for the exit arrow at the side, framed in the band between the title
// and the buttons.
Engine::Vector2 FramedLotSize(const Gameplays::Lotrix::LevelMap& map) {
    const Engine::Vector2 cell = map.CellDistance();
    return {cell.x * static_cast<float>(map.Map().width) + 1.6f,
            cell.y * static_cast<float>(map.Map().height) + 0.4f};
}
constexpr float kLotBandHeight = 0.5f;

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

// Shows the play screen over the level just made: switched to from the screen on show, or
// opened when there is none.
void ShowPlayScreen() {
    UIManager* ui = UIManager::Instance();
    MyManager::UI::UIPanelAbstract* play = ui != nullptr ? ui->_playPanel.Get() : nullptr;
    if (play == nullptr) {
        return;
    }
    if (ui->GetCurrentPanel() == nullptr) {
        ui->OpenPanel(play);
    } else if (ui->GetCurrentPanel() != play) {
        ui->SwitchPanel(play);
    } else {
        play->OpenPanel();
    }
}

// The start's hold on the frame count of a counted daily run, released once.
bool& DailyStartHeld() {
    static bool held = false;
    return held;
}
void ReleaseDailyStartHold() {
    if (DailyStartHeld()) {
        DailyStartHeld() = false;
        Engine::FrameCountHold::Release();
    }
}

// The day's board once made, for replays of it (the same board all day).
struct DailyBoard {
    std::string day;
    std::optional<Gameplays::Lotrix::LevelFile::Level> level;
};
DailyBoard& MadeDailyBoard() {
    static DailyBoard board;
    return board;
}

// Opens a level made on demand in place of the level in play, on the play screen.
bool OpenMadeLevel(const Gameplays::Lotrix::LevelFile::Level& level, const std::string& day) {
    GameplayManager* manager = GameplayManager::Instance();
    auto* controller = GameplayController_Lotrix::Instance();
    if (manager == nullptr || controller == nullptr) {
        return false;
    }
    manager->ClearLevel(false);
    controller->CreateMadeLevel(level, day);
    manager->StartLevel(true);
    ShowPlayScreen();
    return controller->LevelMap() != nullptr;
}

// Replays the day's puzzle: the board already made, at once.
void ReplayDailyPuzzle(const std::string& day) {
    const DailyBoard& board = MadeDailyBoard();
    if (board.day == day && board.level) {
        OpenMadeLevel(*board.level, day);
    }
}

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

// Once the game has started: points the modes at this scene's level parents, takes the
// shortcut it was opened with, and then keeps the camera and the backdrop fitted to the board
// in play.
class MainSceneOpener : public Engine::Component {
  public:
    StartupSettings settings;
    LevelCamera camera;
    Engine::SpriteRenderer* backdrop = nullptr;
    Engine::Transform* parkingLevels = nullptr;
    Engine::Transform* waterLevels = nullptr;
    Engine::GameObject* pointerField = nullptr;

    std::string TypeName() const override { return "MainSceneOpener"; }

  protected:
    void Update() override {
        GameplayManager* manager = GameplayManager::Instance();
        UIManager* ui = UIManager::Instance();
        // The loading screen switches to this scene twice (at once, then after its background
        // load); the game is taken on in the scene that stays.
        if (opened_ || manager == nullptr || ui == nullptr || !manager->IsInitialized() ||
            !ui->IsInitialized() || Engine::SceneManager::HasPendingWork()) {
            return;
        }
        opened_ = true;
        if (auto* parking = GameplayController_Lotrix::Instance()) {
            parking->_levelMapClone_Parent = parkingLevels;
        }
        if (auto* water = GamePlayController_WaterSort::Instance()) {
            water->_levelMapClone_Parent = waterLevels;
        }
        // A level of an earlier copy of this scene went with it; its end sequence and its
        // records of play go too, so that they cannot run on into the level opened here.
        if (manager->IsPlaying() || manager->IsEnding() || manager->IsEnded()) {
            manager->ClearLevel(false);
        }
        if (auto* random = MyManager::UI::Popup::UIRandomGamePanel::Instance()) {
            const Engine::Ref<MainSceneOpener> self = this;
            random->_makeFreshLevel = [self](int32_t difficulty) {
                if (MainSceneOpener* opener = self.Get()) {
                    opener->OpenFresh(difficulty);
                }
            };
        }
        TakeShortcut(*manager, *ui);
    }

    void LateUpdate() override {
        const GameplayManager* manager = GameplayManager::Instance();
        if (manager == nullptr) {
            return;
        }
        const bool water = manager->GameplayType() == GameplayType::WaterMode;
        // Touches no control takes go to the parking lot; water sort reads its taps itself.
        pointerField->SetActive(!water);
        if (water) {
            FitWater();
            return;
        }
        const auto* controller = GameplayController_Lotrix::Instance();
        const Gameplays::Lotrix::LevelMap* map =
            controller != nullptr ? controller->LevelMap() : nullptr;
        if (map != nullptr && map != fitted_.Get()) {
            fitted_ = const_cast<Gameplays::Lotrix::LevelMap*>(map);
            FitParking(*map);
        }
    }

  private:
    void TakeShortcut(GameplayManager& manager, UIManager& ui) {
        if (settings.waterMode) {
            SelectMode(manager, ui, GameplayType::WaterMode);
            ui.SwitchPanel_CreateLevelAtPlay(
                GameplayType::WaterMode, settings.waterLevel > 0 ? settings.waterLevel - 1 : -1);
            return;
        }
        if (!settings.dailyDay.empty()) {
            SelectMode(manager, ui, GameplayType::Lotrix);
            const std::string day = settings.dailyDay;
            if (auto* play = MyManager::UI::Menu::UIPlayPanel::Instance()) {
                play->_replayMadeLevel = [day] { ReplayDailyPuzzle(day); };
            }
            OpenDaily(day);
            return;
        }
        // No shortcut: the home screen is already up; without one the game goes on.
        const bool goOn =
            settings.parkingLevel > 0 || settings.continueParking || ui._homePanel.Get() == nullptr;
        if (!goOn) {
            return;
        }
        SelectMode(manager, ui, GameplayType::Lotrix);
        ui.SwitchPanel_CreateLevelAtPlay(
            GameplayType::Lotrix, settings.parkingLevel > 0 ? settings.parkingLevel - 1 : -1);
    }

    // The day's puzzle is made from the date (the same board for everyone that day) and proven
    // before it is shown, on a worker thread while a line over the screens says how far it has
    // got. A counted run (--frames) does not count its frames until the board is shown.
    void OpenDaily(const std::string& day) {
        int year = 0;
        int month = 0;
        int date = 0;
        if (std::sscanf(day.c_str(), "%d-%d-%d", &year, &month, &date) != 3 ||
            GameplayController_Lotrix::Instance() == nullptr) {
            Engine::Debug::LogError("Daily puzzle: no date in '" + day + "'");
            ReleaseDailyStartHold();
            return;
        }
        HoldFrameCount(true);
        const Engine::Ref<MainSceneOpener> self = this;
        MakeOnDemand(
            Gameplays::Lotrix::DailySeed(year, month, date),
            Gameplays::Lotrix::DailyDifficulty(year, month, date), "Making the daily puzzle",
            "The daily puzzle could not be made",
            [self, day](std::optional<Gameplays::Lotrix::LevelFile::Level> made) {
                if (MainSceneOpener* opener = self.Get()) {
                    opener->HoldFrameCount(false);
                }
                ReleaseDailyStartHold();
                if (!made) {
                    Engine::Debug::LogError("Daily puzzle of " + day + " could not be made");
                    return false;
                }
                made->name = "Daily puzzle " + day;
                MadeDailyBoard() = {day, *made};
                return OpenMadeLevel(*made, day);
            });
    }

    // A fresh level of the chosen difficulty for a player who has finished every level: made
    // from a new seed each time, proven like the daily puzzle, and replayed as it is.
    void OpenFresh(int32_t difficulty) {
        const uint64_t seed =
            static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        MakeOnDemand(seed, difficulty, "Making a new level", "The new level could not be made",
                     [difficulty](std::optional<Gameplays::Lotrix::LevelFile::Level> made) {
                         if (!made) {
                             Engine::Debug::LogError("A new level of difficulty " +
                                                     std::to_string(difficulty) +
                                                     " could not be made");
                             return false;
                         }
                         made->name = "New level";
                         if (auto* play = MyManager::UI::Menu::UIPlayPanel::Instance()) {
                             const Gameplays::Lotrix::LevelFile::Level level = *made;
                             play->_replayMadeLevel = [level] { OpenMadeLevel(level, ""); };
                         }
                         return OpenMadeLevel(*made, "");
                     });
    }

    // Makes a level on the worker thread under a veil over the screens whose line says how far
    // it has got; `opened` takes the level (none when it could not be made) and says whether it
    // is in play. The veil goes once it is; otherwise it says the level could not be made until
    // the next level is asked for. One level at a time.
    using Opened = std::function<bool(std::optional<Gameplays::Lotrix::LevelFile::Level>)>;
    void MakeOnDemand(uint64_t seed, int32_t difficulty, const std::string& what,
                      const std::string& failed, Opened opened) {
        using namespace Engine::UI;
        const auto* controller = GameplayController_Lotrix::Instance();
        if (controller == nullptr || (maker_.Get() != nullptr && maker_->Busy())) {
            return;
        }
        if (makerScreen_.Get() == nullptr) {
            Canvas* canvas = WidgetFactory::CreateCanvas("MadeLevelCanvas", 60);
            Image* veil = WidgetFactory::CreateImage(canvas->transform(), "Veil", {0, 0},
                                                     Engine::Color{0.08f, 0.2f, 0.4f, 0.85f});
            veil->GetComponent<RectTransform>()->Stretch();
            Text* line = WidgetFactory::CreateText(canvas->transform(), "MadeLevelText", "",
                                                   {1040, 120}, 58);
            line->SetColor(Engine::Color::white());
            makerScreen_ = canvas->gameObject();
            makerLine_ = line;
            maker_ = canvas->gameObject()->AddComponent<Gameplays::Lotrix::MadeLevelRequest>();
            progress_ = canvas->gameObject()->AddComponent<MadeLevelProgressLine>();
            progress_->maker = maker_.Get();
            progress_->line = line;
        }
        makerScreen_->SetActive(true);
        makerLine_->SetText(what + "\u2026");
        progress_->what = what;
        const int totalLevels = controller->TotalLevel();
        const Engine::Ref<Engine::GameObject> screen = makerScreen_.Get();
        const Engine::Ref<Text> line = makerLine_.Get();
        maker_->Begin(
            seed, difficulty,
            [difficulty, seed, totalLevels] {
                return ShippedLevelOf(difficulty, seed, totalLevels);
            },
            [screen, line, failed,
             opened](std::optional<Gameplays::Lotrix::LevelFile::Level> made) {
                if (!opened(std::move(made))) {
                    if (Text* label = line.Get()) {
                        label->SetText(failed);
                    }
                    return;
                }
                if (Engine::GameObject* veil = screen.Get()) {
                    veil->SetActive(false);
                }
            });
    }

    void HoldFrameCount(bool hold) {
        if (hold != holding_) {
            holding_ = hold;
            hold ? Engine::FrameCountHold::Hold() : Engine::FrameCountHold::Release();
        }
    }

    void OnDestroy() override { HoldFrameCount(false); }

    static void SelectMode(GameplayManager& manager, UIManager& ui, GameplayType type) {
        manager.SetGameplayType(type);
        manager.UpdateController();
        ui.UpdateUI();
    }

    void FitParking(const Gameplays::Lotrix::LevelMap& map) {
        waterFramed_ = false;
        backdrop->sprite = "lot_background";
        FrameBoard(camera, FramedLotSize(map), kLotBandHeight);
        FitBackdrop();
    }

    void FitWater() {
        if (waterFramed_) {
            return;
        }
        waterFramed_ = true;
        fitted_ = nullptr;
        backdrop->sprite = "water_background";
        FrameBoard(camera, {kWaterFieldWidth, 0.0f}, 1.0f);
        FitBackdrop();
    }

    void FitBackdrop() {
        const float size = camera.camera->orthographicSize;
        backdrop->size = {size * 2.0f * kReferenceWidth / kReferenceHeight, size * 2.0f};
    }

    bool opened_ = false;
    bool holding_ = false;
    Engine::Ref<Engine::GameObject> makerScreen_;
    Engine::Ref<Engine::UI::Text> makerLine_;
    Engine::Ref<Gameplays::Lotrix::MadeLevelRequest> maker_;
    Engine::Ref<MadeLevelProgressLine> progress_;
    bool waterFramed_ = false;
    Engine::Ref<Gameplays::Lotrix::LevelMap> fitted_;
};

}  // namespace

void BuildMainScene(const StartupSettings& settings) {
    Engine::GameObject::Create("Main");
    Engine::UI::WidgetFactory::EnsureEventSystem();

    Engine::GameObject* background = Engine::GameObject::Create("Background");
    auto* backdrop = background->AddComponent<Engine::SpriteRenderer>("lot_background");
    backdrop->sortingOrder = -100;

    const LevelCamera camera = AddLevelCamera({0.16f, 0.2f, 0.26f, 1.0f}, kWaterOrthographicSize);

    // The interface camera: one unit per reference pixel, for effects placed over the interface.
    Engine::GameObject* uiCameraObject = Engine::GameObject::Create("UI Camera");
    auto* uiCamera = uiCameraObject->AddComponent<Engine::Camera>();
    uiCamera->orthographicSize = kReferenceHeight * 0.5f;
    Engine::GameObject* listener = Engine::GameObject::Create("MyMouseListener");
    auto* mouse = listener->AddComponent<MyManager::MyListener::Mouse::MyMouseListener>();
    mouse->SetMainCam(camera.camera);
    mouse->SetUiCam(uiCamera);

    // Under every screen: touches that no control takes go to the parking lot.
    auto* field = Engine::UI::WidgetFactory::CreateCanvas("PlayFieldCanvas", 10);
    Engine::UI::Image* pointer = Engine::UI::WidgetFactory::CreateImage(
        field->transform(), "PointerField", {kReferenceWidth, kReferenceHeight},
        Engine::Color::clear());
    pointer->GetComponent<Engine::UI::RectTransform>()->Stretch();
    pointer->gameObject()->AddComponent<MyManager::MyListener::Mouse::MyMouseTriggerEvent>();

    Engine::GameObject* parkingLevels = Engine::GameObject::Create("Levels");
    Engine::GameObject* waterLevels = Engine::GameObject::Create("WaterLevels");
    auto* opener = listener->AddComponent<MainSceneOpener>();
    opener->settings = settings;
    opener->camera = camera;
    opener->backdrop = backdrop;
    opener->parkingLevels = parkingLevels->transform();
    opener->waterLevels = waterLevels->transform();
    opener->pointerField = pointer->gameObject();
}

void HoldFramesUntilDailyShown() {
    if (!DailyStartHeld()) {
        DailyStartHeld() = true;
        Engine::FrameCountHold::Hold();
    }
}

}  // namespace Scenes
