/*
 * Runs the screen shown during play for the parking and water-sort modes, with one panel per mode.
 * Mode controllers report moves and messages through events, UpdateUI rebuilds the labels from the
 * controllers' state, and UpdateBts sets the hint and skip buttons. Hints and skips check their
 * conditions at the click and again when the reward arrives, because the level may have changed in
 * between. Replay, home, level select and settings pass their next step to the panel manager as a
 * callback of an advert call. A pause made for the settings is lifted when this panel opens again.
 */
#include "ui/Menu/UIPlayPanel.h"

#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "gameplay/GameplayManager.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LevelMap.h"
#include "modes/watersort/GamePlayController_WaterSort.h"
#include "modes/watersort/TubeController.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/input/Input.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "ui/Menu/PlayScreenRules.h"
#include "ui/Menu/UISettingPanel.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {
namespace {

using GameCore::Gameplay::GameplayManager;
using GameCore::Gameplay::GameplayType;
using Gameplays::Lotrix::GameplayController_Lotrix;
using Plugin::Ads::AdsRewardedIDs;
namespace Rules = PlayScreenRules;

// Null when there is no parking controller or it has no map; callers handle both cases alike.
Gameplays::Lotrix::LevelMap* ParkingMap() {
    auto* controller = GameplayController_Lotrix::Instance();
    return controller != nullptr ? controller->LevelMap() : nullptr;
}

// Missing finance data counts as no coins. The figure picks the hint button's face; the payment
// itself relies on DecreaseFinance.
int CoinBalance() {
    const auto* finance = GameCore::Finance::FinanceManager::Instance();
    const auto coin = finance != nullptr
                          ? finance->GetFinanceElement(GameCore::Finance::FinanceType::Coin)
                          : nullptr;
    return coin != nullptr ? static_cast<int>(coin->Value()) : 0;
}

void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (Engine::UI::Text* t = label.Get()) {
        t->SetText(text);
    }
}

}  // namespace

void UIPlayPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    UpdateInstance();
    // The panel manager keeps one of these per mode, at the mode's position.
    if (_uIManager != nullptr && static_cast<int>(_gameplayType) >= 0) {
        const auto at = static_cast<size_t>(static_cast<int>(_gameplayType));
        auto& list = _uIManager->listUIPlay;
        // A panel whose mode has value 1 needs two slots; growing the list first keeps the write
        // below within bounds, whatever order the panels are initialised in.
        if (list.size() <= at) {
            list.resize(at + 1);
        }
        list[at] = this;
        // Until a mode is picked, the gate opens the parking play screen.
        if (_gameplayType == GameCore::Gameplay::GameplayType::Lotrix &&
            _uIManager->_playPanel.Get() == nullptr) {
            _uIManager->_playPanel = this;
        }
    }
}

void UIPlayPanel::UpdateInstance() {
    instance_ = this;
    // The latest registration pays: the current mode's panel takes the hint and skip adverts.
    using Plugin::Ads::AdsManager;
    // Assigning over the old handle replaces this panel's earlier registration when the method
    // runs again on a change of mode.
    hintPayout_ =
        AdsManager::SetRewardedPayout(AdsRewardedIDs::play_Hint, [this] { OnAdsRewarded_Hint(); });
    skipPayout_ = AdsManager::SetRewardedPayout(AdsRewardedIDs::play_SkipLevel,
                                                [this] { OnAdsRewarded_SkipLevel(); });
}

void UIPlayPanel::LateStart() {
    UIPanelAbstract::LateStart();
    // The modes tell the play screen about moves and messages through their own events.
    if (auto* parking = GameplayController_Lotrix::Instance(); parking && IsParking()) {
        // Wired for the parking panel alone, so a parking move does not touch another mode's
        // labels.
        Listen(parking->playScreenRefreshed, [this] { UpdateMovement(); });
        Listen(parking->messageShown, [this](const std::string& text) { ShowMessage(text); });
    }
    if (auto* water = GamePlayController_WaterSort::Instance();
        water && _gameplayType == GameplayType::WaterMode) {
        // The event's text goes unused here: the notice is an object that is switched on or off.
        Listen(water->unwinnableShown, [this](const std::string&) {
            if (Engine::GameObject* notice = _unwinnable_Obj.Get()) {
                notice->SetActive(true);
            }
        });
        Listen(water->unwinnableCleared, [this] {
            if (Engine::GameObject* notice = _unwinnable_Obj.Get()) {
                notice->SetActive(false);
            }
        });
    }
}

