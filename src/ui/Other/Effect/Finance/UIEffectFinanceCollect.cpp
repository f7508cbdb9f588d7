/*
 * Shows a payment as coins flying to the balance counter, while the real balance has already
 * changed. The finance manager's hook leads to Play, which enters the flight in the ledger and
 * starts IEEffect to launch the coins one at a time. Each landing comes back through
 * OnDone_FinanceCollectObj, which lowers what the flight owes and redraws the counter. The ledger
 * is the shared state that lets flights overlap, so each change to it is followed by ShowBalance
 * for the currency concerned.
 */
#include "ui/Other/Effect/Finance/UIEffectFinanceCollect.h"

#include "economy/Finance/FinanceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/Viewport.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPlacement.h"
#include "platform/ui/UIParticleSystem.h"
#include "ui/Element/Header/UIFinanceInfomation.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollectObj.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Other::Effect::Finance {
namespace {

using GameCore::Finance::FinanceManager;

// The pivot is the rect's local origin, so the translation part of its local-to-screen transform
// is the pivot's place on screen.
Engine::Vector2 PivotOnScreen(const Engine::UI::RectTransform& rect) {
    const Engine::Render::Affine m = rect.LocalToScreen();
    return {static_cast<float>(m.x0), static_cast<float>(m.y0)};
}

// The finance manager's hook: a world point (the play field's) becomes a screen point through
// the main camera (without a camera it is one already); without the effect the shown balance
// follows at once.
void CollectFromFinance(GameCore::Finance::FinanceType type, int amount, int oldValue, int newValue,
                        const float* startPos) {
    UIEffectFinanceCollect* effect = UIEffectFinanceCollect::Instance();
    if (effect == nullptr) {
        if (FinanceManager* finance = FinanceManager::Instance()) {
            finance->UpdateDisplayFinance(type, newValue);
        }
        return;
    }
    if (startPos == nullptr) {
        effect->Effect(type, amount, oldValue, newValue);
        return;
    }
    // startPos must point to at least two floats; the depth is taken as 0.
    Engine::Vector2 screen{startPos[0], startPos[1]};
    if (const Engine::Camera* camera = Engine::Camera::main()) {
        const Engine::Vector3 p = camera->WorldToScreenPoint({startPos[0], startPos[1], 0.0f});
        screen = {p.x, p.y};
    }
    effect->Effect(type, amount, oldValue, newValue, screen);
}

}  // namespace

// Reverses the conversion in CollectFromFinance, so a point made here comes back to the element's
// pivot. Both must treat a missing camera alike: the point passes through unchanged.
Engine::Vector3 UIEffectFinanceCollect::WorldPointOf(const Engine::UI::RectTransform& element) {
    const Engine::Vector2 screen = PivotOnScreen(element);
    if (const Engine::Camera* camera = Engine::Camera::main()) {
        const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        return {world.x, world.y, 0.0f};
    }
    return {screen.x, screen.y, 0.0f};
}

void UIEffectFinanceCollect::LateAwake() {
    _uIEffectFinaceCollectObjs.clear();
    _uIEffectFinaceCollectObjs.reserve(50);
    FinanceManager::SetCollectEffect(&CollectFromFinance);
    // A spend sets the shown balance to the true one; coins still in the air keep their share.
    Listen(FinanceManager::OnDecreaseFinance, [this](FinanceType type, int, int, int) {
        // With 150 owned, 50 of it in the air, a spend of 30 leaves 120 and the counter is put at
        // 70. Without this it would show 120, then drop at the next landing.
        if (_ledger.InFlight(type) > 0) {
            ShowBalance(type);
        }
    });
}

void UIEffectFinanceCollect::LateStart() {
    audio_Time = Engine::Time::realtimeSinceStartup();
}

void UIEffectFinanceCollect::OnDestroy() {
    // An object that is not the Instance must leave the hook alone, since the hook serves the live
    // one.
    if (Instance() != this) {
        return;
    }
    FinanceManager::SetCollectEffect({});
    SettleFlights();
}

// Hidden, the effect's routines stop: the coins not launched yet would never land.
void UIEffectFinanceCollect::OnDisable() {
    if (Instance() == this) {
        SettleFlights();
    }
}

