/*
 * Fills the win screen for one game mode and pays the level's coins on the way out. Setup resets
 * the flags and writes the labels for a finished level, and UpdateUI then shows the state and
 * plays the opening sound. The next, home and level-grid buttons pay the level's coins, while the
 * bonus button asks for an advert whose callback pays a bonus amount in their place. All of these
 * go through Pay, which lets one payment through per Setup. Next and bonus then leave by
 * IESwitchingPlay, with _isSwitching holding off further clicks.
 */
#include "ui/Menu/UIWingamePanel.h"

#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "gameplay/GameplayManager.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LevelMap.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/ui/RectTransform.h"
#include "ui/Menu/PlayScreenRules.h"
#include "ui/Menu/UISettingPanel.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollect.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {
namespace {

using GameCore::Finance::FinanceManager;
using GameCore::Finance::FinanceType;
using GameCore::Gameplay::GameplayManager;
using GameCore::Gameplay::GameplayType;
using Plugin::Ads::AdsRewardedIDs;
namespace Rules = PlayScreenRules;

// Labels are optional: an empty reference is skipped, so a mode's layout may leave some out.
void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (Engine::UI::Text* t = label.Get()) {
        t->SetText(text);
    }
}

// This and the two readers below cut the manager's figures to whole coins and give 0 without a
// manager, so labels and payments are worked out from the same whole numbers.
int CoinInGame() {
    auto* finance = FinanceManager::Instance();
    return finance != nullptr ? static_cast<int>(finance->CoinInGame()) : 0;
}
int CoinPerGame() {
    auto* finance = FinanceManager::Instance();
    return finance != nullptr ? static_cast<int>(finance->CoinPerGame()) : 0;
}
int BonusValue() {
    auto* finance = FinanceManager::Instance();
    return finance != nullptr ? static_cast<int>(finance->BonusValue()) : 0;
}

}  // namespace

void UIWingamePanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    UpdateInstance();
    // The panel manager keeps one of these per mode, at the mode's position.
    if (_uIManager != nullptr && static_cast<int>(_gameplayType) >= 0) {
        // The list grows only as far as needed: a mode with value 2 makes an empty list 3 long,
        // and panels of other modes can register before or after it. Negative modes are not
        // registered.
        const auto at = static_cast<size_t>(static_cast<int>(_gameplayType));
        auto& list = _uIManager->listUIWin;
        if (list.size() <= at) {
            list.resize(at + 1);
        }
        list[at] = this;
    }
    // The button's image is fetched once here; Setup and the bonus payout swap its sprite and skip
    // it when there is none.
    Engine::UI::Button* bonus = _bonus_Bt.Get();
    _bonus_Img = bonus != nullptr ? bonus->GetComponent<Engine::UI::Image>() : nullptr;
}

// Makes this panel the one that Instance-style access and the bonus advert's payout refer to. With
// a panel per mode, instance_ is whichever called this last.
void UIWingamePanel::UpdateInstance() {
    instance_ = this;
    bonusPayout_ = Plugin::Ads::AdsManager::SetRewardedPayout(
        AdsRewardedIDs::endgame_BonusCoin, [this] { OnAdsRewarded_BonusCoin(); });
}

