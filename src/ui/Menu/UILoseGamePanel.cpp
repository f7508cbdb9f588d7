/*
 * Shows the result of a lost level and leads on to replay, home or a skip paid with an advert.
 * Setup must run before UpdateUI, which uses the mark Setup leaves to play the opening sound once.
 * The buttons first give the free-skin bar a chance to take the click, then hand over to the panel
 * manager. A skip takes effect in the reward handler, which moves the mode's progress on and asks
 * for the next level.
 */
#include "ui/Menu/UILoseGamePanel.h"

#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "gameplay/GameplayManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "ui/Menu/PlayScreenRules.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {
namespace {

using GameCore::Gameplay::GameplayManager;
using Plugin::Ads::AdsRewardedIDs;

}  // namespace

void UILoseGamePanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    UpdateInstance();
    // The panel manager keeps one of these per mode, at the mode's position.
    if (_uIManager != nullptr && static_cast<int>(_gameplayType) >= 0) {
        const auto at = static_cast<size_t>(static_cast<int>(_gameplayType));
        auto& list = _uIManager->listUILose;
        // The list grows to reach this mode's slot: with one entry and a mode of value 2 it
        // becomes three long, and slot 1 holds a default entry until its own panel registers.
        if (list.size() <= at) {
            list.resize(at + 1);
        }
        list[at] = this;
    }
}

void UILoseGamePanel::UpdateInstance() {
    // There may be a lose panel for several modes, but one instance pointer serves them; the last
    // panel to call this holds it.
    instance_ = this;
    skipPayout_ = Plugin::Ads::AdsManager::SetRewardedPayout(AdsRewardedIDs::endgame_SkipLevel,
                                                             [this] { OnAdsRewarded_SkipLevel(); });
}

void UILoseGamePanel::OnDestroy() {
    // Leaves the pointer alone if another mode's panel holds it by now.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UILoseGamePanel::Setup() {
    // Marks a fresh loss. UpdateUI uses the mark up, so later refreshes of the same screen stay
    // silent.
    _isSetup = true;
    const GameplayManager* manager = GameplayManager::Instance();
    const auto* controller =
        manager != nullptr ? manager->GetGameplayControllerAbstract(_gameplayType) : nullptr;
    // The result comes from this panel's own mode; without a controller or a result the title
    // reads "Level 0".
    const auto result = controller != nullptr ? controller->EndGameResultAbstract() : nullptr;
    if (Engine::UI::Text* level = _level_TMP.Get()) {
        level->SetText("Level " + std::to_string(result != nullptr ? result->_level : 0));
    }
    if (_freeSkinBar.setup) {
        _freeSkinBar.setup();
    }
}

void UILoseGamePanel::UpdateUI() {
    UIPanelAbstract::UpdateUI();
    if (Engine::GameObject* home = _homeBt_Obj.Get()) {
        home->SetActive(_uIManager != nullptr && _uIManager->_homePanel.Get() != nullptr);
    }
    if (_isSetup) {
        _isSetup = false;
        if (_uIManager != nullptr) {
            _uIManager->PlayAudio_("PanelLoseGameOpen");
        }
    }
    if (_freeSkinBar.opened) {
        _freeSkinBar.opened();
    }
}

bool UILoseGamePanel::FreeSkinFirst() const {
    // The call may open the free skin itself, so the handlers make it once, ahead of their other
    // checks; true means the click is spent.
    return _freeSkinBar.openFreeSkinIfFull && _freeSkinBar.openFreeSkinIfFull();
}

void UILoseGamePanel::OnClick_ReplayLevelBt() {
    const GameplayManager* manager = GameplayManager::Instance();
    if (FreeSkinFirst() || _uIManager == nullptr || manager == nullptr) {
        return;
    }
    // Replay names the level to build, where home and skip pass -1.
    _uIManager->SwitchPanel_CreateLevelAtPlay(_gameplayType, manager->LevelIndex());
}

void UILoseGamePanel::OnClick_HomeBt() {
    if (FreeSkinFirst() || _uIManager == nullptr) {
        return;
    }
    _uIManager->SwitchPanel_CreateLeveAtHome(_gameplayType, -1);
}

void UILoseGamePanel::OnClick_SkipLevelBt() {
    if (FreeSkinFirst() || _uIManager == nullptr) {
        return;
    }
    // The click changes no progress; that waits for the reward.
    _uIManager->ShowAdRewarded(AdsRewardedIDs::endgame_SkipLevel);
}

void UILoseGamePanel::OnAdsRewarded_SkipLevel() {
    // A reward for a lose screen the player has already left does nothing.
    if (!AcceptsReward() || _uIManager == nullptr) {
        return;
    }
    GameplayManager* manager = GameplayManager::Instance();
    const auto mode = manager != nullptr ? manager->GetGameplayModeData(_gameplayType) : nullptr;
    if (mode == nullptr) {
        return;
    }
    const int next = static_cast<int>(mode->LevelIndex()) + 1;
    // The event names the level being skipped, not the new one: with the mode at index 4, next is
    // 5 and the event carries 4.
    if (!mode->IsCompletedAllLevel()) {
        GameAnalytics::GameAnalyticsManager::LogEvent(PlayScreenRules::EventName(
            "ads_reward_skip_endgame_", static_cast<int>(_gameplayType), next - 1));
    }
    mode->SetLevelIndex(next);
    // The highest level may rise but not fall: going to 5 lifts a highest of 4 to 5 and leaves a
    // highest of 9 alone.
    if (static_cast<int>(mode->HighestLevelIndex()) < next) {
        mode->SetHighestLevelIndex(next);
    }
    _uIManager->SwitchPanel_CreateLevelAtPlay(_gameplayType, -1);
}

}  // namespace MyManager::UI::Menu
