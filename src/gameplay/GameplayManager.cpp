/*
 * Runs a level's life from the game's start to the result screens. A coroutine waits for the core
 * manager, then brings up data, controllers, elements and interface in that order. After that, the
 * level calls set a shared group of flags and pass the request to the current mode controller.
 * CreateLevel raises the loading flag and CreateLevelCompleted lowers it, so the controller has to
 * report back before another level can be created. EndGame settles the rewards at once and leaves
 * the result screens to a coroutine, which ClearLevel can cancel.
 */
#include "gameplay/GameplayManager.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "core/ManagerSteps.h"
#include "economy/Finance/FinanceManager.h"
#include "economy/Skin/SkinManager.h"
#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "persistence/GameCore/LiveRecord.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "persistence/GameSetting/Graphic/GraphicSettingManager.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Waits.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "presentation/Audio/Audio3DManager.h"
#include "presentation/Audio/AudioManager.h"
#include "presentation/Camera/VirtualCameraManager.h"
#include "presentation/Effect/EffectManager.h"
#include "services/Analytics/AnalyticsEvents.h"
#include "services/GameRemote/GameRemoteManager.h"

namespace MyManager::GameCore::Gameplay {
namespace {

using GameElement::Audio::Audio3DManager;
using GameElement::Audio::AudioManager;
using GameTime::GameTimeManager;
using Threading::TaskProgressStatus;

// One of the interface's hooks for the end of a level. A scene without the interface (a test's
// bare tree) leaves it empty: the skipped call is named in the log.
void RunInterfaceHook(const std::function<void()>& hook, std::string_view manager,
                      std::string_view call) {
    if (hook) {
        hook();
        return;
    }
    // A missing hook does not stop the end sequence, so the flags still reach the ended state.
    // Both names serve only this message.
    Engine::Debug::LogWarning("GameplayManager: " + std::string(call) + " skipped (no " +
                              std::string(manager) + " in this scene)");
}

}  // namespace

// Null without a registered manager, and also until StartData has set the record.
std::shared_ptr<Gameplay::GameplayData> GameplayManager::GameplayData() {
    return instance_ != nullptr ? instance_->_gameplayData : nullptr;
}

std::string GameplayManager::BackgroundTrackOf(int abTestBgm) {
    switch (abTestBgm) {
        case 0:
            return "";
        case 2:
            return "Background 1";
        case 3:
            return "Background 2";
        case 4:
            return "Background 3";
        // Value 1, the default IELateStart uses when the preference is absent, lands here with
        // every unlisted value. The numbered tracks run one behind the value, so 2 gives
        // "Background 1".
        default:
            return "Background";
    }
}

void GameplayManager::Awake() {
    // Only the registered instance installs the level query. The query looks up instance_ on each
    // call instead of capturing this, so it answers false when there is no manager.
    if (RegisterInstance()) {
        _isInitializing = false;
        _isInitialized = false;
        GameTimeManager::SetLevelPlayingQuery(
            [] { return instance_ != nullptr && instance_->IsPlaying(); });
    }
}

void GameplayManager::OnDestroy() {
    // Released under the same owner, this, that StartData passed to Set.
    LiveRecord<Gameplay::GameplayData>::Release(this);
    ReleaseInstance();
}

void GameplayManager::Start() {
    // A manager that is not the registered instance stops here, so it does not begin a second
    // start sequence.
    if (instance_ != this) {
        return;
    }
    StartCoroutine(IEStart());
}

Engine::Routine GameplayManager::IEStart() {
    // Checks once a frame whether the core manager is ready. The loop also ends when someone has
    // called LateStart directly in the meantime, as one of the two flags is then up.
    while (!_isInitializing && !_isInitialized) {
        if (GameManager::Instance() != nullptr && GameManager::IsInitialized()) {
            LateStart();
            co_return;
        }
        co_await Engine::WaitForEndOfFrame{};
    }
}

Engine::Task<void> GameplayManager::LateStart() {
    Engine::TaskCompletionSource<void> done;
    Engine::Task<void> task = done.task();
    // A call made during a running start gets a task that is already complete; IsInitialized tells
    // whether the start has really finished.
    if (_isInitializing || _isInitialized) {
        done.SetResult();  // the start runs once; the running one carries on
        return task;
    }
    if (!StartCoroutine(IELateStart(done))) {
        done.SetException(std::make_exception_ptr(
            std::runtime_error("the gameplay manager's object is inactive")));
    }
    return task;
}

Engine::Routine GameplayManager::IELateStart(Engine::TaskCompletionSource<void> done) {
    Engine::Debug::Log("GameplayManager Manager");
    // Raised before the first step so that a second LateStart backs off. A failed step lowers it
    // again, which lets LateStart be called once more.
    _isInitializing = true;
    const ManagerStartOrder& order = GameManager::StartOrder();
    // A failure here ends the start before the record and the controllers have been touched.
    if (!RunManagerSteps("GameplayManager", order.gameplayEconomy)) {
        _isInitializing = false;
        done.SetException(std::make_exception_ptr(std::runtime_error("gameplay start stopped")));
        co_return;
    }

    Engine::Debug::Log("GameplayManager Data");
    StartData();
    // The position is the mode number, so empty positions are skipped without moving the later
    // ones: with a controller at 0, nothing at 1 and a controller at 2, the last one still gets 2.
    for (size_t i = 0; i < _gameplayControllerAbstracts.size(); ++i) {
        if (Controller* controller = _gameplayControllerAbstracts[i].Get()) {
            controller->LateStart(static_cast<int>(i));
        }
    }
    // The mode chosen in the scene is ready to play before the home screen picks one.
    UpdateController();
    if (!_createLevel_TaskProgress) {
        _createLevel_TaskProgress = Threading::TaskProgress::CreateTaskProgress();
    }
    // An existing progress object is reset, not replaced, so code that already holds the pointer
    // goes on seeing the live one.
    _createLevel_TaskProgress->ResetProgress();

    Engine::Debug::Log("GameplayManager Element");
    const bool elementsStarted = RunManagerSteps("GameplayManager", order.gameplayElements);
    Engine::Debug::Log("GameplayManager UI");
    // The interface steps run only if the element steps succeeded. A failure at this stage leaves
    // the record and the controllers as they were set up above.
    if (!elementsStarted || !RunManagerSteps("GameplayManager", order.gameplayInterface)) {
        _isInitializing = false;
        done.SetException(std::make_exception_ptr(std::runtime_error("gameplay start stopped")));
        co_return;
    }

    Engine::Debug::Log("GameplayManager Async");
    // The effect pool fills over a few frames; gameplay counts as started once it is ready.
    // The start order has started it, so it is there.
    co_await Engine::WaitUntil{[] {
        const auto* effects = GameElement::Effect::EffectManager::Instance();
        // A missing effect manager counts as ready, so it cannot hold up the start forever.
        return effects == nullptr || effects->IsInitialized();
    }};

    Engine::Debug::Log("GameplayManager Level");
    // No wait lies between these two lines, so after a successful start LateStart cannot find both
    // flags down and run again.
    _isInitializing = false;
    _isInitialized = true;
    GameManager::SetIsGameplayInitialized(true);
    PlayBackgroundMusic(BackgroundTrackOf(Engine::PlayerPrefs::GetInt("ABTest_BGM", 1)));

    co_await Engine::WaitForFrame{};
    GameManager::SaveGameData_Handle();
    ApplyGraphicsQuality();
    // The task resolves a frame or more after IsInitialized turns true, once the save and the
    // quality change have been requested.
    done.SetResult();
}

void GameplayManager::StartData() {
    auto core = LiveSaveRecords::CoreData();
    // The pointer is shared with the core record, not a copy, so later changes through
    // _gameplayData show up in the core record as well.
    _gameplayData = core->_gameplayData;
    if (!_gameplayData) {
        _gameplayData = Create_GameplayData();
        // Stored before ResetData fills it, which works because both pointers refer to the same
        // object.
        core->_gameplayData = _gameplayData;
        ResetData();
    }
    LiveRecord<Gameplay::GameplayData>::Set(_gameplayData, this);
    CheckData();
    // Only an older record is raised. With _version at 1, a stored 0 becomes 1 and a stored 2
    // stays 2.
    if (_gameplayData->_version < _version) {
        _gameplayData->_version = _version;
    }
}

std::shared_ptr<Gameplay::GameplayData> GameplayManager::Create_GameplayData() {
    auto record = std::make_shared<Gameplay::GameplayData>();
    // ResetData does not touch these two flags, so their starting value comes from here.
    record->_isTutExtraSpear = true;
    record->_isTutSkinShop = true;
    return record;
}

void GameplayManager::ResetData() {
    _gameplayData->_version = _version;
    _gameplayData->_totalPlayTime_Count = 0;
    _gameplayData->_totalRestartTime_Count = 0;
    _gameplayData->_totalPlayTime_Ticks = 0;
    // Drops whatever modes were stored and leaves a present but empty collection.
    _gameplayData->_gameplayModeDatas.emplace();
}

void GameplayManager::CheckData() {
    // A loaded record may come without its mode collection. An empty one is added then, while an
    // existing one is kept as it is.
    if (!_gameplayData->_gameplayModeDatas) {
        _gameplayData->_gameplayModeDatas.emplace();
    }
}

void GameplayManager::UpdateData() {
    _gameplayData->_version = _version;
}

GameplayManager::Controller* GameplayManager::GetGameplayControllerAbstract(
    Gameplay::GameplayType type) const {
    // The enum value doubles as the list index. Negative values, values past the end and empty
    // positions all give null, so callers need a single check. With three positions, 0 to 2 are
    // looked up and 3 gives null.
    const int position = static_cast<int>(type);
    if (position < 0 || position >= static_cast<int>(_gameplayControllerAbstracts.size())) {
        return nullptr;
    }
    return _gameplayControllerAbstracts[static_cast<size_t>(position)].Get();
}

bool GameplayManager::IsAvaliableMode(Gameplay::GameplayType type) const {
    return GetGameplayControllerAbstract(type) != nullptr;
}

bool GameplayManager::IsAvaliableLevel(Gameplay::GameplayType type, int levelIndex) const {
    const Controller* controller = GetGameplayControllerAbstract(type);
    // A mode without a controller has no available levels; IsUnlockLevel answers the same way.
    return controller != nullptr && controller->IsAvaliableLevel(levelIndex);
}

bool GameplayManager::IsUnlockLevel(Gameplay::GameplayType type, int levelIndex) const {
    const Controller* controller = GetGameplayControllerAbstract(type);
    return controller != nullptr && controller->IsUnlockLevel(levelIndex);
}

std::shared_ptr<GameplayModeData> GameplayManager::GetGameplayModeData(
    Gameplay::GameplayType type) const {
    const Controller* controller = GetGameplayControllerAbstract(type);
    return controller != nullptr ? controller->GameplayModeData() : nullptr;
}

std::shared_ptr<GameplayModeData> GameplayManager::GetGameplayModeData_Normal() const {
    // The normal mode is fixed to Lotrix, whichever mode is currently selected.
    return GetGameplayModeData(Gameplay::GameplayType::Lotrix);
}

GameplayManager::Controller* GameplayManager::GetGameplayController_Normal() const {
    return GetGameplayControllerAbstract(Gameplay::GameplayType::Lotrix);
}

void GameplayManager::UpdateController() {
    // SetGameplayType only stores the type, so this call must follow it before the next
    // CreateLevel. A type without a controller leaves the current one null.
    _gameplayControllerAbstract = GetGameplayControllerAbstract(_gameplayType);
}

bool GameplayManager::IsPointerOverUIObject() {
    return !Engine::UI::EventSystem::RaycastAll(Engine::Input::mousePosition()).empty();
}

bool GameplayManager::CreateLevel(Gameplay::GameplayType type, int levelIndex) {
    // A second request is dropped together with its type and index. True then means that a
    // creation is under way, not that this level is being built.
    if (_isLoading) {
        return true;
    }
    _isLoading = true;
    // ClearLevel holds the matching EnableGC.
    GameManager::DisableGC();
    if (!_createLevel_TaskProgress) {
        _createLevel_TaskProgress = Threading::TaskProgress::CreateTaskProgress();
    }
    _createLevel_TaskProgress->ResetProgress();
    // Kept for the end sequence, which passes it to the rate popup check.
    _levelIndex = levelIndex;
    // With no controller nobody would call CreateLevelCompleted, so the loading flag is lowered
    // here. The progress is marked done as well as faulted, so code waiting for it to finish does
    // not wait on.
    if (_gameplayControllerAbstract == nullptr) {
        _createLevel_TaskProgress->SetIsDone(true);
        _createLevel_TaskProgress->SetPercentCompleted(1.0f);
        _createLevel_TaskProgress->SetTaskProgressStatus(TaskProgressStatus::Faulted);
        _isLoading = false;
        return false;
    }
    // The current controller builds the level whatever `type` says, since `type` is only logged
    // below. The mode must therefore have been chosen through UpdateController beforehand.
    _gameplayControllerAbstract->CreateLevel(levelIndex);
    const auto mode = _gameplayControllerAbstract->GameplayModeData();
    Analytics::AnalyticsEvents::LogEvent(Analytics::AnalyticsEvents::LevelRequested(
        static_cast<int>(type), levelIndex, mode && mode->_isCompletedAllLevel));
    return true;
}

bool GameplayManager::CreateLevel_Immediately(Gameplay::GameplayType type, int levelIndex) {
    return CreateLevel(type, levelIndex);
}

void GameplayManager::CreateLevelCompleted() {
    // Lowered before the mode check, so that a new level can be requested in every mode.
    _isLoading = false;
    if (_gameplayType != Gameplay::GameplayType::Lotrix) {
        return;
    }
    if (const auto parking = GetGameplayModeData(Gameplay::GameplayType::Lotrix)) {
        // The save holds a level number, not an index: a highest index of 4 is stored as 5. It
        // follows the highest level reached, not the one just created.
        LiveSaveRecords::SetGame_PlayLevel(static_cast<int>(parking->_highestLevelIndex) + 1);
    }
    if (_gameplayData) {
        _gameplayData->_totalPlayTime_Count += 1;
        const auto mode = _gameplayControllerAbstract != nullptr
                              ? _gameplayControllerAbstract->GameplayModeData()
                              : nullptr;
        // Once every level of the mode is done, a further play raises both counts.
        if (mode && mode->_isCompletedAllLevel) {
            _gameplayData->_totalRestartTime_Count += 1;
        }
    }
}

void GameplayManager::StartLevel(bool playImmediately) {
    // The flags are set as a group so that they match one of the states listed in the header.
    // Lowering _isEnding also matters to EndGame, which ignores calls while it is up.
    _isPlaying = true;
    _isPausing = false;
    _isEnding = false;
    _isEnded = false;
    if (GameTimeManager* time = GameTimeManager::Instance()) {
        time->StartGame();
    }
    if (_gameplayControllerAbstract != nullptr) {
        _gameplayControllerAbstract->StartLevel(playImmediately);
    } else {
        // A missing controller is only logged; the flags, the clock and the play count change all
        // the same.
        Engine::Debug::Diagnostic("_gameplayController == null");
    }
    LiveSaveRecords::SetGame_PlayTime_Count(LiveSaveRecords::Game_PlayTime_Count() + 1);
}

void GameplayManager::PauseLevel() {
    // Stays true during a pause, so the query given to GameTimeManager still reports a level in
    // play. Check IsPausing too to tell the two states apart.
    _isPlaying = true;
    _isPausing = true;
    _isEnding = false;
    _isEnded = false;
    if (GameTimeManager* time = GameTimeManager::Instance()) {
        time->PauseGame();
    }
    if (_gameplayControllerAbstract != nullptr) {
        _gameplayControllerAbstract->PauseLevel();
    }
}

void GameplayManager::ResumeLevel() {
    // Leaves the same flags as StartLevel, but the clock is resumed instead of started and the
    // play count does not go up.
    _isPlaying = true;
    _isPausing = false;
    _isEnding = false;
    _isEnded = false;
    if (GameTimeManager* time = GameTimeManager::Instance()) {
        time->ResumeGame();
    }
    if (_gameplayControllerAbstract != nullptr) {
        _gameplayControllerAbstract->ResumeLevel();
    }
}

void GameplayManager::OnApplicationFocus(bool hasFocus) {
    // A level paused through PauseLevel is left alone, because returning to the window must not
    // restart a clock that was stopped on purpose. The focus pause itself changes only the clock
    // and not _isPausing.
    if (instance_ != this || !_isInitialized || !_isPlaying || _isPausing) {
        return;
    }
    GameTimeManager* time = GameTimeManager::Instance();
    if (time == nullptr) {
        return;
    }
    // Regaining focus resumes whatever _isEnable_FocusPause says, so the clock does not stay
    // stopped if the setting is turned off while the game is in the background.
    if (hasFocus) {
        time->ResumeGame();
    } else if (_isEnable_FocusPause) {
        time->PauseGame();
    }
}

void GameplayManager::EndGame(float delayTime) {
    // Without this check a repeated call during the end sequence would set the bonus and move the
    // skin progress again.
    if (_isEnding) {
        return;
    }
    _isPlaying = false;
    _isPausing = false;
    _isEnding = true;
    _isEnded = false;
    if (GameTimeManager* time = GameTimeManager::Instance()) {
        time->EndGame();
    }
    if (auto* finance = Finance::FinanceManager::Instance()) {
        finance->SetBonus();
    }
    // The controller's result must be in place before EndGame is called, as the rewards are
    // decided from it right here.
    const auto result = _gameplayControllerAbstract != nullptr
                            ? _gameplayControllerAbstract->EndGameResultAbstract()
                            : nullptr;
    // Only a win that is not a replay moves the free skin forward. A replayed win matches neither
    // branch, a loss runs the check whether replayed or not, and a missing result does nothing.
    if (result && result->_isWinGame && !result->_isRestartGame) {
        IncreaseFreeSkinProgress();
    } else if (result && !result->_isWinGame) {
        CheckFreeSkin();
    }
    // Stopping an earlier sequence keeps two of them from opening result panels on top of each
    // other.
    if (_ieEndGame) {
        StopCoroutine(_ieEndGame);
    }
    _ieEndGame = StartCoroutine(IEEndGame(delayTime));
    // Requested before the delay runs out, so the save does not depend on the result screens being
    // reached.
    GameManager::SaveGameData_Handle();
}

Engine::Routine GameplayManager::IEEndGame(float delayTime) {
    // This wait lets EndGame store the coroutine handle and request the save before the sequence
    // goes on.
    co_await Engine::WaitForEndOfFrame{};
    co_await Engine::WaitForSeconds{delayTime};
    // Read again after the delay instead of being carried over from EndGame, so a result replaced
    // in the meantime decides which panel appears.
    const auto result = _gameplayControllerAbstract != nullptr
                            ? _gameplayControllerAbstract->EndGameResultAbstract()
                            : nullptr;
    if (result && result->_isWinGame) {
        PlayWinConfetti();
        co_await Engine::WaitForSeconds{0.5f};
        // Prepared before the choice below because both paths lead to the win panel.
        SetupWinPanel();
        // The popup takes the place of the interstitial: when it is due, this sequence asks for no
        // ad.
        if (CanShowRatePopup(_levelIndex)) {
            OpenRatePopupThenWinPanel();
        } else {
            ShowInterstitialThenWinPanel();
        }
    } else {
        // A missing result takes this path as well and so leads to the lose panel.
        co_await Engine::WaitForEndOfFrame{};
        SetupLosePanel();
        ShowInterstitialThenLosePanel();
    }
    _isPlaying = false;
    _isPausing = false;
    _isEnding = false;
    // Ended means that the panels have been requested, not that the player has closed them.
    _isEnded = true;
    // Emptied so that ClearLevel and the next EndGame do not try to stop a sequence that has
    // finished.
    _ieEndGame = {};
}

void GameplayManager::ClearLevel(bool restartMusic) {
    // A level left before its result screen came up takes its end sequence with it.
    if (_ieEndGame) {
        StopCoroutine(_ieEndGame);
        _ieEndGame = {};
    }
    _isPlaying = false;
    _isPausing = false;
    _isEnding = false;
    _isEnded = false;
    // Up only for the length of this call. As nothing here waits, only code called from the lines
    // below can see it, or see IsMemoryOverload become true through it.
    _isUnloading = true;
    if (GameTimeManager* time = GameTimeManager::Instance()) {
        time->ClearGame();
    }
    ReleasePositionalSounds();
    DeactivatePooledEffects();
    ResetVirtualCamera();
    if (auto* finance = Finance::FinanceManager::Instance()) {
        finance->SetCoinPerGame(0);
        finance->SetCoinInGame(0);
    }
    if (_gameplayControllerAbstract != nullptr) {
        // The controller clears its level before EnableGC, so garbage collection is switched back
        // on only after that call.
        _gameplayControllerAbstract->Clear();
    }
    GameManager::EnableGC();
    if (_createLevel_TaskProgress) {
        // Keeps the finished state of the last level from being read as progress of the next one.
        _createLevel_TaskProgress->ResetProgress();
    }
    _isUnloading = false;
    if (restartMusic) {
        CrossFadeBackgroundMusic();
    }
}

void GameplayManager::ClearGameplay() {
    // Has to come first, since it passes Clear to the controller that the next line drops.
    // Afterwards CreateLevel returns false until UpdateController picks a controller again.
    ClearLevel(true);
    _gameplayControllerAbstract = nullptr;
}

// --- calls into other parts of the game ---

// Stops "Background", then plays `track` (nothing when empty).
void GameplayManager::PlayBackgroundMusic(const std::string& track) {
    Engine::Debug::Diagnostic("GameplayManager: PlayBackgroundMusic(" + track + ")");
    AudioManager::StopAudio(_bgm_audioAsset.get(), "Background");
    if (!track.empty()) {
        AudioManager::Play(_bgm_audioAsset.get(), track);
    }
}

void GameplayManager::CrossFadeBackgroundMusic() {
    AudioManager::StopAudio(_bgm_audioAsset.get(), "Background");
    AudioManager::Crossfade(_bgm_audioAsset.get(), "Background", {}, 0.5f);
}

void GameplayManager::ApplyGraphicsQuality() {
    GameSetting::Graphic::GraphicSettingManager::ChangeQuality_Handle();
}

void GameplayManager::IncreaseFreeSkinProgress() {
    // The skin, sound, effect and camera managers are optional: without one, its step is passed
    // over silently.
    if (auto* skins = Skin::SkinManager::Instance()) {
        skins->IncreaseFreeSkinProgress(Skin::SkinType::Default);
    }
}

void GameplayManager::CheckFreeSkin() {
    if (auto* skins = Skin::SkinManager::Instance()) {
        skins->CheckFreeSkin(Skin::SkinType::Default);
    }
}

void GameplayManager::ReleasePositionalSounds() {
    if (Audio3DManager* positional = Audio3DManager::Instance()) {
        positional->Release();
    }
}

void GameplayManager::DeactivatePooledEffects() {
    if (auto* effects = GameElement::Effect::EffectManager::Instance()) {
        effects->DeactiveAllEffects();
    }
}

// Every virtual camera goes off; the next level's scene makes its own live again.
void GameplayManager::ResetVirtualCamera() {
    using GameElement::Camera::Virtual::VirtualCameraManager;
    using GameElement::Camera::Virtual::VirtualCameraType;
    if (auto* cameras = VirtualCameraManager::Instance()) {
        cameras->ActiveVirtualCamera(VirtualCameraType::None, true);
    }
}

void GameplayManager::PlayWinConfetti() {
    RunInterfaceHook(_endOfLevelInterface.playWinConfetti, "UIEffectConfetti",
                     "UIEffectConfetti.Play(WinGame)");
}

void GameplayManager::SetupWinPanel() {
    RunInterfaceHook(_endOfLevelInterface.setupWinPanel, "UIWingamePanel", "UIWingamePanel.Setup");
}

bool GameplayManager::CanShowRatePopup(int levelIndex) {
    const auto* remote = GameRemote::GameRemoteManager::Instance();
    const Controller* controller = GetGameplayController_Normal();
    // Without the remote settings or a normal mode controller the popup is not offered, and the
    // end sequence takes the interstitial path.
    if (remote == nullptr || controller == nullptr) {
        return false;
    }
    const auto mode = controller->GameplayModeData();
    // The flag is true only while the normal mode still has levels left. Missing progress data
    // gives false, the same as having completed them all.
    return remote->CanShowRatePopup(levelIndex, mode != nullptr && !mode->IsCompletedAllLevel());
}

void GameplayManager::OpenRatePopupThenWinPanel() {
    // Sets up the rate popup with a follow-up that switches to the win panel, then opens it.
    RunInterfaceHook(_endOfLevelInterface.openRatePopupThenWinPanel, "UIRateGamePanel",
                     "UIRateGamePanel.Setup");
}

void GameplayManager::ShowInterstitialThenWinPanel() {
    // An interstitial when Ads_inter_allow_wingame allows it, then the win panel.
    RunInterfaceHook(_endOfLevelInterface.showInterstitialThenWinPanel, "UIWingamePanel",
                     "ShowAdWithPanel(UIWingamePanel)");
}

void GameplayManager::SetupLosePanel() {
    // Runs before ShowInterstitialThenLosePanel, so the panel is set up by the time it is to be
    // shown.
    RunInterfaceHook(_endOfLevelInterface.setupLosePanel, "UILoseGamePanel",
                     "UILoseGamePanel.Setup");
}

void GameplayManager::ShowInterstitialThenLosePanel() {
    // An interstitial when Ads_inter_allow_losegame allows it, then the lose panel.
    RunInterfaceHook(_endOfLevelInterface.showInterstitialThenLosePanel, "UILoseGamePanel",
                     "ShowAdWithPanel(UILoseGamePanel)");
}

}  // namespace MyManager::GameCore::Gameplay
