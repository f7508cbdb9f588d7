#pragma once

#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Routine.h"

namespace MyManager::Plugin::Cloud {

// Starts the cloud services (analytics, crash reports, remote configuration, sign-in), switches
// data collection on or off, fetches the remote configuration and hands it on. Its
// initialising / initialised flags gate every analytics and crash-report call.
class CloudServicesManager : public Abstract::SingletonAbstract<CloudServicesManager> {
  public:
    static bool IsInitializing() { return _isInitializing; }
    static void SetIsInitializing(bool value) { _isInitializing = value; }
    static bool IsInitialized() { return _isInitialized; }
    static void SetIsInitialized(bool value) { _isInitialized = value; }

    void LateStart() override;

    bool IsRemoteConfig_Result() const { return _isRemoteConfig_Result; }
    bool IsRemoteConfig_Success() const { return _isRemoteConfig_Success; }

    // Set in the scene (the editor's values).
    bool _isEnable_Analytics = true;
    bool _isEnable_CrashReports = true;

  protected:
    void LateAwake() override;
    void OnDestroy() override;

  private:
    Engine::Routine IEInitialization();
    void Initialization_RemoteConfig();
    void FetchDataAsync();
    void FetchComplete();
    void UpdateGameRemote();
    static void UpdateRemoteInt(const std::string& key, int defaultValue);

    static inline bool _isInitializing = true;
    static inline bool _isInitialized = false;
    bool _isRemoteConfig_Result = false;
    bool _isRemoteConfig_Success = false;
};

}  // namespace MyManager::Plugin::Cloud
