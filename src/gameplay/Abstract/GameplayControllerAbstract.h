#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Abstract/GameplayEndGameResultAbstract.h"
#include "gameplay/Abstract/GameplayLevelBuilder.h"
#include "gameplay/GameplayType.h"
#include "persistence/GameCore/Gameplay/GameplayModeData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "presentation/Audio/Audio3DAsset.h"
#include "presentation/Audio/AudioAsset.h"

namespace MyManager::GameCore::Gameplay::Abstract {

class GameplayLevelMapAbstract;

// The base of a game mode's controller. It knows the mode's level count and unlock rule, creates
// a level from the mode's level files through the mode's level builder, and turns a win or a
// loss into an end result, progress and the gameplay manager's end sequence.
//
// A mode plugs in by deriving from it, setting `_gameplayType`, `_totalLevel` and a level
// builder, and being placed at position `_gameplayType` of the gameplay manager's controller
// list. Overrides keep the base's contract: LateStart calls the base first; CreateLevel ends
// with exactly one GameplayManager::CreateLevelCompleted; WinGame/LoseGame are ignored unless
// the manager is playing and not ending or ended, store the end result before EndGame, and
// update the records as the base does.
class GameplayControllerAbstract : public Engine::Component {
  public:
    // A new mode record: level 0, no level list, not completed, new.
    static std::shared_ptr<Gameplay::GameplayModeData> CreateGameplayModeData();
    // A new level record: every field 0, Lock.
    static std::shared_ptr<GameplayLevelData> CreateGameplayLevelData();

    // Attaches (or creates) the mode record at position `index` and gives it one level record
    // per level of the mode.
    virtual void LateStart(int index);
    virtual bool IsAvaliableLevel(int levelIndex) const;
    // The play level a level index needs before it opens (only with the lock on).
    virtual int GetLevelRequire(int levelIndex) const;
    virtual bool IsUnlockLevel(int levelIndex) const;
    // A level for a mode whose levels are all done: never the current one nor a rejected one
    // when the range holds more than five levels.
    virtual int GetRandomLevelIndex() const;
    // Builds the level at once (its routine's first step) and reports to the gameplay manager.
    virtual void CreateLevel(int levelIndex);
    // Unloads and hides the level map and destroys the level object.
    virtual void Clear();
    virtual void StartLevel(bool playImmediately);
    virtual void PauseLevel();
    virtual void ResumeLevel();
    virtual void WinGame();
    virtual void LoseGame();
    virtual void Revive();

    // Plays the mode's sound `key`.
    void PlayAudio_(const std::string& key) const;
    // Cross-fades to the mode's sound `key` over 0.5 seconds.
    void CrossAudio_(const std::string& key) const;

    // The resource path of a level: "Gameplay/<mode>/Levels/Level (<index + 1>)", or the mode's
    // "<mode> 1" folder when the "ABTest_Level" preference is 1.
    std::string LevelResourcePath(int levelIndex) const;

    int TotalLevel() const { return _totalLevel; }
    void SetTotalLevel(int value) { _totalLevel = value; }
    int MinRandomLevel() const { return _minRandomLevelIndex; }
    void SetMinRandomLevel(int value) { _minRandomLevelIndex = value; }
    bool IsEnable_LockParam() const { return _isEnable_LockParameter; }
    void SetIsEnable_LockParam(bool value) { _isEnable_LockParameter = value; }
    int LevelUnlockCount_PerUnlockTime() const { return _levelUnlockCount_PerUnlockTime; }
    int LevelRequire_FirstUnlockTime() const { return _levelRequire_FirstUnlockTime; }
    int LevelRequire_PerUnlockTime() const { return _levelRequire_PerUnlockTime; }
    bool IsInitialized() const { return _isInitialized; }
    int ModeIndex() const { return _modeIndex; }
    std::shared_ptr<Gameplay::GameplayModeData> GameplayModeData() const {
        return _gameplayModeData;
    }
    int LevelIndex() const { return _levelIndex; }
    Engine::GameObject* Level() const { return _level.Get(); }
    GameplayLevelMapAbstract* LevelMapAbstract() const { return _levelMapAbstract.Get(); }
    std::shared_ptr<GameplayEndGameResultAbstract> EndGameResultAbstract() const {
        return _endGameResultAbstract;
    }
    const std::shared_ptr<const GameElement::Audio::AudioAsset>& AudioAsset() const {
        return _audioAsset;
    }
    const std::shared_ptr<const GameElement::Audio::Audio3DAsset>& Audio3DAsset() const {
        return _audio3DAsset;
    }

    // Set in the scene (the editor's values).
    Gameplay::GameplayType _gameplayType = Gameplay::GameplayType::None;
    int _totalLevel = 1;
    int _minRandomLevelIndex = 0;
    std::vector<int> _randomLevel_Reject;  // level numbers (1-based) never picked at random
    bool _isEnable_LockParameter = false;
    int _levelUnlockCount_PerUnlockTime = 20;
    int _levelRequire_FirstUnlockTime = 10;
    int _levelRequire_PerUnlockTime = 20;
    // Where levels are built: an object of the gameplay scene, which this controller outlives.
    Engine::Ref<Engine::Transform> _levelMapClone_Parent;
    std::shared_ptr<const GameplayLevelBuilder> _levelBuilder;
    std::shared_ptr<const GameElement::Audio::AudioAsset> _audioAsset;
    std::shared_ptr<const GameElement::Audio::Audio3DAsset> _audio3DAsset;

  protected:
    void Awake() override { LateAwake(); }
    virtual void LateAwake() { _isInitialized = false; }

    // True when the gameplay manager is playing and neither ending nor ended.
    static bool CanEndLevel();
    // A fresh end result of the current level, as a win (3 stars, 100 %) or a loss.
    std::shared_ptr<GameplayEndGameResultAbstract> NewEndGameResult(bool isWinGame) const;

    int _modeIndex = 0;
    bool _isInitialized = false;
    std::shared_ptr<Gameplay::GameplayModeData> _gameplayModeData;
    int _levelIndex = 0;
    // The level in play lives in the gameplay scene; a reload of the scene destroys it, and
    // these then read null instead of dangling.
    Engine::Ref<Engine::GameObject> _level;
    Engine::Ref<GameplayLevelMapAbstract> _levelMapAbstract;
    std::shared_ptr<GameplayEndGameResultAbstract> _endGameResultAbstract;
    Engine::Coroutine _ieLoadLevel;

  private:
    Engine::Routine IELoadLevel(int levelIndex);
    void LoadLevel(int levelIndex);
    void AttachModeData(int index);
};

}  // namespace MyManager::GameCore::Gameplay::Abstract
