#include "scenes/WaterLevelScene.h"

#include <algorithm>
#include <string>

#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "modes/watersort/GamePlayController_WaterSort.h"
#include "modes/watersort/TubeController.h"
#include "modes/watersort/WaterSortLevelMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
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
#include "scenes/PresentationObjects.h"

namespace Scenes {

namespace {

using MyManager::GameCore::Gameplay::GameplayManager;
using MyManager::GameCore::Gameplay::GameplayType;

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
constexpr float kOrthographicSize = 4.4f;
// The widest row of tubes the layout makes, glass included: it fills the width at that size.
constexpr float kTubeFieldWidth = kOrthographicSize * 2.0f * kReferenceWidth / kReferenceHeight;

Engine::UI::RectTransform* Rect(Engine::Component* widget) {
    return widget->GetComponent<Engine::UI::RectTransform>();
}

// Opens level `index` through the gameplay manager (the controller starts it); false when it
// could not be built.
bool OpenLevel(GamePlayController_WaterSort* controller, int index) {
    GameplayManager* manager = GameplayManager::Instance();
    if (manager == nullptr || index < 0 || index >= controller->TotalLevel()) {
        return false;
    }
    if (controller->LevelMap() != nullptr) {
        manager->ClearLevel(false);
    }
    manager->SetGameplayType(GameplayType::WaterMode);
    manager->UpdateController();
    return manager->CreateLevel(GameplayType::WaterMode, index) &&
           controller->LevelMap() != nullptr;
}

struct Controls {
    Engine::UI::Text* title = nullptr;
    Engine::UI::Text* message = nullptr;
    Engine::UI::Button* next = nullptr;
    Engine::GameObject* notice = nullptr;
};

void Undo(GamePlayController_WaterSort* controller) {
    if (TubeController* tubes = controller->Tubes()) {
        tubes->Undo();
    }
}

void Restart(GamePlayController_WaterSort* controller, const Controls& controls) {
    if (!GamePlayController_WaterSort::IsPlaying()) {
        return;
    }
    const int index = controller->LevelIndex();
    controls.notice->SetActive(false);
    controls.message->SetText("");
    if (!OpenLevel(controller, index)) {
        controls.message->SetText("Level " + std::to_string(index + 1) + " could not be opened");
    }
}

void BuildControls(GamePlayController_WaterSort* controller) {
    using namespace Engine::UI;
    Canvas* canvas = WidgetFactory::CreateCanvas("PlayCanvas", 10);
    Engine::Transform* root = canvas->transform();
    auto controls = std::make_shared<Controls>();

    controls->title = WidgetFactory::CreateText(root, "LevelText", "", {700, 90}, 64);
    controls->title->SetColor(Engine::Color::white());
    Rect(controls->title)->Place({0.5f, 1.0f}, {0, -90}, {700, 90});
    controls->message = WidgetFactory::CreateText(root, "WinText", "", {1040, 120}, 54);
    controls->message->SetColor({1.0f, 0.9f, 0.35f, 1.0f});
    Rect(controls->message)->Place({0.5f, 1.0f}, {0, -190}, {1040, 120});

    Button* undo = WidgetFactory::CreateButton(root, "UndoBt", "Undo", {290, 120}, "button_blue");
    Rect(undo)->Place({0.1f, 0.0f}, {0, 150}, {290, 120});
    undo->Listen(undo->onClick, [controller] { Undo(controller); });
    Button* extra =
        WidgetFactory::CreateButton(root, "AddTubeBt", "+ Tube", {290, 120}, "button_green");
    Rect(extra)->Place({0.5f, 0.0f}, {0, 150}, {290, 120});
    extra->Listen(extra->onClick, [controller] {
        if (TubeController* tubes = controller->Tubes();
            tubes != nullptr && GamePlayController_WaterSort::IsPlaying()) {
            tubes->ShowSubTube();
        }
    });
    Button* restart =
        WidgetFactory::CreateButton(root, "RestartBt", "Restart", {290, 120}, "button_orange");
    Rect(restart)->Place({0.9f, 0.0f}, {0, 150}, {290, 120});
    restart->Listen(restart->onClick, [controller, controls] { Restart(controller, *controls); });
    Button* symbols =
        WidgetFactory::CreateButton(root, "SymbolsBt", "Symbols", {260, 100}, "button_blue");
    Rect(symbols)->Place({0.0f, 1.0f}, {30, -40}, {260, 100});
    symbols->Listen(symbols->onClick, [] {
        GamePlayController_WaterSort::SetColorBlind(!GamePlayController_WaterSort::IsColorBlind());
    });

    // The notice for a lost position: plain words and the two ways on.
    Image* notice = WidgetFactory::CreateImage(root, "UnwinnablePanel", {960, 520},
                                               Engine::Color{0.08f, 0.1f, 0.16f, 0.92f}, "", 40.0f);
    Rect(notice)->Place({0.5f, 0.5f}, {0, 0}, {960, 520});
    Text* noticeText = WidgetFactory::CreateText(
        notice->transform(), "Unwinnable_TMP",
        std::string(GamePlayController_WaterSort::kUnwinnableText), {860, 260}, 50);
    noticeText->SetColor(Engine::Color::white());
    Rect(noticeText)->Place({0.5f, 1.0f}, {0, -160}, {860, 260});
    Button* noticeUndo = WidgetFactory::CreateButton(notice->transform(), "NoticeUndoBt", "Undo",
                                                     {340, 130}, "button_blue");
    Rect(noticeUndo)->Place({0.3f, 0.0f}, {0, 110}, {340, 130});
    noticeUndo->Listen(noticeUndo->onClick, [controller] { Undo(controller); });
    Button* noticeRestart = WidgetFactory::CreateButton(notice->transform(), "NoticeRestartBt",
                                                        "Restart", {340, 130}, "button_orange");
    Rect(noticeRestart)->Place({0.7f, 0.0f}, {0, 110}, {340, 130});
    noticeRestart->Listen(noticeRestart->onClick,
                          [controller, controls] { Restart(controller, *controls); });
    controls->notice = notice->gameObject();
    controls->notice->SetActive(false);

    // Until the win panel exists: after a win the player goes on to the next level from here.
    controls->next =
        WidgetFactory::CreateButton(root, "NextBt", "Next", {480, 150}, "button_green");
    Rect(controls->next)->Place({0.5f, 0.0f}, {0, 330}, {480, 140});
    controls->next->gameObject()->SetActive(false);
    controls->next->Listen(controls->next->onClick, [controller, controls] {
        const int next = controller->LevelIndex() + 1;
        controls->next->gameObject()->SetActive(false);
        controls->message->SetText("");
        if (OpenLevel(controller, next)) {
            controls->title->SetText("Level " + std::to_string(next + 1));
        } else {
            controls->message->SetText("Level " + std::to_string(next + 1) +
                                       " could not be opened");
        }
    });

    controls->title->SetText("Level " + std::to_string(controller->LevelIndex() + 1));
    canvas->Listen(controller->gameWon, [controller, controls] {
        const auto result = controller->EndGameResultAbstract();
        const auto* finance = MyManager::GameCore::Finance::FinanceManager::Instance();
        if (result == nullptr) {
            return;
        }
        std::string stars;
        for (int i = 0; i < 3; ++i) {
            stars += i < result->_star ? "\u2605" : "\u2606";
        }
        const int coins = finance ? static_cast<int>(finance->CoinPerGame()) : 0;
        controls->notice->SetActive(false);
        controls->message->SetText("Sorted!  " + stars + "  +" + std::to_string(coins) + " coins");
        controls->next->gameObject()->SetActive(controller->LevelIndex() + 1 <
                                                controller->TotalLevel());
    });
    canvas->Listen(controller->unwinnableShown,
                   [controls](const std::string&) { controls->notice->SetActive(true); });
    canvas->Listen(controller->unwinnableCleared,
                   [controls] { controls->notice->SetActive(false); });
}

// Z undoes, T adds the extra tube, C switches the colour-blind symbols, for the level in play.
class WaterKeys : public Engine::Component {
  public:
    std::string TypeName() const override { return "WaterKeys"; }