void UIWingamePanel::OnDestroy() {
    // Another mode's panel may have taken over instance_ since, and must keep it.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

// Gives 0 when the mode has no controller, so the level grid still gets a usable index.
int UIWingamePanel::LevelIndexWon() const {
    const GameplayManager* manager = GameplayManager::Instance();
    const auto* controller =
        manager != nullptr ? manager->GetGameplayControllerAbstract(_gameplayType) : nullptr;
    return controller != nullptr ? controller->LevelIndex() : 0;
}

// Has to run for each won level before the panel is refreshed: it reopens the single payment and
// the bonus, unlocks the buttons and arms the opening sound.
void UIWingamePanel::Setup() {
    _isSwitching = false;
    _isSetup = true;
    _isBonusable = true;
    _isPaid = false;

    const GameplayManager* manager = GameplayManager::Instance();
    const auto* controller =
        manager != nullptr ? manager->GetGameplayControllerAbstract(_gameplayType) : nullptr;
    const auto result = controller != nullptr ? controller->EndGameResultAbstract() : nullptr;
    // Without a controller or result the screen still fills in, with no stars and level 0.
    const int star = result != nullptr ? result->_star : 0;
    const bool parking = _gameplayType == GameplayType::Lotrix;
    if (Engine::UI::Text* banner = banner_TMP.Get(); banner != nullptr && parking) {
        banner->SetText(Rules::WinBannerOf(star));
        banner->SetColor(Rules::IsBestMoveBanner(star) ? bestColor : normalColor);
    }
    SetText(_level_TMP, "Level " + std::to_string(result != nullptr ? result->_level : 0));
    if (parking) {
        const auto* lotrix = Gameplays::Lotrix::GameplayController_Lotrix::Instance();
        const auto* map = lotrix != nullptr ? lotrix->LevelMap() : nullptr;
        SetText(move_TMP, "Move: " + std::to_string(map ? map->MovementCount() : 0));
        SetText(best_TMP, "Best: " + std::to_string(map ? map->BestMove() : 0));
        // A made level has no number to show, so this replaces the "Level" text written above:
        // "Daily" and its day, or "Fresh level" when the day is empty.
        if (lotrix != nullptr && lotrix->IsMadeLevel()) {
            SetText(_level_TMP, lotrix->MadeLevelDay().empty() ? "Fresh level"
                                                               : "Daily " + lotrix->MadeLevelDay());
        }
    }
    for (size_t i = 0; i < _star_Imgs.size(); ++i) {
        if (Engine::UI::Image* image = _star_Imgs[i].Get()) {
            // The first star images are lit: with 2 stars, images 0 and 1 take the on sprite and
            // image 2 the off sprite.
            image->overrideSprite = static_cast<int>(i) < star ? _starOn_Spr : _starOff_Spr;
        }
    }

    if (Engine::UI::Button* bonus = _bonus_Bt.Get()) {
        bonus->gameObject()->SetActive(true);
    }
    // The offer is worked out by the same rule and inputs as the payout in
    // OnAdsRewarded_BonusCoin, so the two amounts agree as long as the finance figures do not
    // change in between.
    const int amount = Rules::BonusCoins(BonusValue(), CoinInGame(), CoinPerGame());
    if (Engine::UI::Text* bonus = _bonus_TMP.Get()) {
        bonus->SetText("+<sprite=0> " + std::to_string(amount));
        bonus->SetColor(_bonus_ColorOn);
    }
    if (_bonus_Img != nullptr) {
        _bonus_Img->overrideSprite = _bonus_SpriteOn;
    }
    if (Engine::UI::Image* icon = _bonus_AdsIcon_Img.Get()) {
        icon->overrideSprite = _bonus_AdsIcon_SprOn;
    }
    SetText(_next_TMP, "Next");
    // Built from the same two figures as the payment in PayLevelCoins.
    SetText(_collect_TMP, Rules::CollectLabelOf(CoinInGame(), CoinPerGame()));
    if (_giftBar.setup) {
        _giftBar.setup();
    }
}

void UIWingamePanel::UpdateUI() {
    UIPanelAbstract::UpdateUI();
    if (Engine::GameObject* home = _homeBt_Obj.Get()) {
        home->SetActive(_uIManager != nullptr && _uIManager->_homePanel.Get() != nullptr);
    }
    if (Engine::GameObject* select = _selectLevelBt_Obj.Get()) {
        // The level-grid button shows only when there is something to open the grid with.
        select->SetActive(static_cast<bool>(_openSelectLevel));
    }
    // Clearing the flag makes the opening sound play once per Setup, however often the panel
    // refreshes.
    if (_isSetup) {
        _isSetup = false;
        if (_uIManager != nullptr) {
            _uIManager->PlayAudio_("PanelWinGameOpen");
        }
    }
    if (_giftBar.opened) {
        _giftBar.opened();
    }
}

// Not a plain question: the call may open the gift. True means the click was used up by it and the
// button must do nothing more. Handlers test _isSwitching first, so no gift opens while the player
// is leaving.
bool UIWingamePanel::GiftFirst() const {
    return _giftBar.openGiftIfFull && _giftBar.openGiftIfFull();
}

void UIWingamePanel::Pay(int amount) {
    // One payment per Setup, whichever button or advert comes first. If the next level is refused
    // and the player presses Next again, the second call ends here.
    if (_isPaid) {
        return;
    }
    _isPaid = true;
    auto* finance = FinanceManager::Instance();
    if (finance == nullptr) {
        return;
    }
    // The coins rise from the coin line.
    const Engine::UI::Text* from = _collect_TMP.Get();
    const auto* rect = from != nullptr ? from->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (rect != nullptr) {
        const Engine::Vector3 at =
            Other::Effect::Finance::UIEffectFinanceCollect::WorldPointOf(*rect);
        finance->IncreaseFinanceWithEffect(FinanceType::Coin, amount, at.x, at.y);
    } else {
        finance->IncreaseFinanceWithEffect(FinanceType::Coin, amount);
    }
    // The coins are the player's now: a crash before the next save point must not lose them.
    GameManager::SaveGameData_Handle();
}

void UIWingamePanel::PayLevelCoins() {
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_("Coin Pack");
    }
    // The amount is read at the moment of leaving. Pay drops it if the bonus has already been
    // paid.
    Pay(Rules::LevelCoins(CoinInGame(), CoinPerGame()));
}

