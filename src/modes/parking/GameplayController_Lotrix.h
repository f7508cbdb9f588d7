#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "platform/engine/Event.h"

namespace Gameplays::Lotrix {

class LevelMap;
namespace LevelFile {
struct Level;
}

// The parking mode's controller: packs of thirty levels with their keys in the preference
// store, the stars of a win by its moves and the coins it pays, and the car bodies and sounds
// the level borrows. Its levels are built from their files by the LevelBuilder.
class GameplayController_Lotrix
    : public MyManager::GameCore::Gameplay::Abstract::GameplayControllerAbstract {
  public:
    using Base = MyManager::GameCore::Gameplay::Abstract::GameplayControllerAbstract;

    GameplayController_Lotrix();

    static GameplayController_Lotrix* Instance() { return instance_; }

    // Body sprites for cars of length 2 and 3 (scene data).
    std::vector<std::string> car2s;
    std::vector<std::string> car3s;
    // The mode's sounds are the base's `_audioAsset` (scene data): one field, so the base's
    // AudioAsset() and its cross-fade play the same sounds.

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

    // Builds level `levelIndex` from its file (the base's creation), then marks its pack open
    // and reached up to the level.
    void CreateLevel(int levelIndex) override;
    // Builds a level from level data already read, as level `levelIndex` (tools and tests).
    void CreateLevelFrom(const LevelFile::Level& level, int levelIndex);
    // Builds a level made on demand (the daily puzzle, or a fresh level after the last one).
    // It is no level of the packs: its win touches neither the level records nor the pack
    // keys, and is kept in the save as the result of `day` when that is a date (YYYY-MM-DD).
    void CreateMadeLevel(const LevelFile::Level& level, const std::string& day);
    // The level in play was made on demand; its day ("" for a fresh level).
    bool IsMadeLevel() const { return madeLevel_; }
    const std::string& MadeLevelDay() const { return madeLevelDay_; }
    void StartLevel(bool playImmediately) override;
    void Clear() override;
    // The player's car reached the exit: rate the win, set the coins, move the progress on.
    void WinGame() override;
    // Forwards to the base while a level is in play.
    void LoseGame() override;
    void LateStart(int index) override;

    // The level map of the level in play, or null.
    Lotrix::LevelMap* LevelMap() const;

    // Plays a sound of the mode ("Car Select", "Car Move End", "Car Start").
    void PlayAudio_(std::string_view key);
    // The move counter and the buttons of the play screen should be redrawn.
    void RefreshPlayScreen();
    // Tells the player something in plain words.
    void ShowMessage(std::string_view text);
    // Whether the gameplay manager has a level in play.
    static bool IsPlaying();

    // Raised for every sound the mode plays, every play-screen refresh and every message.
    Engine::Event<const std::string&> soundPlayed;
    Engine::Event<> playScreenRefreshed;
    Engine::Event<const std::string&> messageShown;
    // Raised once a win has been rated and the progress moved on.
    Engine::Event<> gameWon;

    std::string TypeName() const override { return "GameplayController_Lotrix"; }

  protected:
    void LateAwake() override;
    void OnDestroy() override;

  private:
    bool madeLevel_ = false;
    std::string madeLevelDay_;
    static GameplayController_Lotrix* instance_;
};

}  // namespace Gameplays::Lotrix
