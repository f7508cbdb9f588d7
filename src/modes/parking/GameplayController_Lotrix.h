#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace MyManager::GameElement::Audio {
class AudioAsset;
}

namespace Gameplays::Lotrix {

class LevelMap;
namespace LevelFile {
struct Level;
}

// The parking mode's controller: it builds a level from its file, knows the packs of thirty
// levels and their keys in the preference store, rates a win by its moves and sets the coins
// it pays, and lends the level its sounds and car bodies.
class GameplayController_Lotrix : public Engine::Component {
  public:
    // What a won level came to.
    struct EndGameResult {
        int32_t gameplayType = 0;
        int32_t level = 0;  // level number (index + 1)
        int32_t levelIndex = 0;
        int32_t playTime_Ticks = 0;
        bool isWinGame = false;
        bool isRestartGame = false;  // a replay of a level already passed in its pack
        bool isRandomGame = false;
        int32_t star = 0;
        float percent = 0.0f;
    };

    static GameplayController_Lotrix* Instance() { return instance_; }

    // Body sprites for cars of length 2 and 3 (scene data).
    std::vector<std::string> car2s;
    std::vector<std::string> car3s;
    // Levels of the mode.
    int32_t totalLevel = 300;
    // The mode's sounds (scene data).
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> _audioAsset;
    // Where level objects are created (the scene root when null).
    Engine::Transform* levelMapClone_Parent = nullptr;

    // A random body for a car of that length; none for other lengths.
    std::optional<std::string> GetCarSprite(int32_t length) const;

    static int32_t GetPack(int32_t index);
    // Pack 0 is always open; others once "Pack_" + n holds 1.
    static bool IsPackUnlock(int32_t packIndex);
    static void SetPackUnlock(int32_t packIndex, bool value);
    // The highest level index reached in the level's pack.
    static int32_t GetHighestPackLevelIndex(int32_t levelIndex);
    // Raises the pack's highest position to this level's position.
    static void SetHighestPackIndex(int32_t levelIndex);

    // Builds level `levelIndex` from "Gameplay/Lotrix/Levels/Level (N)"; false (logged) when
    // the file is missing or broken. Marks the level's pack open and reached up to the level.
    bool CreateLevel(int32_t levelIndex);
    // Builds a level from level data already read, as level `levelIndex`.
    void CreateLevel(const LevelFile::Level& level, int32_t levelIndex);
    // The level is in play from here.
    void StartLevel(bool playImmediately);
    // Removes the level object.
    void Clear();
    // The player's car reached the exit: rate the win, set the coins, move the progress on.
    void WinGame();
    // A lost level (the mode has no losing rule of its own).
    void LoseGame();

    // The level map of the level in play, or null.
    Lotrix::LevelMap* LevelMap() const { return levelMap_; }
    int32_t LevelIndex() const { return levelIndex_; }
    Engine::GameObject* Level() const { return level_; }
    const std::optional<EndGameResult>& EndGameResultAbstract() const { return endGameResult_; }
    // The coins the level pays on its win panel (set by WinGame).
    int32_t CoinPerGame() const { return coinPerGame_; }
    bool IsPlaying() const { return playing_ && !ending_ && !ended_; }
    bool IsEnded() const { return ended_; }

    // Plays a sound of the mode ("Car Select", "Car Move End", "Car Start").
    void PlayAudio_(std::string_view key);
    // The move counter and the buttons of the play screen should be redrawn.
    void RefreshPlayScreen();
    // Tells the player something in plain words.
    void ShowMessage(std::string_view text);

    // Raised for every sound the mode plays, every play-screen refresh and every message.
    Engine::Event<const std::string&> soundPlayed;
    Engine::Event<> playScreenRefreshed;
    Engine::Event<const std::string&> messageShown;
    // Raised once a win has been rated and the progress moved on.
    Engine::Event<const EndGameResult&> gameWon;

    std::string TypeName() const override { return "GameplayController_Lotrix"; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static GameplayController_Lotrix* instance_;

    int32_t levelIndex_ = -1;
    Engine::GameObject* level_ = nullptr;
    Lotrix::LevelMap* levelMap_ = nullptr;
    std::optional<EndGameResult> endGameResult_;
    int32_t coinPerGame_ = 0;
    bool playing_ = false;
    bool ending_ = false;
    bool ended_ = false;
};

}  // namespace Gameplays::Lotrix