void UIPlayPanel::OnDestroy() {
    // Another mode's panel may hold the pointer by now, and it must keep it.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

bool UIPlayPanel::IsPlaying() {
    const GameplayManager* manager = GameplayManager::Instance();
    // A level that is ending or has ended does not count, so the buttons that ask here stop
    // working before the next screen appears. A true answer also proves that the manager exists.
    return manager != nullptr && manager->IsPlaying() && !manager->IsEnding() &&
           !manager->IsEnded();
}

bool UIPlayPanel::IsParking() const {
    return _gameplayType == GameplayType::Lotrix;
}

bool UIPlayPanel::IsMadeLevel() const {
    const auto* parking = GameplayController_Lotrix::Instance();
    // Made levels belong to parking, so a water-sort panel answers false even while the parking
    // controller still holds one.
    return IsParking() && parking != nullptr && parking->IsMadeLevel();
}

int UIPlayPanel::LevelIndexInPlay() const {
    const GameplayManager* manager = GameplayManager::Instance();
    // Asks the controller of this panel's mode, not whichever is current. Without one the index is
    // 0, which the title shows as "Level 1".
    const auto* controller =
        manager != nullptr ? manager->GetGameplayControllerAbstract(_gameplayType) : nullptr;
    return controller != nullptr ? controller->LevelIndex() : 0;
}

void UIPlayPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    // The flag tells the pause made by OnClick_SettingBt from other pauses, which stay in force.
    if (_pausedForSetting) {
        // Cleared before the manager is checked, so a stale flag cannot lift some later pause.
        _pausedForSetting = false;
        GameplayManager* manager = GameplayManager::Instance();
        if (manager != nullptr && manager->IsPausing()) {
            manager->ResumeLevel();
        }
    }
}

void UIPlayPanel::UpdateUI() {
    UIPanelAbstract::UpdateUI();
    const auto* parking = GameplayController_Lotrix::Instance();
    if (IsMadeLevel()) {
        // IsMadeLevel has already found the parking controller, so the pointer needs no check. A
        // level with a day is titled "Daily" plus that day; an empty day gives "Fresh level".
        SetText(_level_TMP, parking->MadeLevelDay().empty() ? "Fresh level"
                                                            : "Daily " + parking->MadeLevelDay());
    } else {
        SetText(_level_TMP, "Level " + std::to_string(LevelIndexInPlay() + 1));
    }
    // A message from the level before must not stay on the new one.
    SetText(_message_TMP, "");
    if (IsParking()) {
        const auto* map = ParkingMap();
        SetText(move_TMP, "Move: " + std::to_string(map ? map->MovementCount() : 0));
        SetText(best_TMP, "Best: " + std::to_string(map ? map->BestMove() : 0));
        // A difficulty of zero or less leaves the label blank.
        SetText(_difficulty_TMP, map != nullptr && map->Difficulty() > 0
                                     ? "Difficulty " + std::to_string(map->Difficulty())
                                     : "");
    }
    if (Engine::GameObject* notice = _unwinnable_Obj.Get()) {
        // Read from the controller's state and not from the events, so the notice is right even if
        // it changed while this panel was not listening.
        const auto* water = GamePlayController_WaterSort::Instance();
        notice->SetActive(water != nullptr && water->IsUnwinnableShown());
    }
    // Home and level select lead to screens of their own; without them the buttons stay away.
    const UIManager* ui = UIManager::Instance();
    if (Engine::GameObject* home = _homeBt_Obj.Get()) {
        home->SetActive(ui != nullptr && ui->_homePanel.Get() != nullptr);
    }
    if (Engine::GameObject* select = _selectLevelBt_Obj.Get()) {
        // A made level has no place in the packs, so there is no level list to go back to.
        select->SetActive(static_cast<bool>(_openSelectLevel) && !IsMadeLevel());
    }
    UpdateBts();
}

