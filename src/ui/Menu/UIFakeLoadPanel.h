#pragma once

#include <functional>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

// The loading screen of a level started with the game: it runs the action it was given (the
// level's creation), waits for the level, then starts it on the play screen. A level that fails
// to load is reported and the screen stays.
class UIFakeLoadPanel : public UIPanelAbstract {
  public:
    static constexpr const char* _loadFailedTitle_Text = "Error";
    static constexpr const char* _loadFailedSub_Text = "Load fail";

    static UIFakeLoadPanel* Instance() { return instance_; }

    void Setup(std::function<void()> fakeLoadAction) { FakeLoadAction = std::move(fakeLoadAction); }
    void Initialized(int id, bool isMenu) override;
    // Runs the action, then watches the level being made.
    void OpenPanel() override;

    std::string TypeName() const override { return "UIFakeLoadPanel"; }

    // Set in the scene.
    float _delayStartGame = 0.5f;

  protected:
    void OnDestroy() override;

  private:
    Engine::Routine IEFakeLoading();

    static inline UIFakeLoadPanel* instance_ = nullptr;
    std::function<void()> FakeLoadAction;
    Engine::Coroutine _ieFakeLoading;
};

}  // namespace MyManager::UI::Menu