void UIWingamePanel::OnClick_NextLevelBt() {
    if (_isSwitching || GiftFirst()) {
        return;
    }
    // With nothing earned the sound still plays, but Pay is skipped, so there is no coin effect or
    // save and _isPaid stays as it was.
    if (Rules::LevelCoins(CoinInGame(), CoinPerGame()) > 0) {
        PayLevelCoins();
    } else if (_uIManager != nullptr) {
        _uIManager->PlayAudio_("Coin Pack");
    }
    StartCoroutine(IESwitchingPlay());
}

void UIWingamePanel::OnClick_HomeBt() {
    if (_isSwitching || GiftFirst() || _uIManager == nullptr) {
        return;
    }
    // Paid before the switch, while this panel's coin line can still serve as the start of the
    // coin effect.
    PayLevelCoins();
    _uIManager->SwitchPanel_CreateLeveAtHome(_gameplayType, -1);
}

// Leaving for the level grid pays the level's coins as every other way out does.
void UIWingamePanel::OnClick_SelectLevelBt() {
    if (_isSwitching || GiftFirst() || !_openSelectLevel) {
        return;
    }
    PayLevelCoins();
    // The grid opens at the pack that holds the level just won.
    _openSelectLevel(Gameplays::Lotrix::GameplayController_Lotrix::GetPack(LevelIndexWon()));
}

void UIWingamePanel::OnClick_BonusBt() {
    if (_isSwitching || GiftFirst() || !_isBonusable || _uIManager == nullptr) {
        return;
    }
    // Only asks for the advert. The bonus stays available until OnAdsRewarded_BonusCoin runs, so
    // an advert that pays nothing leaves the offer open.
    _uIManager->ShowAdRewarded(AdsRewardedIDs::endgame_BonusCoin);
}

void UIWingamePanel::OnClick_SettingBt() {
    if (_uIManager == nullptr) {
        return;
    }
    _uIManager->ShowAdWithPanel(
        [] {
            // The manager is looked up when the callback runs and nothing is captured, so the
            // callback does not depend on this panel still existing.
            if (UIManager* ui = UIManager::Instance()) {
                ui->SwitchPanel(UISettingPanel::Instance());
            }
        },
        GameRemote::GameRemoteData::Ads_inter_allow_setting());
}

void UIWingamePanel::OnAdsRewarded_BonusCoin() {
    // Paid only into the win screen the player is looking at, and only once.
    if (!AcceptsReward() || !_isBonusable || _isPaid || _isSwitching) {
        return;
    }
    _isBonusable = false;
    // Must be read before ResetBonus below, since the bonus value is part of the sum.
    const int amount = Rules::BonusCoins(BonusValue(), CoinInGame(), CoinPerGame());
    if (Engine::UI::Text* bonus = _bonus_TMP.Get()) {
        bonus->SetText("+<sprite=1> " + std::to_string(amount));
        bonus->SetColor(_bonus_ColorOff);
    }
    if (_bonus_Img != nullptr) {
        _bonus_Img->overrideSprite = _bonus_SpriteOff;
    }
    if (Engine::UI::Image* icon = _bonus_AdsIcon_Img.Get()) {
        icon->overrideSprite = _bonus_AdsIcon_SprOff;
    }
    SetText(_next_TMP, "Next");
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_("Coin Bonus");
    }
    // Marks the level as paid, so this amount replaces the ordinary level coins and is not added
    // to them.
    Pay(amount);
    SetText(_collect_TMP, std::to_string(amount) + " <sprite=0>");
    if (auto* finance = FinanceManager::Instance()) {
        finance->ResetBonus();
    }
    StartCoroutine(IESwitchingPlay());
}

Engine::Routine UIWingamePanel::IESwitchingPlay() {
    // Locks the buttons for the whole wait. The second is counted in real time, so it passes even
    // when the game's time scale is zero.
    _isSwitching = true;
    co_await Engine::WaitForSecondsRealtime{1.0f};
    // A switch under way (a popup's) goes first; the gate then takes the player on.
    co_await Engine::WaitUntil{[] {
        const UIManager* ui = UIManager::Instance();
        // A missing manager also ends the wait; otherwise the coroutine would wait for one that
        // may never return.
        return ui == nullptr || ui->IsFree();
    }};
    // Fetched again, because the manager seen before or during the waits may be gone by now.
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        co_return;
    }
    ui->SwitchPanel_CreateLevelAtPlay(_gameplayType, -1);
    // The gate said no (no level after the last one): the player is still here, and the
    // buttons answer again.
    if (ui->IsFree() && gameObject()->activeSelf()) {
        _isSwitching = false;
    }
}

}  // namespace MyManager::UI::Menu
