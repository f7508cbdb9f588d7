/*
 * Creates parking levels, records pack progress in the preference store and settles what a win is
 * worth. A level comes either from the packs or made on demand; each way of creating one clears
 * the old level first and registers the new map before setting it up. WinGame rates the moves and
 * then splits: a made level can only touch the daily results, while a pack level updates its
 * record, the mode's progress and the pack keys. Old progress has to be read before new progress
 * is written, because the restart flag and the coins depend on it.
 */
#include "modes/parking/GameplayController_Lotrix.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "levels/parking/LevelFile.h"
#include "modes/parking/LevelBuilder.h"
#include "modes/parking/LevelMap.h"
#include "modes/parking/LotrixScoring.h"
#include "persistence/GameCore/Gameplay/GameplayData.h"
#include "persistence/GameCore/Gameplay/GameplayLevelData.h"
#include "persistence/GameCore/Gameplay/GameplayLevelResult.h"
#include "persistence/GameCore/Gameplay/GameplayModeData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "presentation/Audio/AudioAsset.h"
#include "presentation/Audio/AudioManager.h"
#include "services/Analytics/AnalyticsEvents.h"

namespace Gameplays::Lotrix {

GameplayController_Lotrix* GameplayController_Lotrix::instance_ = nullptr;

namespace {

using MyManager::GameCore::Gameplay::GameplayLevelResult;
using MyManager::GameCore::Gameplay::GameplayManager;

// The key texts are the stored format: under a changed key an opened pack would read as locked
// again.
std::string PackKey(int32_t pack) {
    return "Pack_" + std::to_string(pack);
}

// The value under this key is a position inside the pack, not a level index over all packs.
std::string PackHighestKey(int32_t pack) {
    return "PackHighestLevelIndex_" + std::to_string(pack);
}

}  // namespace

GameplayController_Lotrix::GameplayController_Lotrix() {
    _gameplayType = MyManager::GameCore::Gameplay::GameplayType::Lotrix;
    _totalLevel = 600;
    _levelBuilder = std::make_shared<LevelBuilder>();
}

void GameplayController_Lotrix::LateAwake() {
    Base::LateAwake();
    // The first controller to wake keeps the instance; a second one does not replace it.
    if (instance_ == nullptr) {
        instance_ = this;
    }
}

void GameplayController_Lotrix::OnDestroy() {
    // Only the registered controller clears the pointer, so destroying another one leaves it
    // valid.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void GameplayController_Lotrix::LateStart(int index) {
    Base::LateStart(index);
}

std::optional<std::string> GameplayController_Lotrix::GetCarSprite(int32_t length) const {
    // Lengths other than 2 and 3 have no list and end in nullopt, as does an empty list.
    const std::vector<std::string>* bodies = length == 3 ? &car3s : length == 2 ? &car2s : nullptr;
    if (bodies == nullptr || bodies->empty()) {
        return std::nullopt;
    }
    // This relies on the integer Range leaving out its upper bound, since an index equal to the
    // size would be past the end.
    return (*bodies)[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(bodies->size())))];
}

int32_t GameplayController_Lotrix::GetPack(int32_t index) {
    // Integer division: with thirty levels a pack, indexes 0 to 29 give pack 0 and index 30 gives
    // pack 1.
    return index / LotrixScoring::kPackSize;
}

bool GameplayController_Lotrix::IsPackUnlock(int32_t packIndex) {
    return packIndex == 0 || Engine::PlayerPrefs::GetInt(PackKey(packIndex), 0) == 1;
}

void GameplayController_Lotrix::SetPackUnlock(int32_t packIndex, bool value) {
    Engine::PlayerPrefs::SetInt(PackKey(packIndex), value ? 1 : 0);
}

int32_t GameplayController_Lotrix::GetHighestPackLevelIndex(int32_t levelIndex) {
    const int32_t pack = GetPack(levelIndex);
    // Turns the stored position back into a level index: position 5 in pack 2 gives 65. A pack
    // with nothing stored gives its first level.
    return Engine::PlayerPrefs::GetInt(PackHighestKey(pack), 0) + pack * LotrixScoring::kPackSize;
}

