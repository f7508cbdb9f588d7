/*
 * Flies one coin to the counter and hands its payload back at the end. Setup stores the payload
 * and tilts the coin, Launch shows it and runs the rise, rest and fly sequence, and Arrive hides
 * it and passes the payload to UIEffectFinanceCollect. Setup has to come before Launch, because
 * Arrive reports whatever payload is stored at that moment.
 */
#include "ui/Other/Effect/Finance/UIEffectFinanceCollectObj.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/TweenSequence.h"
#include "platform/ui/RectTransform.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollect.h"

namespace MyManager::UI::Other::Effect::Finance {

bool UIEffectFinanceCollectObj::Active() const {
    return gameObject()->activeSelf();
}

void UIEffectFinanceCollectObj::Setup(const Payload& payload) {
    _payload = payload;
    const float tilt = static_cast<float>(Engine::Random::Range(0, 60));
    transform()->SetLocalEulerAngles({0.0f, 0.0f, tilt});
}

void UIEffectFinanceCollectObj::Launch(Engine::Vector2 start, Engine::Vector2 middle,
                                       Engine::Vector2 end) {
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    // A coin without a RectTransform cannot be moved, so it arrives at once and its amount is
    // still reported.
    if (rect == nullptr) {
        Arrive();
        return;
    }
    rect->anchoredPosition = start;
    gameObject()->SetActive(true);
    const auto get = [rect] { return rect->anchoredPosition; };
    const auto set = [rect](Engine::Vector2 at) { rect->anchoredPosition = at; };
    // With the default ranges a flight lasts from 0.25 + 0.5 + 0.35 = 1.1 seconds to 0.4 + 0.5 +
    // 0.55 = 1.45 seconds, so coins launched together can arrive in another order.
    const float rise = Engine::Random::Range(_moveMiddleDuration.x, _moveMiddleDuration.y);
    const float fly = Engine::Random::Range(_moveEndDuration.x, _moveEndDuration.y);
    // Real time: the counter finishes counting even while the game is paused behind a panel.
    Engine::TweenSequence flight = Engine::TweenSequence::Create();
    flight.Append(Engine::Tween::To(get, set, middle, rise).SetEase(Engine::Ease::OutQuad))
        .AppendInterval(kRestSeconds)
        .Append(Engine::Tween::To(get, set, end, fly).SetEase(Engine::Ease::InQuad))
        .AppendCallback([this] { Arrive(); });
    flight.SetUpdate(true).SetLink(gameObject());
}

void UIEffectFinanceCollectObj::Arrive() {
    // Hidden before the report, so Active() is already false when the effect handles the arrival.
    gameObject()->SetActive(false);
    if (UIEffectFinanceCollect* effect = UIEffectFinanceCollect::Instance()) {
        const Payload& p = _payload;
        effect->OnDone_FinanceCollectObj(p.collectObjIndex, p.financeType, p.amount,
                                         p.increaseDisplayAmount, p.oldValue, p.newValue,
                                         p.isLastestCollectObj, p.flightId);
    }
}

}  // namespace MyManager::UI::Other::Effect::Finance
