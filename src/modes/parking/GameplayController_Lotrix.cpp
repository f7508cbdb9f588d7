#include "modes/parking/GameplayController_Lotrix.h"

#include <string>

#include "modes/parking/LevelBuilder.h"
#include "modes/parking/LevelFile.h"
#include "modes/parking/LevelMap.h"
#include "modes/parking/LotrixScoring.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "presentation/Audio/AudioAsset.h"
#include "presentation/Audio/AudioManager.h"

namespace Gameplays::Lotrix {

GameplayController_Lotrix* GameplayController_Lotrix::instance_ = nullptr;

namespace {

std::string PackKey(int32_t pack) {
    return "Pack_" + std::to_string(pack);
}

std::string PackHighestKey(int32_t pack) {
    return "PackHighestLevelIndex_" + std::to_string(pack);
}

}  // namespace

void GameplayController_Lotrix::Awake() {
    if (instance_ == nullptr) {
        instance_ = this;
    }
}

void GameplayController_Lotrix::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

std::optional<std::string> GameplayController_Lotrix::GetCarSprite(int32_t length) const {
    const std::vector<std::string>* bodies = length == 3 ? &car3s : length == 2 ? &car2s : nullptr;
    if (bodies == nullptr || bodies->empty()) {
        return std::nullopt;
    }
    return (*bodies)[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(bodies->size())))];
}

int32_t GameplayController_Lotrix::GetPack(int32_t index) {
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
    return Engine::PlayerPrefs::GetInt(PackHighestKey(pack), 0) + pack * LotrixScoring::kPackSize;
}

void GameplayController_Lotrix::SetHighestPackIndex(int32_t levelIndex) {
    const int32_t pack = GetPack(levelIndex);
    const int32_t position = levelIndex % LotrixScoring::kPackSize;
    if (Engine::PlayerPrefs::GetInt(PackHighestKey(pack), 0) < position) {
        Engine::PlayerPrefs::SetInt(PackHighestKey(pack), position);
    }
}

bool GameplayController_Lotrix::CreateLevel(int32_t levelIndex) {
    Clear();
    levelIndex_ = levelIndex;
    playing_ = false;
    ending_ = false;
    ended_ = false;
    endGameResult_.reset();
    coinPerGame_ = 0;
    if (levelIndex < 0 || levelIndex >= totalLevel) {
        Engine::Debug::LogError("(levelMap == null): levelIndex: " + std::to_string(levelIndex));
        return false;
    }
    std::string folder = "Gameplay/Lotrix";
    if (Engine::PlayerPrefs::GetInt("ABTest_Level", 0) == 1) {
        folder += " 1";
    }
    const std::string path = folder + "/Levels/Level (" + std::to_string(levelIndex + 1) + ")";
    std::shared_ptr<const std::string> text = Engine::Resources::LoadText(path);
    if (text == nullptr) {
        Engine::Debug::LogError("Level not found: " + path);
        return false;
    }
    std::string error;
    std::optional<LevelFile::Level> data = LevelFile::LevelFromText(*text, error);
    if (!data) {
        Engine::Debug::LogError(path + ": " + error);
        return false;
    }
    CreateLevel(*data, levelIndex);
    return true;
}

void GameplayController_Lotrix::CreateLevel(const LevelFile::Level& level, int32_t levelIndex) {
    Clear();
    levelIndex_ = levelIndex;
    playing_ = false;
    ending_ = false;
    ended_ = false;
    endGameResult_.reset();
    coinPerGame_ = 0;
    levelMap_ = LevelBuilder::Build(level, levelMapClone_Parent);
    level_ = levelMap_->gameObject();
    levelMap_->CreateLevel();
    SetPackUnlock(GetPack(levelIndex), true);
    SetHighestPackIndex(levelIndex);
}

void GameplayController_Lotrix::StartLevel(bool playImmediately) {
    if (levelMap_ == nullptr) {
        return;
    }
    playing_ = true;
    levelMap_->StartLevel(playImmediately);
}

void GameplayController_Lotrix::Clear() {
    if (level_ != nullptr) {
        Engine::Object::Destroy(level_);
    }
    level_ = nullptr;
    levelMap_ = nullptr;
    playing_ = false;
}

void GameplayController_Lotrix::WinGame() {
    if (!IsPlaying() || levelMap_ == nullptr) {
        return;
    }
    const int32_t moves = levelMap_->MovementCount();
    EndGameResult result;
    result.gameplayType = 0;
    result.level = levelIndex_ + 1;
    result.levelIndex = levelIndex_;
    result.isWinGame = true;
    result.playTime_Ticks = 0;
    result.isRestartGame = GetHighestPackLevelIndex(levelIndex_) > levelIndex_;
    result.percent = 100.0f;
    result.star = LotrixScoring::StarsForMoves(moves, levelMap_->BestMove(), levelMap_->Star1(),
                                               levelMap_->Star2());
    endGameResult_ = result;

    // A replay pays only when the level was never perfected; until the level records are
    // kept, a replay is taken as already perfected, so no win ever pays twice.
    const int32_t savedStar = result.isRestartGame ? 3 : 0;
    coinPerGame_ = LotrixScoring::CoinPerGameForWin(result.star, result.isRestartGame, savedStar);

    const int32_t nextIndex = levelIndex_ + 1;
    if (result.star == 3) {
        char name[40];
        std::snprintf(name, sizeof name, "best_level_0_%03d", levelIndex_ + 1);
        Engine::Debug::Diagnostic(std::string("Analytics: ") + name);
    }
    ending_ = true;
    SetPackUnlock(GetPack(nextIndex), true);
    SetHighestPackIndex(nextIndex);
    if (levelIndex_ % LotrixScoring::kPackSize == LotrixScoring::kPackSize - 1) {
        Engine::PlayerPrefs::SetInt(PackHighestKey(GetPack(levelIndex_)), LotrixScoring::kPackSize);
    }
    Engine::PlayerPrefs::Save();
    ended_ = true;
    gameWon.Raise(result);
}

void GameplayController_Lotrix::LoseGame() {
    if (!IsPlaying()) {
        return;
    }
    EndGameResult result;
    result.level = levelIndex_ + 1;
    result.levelIndex = levelIndex_;
    endGameResult_ = result;
    ended_ = true;
}

void GameplayController_Lotrix::PlayAudio_(std::string_view key) {
    const std::string name(key);
    Engine::Debug::Diagnostic("Sound: " + name);
    if (_audioAsset != nullptr &&
        MyManager::GameElement::Audio::AudioManager::Instance() != nullptr) {
        MyManager::GameElement::Audio::AudioManager::Play(_audioAsset.get(), key);
    }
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
