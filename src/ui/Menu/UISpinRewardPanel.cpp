/*
 * Runs the wheel's spin from button or advert payout to prize. A click handler checks
 * availability, Spin has the manager draw the slot, and the IESpin coroutine turns the wheel until
 * it rests there and calls Pay. RewardItem_Immediately is the short cut to the same end: it stops
 * the coroutine, sets the final angle and pays. _isSpinning decides which path a tap takes, and
 * drawnSlot_ gives both paths the same stopping angle. While no spin runs, Update drives the
 * countdown text and the slow blinking of the lights.
 */
#include "ui/Menu/UISpinRewardPanel.h"

#include <cmath>

#include "economy/Reward/SpinReward/FreeSpinClock.h"
#include "economy/Reward/SpinReward/SpinRewardManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Menu/EconomyPanelSounds.h"
#include "ui/Menu/OverlayBack.h"
#include "ui/Menu/UISpinRewardItem.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollect.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {

using GameCore::Reward::SpinReward::FreeSpinClock;
using GameCore::Reward::SpinReward::SpinRewardManager;
using Plugin::Ads::AdsRewardedIDs;

namespace {

// No spin manager counts as an empty wheel, so callers need a single test against 0 before
// dividing by the count or starting a spin.
int SlotCount() {
    const auto* wheel = SpinRewardManager::Instance();
    return wheel != nullptr ? wheel->GetSpinRewardItemsLength() : 0;
}

}  // namespace

void UISpinRewardPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    // The advert's reward arrives through this callback, separately from the click that asked for
    // it, so AcceptsReward is asked at that moment and not at the click.
    payout_ =
        Plugin::Ads::AdsManager::SetRewardedPayout(AdsRewardedIDs::spinReward_AdsSpin, [this] {
            if (AcceptsReward()) {
                OnAdsRewarded_AdsSpin();
            }
        });
}

void UISpinRewardPanel::OnDestroy() {
    // Only the registered panel clears the pointer, so destroying an older panel leaves a newer
    // one reachable.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UISpinRewardPanel::LateStart() {
    UIPanelAbstract::LateStart();
    const int n = SlotCount();
    // A wheel without slots (switched off, or an empty table) shows no slots and never turns.
    if (n == 0) {
        return;
    }
    // Each slot gets an equal sector and its item sits in the middle of it. With 8 slots a is 45,
    // so slot 0 is placed at 22.5 degrees and slot 3 at 157.5.
    const float a = 360.0f / static_cast<float>(n);
    _offsetRotation_SpinRewardItems = a / 2;
    _uISpinRewardItems.clear();
    for (int i = 0; i < n && _uISpinRewaradItem_Prf; ++i) {
        UISpinRewardItem* slot = _uISpinRewaradItem_Prf(_spinRewardItems_Parent);
        // A slot that could not be built leaves its sector empty. The angle comes from i, not from
        // the list's size, so the later slots still line up with their table index.
        if (slot == nullptr) {
            continue;
        }
        slot->Initialiazed(i);
        slot->transform()->SetLocalEulerAngles({0, 0, a * static_cast<float>(i) + a / 2});
        _uISpinRewardItems.push_back(slot);
    }
    // Turning the wheel back by half a sector cancels slot 0's own half-sector offset, so the
    // wheel starts with slot 0 under the pointer.
    _offsetRotation_SpinRollTrans = -a / 2;
    TurnWheel(_offsetRotation_SpinRollTrans);
}

// Undoes the slot's placement angle: with 8 slots, slot 3 gives -22.5 - 135 = -157.5, the opposite
// of its 157.5 on the wheel. It relies on the offset set in LateStart, and the result is negative
// for index 0 and above.
float UISpinRewardPanel::SlotAngle(int index) const {
    const int n = SlotCount();
    return n == 0 ? 0.0f
                  : _offsetRotation_SpinRollTrans -
                        360.0f / static_cast<float>(n) * static_cast<float>(index);
}

void UISpinRewardPanel::TurnWheel(float angle) {
    if (_roll_Trans != nullptr) {
        _roll_Trans->SetLocalEulerAngles({0, 0, angle});
    }
}

void UISpinRewardPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    // Sets the pointer upright, so a tilt left by an earlier punch does not show on opening.
    if (_spinPointer_Trans != nullptr) {
        _spinPointer_Trans->SetLocalEulerAngles({0, 0, 0});
    }
    LowerMusic(0.0f, 1.0f);
}

void UISpinRewardPanel::ClosePanel() {
    UIPanelAbstract::ClosePanel();
    LowerMusic(1.0f, 0.5f);
}

