/*
 * Offers one skin on the turntable and either unlocks it after a rewarded advert or gives it up.
 * Setup stores the skin, clears taken_ and starts the preview; OpenPanel and ClosePanel pair up
 * around the music and the low-pass fade. The advert's payout sets taken_, which then decides
 * whether Decline still has a skin to reset on the way out. Setup has to run before each offer,
 * since nothing else clears taken_.
 */
#include "ui/Menu/UIFreeSkinPanel.h"

#include <cstdio>

#include "economy/Skin/SkinManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "ui/Element/SkinPreviewController.h"
#include "ui/Menu/EconomyPanelSounds.h"
#include "ui/Menu/OverlayBack.h"
#include "ui/UIManager.h"
#include "ui/Utilities/SetShown.h"

namespace MyManager::UI::Menu {

using GameCore::Skin::SkinManager;
using Plugin::Ads::AdsRewardedIDs;

void UIFreeSkinPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    // The unlock hangs on this callback, not on the get button, which only asks for the advert.
    payout_ = Plugin::Ads::AdsManager::SetRewardedPayout(AdsRewardedIDs::freeSkin_Get, [this] {
        if (AcceptsReward()) {
            OnAdsRewarded_GetFreeSkin();
        }
    });
}

void UIFreeSkinPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UIFreeSkinPanel::Setup(int skinIndex, GameCore::Skin::SkinType skinType) {
    _skinIndex = skinIndex;
    _skinType = skinType;
    taken_ = false;
    if (auto* preview = Element::SkinPreviewController::Instance()) {
        preview->AttachTo(_skinPreview_Holder);
        preview->PreviewSkin(skinIndex, skinType);
    }
    SetShown(_getBt, true);
    SetShown(_noThanksBt, true);
    SetShown(_continuesBt, false);
}

void UIFreeSkinPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (_anim != nullptr) {
        _anim->SetBool(_anim_Idle, true);
    }
    PlayPanelSound("Skin Music");
    LowerMusic(0.0f, 1.0f);
}

void UIFreeSkinPanel::ClosePanel() {
    UIPanelAbstract::ClosePanel();
    if (_uIManager != nullptr) {
        _uIManager->RemoveActiveMenu(this);
    }
    // Undoes what Setup and OpenPanel started: the preview goes off, the skin music stops and the
    // cut-off fades from 0 back to fully open in half a second.
    if (auto* preview = Element::SkinPreviewController::Instance()) {
        preview->DeactivePreview();
    }
    StopAmbientSounds();
    LowerMusic(1.0f, 0.5f);
}

void UIFreeSkinPanel::OnClick_GetFreeSkinBt() {
    if (!taken_ && _uIManager != nullptr) {
        _uIManager->ShowAdRewarded(AdsRewardedIDs::freeSkin_Get);
    }
}

void UIFreeSkinPanel::OnAdsRewarded_GetFreeSkin() {
    if (taken_) {
        return;
    }
    // Set first, so a repeated payout unlocks nothing more and Decline no longer resets the free
    // skin.
    taken_ = true;
    if (auto* skins = SkinManager::Instance()) {
        skins->UnlockFreeSkin();
    }
    PlayPanelSound("Skin Reward");
    if (_playConfetti) {
        _playConfetti();
    }
    if (_anim != nullptr) {
        _anim->SetBool(_anim_Idle, false);
    }
    SetShown(_getBt, false);
    SetShown(_noThanksBt, false);
    SetShown(_continuesBt, true);
    char index[16];
    // The index is padded to two digits and the type's number is lowered by one: skin 7 of a type
    // numbered 2 logs "ads_reward_progress_1_07".
    std::snprintf(index, sizeof index, "%02d", _skinIndex);
    GameAnalytics::GameAnalyticsManager::LogEvent(
        "ads_reward_progress_" + std::to_string(static_cast<int>(_skinType) - 1) + "_" + index);
}

// Leaving without the advert loses the skin: a new one is drawn and the bar starts again. Once
// the skin is taken, the free-skin cycle has already moved on.
void UIFreeSkinPanel::Decline() {
    if (!taken_) {
        if (auto* skins = SkinManager::Instance()) {
            skins->ResetFreeSkin(GameCore::Skin::SkinType::Default);
        }
    }
    StepBack(*this);
}

// Serves both before and after the advert, as does the back button: taken_ alone decides whether
// leaving costs the skin.
void UIFreeSkinPanel::OnClick_ContinueBt() {
    Decline();
}

void UIFreeSkinPanel::OnClick_BackBt() {
    Decline();
}

}  // namespace MyManager::UI::Menu
