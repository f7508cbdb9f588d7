/*
 * Controls the engine's time scale for pausing, resuming and slow motion, and keeps the fixed step
 * in proportion to it. _currentTimeScale is the scale the game wants, and LateUpdate can restore
 * it when the engine's value differs. _lastTimeScale is the scale a pause returns to.
 * Change_TimeScale is the conditional way to set a scale, while SetScale applies one
 * unconditionally.
 */
#include "persistence/GameTime/GameTimeManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MyManager::GameCore::GameTime {

void GameTimeManager::Awake() {
    if (RegisterInstance()) {
        LateAwake();
    }
}

void GameTimeManager::LateAwake() {
    _isPausing = false;
    _currentTimeScale = Engine::Time::timeScale();
    _lastTimeScale = _currentTimeScale;
    Engine::Time::SetFixedDeltaTime(_fixedTimeScale);
    // Started while the engine was stopped (scale 0): the step belongs to scale 1, so that the
    // proportion stays a number.
    _fixedTimeScale_Ration =
        _currentTimeScale > 0.0f ? _fixedTimeScale / _currentTimeScale : _fixedTimeScale;
}

void GameTimeManager::OnDestroy() {
    ReleaseInstance();
}

void GameTimeManager::SetScale(float scale) {
    _currentTimeScale = scale;
    _lastTimeScale = scale;
    Engine::Time::SetTimeScale(scale);
    // With a proportion of 0.02, scale 0.5 gives a step of 0.01, so the number of fixed steps per
    // real second stays the same.
    _fixedTimeScale = _fixedTimeScale_Ration * scale;
    Engine::Time::SetFixedDeltaTime(_fixedTimeScale);
}

void GameTimeManager::Change_TimeScale(float newTimeScale, bool overrideTimeScale) {
    if (_isPausing && !overrideTimeScale) {
        return;
    }
    // Without a callback, or when it reports that no level is playing, the request is dropped,
    // even with overrideTimeScale set.
    if (!levelPlaying_ || !levelPlaying_()) {
        return;
    }
    SetScale(newTimeScale);
}

void GameTimeManager::StopSlowMotion() {
    if (!_isSlowMotioning) {
        return;
    }
    _isSlowMotioning = false;
    Change_TimeScale(1.0f, false);
}

void GameTimeManager::StartGame() {
    _isPausing = false;
    // Set directly, because Change_TimeScale would refuse while the level does not yet count as
    // playing.
    SetScale(1.0f);
    StopSlowMotion();
}

void GameTimeManager::PauseGame() {
    // A repeated pause must not store the scale again: it would save 0, and resuming would leave
    // the game stopped.
    if (_isPausing) {
        _currentTimeScale = 0.0f;
        Engine::Time::SetTimeScale(0.0f);
        if (Engine::Debug::diagnosticsEnabled()) {
            Engine::Debug::LogWarning("PauseGame: _isPausing == true");
        }
        return;
    }
    _isPausing = true;
    _lastTimeScale = Engine::Time::timeScale();
    _currentTimeScale = 0.0f;
    Engine::Time::SetTimeScale(0.0f);
}

void GameTimeManager::ResumeGame() {
    if (!_isPausing) {
        if (Engine::Debug::diagnosticsEnabled()) {
            Engine::Debug::LogWarning("ResumeGame: _isPausing == false");
        }
        return;
    }
    _isPausing = false;
    _currentTimeScale = _lastTimeScale;
    Engine::Time::SetTimeScale(_currentTimeScale);
    _fixedTimeScale = _fixedTimeScale_Ration * _currentTimeScale;
    Engine::Time::SetFixedDeltaTime(_fixedTimeScale);
}

// Unlike ResumeGame, this gives no warning when not paused and leaves the fixed step alone;
// EndGame sets the step afterwards through SetScale.
void GameTimeManager::Unpause() {
    if (!_isPausing) {
        return;
    }
    _isPausing = false;
    _currentTimeScale = _lastTimeScale;
    Engine::Time::SetTimeScale(_lastTimeScale);
}

void GameTimeManager::EndGame() {
    // Comes first because Change_TimeScale, used by StopSlowMotion, ignores requests during a
    // pause. The closing SetScale brings the scale to 1 even when no level is playing.
    Unpause();
    StopSlowMotion();
    SetScale(1.0f);
}

void GameTimeManager::ClearGame() {
    EndGame();
}

void GameTimeManager::ActiveSlowMotion(float targetSlowMotion, float duration) {
    _isSlowMotioning = true;
    _targetSlowMotion = std::clamp(targetSlowMotion, 0.0f, 1.0f);
    _durationSlowMotion = duration;
}

void GameTimeManager::DeactiveSlowMotion(float timeScale) {
    if (_isPausing || !_isSlowMotioning) {
        return;
    }
    _isSlowMotioning = false;
    Change_TimeScale(timeScale, false);
}

void GameTimeManager::LateUpdate() {
    // Unscaled time lets the check and the slow-motion countdown advance even at scale 0.
    const float frame = Engine::Time::unscaledDeltaTime();
    if (_isEnable_CheckTimeScale) {
        if (_checkTimeScale_TimeCd > 0.0f) {
            _checkTimeScale_TimeCd -= frame;
        } else {
            _checkTimeScale_TimeCd = _checkTimeScale_Time;
            if (Engine::Time::timeScale() != _currentTimeScale) {
                // Something else changed the scale; the game's own scale wins.
                Engine::Time::SetTimeScale(_currentTimeScale);
            }
        }
    }
    if (!_isSlowMotioning || _isPausing) {
        return;
    }
    const float now = Engine::Time::timeScale();
    const float step = std::clamp(_slowMotionSpeed * frame, 0.0f, 1.0f);
    // Moves a fraction of the remaining distance each frame: speed 5 and a frame of 0.02 seconds
    // give a step of 0.1, so going from 1 towards 0.2 reaches 0.92.
    float scale = now + (_targetSlowMotion - now) * step;
    // Such an approach keeps getting closer without quite arriving, so a small enough gap is
    // closed at once.
    if (std::fabs(scale - _targetSlowMotion) <= _slowMotionDivision) {
        scale = _targetSlowMotion;
    }
    Change_TimeScale(scale, false);
    // The duration includes the time spent easing towards the target, and it does not run down
    // during a pause because of the return above.
    _durationSlowMotion -= frame;
    if (_durationSlowMotion <= 0.0f && !_isPausing) {
        _isSlowMotioning = false;
        Change_TimeScale(1.0f, false);
    }
}

}  // namespace MyManager::GameCore::GameTime
