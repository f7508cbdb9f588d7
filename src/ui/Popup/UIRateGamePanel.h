#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Popup {

// The five-star rating dialog raised after some wins. The player picks one to five stars and
// rates: up to four stars thank them at once; five send them to the game's store page and
// thank them when they come back. However the popup is left, the game goes on with the action
// it was set up with (the win panel).
class UIRateGamePanel : public UIPanelAbstract {
  public:
    static constexpr int kStarCount = 5;
    static constexpr const char* _subTextNormal = "Do you enjoy our game?";
    static constexpr const char* _subTextHighlight =
        "Do you enjoy our game?\nThe<size=60><color=#F6FF00>BEST</color></size> choice";

    static UIRateGamePanel* Instance() { return instance_; }

    // Fresh pages, no star chosen, the rate button greyed; `action` runs when the popup is left.
    void Setup(std::function<void()> action);
    void OnClick_StarBt(int btIndex);
    void OnClick_RateBt();
    void OnClick_BackBt() override;

    int CurrentRateIndex() const { return _currentRateIndex; }
    bool ShowThanksPanel() const { return _showThanksPanel; }

    void Initialized(int id, bool isMenu) override;
    void OpenPanel() override;
    std::string TypeName() const override { return "UIRateGamePanel"; }

    // Set in the scene.
    Engine::Ref<Engine::GameObject> _ratePanel;
    Engine::Ref<Engine::GameObject> _thanksPanel;
    Engine::Ref<Engine::GameObject> _feedbackPanel;
    Engine::Ref<Engine::UI::Text> _subText_TMP;
    Engine::Ref<Engine::UI::Button> _rateBt;
    std::string _greenBt_Spr = "button_green";
    std::string _greyBt_Spr = "button_grey";
    std::array<Engine::Ref<Engine::UI::Button>, kStarCount> _starBts;
    std::string _starOff_Spr = "star_empty";
    std::string _starOn_Spr = "star_filled";
    Engine::Ref<Engine::GameObject> _highlight;
    Engine::Ref<Engine::GameObject> _highlight1;

  protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

  private:
    void BindStars();
    void ShowPage(Engine::GameObject* page);
    static void SetFace(const Engine::Ref<Engine::UI::Button>& button, const std::string& sprite);

    static inline UIRateGamePanel* instance_ = nullptr;
    int _currentRateIndex = -1;
    bool _showThanksPanel = false;
    bool _showFeedbackPanel = false;
    bool _starsBound = false;
    bool _rateBtOpened = false;
    std::function<void()> rateAction;
};

}  // namespace MyManager::UI::Popup
