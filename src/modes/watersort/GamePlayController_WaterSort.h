#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "modes/watersort/WaterData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

class WaterSortLevelMap;
class TubeController;
namespace WaterSort {
struct WaterLevel;
}

// The water-sort mode's controller: its colour table and tube skins, the values the pour
// animation is tuned with, whether the pointer is over the interface, and the mode's win: three
// stars and 50 coins every time. It also watches the live position: when the solver proves that
// no sequence of pours can win any more, the player is told so.
class GamePlayController_WaterSort
    : public MyManager::GameCore::Gameplay::Abstract::GameplayControllerAbstract {
  public:
    using Base = MyManager::GameCore::Gameplay::Abstract::GameplayControllerAbstract;

    GamePlayController_WaterSort();
    ~GamePlayController_WaterSort() override;

    static GamePlayController_WaterSort* Instance() { return instance_; }

    WaterData waterData = WaterData::Default();
    Engine::Color emptyColor = Engine::Color::clear();
    Engine::Vector3 localPosPourRight{-0.127f, 0.4f, 0.0f};
    Engine::Vector3 localPosPourLeft{0.127f, 0.4f, 0.0f};
    float timeMoving = 0.8f;
    float pourSpeed = 0.04f;
    float xAsis = 0.7f;
    int32_t currentSkin = 0;
    float timerPour = 0.5f;            // not read by the game
    float timeMoveToOtherTube = 0.5f;  // not read by the game

    // Coins a water-sort win pays.
    static constexpr int32_t kCoinPerWin = 50;

    // Whether the home screen's mode button opens the mode: the remote record's own key
    // "mode_water_enabled" (absent means false). Until the remote record is part of the game
    // this answers false, so the button keeps its "Coming Soon".
    static bool IsModeWaterEnabled();

    // Colour-blind symbols on the liquid layers (a setting the player keeps).
    static bool IsColorBlind();
    static void SetColorBlind(bool on);

    // The per-frame steps of the pour are written for one frame at 60 Hz; this scales them by
    // the frame's time so the pour looks the same at any frame rate.
    static float FrameScale();

    // The base builds level `levelIndex`; the level then starts at once.
    void CreateLevel(int levelIndex) override;
    // Builds a level from level data already read (tests and tools).
    void CreateLevelFrom(const WaterSort::WaterLevel& level, int levelIndex);
    void Clear() override;
    void WinGame() override;
    void LateStart(int index) override;

    bool IsPointerOverUIObject() const;
    static bool IsPlaying();

    WaterSortLevelMap* LevelMap() const;
    TubeController* Tubes() const;

    // Plays a sound of the mode ("Tube Up", "Pour", "Tube Full", "Win").
    void PlayAudio_(std::string_view key);
    void PlayPourSound();
    void StopPourSound();

    // What the tube controller reports, for the sounds, the play screen and the watch.
    void OnTubeSelected();
    void OnPourStarted();
    void OnUndone();
    void OnPositionChanged();

    // Raised for every sound the mode plays; once a win is rated; when the live position can no
    // longer be won (with the text shown) and when that notice no longer holds (after an undo).
    Engine::Event<const std::string&> soundPlayed;
    Engine::Event<> gameWon;
    Engine::Event<const std::string&> unwinnableShown;
    Engine::Event<> unwinnableCleared;
    Engine::Event<> playScreenRefreshed;

    // The notice the player sees when the position cannot be won.
    static constexpr std::string_view kUnwinnableText =
        "No sequence of pours can sort these tubes any more. Undo a pour or restart the level.";
    bool IsUnwinnableShown() const { return unwinnableShown_; }
    // Whether the watch has an answer pending on its worker.
    bool IsWatchRunning() const;

    std::string TypeName() const override { return "GamePlayController_WaterSort"; }

  protected:
    void LateAwake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void RequestWatch();
    void StopWatch();

    static GamePlayController_WaterSort* instance_;
    bool pourSoundOn_ = false;
    bool unwinnableShown_ = false;
    bool watchWanted_ = false;

    // The worker that proves the live position lost; the answer is picked up in Update.
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::mutex answerLock_;
    std::optional<bool> answer_;  // winnable?
    uint64_t generation_ = 0;
    uint64_t answerGeneration_ = 0;
    bool workerBusy_ = false;
};
