#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "persistence/GameCore/Finance/FinanceType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/Other/Effect/Finance/CoinFlightLedger.h"

namespace Engine::UI {
class RectTransform;
class UIParticleSystem;
}  // namespace Engine::UI

namespace MyManager::UI::Other::Effect::Finance {

class UIEffectFinanceCollectObj;

// The coin flight: when coins are paid with the effect, a handful of coins rise where they were
// earned, scatter, and fly one by one to the balance counter, which counts up as they land and
// ends exactly on the true balance. Overlapping flights share the counter: it always shows the
// true balance less the coins still in the air. The finance manager reaches it through its
// collect-effect hook, set while this effect exists.
class UIEffectFinanceCollect : public Abstract::SingletonAbstract<UIEffectFinanceCollect> {
  public:
    using FinanceType = GameCore::Finance::FinanceType;
    // Makes one coin under the given parent (the coin template).
    using CoinTemplate = std::function<UIEffectFinanceCollectObj*(Engine::Transform* parent)>;

    static constexpr float kCollectSoundGap = 0.2f;
    static constexpr const char* kCollectSound = "Coin Collect";

    // Set in the scene (the editor's values).
    int _effectCount = 15;
    Engine::Vector2 _delayEffectDuration{0.02f, 0.06f};
    Engine::Ref<Engine::UI::RectTransform> _startPosition_Trans;
    float _middlePositionRadius = 160.0f;
    // The counter the coins fly to when no balance counter is on screen.
    Engine::Ref<Engine::UI::RectTransform> _endPosition_Trans;
    Engine::Ref<Engine::UI::UIParticleSystem> _collectEffect_PS;
    CoinTemplate _effectFinanceCollectObj_Prf;
    // How an interface sound is played (the panel manager's sound bank unless set).
    std::function<void(std::string_view)> _playAudio;

    // The screen point (reference units) the coins fly to: the balance counter of the currency
    // the player sees, else the scene's end point, else the top right corner.
    Engine::Vector2 EndPoint(FinanceType financeType) const;
    Engine::UI::RectTransform* EndPosition_Trans() const { return _endPosition_Trans.Get(); }

    // The world point whose screen point is the element's pivot (through the main camera; the
    // screen point itself without one): what FinanceManager::IncreaseFinanceWithEffect takes to
    // start the coins at an interface element.
    static Engine::Vector3 WorldPointOf(const Engine::UI::RectTransform& element);

    // Plays the flight of `amount` (the shown balance goes from oldValue to newValue) from the
    // default start, or from a screen point (reference units, top left origin).
    void Effect(FinanceType financeType, int amount, int oldValue, int newValue);
    void Effect(FinanceType financeType, int amount, int oldValue, int newValue,
                Engine::Vector2 startScreenPoint);
    // A coin has landed. `flightId` names the flight it belongs to.
    void OnDone_FinanceCollectObj(int collectObjIndex, FinanceType financeType, int amount,
                                  int increaseDisplayAmount, int oldValue, int newValue,
                                  bool isLastestCollectObj, int flightId);

    // Flights whose last coin has not landed yet.
    int LastCollectObjActive() const { return _lastCollectObjActive; }
    const std::vector<UIEffectFinanceCollectObj*>& Pool() const {
        return _uIEffectFinaceCollectObjs;
    }

    void LateStart() override;
    std::string TypeName() const override { return "UIEffectFinanceCollect"; }

  protected:
    void LateAwake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Play(FinanceType financeType, int amount, int oldValue, int newValue,
              std::optional<Engine::Vector2> start);
    Engine::Routine IEEffect(int flightId, FinanceType financeType, int amount, int oldValue,
                             int newValue, Engine::Vector2 start);
    UIEffectFinanceCollectObj* TakeCoin();
    // The counter shows the true balance less the coins still in the air.
    void ShowBalance(FinanceType financeType);
    void PlayAudio(std::string_view key);
    Engine::Vector2 StartPoint() const;
    // Every flight in the air lands at once: the counters show the balance.
    void SettleFlights();

    std::vector<UIEffectFinanceCollectObj*> _uIEffectFinaceCollectObjs;
    CoinFlightLedger _ledger;
    int _lastCollectObjActive = 0;
    float audio_Time = -1.0f;
};

}  // namespace MyManager::UI::Other::Effect::Finance
