#pragma once

#include <functional>
#include <string>

#include "gameplay/GameplayType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

// The screen after a lost level: the level title, replay, home and a skip paid with a rewarded
// advert. Its buttons act at once.
class UILoseGamePanel : public UIPanelAbstract {
  public:
    static UILoseGamePanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    // Makes this panel the Instance and the payer of the skip advert.
    void UpdateInstance();
    // Fills the panel from the level just lost; called before the panel is shown.
    void Setup();
    void UpdateUI() override;

    void OnClick_ReplayLevelBt();
    void OnClick_HomeBt();
    void OnClick_SkipLevelBt();
    void OnAdsRewarded_SkipLevel();

    std::string TypeName() const override { return "UILoseGamePanel"; }

    // Set in the scene (the editor's values).
    GameCore::Gameplay::GameplayType _gameplayType = GameCore::Gameplay::GameplayType::Lotrix;
    Engine::Ref<Engine::UI::Text> _level_TMP;
    // Shown only while the home screen exists.
    Engine::Ref<Engine::GameObject> _homeBt_Obj;

    // The free-skin progress bar belongs to the skin screens: they fill these in. `setup` runs
    // in Setup, `opened` at every opening, and `openFreeSkinIfFull` before a button acts (true:
    // the free skin opened instead). Empty entries are skipped.
    struct FreeSkinBar {
        std::function<void()> setup;
        std::function<void()> opened;
        std::function<bool()> openFreeSkinIfFull;
    };
    FreeSkinBar _freeSkinBar;

  protected:
    void OnDestroy() override;

  private:
    bool FreeSkinFirst() const;

    static inline UILoseGamePanel* instance_ = nullptr;
    bool _isSetup = false;
    Engine::Subscription skipPayout_;
};

}  // namespace MyManager::UI::Menu
