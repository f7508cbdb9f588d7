#pragma once

#include "core/Abstract/SingletonAbstract.h"

namespace MyManager::GameSetting {

// Counts starts, checks whether the build is newer than the one seen last time, keeps the
// vibration switch, measures the frame rate, and starts the graphics and audio settings.
class GameSettingManager : public Abstract::SingletonAbstract<GameSettingManager> {
  public:
    void LateStart() override;

    // Stores the switch and turns the haptics package on or off.
    static void ChangeVibration(bool isEnable);

    // Measured frames per second (60 until the first measurement after a focus change).
    static float Fps();
    // The first start on this device (at most one start counted).
    static bool IsNewPlayer();
    // The build is newer than the one of the last start.
    static bool IsUpdateVersion();
    static bool IsInitialized();

    // Set in the scene: meter updates per second.
    float _fps_UpdateRate = 5.0f;

  protected:
    void LateAwake() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    void RestartMeter();

    bool _isInitialized = false;
    bool _isNewPlayer = false;
    bool _isUpdateVersion = false;
    int _fps_FrameCount = 0;
    float _fps_DeltaTime = 0.0f;
    float _fps = 60.0f;
};

}  // namespace MyManager::GameSetting