void UIPlayPanel::UpdateMovement() {
    // Touches the move count alone and leaves the message standing, unlike UpdateUI, which would
    // clear it.
    if (const auto* map = ParkingMap(); map != nullptr && IsParking()) {
        SetText(move_TMP, "Move: " + std::to_string(map->MovementCount()));
    }
    // Runs after each refresh because a move can change what CanWin answers, and both buttons
    // depend on it.
    UpdateBts();
}

void UIPlayPanel::UpdateBts() {
    if (Engine::UI::Image* hint = hintBt_Img.Get()) {
        const auto* map = ParkingMap();
        // The face follows the map's state and the coin balance; with no parking map, as may be
        // the case in water sort, the hint is off.
        const Rules::HintFace face = map == nullptr
                                         ? Rules::HintFace::Off
                                         : Rules::HintFaceOf(map->CanWin(), map->WasHint(),
                                                             map->IsTutLevel(), CoinBalance());
        hint->overrideSprite = face == Rules::HintFace::Off    ? hintBtOff_Spr
                               : face == Rules::HintFace::Coin ? hintBt_Coin_Spr
                                                               : hintBtOn_Spr;
        // GetChild needs a child to exist. The first one is shown together with the coin face and
        // hidden with the others.
        if (hint->transform()->childCount() > 0) {
            hint->transform()->GetChild(0)->gameObject()->SetActive(face == Rules::HintFace::Coin);
        }
    }
    if (Engine::UI::Image* skip = skipBt_Img.Get()) {
        const auto* map = ParkingMap();
        // Follows the parking rule in CanSkip, so the sprite matches what a click would do there;
        // in other modes this test does not turn it off.
        const bool off = IsParking() && map != nullptr && map->CanWin();
        skip->overrideSprite = off ? skipBtOff_Spr : skipBtOn_Spr;
        // A level made on demand belongs to no pack: there is no next level to skip to.
        skip->gameObject()->SetActive(!IsMadeLevel());
    }
}

void UIPlayPanel::ShowMessage(const std::string& text) {
    SetText(_message_TMP, text);
}

void UIPlayPanel::LogLevelEvent(const char* prefix) const {
    const GameplayManager* manager = GameplayManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // Names the manager's current mode and level, so callers log before they move the progress on
    // or ask for another level.
    GameAnalytics::GameAnalyticsManager::LogEvent(
        Rules::EventName(prefix, static_cast<int>(manager->GameplayType()), manager->LevelIndex()));
}

// --- hint ---

bool UIPlayPanel::CanHint() const {
    // Asked at the click and again in Hint: while an advert runs, the level can end or the map can
    // change. A true answer guarantees a parking map.
    const auto* map = ParkingMap();
    return IsParking() && IsPlaying() && map != nullptr && !map->CanWin() && !map->WasHint() &&
           !map->IsTutLevel();
}

void UIPlayPanel::OnClick_HintBt() {
    if (!CanHint()) {
        return;
    }
    auto* finance = GameCore::Finance::FinanceManager::Instance();
    // The coins are tried first, and the call both pays and reports whether it could. CanHint has
    // already passed, so a hint that cannot be given is not charged. If the payment fails, or
    // there is no finance manager, the advert is offered.
    if (finance != nullptr &&
        finance->DecreaseFinance(GameCore::Finance::FinanceType::Coin, Rules::kHintPrice)) {
        Hint("hint_money_level_");
        // The coins are gone for good: keep that with the save.
        GameManager::SaveGameData_Handle();
        return;
    }
    if (_uIManager != nullptr) {
        _uIManager->ShowAdRewarded(AdsRewardedIDs::play_Hint);
    }
}

