#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gameplay/GameplayType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

// The screen after a win: the banner for the result, its stars, the moves against the best, the
// coins the level pays and the advert-paid bonus that replaces them, and the ways on (next
// level, home, level select, settings). The level's coins are paid once, whichever way the
// player leaves; the bonus advert pays the multiplied amount instead.
class UIWingamePanel : public UIPanelAbstract {
  public:
    static UIWingamePanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    // Makes this panel the Instance and the payer of the bonus advert.
    void UpdateInstance();
    // Fills the panel from the level just won; called before the panel is shown.
    void Setup();
    void UpdateUI() override;

    void OnClick_NextLevelBt();
    void OnClick_HomeBt();
    void OnClick_SelectLevelBt();
    void OnClick_BonusBt();
    void OnClick_SettingBt();
    void OnAdsRewarded_BonusCoin();

    // The panel is on its way to the next level: its buttons do nothing.
    bool IsSwitching() const { return _isSwitching; }
    bool IsBonusable() const { return _isBonusable; }
    // The coins of this win (the level's or the bonus) have been paid.
    bool IsPaid() const { return _isPaid; }

    std::string TypeName() const override { return "UIWingamePanel"; }

    // Set in the scene (the editor's values).
    GameCore::Gameplay::GameplayType _gameplayType = GameCore::Gameplay::GameplayType::Lotrix;
    Engine::Ref<Engine::UI::Text> banner_TMP;
    Engine::Color bestColor{1.0f, 0.8f, 0.2f, 1.0f};
    Engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::UI::Text> _level_TMP;
    // Shown only while the screens they lead to exist.
    Engine::Ref<Engine::GameObject> _homeBt_Obj;
    Engine::Ref<Engine::GameObject> _selectLevelBt_Obj;
    Engine::Ref<Engine::UI::Text> move_TMP;
    Engine::Ref<Engine::UI::Text> best_TMP;
    // The coins of this level; the flying coins start where it is.
    Engine::Ref<Engine::UI::Text> _collect_TMP;
    Engine::Ref<Engine::UI::Button> _bonus_Bt;
    Engine::Ref<Engine::UI::Text> _bonus_TMP;
    Engine::Color _bonus_ColorOn{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _bonus_ColorOff{0.8f, 0.84f, 0.9f, 1.0f};
    std::string _bonus_SpriteOn;
    std::string _bonus_SpriteOff;
    Engine::Ref<Engine::UI::Image> _bonus_AdsIcon_Img;
    std::string _bonus_AdsIcon_SprOn;
    std::string _bonus_AdsIcon_SprOff;
    Engine::Ref<Engine::UI::Text> _next_TMP;
    // The result's stars, left to right, and their faces.
    std::vector<Engine::Ref<Engine::UI::Image>> _star_Imgs;
    std::string _starOn_Spr;
    std::string _starOff_Spr;

    // The coin-gift progress bar belongs to the gift screens: they fill these in. `setup` runs
    // in Setup, `opened` at every opening, and `openGiftIfFull` before a button acts (true: the
    // gift opened instead). Empty entries are skipped.
    struct GiftBar {
        std::function<void()> setup;
        std::function<void()> opened;
        std::function<bool()> openGiftIfFull;
    };
    GiftBar _giftBar;
    // The level-selection screen of a pack: set by the scene once that screen exists.
    std::function<void(int packIndex)> _openSelectLevel;

  protected:
    void OnDestroy() override;

  private:
    // The gift bar's check before a button acts.
    bool GiftFirst() const;
    // Pays `amount` coins once for this win, flying from the coin line, and saves.
    void Pay(int amount);
    void PayLevelCoins();
    Engine::Routine IESwitchingPlay();
    int LevelIndexWon() const;

    static inline UIWingamePanel* instance_ = nullptr;
    Engine::UI::Image* _bonus_Img = nullptr;
    bool _isSetup = false;
    bool _isBonusable = true;
    bool _isSwitching = false;
    bool _isPaid = false;
    Engine::Subscription bonusPayout_;
};

}  // namespace MyManager::UI::Menu