void GameplayController_Lotrix::SetHighestPackIndex(int32_t levelIndex) {
    const int32_t pack = GetPack(levelIndex);
    const int32_t position = levelIndex % LotrixScoring::kPackSize;
    // The position only rises, so replaying an early level does not take progress back.
    if (Engine::PlayerPrefs::GetInt(PackHighestKey(pack), 0) < position) {
        Engine::PlayerPrefs::SetInt(PackHighestKey(pack), position);
    }
}

Lotrix::LevelMap* GameplayController_Lotrix::LevelMap() const {
    // Null both when there is no map and when the map is of another type, so callers have to
    // check.
    return dynamic_cast<Lotrix::LevelMap*>(_levelMapAbstract.Get());
}

bool GameplayController_Lotrix::IsPlaying() {
    const GameplayManager* manager = GameplayManager::Instance();
    return manager != nullptr && manager->IsPlaying() && !manager->IsEnding() &&
           !manager->IsEnded();
}

void GameplayController_Lotrix::CreateLevel(int levelIndex) {
    Base::CreateLevel(levelIndex);
    SetPackUnlock(GetPack(levelIndex), true);
    SetHighestPackIndex(levelIndex);
}

void GameplayController_Lotrix::CreateLevelFrom(const LevelFile::Level& level, int levelIndex) {
    // Clearing comes first, as it also resets the made-level flags; a pack level therefore never
    // inherits them.
    Clear();
    _levelIndex = levelIndex;
    Lotrix::LevelMap* map = LevelBuilder::Build(level, _levelMapClone_Parent.Get());
    _level = map->gameObject();
    // Registered before the map's own CreateLevel, so LevelMap() already finds it during the
    // set-up.
    _levelMapAbstract = map;
    map->CreateLevel();
    SetPackUnlock(GetPack(levelIndex), true);
    SetHighestPackIndex(levelIndex);
}

void GameplayController_Lotrix::CreateMadeLevel(const LevelFile::Level& level,
                                                const std::string& day) {
    // Has to run before the made-level flags are set below, because Clear wipes them.
    Clear();
    // One past the last level: no level record answers to it, no pack holds it.
    _levelIndex = _totalLevel;
    Lotrix::LevelMap* map = LevelBuilder::Build(level, _levelMapClone_Parent.Get());
    _level = map->gameObject();
    _levelMapAbstract = map;
    madeLevel_ = true;
    madeLevelDay_ = day;
    map->CreateLevel();
}

void GameplayController_Lotrix::StartLevel(bool playImmediately) {
    Base::StartLevel(playImmediately);
}

void GameplayController_Lotrix::Clear() {
    Base::Clear();
    madeLevel_ = false;
    madeLevelDay_.clear();
}