void UIPlayPanel::Hint(const char* eventPrefix) {
    if (!CanHint()) {
        return;
    }
    // CanHint has just found the map, so the pointer can be used directly.
    ParkingMap()->HintAuto();
    LogLevelEvent(eventPrefix);
    // Comes last so that the button shows the state the hint has left.
    UpdateBts();
}

void UIPlayPanel::OnAdsRewarded_Hint() {
    // A reward for a screen the player has left, or a level that has ended, does nothing.
    if (!AcceptsReward()) {
        return;
    }
    // Goes through the same check as a paid hint and differs in the event name, so the two kinds
    // can be told apart.
    Hint("hint_ads_level_");
}

// --- skip ---

bool UIPlayPanel::CanSkip() const {
    if (!IsPlaying() || IsMadeLevel()) {
        return false;
    }
    const auto* map = ParkingMap();
    // Parking refuses a skip once CanWin is true. Other modes have no such condition, and neither
    // does parking without a map.
    return !IsParking() || map == nullptr || !map->CanWin();
}

void UIPlayPanel::OnClick_SkipLevelBt() {
    if (CanSkip() && _uIManager != nullptr) {
        _uIManager->ShowAdRewarded(AdsRewardedIDs::play_SkipLevel);
    }
}

void UIPlayPanel::OnAdsRewarded_SkipLevel() {
    // The level may have ended or become winnable during the advert, so the click's check is
    // repeated.
    if (!AcceptsReward() || !CanSkip()) {
        return;
    }
    GameplayManager* manager = GameplayManager::Instance();
    // CanSkip went through IsPlaying, so the manager is known to exist; the mode's data may still
    // be absent.
    const auto mode = manager->GetGameplayModeData(_gameplayType);
    if (mode == nullptr) {
        return;
    }
    // Logged before the indices below change, so the event names the level that was left.
    LogLevelEvent("skip_level_");
    // The mode's current level moves on by one, whichever level is being played.
    const int next = static_cast<int>(mode->LevelIndex()) + 1;
    mode->SetLevelIndex(next);
    // The highest level can rise but not fall: moving on from index 11 to 12 lifts a highest of 11
    // to 12 and leaves a highest of 20 as it is.
    if (static_cast<int>(mode->HighestLevelIndex()) < next) {
        mode->SetHighestLevelIndex(next);
    }
    _uIManager->SwitchPanel_CreateLevelAtPlay(_gameplayType, -1);
}

// --- the other buttons ---

void UIPlayPanel::OnClick_UndoBt() {
    if (!IsPlaying()) {
        return;
    }
    if (IsParking()) {
        if (auto* map = ParkingMap()) {
            map->Undo();
        }
        // Parking stops here even without a map, so its undo cannot reach water tubes that may
        // still exist.
        return;
    }
    if (auto* water = GamePlayController_WaterSort::Instance(); water && water->Tubes()) {
        water->Tubes()->Undo();
    }
}

void UIPlayPanel::OnClick_AddTubeBt() {
    auto* water = GamePlayController_WaterSort::Instance();
    // The mode is not tested here; for the T key, Update does that before it calls.
    if (IsPlaying() && water != nullptr && water->Tubes() != nullptr) {
        water->Tubes()->ShowSubTube();
    }
}

void UIPlayPanel::OnClick_SymbolsBt() {
    // The setting is static and not tied to a level, so it can be switched while nothing is being
    // played.
    GamePlayController_WaterSort::SetColorBlind(!GamePlayController_WaterSort::IsColorBlind());
}

