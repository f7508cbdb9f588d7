/*
 * Runs the levels of one mode, from its saved record to the end result. LateStart ties the
 * controller to its record and tops up the level list; CreateLevel loads a level file, has the
 * builder make the object and keeps its level map, to which start, pause, resume and revive are
 * passed on. WinGame and LoseGame store an end result, update the records and hand over to
 * GameplayManager. The mode record is shared with the manager's data when the manager has some, so
 * writes here need no copying back. `_levelIndex`, set by CreateLevel, is what the end results and
 * the random pick go by.
 */
#include "gameplay/Abstract/GameplayControllerAbstract.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Threading/TaskProgress.h"
#include "gameplay/Abstract/GameplayLevelMapAbstract.h"
#include "gameplay/GameplayManager.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Waits.h"
#include "presentation/Audio/AudioManager.h"

namespace MyManager::GameCore::Gameplay::Abstract {
namespace {

using Threading::TaskProgressStatus;

// Does nothing without a progress object, so LoadLevel can run the same steps when there is no
// manager to report to.
void Report(const std::shared_ptr<Threading::TaskProgress>& progress, float percent, bool done,
            TaskProgressStatus status) {
    if (!progress) {
        return;
    }
    progress->SetPercentCompleted(percent);
    progress->SetIsDone(done);
    progress->SetTaskProgressStatus(status);
}

// An error written only in debug mode, as the controller's missing-content messages are.
void DebugError(const std::string& message) {
    if (Engine::Debug::diagnosticsEnabled()) {
        Engine::Debug::LogError(message);
    }
}

// The list holds 1-based level numbers while the argument is an index: a list with 3 in it rejects
// index 2.
bool IsRejected(const std::vector<int>& reject, int levelIndex) {
    return std::find(reject.begin(), reject.end(), levelIndex + 1) != reject.end();
}

}  // namespace

std::shared_ptr<Gameplay::GameplayModeData> GameplayControllerAbstract::CreateGameplayModeData() {
    auto mode = std::make_shared<Gameplay::GameplayModeData>();
    mode->_levelIndex = 0;
    mode->_highestLevelIndex = 0;
    return mode;
}

std::shared_ptr<GameplayLevelData> GameplayControllerAbstract::CreateGameplayLevelData() {
    return std::make_shared<GameplayLevelData>();
}

// A mismatch with `_gameplayType` is only logged. The index passed in, not the type, decides which
// mode record is attached.
void GameplayControllerAbstract::LateStart(int index) {
    if (index != static_cast<int>(_gameplayType)) {
        DebugError("(index != (int)gameplayType): " + std::to_string(index) + " - " +
                   GameplayTypeName(_gameplayType));
    }
    _modeIndex = index;
    AttachModeData(index);
    _isInitialized = true;
}

// Works on references into the shared record, so the lists created and the holes filled below
// become part of the manager's data. Running it again on a complete record adds nothing.
void GameplayControllerAbstract::AttachModeData(int index) {
    auto gameplayData = GameplayManager::GameplayData();
    if (!gameplayData) {
        gameplayData = std::make_shared<Gameplay::GameplayData>();  // started outside the game
    }
    auto& modes = gameplayData->_gameplayModeDatas;
    if (!modes) {
        modes.emplace();
    }
    if (index < 0) {
        _gameplayModeData = CreateGameplayModeData();  // a controller outside the list
    } else {
        const auto position = static_cast<size_t>(index);
        if (modes->size() <= position) {
            // The record goes at the controller's own position even when a lower position has
            // no controller; appended after a gap, it would be looked for at the wrong place at
            // the next start and the mode's progress would be lost.
            modes->resize(position + 1);
        }
        // Only this controller's own position is filled. Positions opened by the resize stay null,
        // so code that walks the mode list has to expect null entries.
        if (!(*modes)[position]) {
            (*modes)[position] = CreateGameplayModeData();
        }
        _gameplayModeData = (*modes)[position];
    }
    auto& levels = _gameplayModeData->_gameplayLevelDatas;
    if (!levels) {
        levels.emplace();
    }
    for (auto& level : *levels) {
        if (!level) {
            level = CreateGameplayLevelData();  // a hole saved as null
        }
    }
    // Tops up the list and does not trim it: 10 saved levels and a total of 12 add levels numbered
    // 11 and 12, while a total of 8 leaves all 10. The max keeps a negative total from turning
    // into a huge unsigned count.
    if (levels->size() < static_cast<size_t>(std::max(_totalLevel, 0))) {
        while (levels->size() < static_cast<size_t>(_totalLevel)) {
            auto level = CreateGameplayLevelData();
            level->_level = static_cast<int>(levels->size()) + 1;
            levels->push_back(level);
        }
        _gameplayModeData->_isCompletedAllLevel = false;  // new levels reopen a finished mode
    }
    // A new record starts as Lock, so the first level has to be opened here for the mode to have
    // one that is not locked.
    if (!levels->empty() && levels->front()->_result == GameplayLevelResult::Lock) {
        levels->front()->_result = GameplayLevelResult::Unlock;
    }
}

bool GameplayControllerAbstract::IsAvaliableLevel(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < _totalLevel;
}

// Levels open in blocks, and the integer division finds the block. With the default values,
// indices 0 to 19 need 10, indices 20 to 39 need 30, and index 45 needs 10 + 2 * 20 = 50. A block
// size of 0 puts the levels in one block instead of dividing by zero.
int GameplayControllerAbstract::GetLevelRequire(int levelIndex) const {
    const int steps =
        _levelUnlockCount_PerUnlockTime != 0 ? levelIndex / _levelUnlockCount_PerUnlockTime : 0;
    return _levelRequire_FirstUnlockTime + steps * _levelRequire_PerUnlockTime;
}

bool GameplayControllerAbstract::IsUnlockLevel(int levelIndex) const {
    if (!_isEnable_LockParameter) {
        return true;
    }
    // The comparison is strict: a requirement of 10 is met once the play level is 11, not at 10.
    return GetLevelRequire(levelIndex) < LiveSaveRecords::Game_PlayLevel();
}

// Draws from `_minRandomLevelIndex` up to, but not including, `_totalLevel`, and redraws unwanted
// picks. With 6 levels from 0, level index 2 current and level number 1 rejected, the result is
// one of 1, 3, 4 and 5.
int GameplayControllerAbstract::GetRandomLevelIndex() const {
    const int first = _minRandomLevelIndex;
    const int end = _totalLevel;
    int pick = Engine::Random::Range(first, end);
    // In a range of five levels or fewer the first draw stands, even if it is the current level or
    // a rejected one.
    if (end - first <= 5) {
        return pick;
    }
    bool anyCandidate = false;
    for (int index = first; index < end && !anyCandidate; ++index) {
        anyCandidate = index != _levelIndex && !IsRejected(_randomLevel_Reject, index);
    }
    if (!anyCandidate) {
        // Every level of the range is the current one or rejected: drawing again would never
        // end. The content must leave one; until it does, the first draw is played.
        Engine::Debug::LogWarning("GetRandomLevelIndex: no level left to pick from " +
                                  std::to_string(first) + " to " + std::to_string(end - 1));
        return pick;
    }
    // Ends because the scan above found at least one index that passes both tests.
    while (pick == _levelIndex || IsRejected(_randomLevel_Reject, pick)) {
        pick = Engine::Random::Range(first, end);
    }
    return pick;
}

void GameplayControllerAbstract::PlayAudio_(const std::string& key) const {
    GameElement::Audio::AudioManager::Play(_audioAsset.get(), key);
}

void GameplayControllerAbstract::CrossAudio_(const std::string& key) const {
    GameElement::Audio::AudioManager::Crossfade(_audioAsset.get(), key, {}, 0.5f);
}

std::string GameplayControllerAbstract::LevelResourcePath(int levelIndex) const {
    const std::string mode = GameplayTypeName(_gameplayType);
    const std::string folder = Engine::PlayerPrefs::GetInt("ABTest_Level", 0) == 1
                                   ? "Gameplay/" + mode + " 1/Levels/Level ("
                                   : "Gameplay/" + mode + "/Levels/Level (";
    // Widened before the addition, so the largest int index does not overflow. Index 4 gives
    // "Level (5)".
    return folder + std::to_string(static_cast<long long>(levelIndex) + 1) + ")";
}

void GameplayControllerAbstract::CreateLevel(int levelIndex) {
    // Set before loading and kept if the load fails. The level map's own code, which runs during
    // the load, can already read the new index.
    _levelIndex = levelIndex;
    _ieLoadLevel = StartCoroutine(IELoadLevel(levelIndex));
    if (!_ieLoadLevel) {
        // The controller's object is inactive, so its routine cannot run: build here all the
        // same, so that the manager always hears that creation ended.
        LoadLevel(levelIndex);
    }
}

// The work comes before the wait, so the level is built in the routine's first step and not a
// frame later.
Engine::Routine GameplayControllerAbstract::IELoadLevel(int levelIndex) {
    LoadLevel(levelIndex);
    co_await Engine::WaitForFrame{};
}

// Goes from file to object to level map, and a fault at one stage skips the later ones. Progress
// runs 0, 0.5, 0.9, 1; a fault also reports 1 and done, so a waiter must read the status to tell
// failure from success. `_level` is overwritten without destroying the object it held, so Clear
// belongs before the next load.
void GameplayControllerAbstract::LoadLevel(int levelIndex) {
    GameplayManager* manager = GameplayManager::Instance();
    const std::shared_ptr<Threading::TaskProgress> progress =
        manager != nullptr ? manager->CreateLevel_TaskProgress() : nullptr;
    Report(progress, 0.0f, false, TaskProgressStatus::Created);

    const std::string path = LevelResourcePath(levelIndex);
    const auto levelFile = Engine::Resources::LoadJson(path);
    if (progress) {
        progress->SetTaskProgressStatus(TaskProgressStatus::Running);
    }
    if (!levelFile) {
        Report(progress, 1.0f, true, TaskProgressStatus::Faulted);
        DebugError("LoadLevel: (level == null): " + path);
    } else {
        Report(progress, 0.5f, false, TaskProgressStatus::Running);
        // Stored before the level map is looked for, so that Clear can destroy an object that
        // turns out to have no map.
        _level = _levelBuilder ? _levelBuilder->BuildLevel(*levelFile, levelIndex,
                                                           _levelMapClone_Parent.Get())
                               : nullptr;
        if (!_levelBuilder) {
            Engine::Debug::LogError("LoadLevel: (levelBuilder == null): " +
                                    GameplayTypeName(_gameplayType));
        }
        auto* levelMap =
            _level != nullptr ? _level->GetComponent<GameplayLevelMapAbstract>() : nullptr;
        if (levelMap == nullptr) {
            Report(progress, 1.0f, true, TaskProgressStatus::Faulted);
            DebugError("(levelMap == null): levelIndex: " + std::to_string(levelIndex));
        } else {
            _levelMapAbstract = levelMap;
            if (progress) {
                progress->SetPercentCompleted(0.9f);
            }
            levelMap->CreateLevel();
            Report(progress, 1.0f, true, TaskProgressStatus::Completed);
            // Reached only after a successful build, so a failed load leaves the saved position
            // alone. The highest index only rises: replaying level index 3 with a highest of 7
            // stores 3 as current and keeps 7.
            if (_gameplayModeData) {
                _gameplayModeData->_levelIndex = levelIndex;
                if (_gameplayModeData->_highestLevelIndex.Value() < levelIndex) {
                    _gameplayModeData->_highestLevelIndex = levelIndex;
                }
            }
        }
    }
    // Outside the branches on purpose: the manager is told after a fault as well, and after the
    // records are up to date.
    if (manager != nullptr) {
        manager->CreateLevelCompleted();
    }
}

// The map is a component of the level object, so it must unload and clear before that object is
// destroyed. Both references are reset, which makes a second call do nothing.
void GameplayControllerAbstract::Clear() {
    if (_levelMapAbstract != nullptr) {
        _levelMapAbstract->UnloadLevel();
        _levelMapAbstract->ClearLevel();
        _levelMapAbstract = nullptr;
    }
    // A level object built without a level map goes too, or every failed load would leave one
    // behind in the scene.
    if (_level != nullptr) {
        Engine::Object::Destroy(_level.Get());
        _level = nullptr;
    }
}

void GameplayControllerAbstract::StartLevel(bool playImmediately) {
    if (_levelMapAbstract != nullptr) {
        _levelMapAbstract->StartLevel(playImmediately);
    }
}

void GameplayControllerAbstract::PauseLevel() {
    if (_levelMapAbstract != nullptr) {
        _levelMapAbstract->PauseLevel();
    }
}

void GameplayControllerAbstract::ResumeLevel() {
    if (_levelMapAbstract != nullptr) {
        _levelMapAbstract->ResumeLevel();
    }
}

void GameplayControllerAbstract::Revive() {
    if (_levelMapAbstract != nullptr) {
        _levelMapAbstract->Revive();
    }
}

// Lets a level end only once: after EndGame has set the manager ending, a late win or loss is
// dropped. It also covers a null manager, which is why WinGame and LoseGame use Instance()
// unchecked after it.
bool GameplayControllerAbstract::CanEndLevel() {
    const GameplayManager* manager = GameplayManager::Instance();
    return manager != nullptr && manager->IsPlaying() && !manager->IsEnding() &&
           !manager->IsEnded();
}

std::shared_ptr<GameplayEndGameResultAbstract> GameplayControllerAbstract::NewEndGameResult(
    bool isWinGame) const {
    auto result = std::make_shared<GameplayEndGameResultAbstract>();
    result->_gameplayType = _gameplayType;
    result->_level = _levelIndex + 1;
    result->_levelIndex = _levelIndex;
    result->_playTime_Ticks = 0;
    result->_isWinGame = isWinGame;
    // Compares with the highest index as it stands now, so a win must call this before raising it.
    // On a first win of index 4 with a highest of 4, 4 < 4 is false; after the raise to 5 it would
    // count as a restart.
    result->_isRestartGame =
        _gameplayModeData && _levelIndex < static_cast<int>(_gameplayModeData->_highestLevelIndex);
    result->_isRandomGame = _gameplayModeData && _gameplayModeData->_isCompletedAllLevel;
    result->_star = isWinGame ? 3 : 0;
    result->_percent = isWinGame ? 100.0f : 0.0f;
    return result;
}

void GameplayControllerAbstract::WinGame() {
    if (!CanEndLevel()) {
        return;
    }
    _endGameResultAbstract = NewEndGameResult(true);
    if (_gameplayModeData) {
        if (auto level = _gameplayModeData->GetLevelData(_levelIndex)) {
            level->_result = GameplayLevelResult::Completed;
            // The max keeps a better result already on record.
            level->_star = std::max(level->_star, 3);
            level->_percent = std::max(level->_percent, 100.0f);
        }
        // Moves the saved position to the next level, while `_levelIndex` stays on the one just
        // won. Winning index 9 of 10 stores 10, which IsAvaliableLevel refuses, so a reader of the
        // record must check it before loading.
        _gameplayModeData->_levelIndex = _levelIndex + 1;
        if (_gameplayModeData->_highestLevelIndex.Value() < _levelIndex + 1) {
            _gameplayModeData->_highestLevelIndex = _levelIndex + 1;
        }
    }
    // Comes last, so the end result and records are in place when the manager's end sequence
    // starts.
    GameplayManager::Instance()->EndGame(0.25f);
}

void GameplayControllerAbstract::LoseGame() {
    if (!CanEndLevel()) {
        return;
    }
    _endGameResultAbstract = NewEndGameResult(false);
    // A loss leaves the current and highest index, the stars and the percent as they were. It only
    // lifts a Lock, since the level has been played, and a Completed level stays Completed.
    if (_gameplayModeData) {
        if (auto level = _gameplayModeData->GetLevelData(_levelIndex)) {
            if (level->_result == GameplayLevelResult::Lock) {
                level->_result = GameplayLevelResult::Unlock;
            }
        }
    }
    GameplayManager::Instance()->EndGame(0.25f);
}

}  // namespace MyManager::GameCore::Gameplay::Abstract