void UIEffectFinanceCollect::SettleFlights() {
    // Coins cut short in the air still bring the counter to the true balance.
    for (FinanceType type : _ledger.SettleAll()) {
        ShowBalance(type);
    }
    _lastCollectObjActive = 0;
}

Engine::Vector2 UIEffectFinanceCollect::StartPoint() const {
    if (const Engine::UI::RectTransform* start = _startPosition_Trans.Get()) {
        return PivotOnScreen(*start);
    }
    return {Engine::Viewport::kReferenceWidth / 2, Engine::Viewport::kReferenceHeight / 2};
}

Engine::Vector2 UIEffectFinanceCollect::EndPoint(FinanceType financeType) const {
    if (const auto* counter = Element::Header::UIFinanceInfomation::VisibleCounter(financeType)) {
        return PivotOnScreen(*counter->Target());
    }
    if (const Engine::UI::RectTransform* end = _endPosition_Trans.Get()) {
        return PivotOnScreen(*end);
    }
    return {Engine::Viewport::kReferenceWidth - 120.0f, 120.0f};
}

void UIEffectFinanceCollect::Effect(FinanceType financeType, int amount, int oldValue,
                                    int newValue) {
    Play(financeType, amount, oldValue, newValue, std::nullopt);
}

void UIEffectFinanceCollect::Effect(FinanceType financeType, int amount, int oldValue, int newValue,
                                    Engine::Vector2 startScreenPoint) {
    Play(financeType, amount, oldValue, newValue, startScreenPoint);
}

void UIEffectFinanceCollect::Play(FinanceType financeType, int amount, int oldValue, int newValue,
                                  std::optional<Engine::Vector2> start) {
    // Counting the sound gap from take-off keeps the collect sound quiet for the first 0.2 seconds
    // of a flight.
    audio_Time = Engine::Time::realtimeSinceStartup();
    // What the flight brings is what the balance really rose by (a capped balance rises less).
    const int flightId = _ledger.Begin(financeType, newValue - oldValue);
    _lastCollectObjActive = _ledger.OpenFlights();
    // The counter holds where it was; an earlier flight still in the air keeps its share.
    ShowBalance(financeType);
    const bool started = static_cast<bool>(StartCoroutine(
        IEEffect(flightId, financeType, amount, oldValue, newValue, start.value_or(StartPoint()))));
    if (!started) {
        // No flight can be shown (the effect is hidden): the counter shows the balance now.
        _ledger.Land(flightId, 0, true);
        _lastCollectObjActive = _ledger.OpenFlights();
        ShowBalance(financeType);
    }
}

Engine::Routine UIEffectFinanceCollect::IEEffect(int flightId, FinanceType financeType, int amount,
                                                 int oldValue, int newValue,
                                                 Engine::Vector2 start) {
    // At least one coin is sent even if the scene sets 0, because only a last coin closes the
    // flight in the ledger.
    const int count = std::max(_effectCount, 1);
    const std::vector<int> steps = CoinDisplaySteps(newValue - oldValue, count);
    for (int i = 0; i < count; ++i) {
        // Real time keeps the launches going while game time is paused. With the default 0.02 to
        // 0.06 seconds, 15 coins take about 0.3 to 0.9 seconds to leave.
        co_await Engine::WaitForSecondsRealtime{
            Engine::Random::Range(_delayEffectDuration.x, _delayEffectDuration.y)};
        UIEffectFinanceCollectObj* coin = TakeCoin();
        const bool last = i == count - 1;
        // With no coin to show, its share counts as landed at once, so the counter still reaches
        // the balance and the flight can close.
        if (coin == nullptr) {
            OnDone_FinanceCollectObj(i, financeType, amount, steps[static_cast<size_t>(i)],
                                     oldValue, newValue, last, flightId);
            continue;
        }
        coin->Setup({flightId, i, financeType, amount, steps[static_cast<size_t>(i)], oldValue,
                     newValue, last});
        const float angle = Engine::Random::Range(0.0f, 6.2831853f);
        // The square root spreads the points evenly over the disc; a plain random radius would
        // crowd them at the centre. A draw of 0.25 gives half the radius, 80 of the default 160,
        // and that inner circle holds a quarter of the area.
        const float reach = std::sqrt(Engine::Random::value()) * _middlePositionRadius;
        const Engine::Vector2 scatter{start.x + std::cos(angle) * reach,
                                      start.y + std::sin(angle) * reach};
        auto* rect = coin->GetComponent<Engine::UI::RectTransform>();
        // The three points are converted from screen to the coin's own anchored coordinates.
        // EndPoint is asked again for each coin, so later coins follow a counter that has appeared
        // or moved since the flight began.
        const auto from = rect ? Engine::UI::AnchoredPositionAt(*rect, start) : std::nullopt;
        const auto by = rect ? Engine::UI::AnchoredPositionAt(*rect, scatter) : std::nullopt;
        const auto to =
            rect ? Engine::UI::AnchoredPositionAt(*rect, EndPoint(financeType)) : std::nullopt;
        coin->Launch(from.value_or(Engine::Vector2{}), by.value_or(Engine::Vector2{}),
                     to.value_or(Engine::Vector2{}));
    }
}