void GameplayController_Lotrix::WinGame() {
    Lotrix::LevelMap* map = LevelMap();
    if (!CanEndLevel() || map == nullptr) {
        return;
    }
    const int32_t moves = map->MovementCount();
    auto result = NewEndGameResult(true);
    // Read before any progress is written. With the pack reached up to index 7, winning level 5 is
    // a replay and winning level 7 is not.
    result->_isRestartGame = GetHighestPackLevelIndex(_levelIndex) > _levelIndex;
    result->_star =
        LotrixScoring::StarsForMoves(moves, map->BestMove(), map->Star1(), map->Star2());
    result->_percent = 100.0f;
    _endGameResultAbstract = result;

    if (madeLevel_) {
        // A made level pays like a first win and moves no progress on; a daily puzzle keeps
        // the best win of its day in the save.
        if (auto* finance = MyManager::GameCore::Finance::FinanceManager::Instance()) {
            finance->SetCoinPerGame(LotrixScoring::CoinPerGameForWin(result->_star, false, 0));
        }
        auto gameplay = MyManager::GameCore::Gameplay::GameplayData::Instance();
        if (gameplay && !madeLevelDay_.empty()) {
            using MyManager::GameCore::Gameplay::DailyPuzzleData;
            // The list of daily results is optional in the save and is created with the first
            // daily win.
            auto& days = gameplay->_dailyPuzzles;
            if (!days) {
                days.emplace();
            }
            // Null entries in the list are skipped.
            auto found = std::find_if(days->begin(), days->end(), [&](const auto& entry) {
                return entry && entry->_day == madeLevelDay_;
            });
            if (found == days->end()) {
                days->push_back(std::make_shared<DailyPuzzleData>());
                // The push may have moved the list's storage, so the iterator is taken anew.
                found = days->end() - 1;
                (*found)->_day = madeLevelDay_;
                (*found)->_movementCount = moves + 1;
            }
            (*found)->_bestMove = map->BestMove();
            // A new entry was seeded with one move more than this win, say 13 for 12 moves, so a
            // first win always passes this test. A tie keeps the stored stars.
            if (moves < (*found)->_movementCount) {
                (*found)->_movementCount = moves;
                (*found)->_star = result->_star;
            }
        }
        GameplayManager::Instance()->EndGame(0.25f);
        gameWon.Raise();
        // Returning here keeps a made level away from the level records and pack keys below.
        return;
    }
    auto level = _gameplayModeData ? _gameplayModeData->GetLevelData(_levelIndex) : nullptr;
    // The stars from before this win, taken now because the record is raised further down and the
    // coins depend on the old value.
    const int32_t savedStar = level ? level->_star : 0;
    if (auto* finance = MyManager::GameCore::Finance::FinanceManager::Instance()) {
        finance->SetCoinPerGame(
            LotrixScoring::CoinPerGameForWin(result->_star, result->_isRestartGame, savedStar));
    }
    if (level) {
        level->_result = GameplayLevelResult::Completed;
        // A replay can improve the record but not lower it.
        level->_star = std::max(level->_star, result->_star);
        level->_percent = std::max(level->_percent, result->_percent);
    }
    const int nextIndex = _levelIndex + 1;
    if (_gameplayModeData) {
        _gameplayModeData->_levelIndex = nextIndex;
        // The current level always moves to the next one, while the highest only rises; winning an
        // old level again leaves it alone.
        if (_gameplayModeData->_highestLevelIndex.Value() < nextIndex) {
            _gameplayModeData->_highestLevelIndex = nextIndex;
        }
    }
    if (result->_star == 3) {
        char name[48];
        // The level number is one-based and padded to three digits: index 6 ends in 007.
        std::snprintf(name, sizeof name, "best_level_%d_%03d", static_cast<int>(_gameplayType),
                      _levelIndex + 1);
        MyManager::Analytics::AnalyticsEvents::LogEvent(name);
    }
    GameplayManager::Instance()->EndGame(0.25f);

    // Winning index 29 makes the next index 30, which opens pack 1; inside a pack this marks the
    // open pack again.
    SetPackUnlock(GetPack(nextIndex), true);
    SetHighestPackIndex(nextIndex);
    // The last level has no successor in its own pack, so the full pack size is stored instead.
    // For pack 0 that is 30, and a later win at index 29 then counts as a restart.
    if (_levelIndex % LotrixScoring::kPackSize == LotrixScoring::kPackSize - 1) {
        Engine::PlayerPrefs::SetInt(PackHighestKey(GetPack(_levelIndex)), LotrixScoring::kPackSize);
    }
    // The pack keys live outside the save files; keep them with the win.
    Engine::PlayerPrefs::Save();
    // Raised last, so listeners find the records and pack keys already updated.
    gameWon.Raise();
}

void GameplayController_Lotrix::LoseGame() {
    if (!CanEndLevel()) {
        return;
    }
    Base::LoseGame();
}

void GameplayController_Lotrix::PlayAudio_(std::string_view key) {
    const std::string name(key);
    Engine::Debug::Diagnostic("Sound: " + name);
    if (_audioAsset != nullptr &&
        MyManager::GameElement::Audio::AudioManager::Instance() != nullptr) {
        MyManager::GameElement::Audio::AudioManager::Play(_audioAsset.get(), key);
    }
    // Raised even when there is no audio asset or manager to play the sound.
    soundPlayed.Raise(name);
}

void GameplayController_Lotrix::RefreshPlayScreen() {
    playScreenRefreshed.Raise();
}

void GameplayController_Lotrix::ShowMessage(std::string_view text) {
    const std::string message(text);
    Engine::Debug::Log(message);
    messageShown.Raise(message);
}

}  // namespace Gameplays::Lotrix
