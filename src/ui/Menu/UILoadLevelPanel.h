#pragma once

#include <memory>
#include <string>

#include "core/Threading/TaskProgress.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

// The loading screen between the level grid and the play screen: it watches the level being
// made, with a "Loading..." line and the progress, then starts the level (or shows a start
// button). A level that fails to load sends the player home with "Load fail".
class UILoadLevelPanel : public UIPanelAbstract {
  public:
    static constexpr const char* _loadFailedTitle_Text = "Error";
    static constexpr const char* _loadFailedSub_Text = "Load fail";
    static constexpr const char* _progress_Text = "{0:00.0}%";

    static UILoadLevelPanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    // Without an open animation (whose end would start the watch) the watch starts at once.
    void OpenPanel() override;
    void UpdateUI() override;
    // The open animation has ended: the watch (re)starts.
    void AnimEvent_OnOpenPanelDone();
    void OnClick_StartLevelBt();
    bool OnAnimationEvent(const std::string& name) override;

    std::string TypeName() const override { return "UILoadLevelPanel"; }

    // Set in the scene (the editor's values).
    bool _isEnable_AutoStartGame = true;
    float _delayStartGame = 0.5f;
    Engine::Ref<Engine::UI::Text> _status_TMP;
    Engine::Ref<Engine::UI::Text> _progress_TMP;
    Engine::Ref<Engine::UI::Slider> _progress_Slider;
    Engine::Ref<Engine::GameObject> _startLevel_Obj;

  protected:
    void OnDestroy() override;

  private:
    Engine::Routine IELoading();
    void RestartLoading();
    void ShowStatus(const std::string& text);
    void ShowProgress();
    void StartLevel();

    static inline UILoadLevelPanel* instance_ = nullptr;
    std::shared_ptr<Threading::TaskProgress> _taskProgress;
    Engine::Coroutine _ieLoading;
};

}  // namespace MyManager::UI::Menu
