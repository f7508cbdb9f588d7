#pragma once

#include <functional>
#include <string>

#include "gameplay/GameplayType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

// The screen shown while a level is played: the level title, the move counter and best-move
// target (parking), and the hint, skip, undo, replay, home, level-select and settings buttons.
// One panel per mode; the panel manager makes the current mode's panel the Instance. Every
// level change goes through the panel manager's level gate, for the panel's own mode.
class UIPlayPanel : public UIPanelAbstract {
  public:
    static UIPlayPanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    // Makes this panel the Instance and the payer of the hint and skip adverts.
    void UpdateInstance();
    void LateStart() override;
    // Shows the panel; a level paused for the settings screen plays on.
    void OpenPanel() override;
    void UpdateUI() override;
    // The move counter and the buttons; after every move, the win check and a hint.
    void UpdateMovement();
    // The hint and skip button faces.
    void UpdateBts();

    void OnClick_HintBt();
    void OnClick_SkipLevelBt();
    void OnClick_UndoBt();
    void OnClick_ReplayBt();
    void OnClick_HomeBt();
    void OnClick_SelectLevelBt();
    void OnClick_SettingBt();
    // Water sort: the extra tube and the colour-blind symbols.
    void OnClick_AddTubeBt();
    void OnClick_SymbolsBt();
    void OnAdsRewarded_Hint();
    void OnAdsRewarded_SkipLevel();

    // A level is in play: playing, neither ending nor ended.
    static bool IsPlaying();

    std::string TypeName() const override { return "UIPlayPanel"; }

    // Set in the scene (the editor's values). Widgets a mode's panel does not have stay empty.
    GameCore::Gameplay::GameplayType _gameplayType = GameCore::Gameplay::GameplayType::Lotrix;
    Engine::Ref<Engine::UI::Text> _level_TMP;
    Engine::Ref<Engine::UI::Text> _difficulty_TMP;
    Engine::Ref<Engine::UI::Text> move_TMP;
    Engine::Ref<Engine::UI::Text> best_TMP;
    // What the level tells the player (no way out, cannot be sorted any more).
    Engine::Ref<Engine::UI::Text> _message_TMP;
    // The hint face; its first child is the coin-price badge.
    Engine::Ref<Engine::UI::Image> hintBt_Img;
    std::string hintBtOn_Spr;
    std::string hintBt_Coin_Spr;
    std::string hintBtOff_Spr;
    Engine::Ref<Engine::UI::Image> skipBt_Img;
    std::string skipBtOn_Spr;
    std::string skipBtOff_Spr;
    // Water sort: the notice for a position that can no longer be won.
    Engine::Ref<Engine::GameObject> _unwinnable_Obj;
    // Buttons shown only while the screen they lead to exists.
    Engine::Ref<Engine::GameObject> _homeBt_Obj;
    Engine::Ref<Engine::GameObject> _selectLevelBt_Obj;

    // The level-selection screen of a pack: set by the scene once that screen exists.
    std::function<void(int packIndex)> _openSelectLevel;
    // A level made on demand (the daily puzzle) is no level of the packs: the scene replays it.
    std::function<void()> _replayMadeLevel;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    bool IsParking() const;
    // Playing, and the board still needs a hint: not free to leave, none used, no tutorial.
    bool CanHint() const;
    void Hint(const char* eventPrefix);
    bool CanSkip() const;
    bool IsMadeLevel() const;
    int LevelIndexInPlay() const;
    void LogLevelEvent(const char* prefix) const;
    void ShowMessage(const std::string& text);

    static inline UIPlayPanel* instance_ = nullptr;
    Engine::Subscription hintPayout_;
    Engine::Subscription skipPayout_;
    // The level was paused when the settings screen opened over it.
    bool _pausedForSetting = false;
};

}  // namespace MyManager::UI::Menu
