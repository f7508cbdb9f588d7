/*
 * Drives a progress bar in one of two modes: a coin gift or a free skin. Setup must run before the
 * first Opened: it registers the advert payout and draws the starting value, and Opened then
 * starts the coroutine that moves the bar. Later openings without a new Setup draw the saved
 * progress at once. Three values carry the state: where the animation starts, what is drawn now
 * and where it ends. Whichever path finds the end value at 1 or more calls Open.
 */
#include "ui/Element/UIFreeSkinProgressBar.h"

#include <algorithm>
#include <cstdio>

#include "economy/Skin/SkinManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "persistence/GameCore/Skin/SkinData.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "ui/Menu/UIFreeGiftPanel.h"
#include "ui/Menu/UIFreeSkinPanel.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAbstract.h"
#include "ui/Utilities/SetShown.h"

namespace MyManager::UI::Element {

using GameCore::Skin::SkinData;
using GameCore::Skin::SkinManager;
using GameCore::Skin::SkinType;
using Plugin::Ads::AdsRewardedIDs;

namespace {

constexpr int kAnimationFrames = 50;

float SavedProgress() {
    const auto data = SkinData::Instance();
    return data != nullptr ? data->FreeSkinProgress() : 0.0f;
}

// Negative means no free skin is on offer; callers test for that before showing or opening one.
int FreeSkinIndex() {
    const auto* skins = SkinManager::Instance();
    return skins != nullptr ? skins->GetFreeSkinIndex() : -1;
}

}  // namespace

std::string UIFreeSkinProgressBar::PercentText(float progress) {
    char text[16];
    // Width 4 with zero padding counts the point and the decimal, so 0.05 gives "05.0%" while 1
    // widens to "100.0%".
    std::snprintf(text, sizeof text, "%04.1f%%", static_cast<double>(progress) * 100.0);
    return text;
}

int UIFreeSkinProgressBar::RewardedId() const {
    return _kind == Kind::Gift ? AdsRewardedIDs::wingame_ExtraFreeSkinProgress
                               : AdsRewardedIDs::losegame_ExtraFreeSkinProgress;
}

void UIFreeSkinProgressBar::Show(float value) {
    _currentFreeSkinProgress = value;
    if (_percent_TMP != nullptr) {
        _percent_TMP->SetText(PercentText(value));
    }
    Engine::UI::Image* fill = _kind == Kind::Gift ? _slider_Img : _skinPercent_Img1;
    if (fill != nullptr) {
        fill->SetFillAmount(value);
    }
}

void UIFreeSkinProgressBar::ShowFreeSkin() {
    const auto* skins = SkinManager::Instance();
    const auto* info =
        skins != nullptr ? skins->GetSkinInfo(FreeSkinIndex(), skins->FreeSkinType()) : nullptr;
    if (info == nullptr) {
        return;
    }
    if (_skinPercent_Img != nullptr) {
        _skinPercent_Img->overrideSprite = info->OffIcon();
    }
    if (_skinPercent_Img1 != nullptr) {
        _skinPercent_Img1->overrideSprite = info->OnIcon();
    }
}

void UIFreeSkinProgressBar::Setup() {
    _isSetup = true;
    // The panel being set up is the one on screen: it takes the extra-progress advert.
    payout_ = Plugin::Ads::AdsManager::SetRewardedPayout(RewardedId(), [this] {
        // A bar without a panel takes the reward unconditionally; otherwise the panel can turn it
        // down.
        if (_panel == nullptr || _panel->AcceptsReward()) {
            OnAdsRewarded_ExtraFreeSkinProgress();
        }
    });
    StopAnimation();
    if (_kind == Kind::Gift) {
        SetShown(_freeSkinObj, true);
        // The target still holds the value from last time, so the bar resumes there: 0.4 before
        // and 0.6 saved draws 0.4, then animates to 0.6. If the saved value has dropped, say from
        // 1 to 0.2, the minimum starts it at 0.2 and nothing moves.
        const float p = std::min(_targetFreeSkinProgress, SavedProgress());
        _lastFreeSkinProgress = p;
        Show(p);
        _targetFreeSkinProgress = SavedProgress();
        SetShown(_extraProgressBt_Obj, false);
        return;
    }
    if (FreeSkinIndex() < 0) {
        _targetFreeSkinProgress = 0.0f;
        SetShown(_freeSkinObj, false);
        SetShown(_extraProgressBt_Obj, false);
        return;
    }
    SetShown(_freeSkinObj, true);
    ShowFreeSkin();
    // Start and end are equal here, so the coroutine only waits and then opens the skin panel if
    // the bar is full.
    _lastFreeSkinProgress = _targetFreeSkinProgress = SavedProgress();
    Show(_targetFreeSkinProgress);
    SetShown(_extraProgressBt_Obj, _targetFreeSkinProgress < 1.0f);
}

void UIFreeSkinProgressBar::Opened() {
    if (_isSetup) {
        // Cleared so that the next opening, unless Setup runs again, takes the immediate path
        // below.
        _isSetup = false;
        if (_kind == Kind::Gift || FreeSkinIndex() >= 0) {
            StartAnimation();
        }
        return;
    }
    if (_kind == Kind::FreeSkin && FreeSkinIndex() < 0) {
        _targetFreeSkinProgress = SavedProgress();
        SetShown(_freeSkinObj, false);
        return;
    }
    SetShown(_freeSkinObj, true);
    if (_kind == Kind::FreeSkin) {
        ShowFreeSkin();
    }
    _lastFreeSkinProgress = _targetFreeSkinProgress = SavedProgress();
    Show(_targetFreeSkinProgress);
    if (_targetFreeSkinProgress >= 1.0f) {
        Open();
    }
}

bool UIFreeSkinProgressBar::OpenIfFull() {
    // Tests the target, not the drawn value, so a bar still filling towards 1 already counts as
    // full.
    if (_targetFreeSkinProgress < 1.0f) {
        return false;
    }
    // Stopped first, or the running coroutine would reach its end and call Open a second time.
    StopAnimation();
    Open();
    return true;
}

void UIFreeSkinProgressBar::Open() {
    if (_kind == Kind::Gift) {
        Menu::UIFreeGiftPanel::OpenGift();
        return;
    }
    auto* skins = SkinManager::Instance();
    auto* panel = Menu::UIFreeSkinPanel::Instance();
    auto* ui = UIManager::Instance();
    const int index = FreeSkinIndex();
    if (skins == nullptr || panel == nullptr || ui == nullptr || index < 0) {
        return;
    }
    panel->Setup(index, skins->FreeSkinType());
    ui->SwitchPanel(panel);
    char digits[16];
    // Type value 2 with index 3 logs "show_progress_1_03".
    std::snprintf(digits, sizeof digits, "%02d", index);
    GameAnalytics::GameAnalyticsManager::LogEvent(
        "show_progress_" + std::to_string(static_cast<int>(skins->FreeSkinType()) - 1) + "_" +
        digits);
}

void UIFreeSkinProgressBar::OnClick_ExtraProgressBt() {
    if (_panel != nullptr && _panel->IsBusy()) {
        return;
    }
    if (auto* ui = UIManager::Instance()) {
        ui->ShowAdRewarded(RewardedId());
    }
}

void UIFreeSkinProgressBar::OnAdsRewarded_ExtraFreeSkinProgress() {
    SetShown(_extraProgressBt_Obj, false);
    if (auto* skins = SkinManager::Instance()) {
        skins->IncreaseFreeSkinProgress(SkinType::Default);
    }
    // Jumps to the end of any unfinished fill, so the new animation covers just the progress
    // gained since the old target was read.
    _lastFreeSkinProgress = _targetFreeSkinProgress;
    Show(_targetFreeSkinProgress);
    _targetFreeSkinProgress = SavedProgress();
    if (auto* ui = UIManager::Instance()) {
        ui->PlayAudio_("Progress Bonus");
    }
    if (FreeSkinIndex() >= 0 || _kind == Kind::Gift) {
        StartAnimation();
    }
}

void UIFreeSkinProgressBar::StartAnimation() {
    StopAnimation();
    // On an inactive object no coroutine starts and the bar keeps the value last drawn.
    if (gameObject()->activeInHierarchy()) {
        _ieFreeSkinUpdate = StartCoroutine(IEFreeSkinUpdate());
    }
}

void UIFreeSkinProgressBar::StopAnimation() {
    if (_ieFreeSkinUpdate) {
        StopCoroutine(_ieFreeSkinUpdate);
        // IsAnimating reads this handle, so it is emptied along with the stop.
        _ieFreeSkinUpdate = {};
    }
}

Engine::Routine UIFreeSkinProgressBar::IEFreeSkinUpdate() {
    co_await Engine::WaitForSecondsRealtime{0.5f};
    if (_currentFreeSkinProgress != _targetFreeSkinProgress) {
        for (int i = 0; i < kAnimationFrames; ++i) {
            // Runs from 0 to 0.98 over the 50 frames: going from 0.2 to 0.4, frame 25 draws 0.3.
            // The exact target is drawn after the loop.
            const float t = static_cast<float>(i) / kAnimationFrames;
            Show(_lastFreeSkinProgress + (_targetFreeSkinProgress - _lastFreeSkinProgress) * t);
            Engine::FrameDemand::RequestFrame();
            co_await Engine::WaitForFrame{};
        }
    }
    _lastFreeSkinProgress = _targetFreeSkinProgress;
    Show(_targetFreeSkinProgress);
    // Emptied before Open, so that anything opening triggers sees the animation as finished and
    // does not try to stop this routine.
    _ieFreeSkinUpdate = {};
    if (_targetFreeSkinProgress >= 1.0f) {
        Open();
    }
}

}  // namespace MyManager::UI::Element