  protected:
    void Update() override {
        auto* controller = GamePlayController_WaterSort::Instance();
        TubeController* tubes = controller ? controller->Tubes() : nullptr;
        if (tubes == nullptr || !GamePlayController_WaterSort::IsPlaying()) {
            return;
        }
        if (Engine::Input::GetKeyDown("Z")) {
            tubes->Undo();
        }
        if (Engine::Input::GetKeyDown("T")) {
            tubes->ShowSubTube();
        }
        if (Engine::Input::GetKeyDown("C")) {
            GamePlayController_WaterSort::SetColorBlind(
                !GamePlayController_WaterSort::IsColorBlind());
        }
    }
};

int NextLevelIndex(const GamePlayController_WaterSort& controller) {
    const auto mode = controller.GameplayModeData();
    const int next = mode ? static_cast<int>(mode->LevelIndex()) : 0;
    return std::clamp(next, 0, std::max(0, controller.TotalLevel() - 1));
}

class WaterLevelOpener : public Engine::Component {
  public:
    int levelNumber = 1;
    Engine::Transform* levels = nullptr;
    LevelCamera camera;

    std::string TypeName() const override { return "WaterLevelOpener"; }

  protected:
    void Update() override {
        GameplayManager* manager = GameplayManager::Instance();
        auto* controller = GamePlayController_WaterSort::Instance();
        if (opened_ || manager == nullptr || controller == nullptr || !manager->IsInitialized() ||
            Engine::SceneManager::HasPendingWork()) {
            return;
        }
        opened_ = true;
        controller->_levelMapClone_Parent = levels;
        const int index = levelNumber > 0 ? levelNumber - 1 : NextLevelIndex(*controller);
        const bool opened = OpenLevel(controller, index);
        FrameBoard(camera, {kTubeFieldWidth, 0.0f}, 1.0f);
        BuildControls(controller);
        if (!opened) {
            Engine::Debug::LogError("Water-sort level " + std::to_string(index + 1) +
                                    " could not be opened");
            if (auto* text = Engine::GameObject::Find("WinText")) {
                if (auto* label = text->GetComponent<Engine::UI::Text>()) {
                    label->SetText("Level " + std::to_string(index + 1) + " could not be opened");
                }
            }
        }
    }