void UIPlayPanel::OnClick_ReplayBt() {
    if (!IsPlaying() || _uIManager == nullptr) {
        return;
    }
    LogLevelEvent("replay_level_");
    // The time record is closed at the click itself and not in the advert's callback; the same
    // holds for home.
    if (auto* time = GameCore::GameTime::GameTimeManager::Instance()) {
        time->EndGame();
    }
    // A made level is replayed through its own callback, since an index cannot name it.
    if (IsMadeLevel()) {
        if (_replayMadeLevel) {
            _uIManager->ShowAdWithPanel(_replayMadeLevel, true);
        }
        return;
    }
    const GameplayType type = _gameplayType;
    // Taken now and copied into the callback, which then names the level that was in play at the
    // click, whatever the controller holds by the time it runs.
    const int level = LevelIndexInPlay();
    _uIManager->ShowAdWithPanel(
        [type, level] {
            // The manager is looked up afresh and nothing of the panel is captured, so the
            // callback does not need this panel to exist still.
            if (UIManager* ui = UIManager::Instance()) {
                ui->SwitchPanel_CreateLevelAtPlay(type, level);
            }
        },
        true);
}

void UIPlayPanel::OnClick_HomeBt() {
    if (!IsPlaying() || _uIManager == nullptr) {
        return;
    }
    if (auto* time = GameCore::GameTime::GameTimeManager::Instance()) {
        time->EndGame();
    }
    // Copied for the same reason as in replay: the callback must not reach back into the panel.
    const GameplayType type = _gameplayType;
    _uIManager->ShowAdWithPanel(
        [type] {
            if (UIManager* ui = UIManager::Instance()) {
                ui->SwitchPanel_CreateLeveAtHome(type, -1);
            }
        },
        true);
}

void UIPlayPanel::OnClick_SelectLevelBt() {
    // The callback is tested before it is captured, since calling an empty one would throw.
    if (!IsPlaying() || _uIManager == nullptr || !_openSelectLevel) {
        return;
    }
    // The list opens at the pack that holds the level being played, not at the first one.
    const int pack = GameplayController_Lotrix::GetPack(LevelIndexInPlay());
    // The callback takes its own copy of the function, so a later change to the field has no
    // effect on it. The flag comes from the remote settings here, where replay and home pass true.
    _uIManager->ShowAdWithPanel([open = _openSelectLevel, pack] { open(pack); },
                                GameRemote::GameRemoteData::Ads_inter_allow_home());
}

void UIPlayPanel::OnClick_SettingBt() {
    if (_uIManager == nullptr) {
        return;
    }
    // This callback has to write to the panel, so it holds a reference it can test and not a bare
    // this.
    const Engine::Ref<UIPlayPanel> self = this;
    _uIManager->ShowAdWithPanel(
        [self] {
            UIPlayPanel* panel = self.Get();
            UIManager* ui = UIManager::Instance();
            if (panel == nullptr || ui == nullptr) {
                return;
            }
            // The level waits while the player is in the settings.
            GameplayManager* manager = GameplayManager::Instance();
            // An existing pause is left unmarked; otherwise coming back from the settings would
            // lift a pause this button did not make. IsPlaying also vouches for the manager.
            if (IsPlaying() && !manager->IsPausing()) {
                manager->PauseLevel();
                // OpenPanel reads this on the way back and resumes the level.
                panel->_pausedForSetting = true;
            }
            ui->SwitchPanel(UISettingPanel::Instance());
        },
        GameRemote::GameRemoteData::Ads_inter_allow_setting());
}

// Keys of the play field: Z takes back a move; in water sort T adds the extra tube and C
// switches the colour-blind symbols.
void UIPlayPanel::Update() {
    // There is one such panel per mode, so a key must reach just the one in front; it is also
    // ignored while another screen covers the field.
    if (_uIManager == nullptr || _uIManager->GetCurrentPanel() != this) {
        return;
    }
    // Keys go through the click handlers and so meet the same checks as the buttons.
    if (Engine::Input::GetKeyDown("Z")) {
        OnClick_UndoBt();
    }
    // Undo is shared by the modes; the keys below belong to water sort, so the other modes stop
    // here.
    if (_gameplayType != GameplayType::WaterMode) {
        return;
    }
    if (Engine::Input::GetKeyDown("T")) {
        OnClick_AddTubeBt();
    }
    if (Engine::Input::GetKeyDown("C")) {
        OnClick_SymbolsBt();
    }
}

}  // namespace MyManager::UI::Menu
