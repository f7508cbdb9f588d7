/*
 * Runs a water-sort level from building to win, while a background solver checks whether the live
 * position can still be won. Reports of pours, undos and other changes raise a generation number
 * and ask for a check; Update starts it once the tubes are at rest, and shows an answer only if
 * its generation is still current. The worker solves its own copy of the tubes and passes its
 * answer back under a lock. Clear, a win and destruction stop the worker before anything else.
 */
#include "modes/watersort/GamePlayController_WaterSort.h"

#include <algorithm>
#include <cstdio>

#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "levels/watersort/WaterLevelFile.h"
#include "modes/watersort/TubeController.h"
#include "modes/watersort/WaterLevelBuilder.h"
#include "modes/watersort/WaterSortLevelMap.h"
#include "persistence/GameCore/Gameplay/GameplayLevelData.h"
#include "persistence/GameCore/Gameplay/GameplayLevelResult.h"
#include "persistence/GameCore/Gameplay/GameplayModeData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "presentation/Audio/AudioManager.h"
#include "rules/watersort/WaterSortSolver.h"
#include "services/Analytics/AnalyticsEvents.h"

GamePlayController_WaterSort* GamePlayController_WaterSort::instance_ = nullptr;

namespace {

using MyManager::GameCore::Gameplay::GameplayLevelResult;
using MyManager::GameCore::Gameplay::GameplayManager;

constexpr const char* kColorBlindKey = "WaterColorBlind";

}  // namespace

GamePlayController_WaterSort::GamePlayController_WaterSort() {
    _gameplayType = MyManager::GameCore::Gameplay::GameplayType::WaterMode;
    _totalLevel = 300;
    _levelBuilder = std::make_shared<WaterLevelBuilder>();
}

GamePlayController_WaterSort::~GamePlayController_WaterSort() {
    // The worker uses this object, and destroying a std::thread that is still joinable ends the
    // program, so it is joined here too.
    StopWatch();
}

void GamePlayController_WaterSort::LateAwake() {
    Base::LateAwake();
    // The first controller to wake keeps the instance, and OnDestroy clears it only for that one.
    if (instance_ == nullptr) {
        instance_ = this;
    }
}