// Reuses the first idle coin and makes a new one only when all are busy, so the pool grows to the
// largest number needed at once and keeps them.
UIEffectFinanceCollectObj* UIEffectFinanceCollect::TakeCoin() {
    for (UIEffectFinanceCollectObj* coin : _uIEffectFinaceCollectObjs) {
        if (!coin->Active()) {
            return coin;
        }
    }
    if (!_effectFinanceCollectObj_Prf) {
        return nullptr;
    }
    UIEffectFinanceCollectObj* coin = _effectFinanceCollectObj_Prf(transform());
    if (coin != nullptr) {
        coin->gameObject()->SetActive(false);
        _uIEffectFinaceCollectObjs.push_back(coin);
    }
    return coin;
}

void UIEffectFinanceCollect::OnDone_FinanceCollectObj(int /*collectObjIndex*/,
                                                      FinanceType financeType, int /*amount*/,
                                                      int increaseDisplayAmount, int /*oldValue*/,
                                                      int /*newValue*/, bool isLastestCollectObj,
                                                      int flightId) {
    // Limits the sound, not the coins: when coins land 0.05 seconds apart, about one in four is
    // heard.
    const float now = Engine::Time::realtimeSinceStartup();
    if (now - audio_Time >= kCollectSoundGap) {
        PlayAudio(kCollectSound);
        audio_Time = now;
    }
    if (Engine::UI::UIParticleSystem* burst = _collectEffect_PS.Get()) {
        // The burst is moved to the counter before it plays, as the target can differ by currency
        // and change between landings.
        if (auto* rect = burst->GetComponent<Engine::UI::RectTransform>()) {
            Engine::UI::MoveToScreenPoint(*rect, EndPoint(financeType));
        }
        burst->Play();
    }
    // A coin of a flight that has already landed changes nothing.
    if (_ledger.Land(flightId, increaseDisplayAmount, isLastestCollectObj)) {
        _lastCollectObjActive = _ledger.OpenFlights();
        ShowBalance(financeType);
    }
}

// Works the figure out afresh from the true balance instead of adding steps to what is shown, so
// repeated calls do no harm and no error builds up. With 200 owned and two flights owing 30 and
// 20, the counter shows 150.
void UIEffectFinanceCollect::ShowBalance(FinanceType financeType) {
    FinanceManager* finance = FinanceManager::Instance();
    if (finance == nullptr) {
        return;
    }
    const auto element = finance->GetFinanceElement(financeType);
    if (!element) {
        return;
    }
    finance->UpdateDisplayFinance(financeType,
                                  element->_value.Value() - _ledger.InFlight(financeType));
}

// The hook, when set, replaces the panel manager's sound bank; with neither present nothing is
// played.
void UIEffectFinanceCollect::PlayAudio(std::string_view key) {
    if (_playAudio) {
        _playAudio(key);
    } else if (const UIManager* ui = UIManager::Instance()) {
        ui->PlayAudio_(key);
    }
}

}  // namespace MyManager::UI::Other::Effect::Finance
