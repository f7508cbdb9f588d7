#pragma once

#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace MyManager {

// The loading screen of the start-up scene: loads the resources, has the managers started,
// loads the main scene in the background and shows each stage's status and the progress.
class GameLoader : public Engine::Component {
  public:
    // Resets the progress display and starts the loading routine.
    void Load();
    // Activates the game manager's object and loads the main scene at once (no progress).
    void LoadScene(bool isOnlineMode);

    // What the loading screen shows; the scene's labels, slider and fill image read these.
    const std::string& LoadingStatus() const { return loadingStatus_; }
    const std::string& LoadingProgressText() const { return loadingProgressText_; }
    float LoadingProgress() const { return loadingProgress_; }
    // Raised whenever one of the three values above changes.
    Engine::Event<>& OnDisplayChanged() { return displayChanged_; }

    // "##0.0%": the fraction as a percentage with one decimal.
    static std::string FormatProgress(float fraction);

    // Set in the scene (the editor's values).
    int _sceneIndex = 1;
    Engine::Event<> _onStartLoadEvent;  // resources loaded: the managers start
    Engine::Event<> _onEndLoadEvent;    // scene nearly loaded: the gameplay starts
    Engine::Ref<Engine::GameObject> gameManagerObject;

  protected:
    // Switches to the main scene at once; the loading routine, when the game manager starts
    // it, loads it again in the background with progress.
    void Start() override { LoadScene(false); }

  private:
    Engine::Routine IELoad();
    void SetStatus(std::string status);
    void SetProgress(std::string text, float fraction);

    std::string loadingStatus_;
    std::string loadingProgressText_;
    float loadingProgress_ = 0.0f;
    int tick_ = -1;
    Engine::Event<> displayChanged_;
};

}  // namespace MyManager