void GamePlayController_WaterSort::OnDestroy() {
    StopWatch();
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void GamePlayController_WaterSort::LateStart(int index) {
    Base::LateStart(index);
}

bool GamePlayController_WaterSort::IsModeWaterEnabled() {
    // The remote record is not part of the game yet; the mode stays "Coming Soon" until it
    // carries "mode_water_enabled" = true.
    return false;
}

bool GamePlayController_WaterSort::IsColorBlind() {
    return Engine::PlayerPrefs::GetInt(kColorBlindKey, 0) == 1;
}

void GamePlayController_WaterSort::SetColorBlind(bool on) {
    Engine::PlayerPrefs::SetInt(kColorBlindKey, on ? 1 : 0);
    if (TubeController* tubes = TubeController::Instance()) {
        tubes->SetColorBlind(on);
    }
}

float GamePlayController_WaterSort::FrameScale() {
    // Gives 1.0 for a frame of 1/60 s and 2.0 for one of 1/30 s.
    return Engine::Time::deltaTime() * 60.0f;
}

bool GamePlayController_WaterSort::IsPlaying() {
    const GameplayManager* manager = GameplayManager::Instance();
    return manager != nullptr && manager->IsPlaying() && !manager->IsEnding() &&
           !manager->IsEnded();
}

bool GamePlayController_WaterSort::IsPointerOverUIObject() const {
    return GameplayManager::IsPointerOverUIObject();
}

WaterSortLevelMap* GamePlayController_WaterSort::LevelMap() const {
    return dynamic_cast<WaterSortLevelMap*>(_levelMapAbstract.Get());
}

TubeController* GamePlayController_WaterSort::Tubes() const {
    WaterSortLevelMap* map = LevelMap();
    return map != nullptr ? map->tubeController : nullptr;
}

void GamePlayController_WaterSort::CreateLevel(int levelIndex) {
    Base::CreateLevel(levelIndex);
    if (LevelMap() != nullptr) {
        if (GameplayManager* manager = GameplayManager::Instance()) {
            manager->StartLevel(true);
        }
    }
}

// Makes no StartLevel call itself, unlike CreateLevel; the watch stays idle until the manager says
// the level is playing.
void GamePlayController_WaterSort::CreateLevelFrom(const WaterSort::WaterLevel& level,
                                                   int levelIndex) {
    Clear();
    _levelIndex = levelIndex;
    WaterSortLevelMap* map = WaterLevelBuilder::Build(level, _levelMapClone_Parent.Get());
    _level = map->gameObject();
    _levelMapAbstract = map;
    map->CreateLevel();
}

void GamePlayController_WaterSort::Clear() {
    StopWatch();
    // Both flags belong to the level being left: a stale notice flag would keep the next notice
    // from showing, a stale sound flag would mute the next pour.
    unwinnableShown_ = false;
    pourSoundOn_ = false;
    Base::Clear();
}

void GamePlayController_WaterSort::WinGame() {
    if (!CanEndLevel()) {
        return;
    }
    StopWatch();
    auto result = NewEndGameResult(true);
    // A water-sort win never counts as a replay.
    result->_isRestartGame = false;
    _endGameResultAbstract = result;
    if (auto* finance = MyManager::GameCore::Finance::FinanceManager::Instance()) {
        finance->SetCoinPerGame(kCoinPerWin);
    }
    if (_gameplayModeData) {
        if (auto level = _gameplayModeData->GetLevelData(_levelIndex)) {
            level->_result = GameplayLevelResult::Completed;
            // A later win can raise the saved stars and percentage but not lower them.
            level->_star = std::max(level->_star, result->_star);
            level->_percent = std::max(level->_percent, result->_percent);
        }
        const int nextIndex = _levelIndex + 1;
        _gameplayModeData->_levelIndex = nextIndex;
        // Winning index 4 makes 5 the current level; the highest index moves only if it was below
        // 5, so replaying an early level keeps the progress made.
        if (_gameplayModeData->_highestLevelIndex.Value() < nextIndex) {
            _gameplayModeData->_highestLevelIndex = nextIndex;
        }
    }
    char name[48];
    // The zero-based index 6 is logged as 007.
    std::snprintf(name, sizeof name, "best_level_%d_%03d", static_cast<int>(_gameplayType),
                  _levelIndex + 1);
    MyManager::Analytics::AnalyticsEvents::LogEvent(name);
    PlayAudio_("Win");
    GameplayManager::Instance()->EndGame(0.25f);
    // Raised last, so listeners find the result, the coins and the progress already stored.
    gameWon.Raise();
}

void GamePlayController_WaterSort::PlayAudio_(std::string_view key) {
    const std::string name(key);
    Engine::Debug::Diagnostic("Sound: " + name);
    if (_audioAsset != nullptr &&
        MyManager::GameElement::Audio::AudioManager::Instance() != nullptr) {
        MyManager::GameElement::Audio::AudioManager::Play(_audioAsset.get(), key);
    }
    // Raised even when there is no audio asset or manager to play the sound.
    soundPlayed.Raise(name);
}

void GamePlayController_WaterSort::PlayPourSound() {
    // With several tubes filling at once the sound starts only once; StopPourSound merely allows
    // the next start.
    if (pourSoundOn_) {
        return;
    }
    pourSoundOn_ = true;
    PlayAudio_("Pour");
}

void GamePlayController_WaterSort::StopPourSound() {
    pourSoundOn_ = false;
}

void GamePlayController_WaterSort::OnTubeSelected() {}

void GamePlayController_WaterSort::OnPourStarted() {
    // Makes any answer still being worked out stale, as it is about the tubes before this pour.
    ++generation_;
    watchWanted_ = true;
    playScreenRefreshed.Raise();
}

void GamePlayController_WaterSort::OnUndone() {
    ++generation_;
    watchWanted_ = true;
    // The undone position may be winnable again, so the notice goes at once; if it is still lost,
    // the new check brings the notice back.
    if (unwinnableShown_) {
        unwinnableShown_ = false;
        unwinnableCleared.Raise();
    }
    playScreenRefreshed.Raise();
}

void GamePlayController_WaterSort::OnPositionChanged() {
    ++generation_;
    watchWanted_ = true;
}

bool GamePlayController_WaterSort::IsWatchRunning() const {
    return workerBusy_ || watchWanted_;
}

void GamePlayController_WaterSort::Update() {
    // The answer of the worker, when it is about the position still on the table.
    std::optional<bool> answer;
    {
        std::lock_guard<std::mutex> lock(answerLock_);
        if (answer_ && answerGeneration_ == generation_) {
            answer = answer_;
        }
        // A stale answer is taken off as well, so that it neither lingers nor keeps the worker
        // marked busy.
        if (answer_) {
            answer_.reset();
            workerBusy_ = false;
        }
    }
    if (answer && !*answer && !unwinnableShown_ && IsPlaying()) {
        unwinnableShown_ = true;
        Engine::Debug::Log(std::string(kUnwinnableText));
        unwinnableShown.Raise(std::string(kUnwinnableText));
    }
    TubeController* tubes = Tubes();
    // An early return leaves watchWanted_ set, so the check is put off, not lost.
    if (!watchWanted_ || tubes == nullptr || tubes->IsBusy() || !IsPlaying()) {
        return;
    }
    watchWanted_ = false;
    RequestWatch();
}

void GamePlayController_WaterSort::RequestWatch() {
    TubeController* tubes = Tubes();
    if (tubes == nullptr) {
        return;
    }
    // At most one worker exists: assigning to a std::thread that is still joinable would end the
    // program.
    StopWatch();
    std::vector<std::vector<int32_t>> position = tubes->TubesInPlay();
    // A position that looks lost may be saved by the tube still to be added, so it counts as an
    // empty one.
    if (tubes->hasSubTube && !tubes->isShowSubTube) {
        position.emplace_back();  // the extra tube the player may still add
    }
    const int32_t capacity = tubes->totalWaterPerTube;
    if (WaterSort::WaterSortSolver::Unsearchable(position, capacity)) {
        return;
    }
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // Copied here because generation_ has no lock and the worker must not read it.
    const uint64_t generation = generation_;
    workerBusy_ = true;
    worker_ =
        std::thread([this, position = std::move(position), capacity, generation, cancel = cancel_] {
            WaterSort::WaterSortSolver solver;
            solver.SetCancelFlag(cancel.get());
            const bool winnable =
                solver.Solve(position, capacity, WaterSort::WaterSearch::AnyWin).solvable;
            // A cancelled search may have stopped early, so its result proves nothing and is not
            // published.
            if (cancel->load()) {
                return;
            }
            std::lock_guard<std::mutex> lock(answerLock_);
            answer_ = winnable;
            answerGeneration_ = generation;
        });
}

// The order matters: the flag lets the search stop, the join waits for it, and only then can no
// late answer be written after the reset.
void GamePlayController_WaterSort::StopWatch() {
    if (cancel_) {
        cancel_->store(true);
    }
    if (worker_.joinable()) {
        worker_.join();
    }
    cancel_.reset();
    std::lock_guard<std::mutex> lock(answerLock_);
    answer_.reset();
    workerBusy_ = false;
}
