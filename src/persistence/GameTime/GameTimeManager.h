#pragma once

#include <functional>

#include "core/Abstract/CentralInstance.h"
#include "platform/engine/Component.h"

namespace MyManager::GameCore::GameTime {

// The only component that sets the engine's time scale and physics step. Keeps the physics step
// proportional to the scale, puts the scale back when something else changed it, and plays a
// timed slow motion. The gameplay manager drives it through a level's life.
class GameTimeManager : public Engine::Component,
                        public MyManager::Abstract::CentralInstance<GameTimeManager> {
  public:
    // How the scale changes learn whether a level is being played: handed down by the gameplay
    // manager when it registers (without one, no level is being played).
    static void SetLevelPlayingQuery(std::function<bool()> query) {
        levelPlaying_ = std::move(query);
    }

    // Running at scale 1, slow motion stopped.
    void StartGame();
    // Scale 0; the scale before is kept for ResumeGame. The physics step is left as it was.
    void PauseGame();
    void ResumeGame();
    // Un-pauses, stops slow motion and leaves time running at scale 1.
    void EndGame();
    void ClearGame();

    // Sets scale and physics step; ignored while paused (unless `overrideTimeScale`) and while no
    // level is being played.
    void Change_TimeScale(float newTimeScale, bool overrideTimeScale);
    // Moves the scale toward `targetSlowMotion` (0 to 1) for `duration` unscaled seconds, then
    // back to 1.
    void ActiveSlowMotion(float targetSlowMotion, float duration);
    // Stops slow motion now at `timeScale` (only when running and slow motion is on).
    void DeactiveSlowMotion(float timeScale);

    bool IsPausing() const { return _isPausing; }
    bool IsSlowMotioning() const { return _isSlowMotioning; }
    float CurrentTimeScale() const { return _currentTimeScale; }
    void SetCurrentTimeScale(float value) { _currentTimeScale = value; }
    float LastTimeScale() const { return _lastTimeScale; }
    void SetLastTimeScale(float value) { _lastTimeScale = value; }
    float FixedTimeScale() const { return _fixedTimeScale; }

    // Set in the scene (the editor's values).
    bool _isEnable_CheckTimeScale = true;
    float _checkTimeScale_Time = 30.0f;  // watchdog period, unscaled seconds
    float _fixedTimeScale = 0.02f;       // physics step at start
    float _slowMotionSpeed = 1.0f;
    float _slowMotionDivision = 0.01f;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void LateAwake();
    // Scale s everywhere: the manager's current and last scale, the engine's scale, and the
    // physics step in proportion.
    void SetScale(float scale);
    void StopSlowMotion();
    void Unpause();
    static inline std::function<bool()> levelPlaying_;

    float _checkTimeScale_TimeCd = 0.0f;
    float _fixedTimeScale_Ration = 0.02f;
    bool _isPausing = false;
    float _currentTimeScale = 1.0f;
    float _lastTimeScale = 1.0f;
    bool _isSlowMotioning = false;
    float _targetSlowMotion = 1.0f;
    float _durationSlowMotion = 5.0f;
};

}  // namespace MyManager::GameCore::GameTime
