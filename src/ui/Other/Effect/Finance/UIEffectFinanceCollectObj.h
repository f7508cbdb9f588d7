#pragma once

#include <string>

#include "persistence/GameCore/Finance/FinanceType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace MyManager::UI::Other::Effect::Finance {

// One pooled coin of the coin flight: it rises from where the coins were earned to a scatter
// point, rests a moment, then flies to the balance counter and reports its arrival with its
// payload. The coin object is hidden while it waits in the pool.
class UIEffectFinanceCollectObj : public Engine::Component {
  public:
    using FinanceType = GameCore::Finance::FinanceType;

    // What the coin carries to the counter.
    struct Payload {
        int flightId = 0;
        int collectObjIndex = 0;
        FinanceType financeType = FinanceType::Coin;
        int amount = 0;
        int increaseDisplayAmount = 0;
        int oldValue = 0;
        int newValue = 0;
        bool isLastestCollectObj = false;
    };

    static constexpr float kRestSeconds = 0.5f;

    // Random ranges of the two flights, seconds (x to y).
    Engine::Vector2 _moveMiddleDuration{0.25f, 0.4f};
    Engine::Vector2 _moveEndDuration{0.35f, 0.55f};

    bool Active() const;
    bool IsLastestCollectObj() const { return _payload.isLastestCollectObj; }
    const Payload& CoinPayload() const { return _payload; }

    // Takes the payload and a random tilt of 0 to 59 whole degrees.
    void Setup(const Payload& payload);
    // Shows the coin at `start` and flies it by `middle` to `end` (anchored positions under its
    // parent); at the end it reports to the collect effect and goes back to the pool.
    void Launch(Engine::Vector2 start, Engine::Vector2 middle, Engine::Vector2 end);

    std::string TypeName() const override { return "UIEffectFinanceCollectObj"; }

  private:
    void Arrive();

    Payload _payload;
};

}  // namespace MyManager::UI::Other::Effect::Finance
