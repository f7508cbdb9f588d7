#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "economy/Reward/SpinReward/SpinRewardItem.h"
#include "persistence/GameCore/SpinReward/SpinRewardData.h"
#include "platform/engine/Subscription.h"

namespace MyManager::GameCore::Reward::SpinReward {

// Runs the daily prize wheel: the free spin that comes back a fixed time after the last one, the
// advert spins of the day, the weighted draw of the prize and its payout in coins or a skin.
// The wheel panel animates; this manager decides. Time comes from the network-anchored clock;
// without an anchor only the time the game is played counts down the free spin's wait.
class SpinRewardManager : public Abstract::SingletonAbstract<SpinRewardManager> {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    // What the payout asks of the interface, set by the scene that builds the panels.
    struct InterfaceHooks {
        std::function<void(std::string_view key)> playSound;
        // Sets up the skin-reward popup with the won skin and switches to it.
        std::function<void(int skinIndex)> showSkinReward;
    };
    static void SetInterfaceHooks(InterfaceHooks hooks) { hooks_ = std::move(hooks); }

    // The trusted local time and whether it is anchored on the network (tests replace it).
    struct Clock {
        std::function<TimePoint()> now;
        std::function<bool()> isAnchored;
    };
    static void SetClock(Clock clock) { clock_ = std::move(clock); }

    static std::shared_ptr<SpinRewardData> SpinRewardDataRecord();

    ~SpinRewardManager() override;
    void LateStart() override;
    bool IsInitiazlied() const { return _isInitiazlied; }

    int GetSpinRewardItemsLength() const;
    // The slot at `index`; null outside the wheel.
    const SpinRewardItem* GetSpinRewardItem(int index) const;
    // Seconds between free spins; a text that does not read gives the default day.
    double FreeSpinDuration() const;
    TimePoint FreeSpin_LastSpinTime() const { return _freeSpin_LastSpinTime; }
    bool IsFreeSpinAvailable();
    // Seconds to wait for the free spin (0 or less once it is ready).
    double FreeSpinRemaining();
    void FreeSpin();
    bool IsAdsSpinAvailable();
    int AdsSpinLeft();
    // An advert spin has been paid: one spin of the day is used.
    void AdsSpin();
    int SetSpinRewardIndex();
    int SpinRewardIndex() const { return _spinRewardIndex; }
    // Pays the slot of the latest draw; coins fly from `startPos` (world x, y) when given.
    void RewardItem(const float* startPos = nullptr);
    void CheckData();
    const std::string& DefaultIcon() const { return _defaultIcon; }

    // Set in the scene (the editor's values).
    int _version = 1;
    bool _isEnable = true;
    std::string _freeSpinDuration_Str = "1.00:00:00";
    std::vector<SpinRewardItem> _spinRewardItems;
    std::string _defaultIcon;

    std::string TypeName() const override { return "SpinRewardManager"; }

  protected:
    void LateAwake() override;

  private:
    std::int64_t NowTicks() const;
    bool IsAnchored() const;
    // Adds the real time run since the last call to the free spin's played wait.
    void CountPlayedTime();
    void PlaySound(std::string_view key) const;

    static inline InterfaceHooks hooks_;
    static inline Clock clock_;

    bool _isInitiazlied = false;
    TimePoint _freeSpin_LastSpinTime{};
    TimePoint _adsSpin_LastRefreshTime{};
    std::shared_ptr<SpinRewardData> _spinRewardData;
    int _spinRewardIndex = 0;
    double lastCount_ = -1.0;
    Engine::Subscription savingToken_;
};

}  // namespace MyManager::GameCore::Reward::SpinReward
