#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Popup {

// Shown when the player has finished every level of the mode: back plays a random level, home
// goes home with one ready, more games opens the game's store page, and new level has a fresh
// level made at the difficulty chosen with the two arrows (1 to 10).
class UIRandomGamePanel : public UIPanelAbstract {
  public:
    static constexpr const char* _titleDefault = "Completed";
    static constexpr int32_t kEasiest = 1;
    static constexpr int32_t kHardest = 10;

    static UIRandomGamePanel* Instance() { return instance_; }

    void Setup(const std::string& message) { Setup(_titleDefault, message); }
    void Setup(const std::string& title, const std::string& message);
    void Initialized(int id, bool isMenu) override;
    void OpenPanel() override;
    void OnClick_BackBt() override;
    void OnClick_HomeBt();
    void OnClick_MoreGameBt();
    void OnClick_EasierBt() { SetFreshDifficulty(_freshDifficulty - 1); }
    void OnClick_HarderBt() { SetFreshDifficulty(_freshDifficulty + 1); }
    void OnClick_FreshLevelBt();
    // Kept within 1 to 10; the label follows.
    void SetFreshDifficulty(int32_t difficulty);
    int32_t FreshDifficulty() const { return _freshDifficulty; }

    std::string TypeName() const override { return "UIRandomGamePanel"; }

    // Set in the scene.
    Engine::Ref<Engine::UI::Text> _title_Tmp;
    Engine::Ref<Engine::UI::Text> _message_Tmp;
    Engine::Ref<Engine::UI::Text> _difficulty_Tmp;
    // Makes and opens a fresh level of the given difficulty; set by the gameplay scene.
    std::function<void(int32_t)> _makeFreshLevel;

  protected:
    void OnDestroy() override;

  private:
    static inline UIRandomGamePanel* instance_ = nullptr;
    int32_t _freshDifficulty = 7;
};

}  // namespace MyManager::UI::Popup