void UISpinRewardPanel::UpdateUI() {
    UIPanelAbstract::UpdateUI();
    // The slots refresh too, because a payout can change what a skin slot shows.
    for (UISpinRewardItem* slot : _uISpinRewardItems) {
        slot->UpdateUI();
    }
    auto* wheel = SpinRewardManager::Instance();
    if (wheel == nullptr) {
        return;
    }
    const bool free = wheel->IsFreeSpinAvailable();
    if (_freeSpin_TMP != nullptr) {
        // The text is active only while the player has to wait. Update takes that active state as
        // its signal to run the countdown.
        _freeSpin_TMP->gameObject()->SetActive(!free);
    }
    if (_freeSpin_Img != nullptr) {
        _freeSpin_Img->sprite = free ? _freeSpinAvailable_Spr : _freeSpinUnavailable_Spr;
    }
    if (_redDot_Obj != nullptr) {
        _redDot_Obj->SetActive(free);
    }
    if (_adsSpin_TMP != nullptr) {
        _adsSpin_TMP->SetText("Spin left: " + std::to_string(wheel->AdsSpinLeft()));
    }
}

void UISpinRewardPanel::Update() {
    auto* wheel = SpinRewardManager::Instance();
    if (wheel != nullptr && _freeSpin_TMP != nullptr && _freeSpin_TMP->gameObject()->activeSelf()) {
        const double remaining = wheel->FreeSpinRemaining();
        // The wait has just ended: UpdateUI asks the manager again and, if the spin is free, hides
        // this text, which also stops the countdown.
        if (remaining <= 0.0) {
            UpdateUI();
        } else {
            _freeSpin_TMP->SetText(FreeSpinClock::WaitText(remaining));
            // The next second of the countdown.
            Engine::FrameDemand::RequestFrameIn(std::fmod(remaining, 1.0) + 0.01);
        }
    }
    // During a spin LedFX counts down the same _ledTimeCd, so the idle blink must stay out of it.
    // Unscaled time keeps the lights going when the game's time scale is zero.
    if (!_isSpinning) {
        const float dt = Engine::Time::unscaledDeltaTime();
        _ledTimeCd -= dt;
        if (_ledTimeCd <= 0.0f) {
            _ledTimeCd = 1.0f;
            ToggleLights();
        }
        Engine::FrameDemand::RequestFrameIn(_ledTimeCd);
    }
}

// Both light images take their sprite from the one _ledDir flag, so they change together. The
// state before the flip picks the sprite.
void UISpinRewardPanel::ToggleLights() {
    const bool wasOn = _ledDir;
    _ledDir = !_ledDir;
    if (_nameLed_Img != nullptr) {
        _nameLed_Img->sprite = wasOn ? _nameLed_Spr1 : _nameLed_Spr;
    }
    if (_spinLed_Img != nullptr) {
        _spinLed_Img->sprite = wasOn ? _spinLed_Spr1 : _spinLed_Spr;
    }
}

// Flips the lights at intervals that shorten with speed: the wait is the full _ledSpeedGain at v =
// 0 and half of it at v = top. A call either counts down or flips, so with a positive gain two
// flips are at least two calls apart.
void UISpinRewardPanel::LedFX(float v, float dt) {
    if (_ledTimeCd > 0.0f) {
        _ledTimeCd -= dt;
        return;
    }
    const float top = _maxSpinVelocity;
    _ledTimeCd = _ledSpeedGain * top / (top + v);
    ToggleLights();
}

// Ticks the pointer by the same rule as LedFX, on its own countdown. The punch lasts as long as
// the wait until the next tick, so one punch has run its time when the next begins.
void UISpinRewardPanel::PointerFX(float v, float dt) {
    if (_pointerTimeCd > 0.0f) {
        _pointerTimeCd -= dt;
        return;
    }
    const float top = _maxSpinVelocity;
    _pointerTimeCd = _pointerSFXGain * top / (top + v);
    if (_spinPointer_Trans != nullptr) {
        Engine::Tween::PunchRotation(_spinPointer_Trans, {0, 0, -5}, _pointerTimeCd, 10, 1.0f);
    }
    PlayPanelSound("Spin Pointer");
}

// Entry points call this before anything else and return on true, so a tap during a spin never
// also starts a new spin, shows an advert or leaves the panel.
bool UISpinRewardPanel::FinishSpinFirst() {
    if (!_isSpinning) {
        return false;
    }
    RewardItem_Immediately();
    return true;
}

void UISpinRewardPanel::OnClick_FreeSpinBt() {
    if (FinishSpinFirst()) {
        return;
    }
    auto* wheel = SpinRewardManager::Instance();
    if (wheel == nullptr || SlotCount() == 0 || !wheel->IsFreeSpinAvailable()) {
        return;
    }
    // The free spin is taken before the wheel turns, and UpdateUI comes last so that the button
    // and timer show the state after it.
    wheel->FreeSpin();
    Spin();
    UpdateUI();
}

void UISpinRewardPanel::OnClick_AdsSpinBt() {
    if (FinishSpinFirst()) {
        return;
    }
    auto* wheel = SpinRewardManager::Instance();
    if (wheel == nullptr || SlotCount() == 0 || !wheel->IsAdsSpinAvailable() ||
        _uIManager == nullptr) {
        return;
    }
    // No spin is taken here; that happens in OnAdsRewarded_AdsSpin, once the advert has paid out.
    _uIManager->ShowAdRewarded(AdsRewardedIDs::spinReward_AdsSpin);
}