  private:
    bool opened_ = false;
};

}  // namespace

void BuildWaterLevelScene(int levelNumber) {
    Engine::UI::WidgetFactory::EnsureEventSystem();
    Engine::GameObject* background = Engine::GameObject::Create("Background");
    auto* backdrop = background->AddComponent<Engine::SpriteRenderer>("water_background");
    backdrop->sortingOrder = -100;
    backdrop->size = {kOrthographicSize * 2.0f * kReferenceWidth / kReferenceHeight,
                      kOrthographicSize * 2.0f};

    const LevelCamera camera = AddLevelCamera({0.13f, 0.19f, 0.29f, 1.0f}, kOrthographicSize);

    Engine::GameObject* levels = Engine::GameObject::Create("Levels");
    Engine::GameObject* keys = Engine::GameObject::Create("WaterKeys");
    keys->AddComponent<WaterKeys>();
    auto* opener = keys->AddComponent<WaterLevelOpener>();
    opener->levels = levels->transform();
    opener->levelNumber = levelNumber;
    opener->camera = camera;
}

GamePlayController_WaterSort* AddWaterSortController(
    Engine::Transform* parent,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds) {
    auto* controller = Engine::GameObject::Create("GamePlayController_WaterSort", parent)
                           ->AddComponent<GamePlayController_WaterSort>();
    controller->_audioAsset = std::move(sounds);
    return controller;
}

}  // namespace Scenes
