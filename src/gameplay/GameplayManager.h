#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Abstract/CentralInstance.h"
#include "core/Threading/TaskProgress.h"
#include "gameplay/GameplayType.h"
#include "persistence/GameCore/Gameplay/GameplayData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "presentation/Audio/AudioAsset.h"

namespace MyManager::GameCore::Gameplay {

namespace Abstract {
class GameplayControllerAbstract;
}

// The hub of play: finishes the game's start after the other managers, owns the gameplay
// progress record, holds one controller per mode and runs a level's life — create, start,
// pause, resume, end with its result screens, clear.
//
// Level flags by state: idle, loaded: all false; loading: IsLoading; playing: IsPlaying;
// paused: IsPlaying and IsPausing; ending: IsEnding; ended: IsEnded; clearing: IsUnloading.
class GameplayManager : public Engine::Component,
                        public MyManager::Abstract::CentralInstance<GameplayManager> {
  public:
    using Controller = Abstract::GameplayControllerAbstract;
    // The live progress record (null before the start).
    static std::shared_ptr<Gameplay::GameplayData> GameplayData();

    // The music track for an "ABTest_BGM" value; empty for 0 (no music).
    static std::string BackgroundTrackOf(int abTestBgm);

    // Runs the gameplay start once (later calls while starting or started do nothing); the task
    // completes when the start has finished.
    Engine::Task<void> LateStart();

    Controller* GetGameplayControllerAbstract(Gameplay::GameplayType type) const;
    bool IsAvaliableMode(Gameplay::GameplayType type) const;
    bool IsAvaliableLevel(Gameplay::GameplayType type, int levelIndex) const;
    bool IsUnlockLevel(Gameplay::GameplayType type, int levelIndex) const;
    std::shared_ptr<GameplayModeData> GetGameplayModeData(Gameplay::GameplayType type) const;
    std::shared_ptr<GameplayModeData> GetGameplayModeData_Normal() const;
    Controller* GetGameplayController_Normal() const;
    // Makes the controller of GameplayType() the current one.
    void UpdateController();
    // Whether the pointer is over at least one interface element.
    static bool IsPointerOverUIObject();

    // Has the current controller build the level; false (progress faulted) without one. True
    // without effect while a level is already being created.
    bool CreateLevel(Gameplay::GameplayType type, int levelIndex);
    bool CreateLevel_Immediately(Gameplay::GameplayType type, int levelIndex);
    // The controller's report that creation has ended, successfully or not.
    void CreateLevelCompleted();
    void StartLevel(bool playImmediately);
    virtual void PauseLevel();
    virtual void ResumeLevel();
    // Ends the level and runs the end sequence after `delayTime` seconds; ignored while ending.
    void EndGame(float delayTime);
    // Back to idle; `restartMusic` restarts the background music.
    void ClearLevel(bool restartMusic);
    void ClearGameplay();

    bool IsInitializing() const { return _isInitializing; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsLoading() const { return _isLoading; }
    bool IsUnloading() const { return _isUnloading; }
    bool IsPlaying() const { return _isPlaying; }
    bool IsPausing() const { return _isPausing; }
    bool IsEnding() const { return _isEnding; }
    bool IsEnded() const { return _isEnded; }
    // A level is being created while the previous one is cleared.
    bool IsMemoryOverload() const { return _isLoading && _isUnloading; }
    Gameplay::GameplayType GameplayType() const { return _gameplayType; }
    void SetGameplayType(Gameplay::GameplayType value) { _gameplayType = value; }
    Controller* GameplayControllerAbstract() const { return _gameplayControllerAbstract.Get(); }
    int LevelIndex() const { return _levelIndex; }
    const std::shared_ptr<Threading::TaskProgress>& CreateLevel_TaskProgress() const {
        return _createLevel_TaskProgress;
    }

    // Set in the scene (the editor's values). Position i holds the controller of mode i; a
    // position may be empty.
    int _version = 1;
    bool _isEnable_FocusPause = true;
    // The mode controllers, by GameplayType position.
    std::vector<Engine::Ref<Controller>> _gameplayControllerAbstracts;
    Gameplay::GameplayType _gameplayType = Gameplay::GameplayType::Lotrix;
    // The background music ("Background" ... "Background 3").
    std::shared_ptr<const GameElement::Audio::AudioAsset> _bgm_audioAsset;

    // What the end of a level asks of the interface, which sits above gameplay: the scene that
    // builds the panels fills these in. An empty entry is skipped with a note.
    struct EndOfLevelInterface {
        std::function<void()> playWinConfetti;
        std::function<void()> setupWinPanel;
        // The rate popup, whose follow-up switches to the win panel.
        std::function<void()> openRatePopupThenWinPanel;
        // An interstitial when the remote record allows one after a win, then the win panel.
        std::function<void()> showInterstitialThenWinPanel;
        std::function<void()> setupLosePanel;
        std::function<void()> showInterstitialThenLosePanel;
    };
    EndOfLevelInterface _endOfLevelInterface;

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

  private:
    Engine::Routine IEStart();
    Engine::Routine IELateStart(Engine::TaskCompletionSource<void> done);
    Engine::Routine IEEndGame(float delayTime);
    void StartData();
    static std::shared_ptr<Gameplay::GameplayData> Create_GameplayData();
    void ResetData();
    void CheckData();
    void UpdateData();

    // The calls into other parts of the game, each in one place.
    void PlayBackgroundMusic(const std::string& track);
    void CrossFadeBackgroundMusic();
    void ApplyGraphicsQuality();
    void IncreaseFreeSkinProgress();
    void CheckFreeSkin();
    void ReleasePositionalSounds();
    void DeactivatePooledEffects();
    void ResetVirtualCamera();
    void PlayWinConfetti();
    void SetupWinPanel();
    bool CanShowRatePopup(int levelIndex);
    void OpenRatePopupThenWinPanel();
    void ShowInterstitialThenWinPanel();
    void SetupLosePanel();
    void ShowInterstitialThenLosePanel();

    bool _isInitializing = false;
    bool _isInitialized = false;
    bool _isLoading = false;
    bool _isUnloading = false;
    bool _isPlaying = false;
    bool _isPausing = false;
    bool _isEnding = false;
    bool _isEnded = false;
    std::shared_ptr<Gameplay::GameplayData> _gameplayData;
    std::shared_ptr<Threading::TaskProgress> _createLevel_TaskProgress;
    Engine::Ref<Controller> _gameplayControllerAbstract;
    int _levelIndex = 0;
    Engine::Coroutine _ieEndGame;
};

}  // namespace MyManager::GameCore::Gameplay