void UISpinRewardPanel::OnAdsRewarded_AdsSpin() {
    if (FinishSpinFirst()) {
        return;
    }
    // The manager is looked up again because the payout runs later than the click that checked it.
    auto* wheel = SpinRewardManager::Instance();
    if (wheel == nullptr || SlotCount() == 0) {
        return;
    }
    wheel->AdsSpin();
    Spin();
    UpdateUI();
}

void UISpinRewardPanel::OnClick_BackBt() {
    if (FinishSpinFirst()) {
        return;
    }
    StepBack(*this);
}

void UISpinRewardPanel::Spin() {
    if (FinishSpinFirst()) {
        return;
    }
    auto* wheel = SpinRewardManager::Instance();
    if (wheel == nullptr || SlotCount() == 0) {
        return;
    }
    // The flag goes up before the coroutine starts, so any tap from here on finishes this spin.
    // The slot is drawn now, which lets the spin be cut short at any moment without changing the
    // prize.
    _isSpinning = true;
    drawnSlot_ = wheel->SetSpinRewardIndex();
    if (_ieSpin) {
        StopCoroutine(_ieSpin);
    }
    _ieSpin = StartCoroutine(IESpin());
}

Engine::Routine UISpinRewardPanel::IESpin() {
    PlayPanelSound("Spin Music");
    const float top = _maxSpinVelocity;
    // The floor keeps a zero or negative setting from making the speed-up loop endless or the stop
    // time a division by zero.
    const float up = std::max(_accelerationVelocity, 1e-3f);
    const float down = std::max(_deaccelerationVelocity, 1e-3f);
    // Starts from the wheel's present angle, so a new spin continues from where the last one
    // rested.
    float z = _roll_Trans != nullptr ? _roll_Trans->localEulerAngles().z : 0.0f;
    float v = 0.0f;
    _pointerTimeCd = 0.0f;
    while (v < top) {
        const float dt = Engine::Time::unscaledDeltaTime();
        v += up * dt;
        z += v * dt;
        TurnWheel(z);
        LedFX(v, dt);
        PointerFX(v, dt);
        // Each pass asks for the next frame before waiting for it, so the wheel keeps being drawn
        // while it moves.
        Engine::FrameDemand::RequestFrame();
        co_await Engine::WaitForFrame{};
    }
    const int fullSpeedFrames = Engine::Random::Range(1, 3);
    for (int frame = 0; frame < fullSpeedFrames; ++frame) {
        const float dt = Engine::Time::unscaledDeltaTime();
        z += v * dt;
        TurnWheel(z);
        LedFX(v, dt);
        PointerFX(v, dt);
        Engine::FrameDemand::RequestFrame();
        co_await Engine::WaitForFrame{};
    }
    // Ease out onto the drawn slot: the stop point is fixed, the start is put back by the
    // distance the slow-down covers.
    const float stopSeconds = top / down;
    float target = SlotAngle(drawnSlot_);
    // The same position on the wheel as a positive angle: -157.5 becomes 202.5. With the 1250
    // degrees above, start is then -1047.5.
    if (target < 0.0f) {
        target += 360.0f;
    }
    const float start = target - (top * stopSeconds - 0.5f * down * stopSeconds * stopSeconds);
    z = start;
    TurnWheel(z);
    // The angle is computed from the elapsed time and not added up frame by frame, so uneven
    // frames cannot push the wheel off the drawn slot.
    for (float t = 0.0f; t <= stopSeconds;) {
        z = start + top * t - 0.5f * down * t * t;
        TurnWheel(z);
        const float dt = Engine::Time::unscaledDeltaTime();
        t += dt;
        LedFX(top, dt);
        PointerFX(top, dt);
        Engine::FrameDemand::RequestFrame();
        co_await Engine::WaitForFrame{};
    }
    // The handle and flag are cleared before Pay, so the payout and its refresh find the wheel at
    // rest.
    _ieSpin = {};
    _isSpinning = false;
    Pay();
}

// Does not check that a spin is running; callers must know it, as FinishSpinFirst does. The
// coroutine is stopped before the wheel is set and paid, otherwise it would go on turning and pay
// a second time.
void UISpinRewardPanel::RewardItem_Immediately() {
    _isSpinning = false;
    if (_ieSpin) {
        StopCoroutine(_ieSpin);
        _ieSpin = {};
    }
    TurnWheel(SlotAngle(drawnSlot_));
    StopAmbientSounds();
    Pay();
}

// Both endings of a spin meet here. No slot is passed along: the manager pays the draw it made in
// SetSpinRewardIndex. The wheel's position is only given as a starting point, and without a
// RectTransform the prize is paid without one.
void UISpinRewardPanel::Pay() {
    auto* wheel = SpinRewardManager::Instance();
    if (wheel == nullptr) {
        return;
    }
    const auto* rect = _roll_Trans != nullptr
                           ? _roll_Trans->gameObject()->GetComponent<Engine::UI::RectTransform>()
                           : nullptr;
    if (rect != nullptr) {
        const Engine::Vector3 at =
            Other::Effect::Finance::UIEffectFinanceCollect::WorldPointOf(*rect);
        const float start[2] = {at.x, at.y};
        wheel->RewardItem(start);
    } else {
        wheel->RewardItem();
    }
    UpdateUI();
}

}  // namespace MyManager::UI::Menu
