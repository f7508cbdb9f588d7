/*
 * Joins the saved spin record, the clock and the wheel's slots. LateStart takes the record from
 * the core save or creates it there, publishes it through LiveRecord and hooks the counting of
 * played time to saving. The free-spin queries add the played time before they answer, and the
 * advert count refills first when a new day has begun. SetSpinRewardIndex must run before
 * RewardItem, which pays the index that draw stored. FreeSpin and AdsSpin book a spin as used;
 * they neither draw nor pay.
 */
#include "economy/Reward/SpinReward/SpinRewardManager.h"

#include <algorithm>
#include <cstdio>

#include "core/GameManager.h"
#include "core/Utilities/DateTimeTicks.h"
#include "economy/Finance/FinanceManager.h"
#include "economy/Reward/SpinReward/FreeSpinClock.h"
#include "economy/Reward/SpinReward/SpinPrizeDraw.h"
#include "economy/Skin/SkinManager.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "persistence/GameCore/LiveRecord.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "services/Networking/CheckRealTime.h"

namespace MyManager::GameCore::Reward::SpinReward {

namespace {

constexpr double kDefaultDurationSeconds = 86400.0;

// Ticks before 1970 (0 is "never") have no place on the clock's nanosecond scale: they read as
// its start.
SpinRewardManager::TimePoint FromTicks(std::int64_t ticks) {
    using Units = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    if (ticks <= kTicksAtUnixEpoch) {
        return {};
    }
    // A tick is a ten-millionth of a second, so 10'000'000 ticks past the epoch become a time
    // point one second after it.
    return SpinRewardManager::TimePoint(
        std::chrono::duration_cast<SpinRewardManager::TimePoint::duration>(
            Units(ticks - kTicksAtUnixEpoch)));
}

}  // namespace

std::shared_ptr<SpinRewardData> SpinRewardManager::SpinRewardDataRecord() {
    return LiveRecord<SpinRewardData>::Get();
}

SpinRewardManager::~SpinRewardManager() {
    LiveRecord<SpinRewardData>::Release(this);
}

void SpinRewardManager::LateAwake() {
    _isInitiazlied = false;
}

// The two Clock functions are tested separately, so one can be replaced while the other still
// comes from CheckRealTime.
std::int64_t SpinRewardManager::NowTicks() const {
    return ToTicks(clock_.now ? clock_.now()
                              : Networking::CheckRealTime::GetDateTime_Local_Handle());
}

// Without a CheckRealTime object the time counts as not anchored: played time alone then shortens
// the wait, and the advert spins do not refill.
bool SpinRewardManager::IsAnchored() const {
    if (clock_.isAnchored) {
        return clock_.isAnchored();
    }
    const auto* realTime = Networking::CheckRealTime::Instance();
    return realTime != nullptr && realTime->IsNetworkAnchored();
}

void SpinRewardManager::LateStart() {
    if (!_isEnable) {
        return;
    }
    auto core = LiveSaveRecords::CoreData();
    _spinRewardData = core->_spinRewardData;
    if (!_spinRewardData) {
        _spinRewardData = std::make_shared<SpinRewardData>();
        _spinRewardData->_version = _version;
        // A new record starts with a full set of advert spins dated today, so the day's refill
        // counts as already given.
        _spinRewardData->_adsSpin_LastRefreshTime = FreeSpinClock::DayStart(NowTicks());
        _spinRewardData->_adsSpinLeft = SpinRewardData::kAdsSpinPerDay;
        // The core save and this manager hold the same record, so later changes made here are in
        // the save without copying back.
        core->_spinRewardData = _spinRewardData;
    }
    LiveRecord<SpinRewardData>::Set(_spinRewardData, this);
    if (!FreeSpinClock::ParseDuration(_freeSpinDuration_Str)) {
        Engine::Debug::LogError("SpinRewardManager: the free-spin wait \"" + _freeSpinDuration_Str +
                                "\" is no time span; the wheel waits a day between free spins.");
    }
    CheckData();
    // Counting starts here, so the time the game ran before this point adds nothing to the wait.
    lastCount_ = Engine::Time::realtimeSinceStartup();
    // Without this the record would gain played time only when a query asks for it, and a save
    // could hold an old count.
    savingToken_ = GameCoreDataManager::OnSaving.Subscribe([this] { CountPlayedTime(); });
    _isInitiazlied = true;
}

void SpinRewardManager::CheckData() {
    if (!_spinRewardData) {
        return;
    }
    _freeSpin_LastSpinTime = FromTicks(_spinRewardData->_freeSpin_LastSpinTime);
    _adsSpin_LastRefreshTime = FromTicks(_spinRewardData->_adsSpin_LastRefreshTime);
    auto& left = _spinRewardData->_adsSpinLeft;
    // A count that was never set reads as a full day's spins; the clamp below then brings a stored
    // value outside the day's range back into it.
    if (!left.IsInitialized()) {
        left = SpinRewardData::kAdsSpinPerDay;
    }
    left = std::clamp<int>(left, 0, SpinRewardData::kAdsSpinPerDay);
    if (IsAnchored()) {
        FreeSpinClock::RefillAdsSpins(*_spinRewardData, NowTicks());
        // The refill may have moved the date in the record, so the copy made above is taken again.
        _adsSpin_LastRefreshTime = FromTicks(_spinRewardData->_adsSpin_LastRefreshTime);
    }
}

void SpinRewardManager::CountPlayedTime() {
    const double now = Engine::Time::realtimeSinceStartup();
    // A negative lastCount_ means counting has not started, and a record that was never spun has
    // no wait to count towards.
    if (_spinRewardData && lastCount_ >= 0.0 && now > lastCount_ &&
        _spinRewardData->_freeSpin_LastSpinTime != 0) {
        _spinRewardData->_freeSpin_PlayedSeconds += now - lastCount_;
    }
    // The mark moves even when nothing was added, so no stretch is counted twice or later on: a
    // mark of 100 and a call at 160 add 60 s, and a second call at 160 adds none.
    lastCount_ = now;
}

int SpinRewardManager::GetSpinRewardItemsLength() const {
    // A disabled wheel reports no slots, which makes GetSpinRewardItem return null for any index
    // and RewardItem pay nothing.
    return _isEnable ? static_cast<int>(_spinRewardItems.size()) : 0;
}

const SpinRewardItem* SpinRewardManager::GetSpinRewardItem(int index) const {
    if (index < 0 || index >= GetSpinRewardItemsLength()) {
        return nullptr;
    }
    return &_spinRewardItems[static_cast<std::size_t>(index)];
}

// An unreadable text must not make every spin free: it reads as the default day.
double SpinRewardManager::FreeSpinDuration() const {
    const auto seconds = FreeSpinClock::ParseDuration(_freeSpinDuration_Str);
    return seconds ? static_cast<double>(*seconds) : kDefaultDurationSeconds;
}

bool SpinRewardManager::IsFreeSpinAvailable() {
    if (!_spinRewardData) {
        return false;
    }
    // The seconds since the last count must be in the record first, or the answer would lag behind
    // by that stretch.
    CountPlayedTime();
    return FreeSpinClock::IsFreeSpinAvailable(*_spinRewardData, FreeSpinDuration(), IsAnchored(),
                                              NowTicks());
}

double SpinRewardManager::FreeSpinRemaining() {
    if (!_spinRewardData) {
        return 0.0;
    }
    CountPlayedTime();
    return FreeSpinClock::Remaining(*_spinRewardData, FreeSpinDuration(), IsAnchored(), NowTicks());
}

void SpinRewardManager::FreeSpin() {
    if (!_spinRewardData) {
        return;
    }
    const std::int64_t now = NowTicks();
    _freeSpin_LastSpinTime = FromTicks(now);
    _spinRewardData->_freeSpin_LastSpinTime = now;
    _spinRewardData->_freeSpin_PlayedSeconds = 0.0;
    // The anchor state is stored with the time of the spin, because Elapsed uses the difference of
    // two times only when both were anchored.
    _spinRewardData->_freeSpin_IsAnchored = IsAnchored();
    // The new wait must not take in time from before the spin: with the last count at 100 s and
    // the spin at 400 s, the next count would otherwise add 300 s too many.
    lastCount_ = Engine::Time::realtimeSinceStartup();
}

// Asking can change the record, since AdsSpinLeft refills it when a new anchored day has begun.
bool SpinRewardManager::IsAdsSpinAvailable() {
    return AdsSpinLeft() > 0;
}

int SpinRewardManager::AdsSpinLeft() {
    if (!_spinRewardData) {
        return 0;
    }
    // A new day may have begun while the game runs.
    if (IsAnchored() && FreeSpinClock::RefillAdsSpins(*_spinRewardData, NowTicks())) {
        _adsSpin_LastRefreshTime = FromTicks(_spinRewardData->_adsSpin_LastRefreshTime);
    }
    return _spinRewardData->_adsSpinLeft;
}

void SpinRewardManager::AdsSpin() {
    if (_spinRewardData && _spinRewardData->_adsSpinLeft > 0) {
        _spinRewardData->_adsSpinLeft = _spinRewardData->_adsSpinLeft - 1;
    }
}

int SpinRewardManager::SetSpinRewardIndex() {
    std::vector<float> weights;
    for (int i = 0; i < GetSpinRewardItemsLength(); ++i) {
        weights.push_back(_spinRewardItems[static_cast<std::size_t>(i)].Ration());
    }
    // The weights are in wheel order, so the position drawn is the slot's index. An empty wheel
    // stores 0, for which RewardItem finds no slot and returns.
    _spinRewardIndex =
        weights.empty()
            ? 0
            : SpinPrizeSlot(weights, Engine::Random::Range(0.0f, SpinWeightSum(weights)));
    return _spinRewardIndex;
}

void SpinRewardManager::RewardItem(const float* startPos) {
    const SpinRewardItem* slot = GetSpinRewardItem(_spinRewardIndex);
    if (slot == nullptr) {
        return;
    }
    auto* skins = Skin::SkinManager::Instance();
    const bool skinLeft = skins != nullptr && !skins->IsUnlockAllSpinSkin(Skin::SkinType::Default);
    // A skin slot pays its amount when no wheel skin is left to win or there is no skin manager.
    if (!slot->IsSkinReward() || !skinLeft) {
        if (auto* finance = Finance::FinanceManager::Instance()) {
            if (startPos != nullptr) {
                finance->IncreaseFinanceWithEffect(slot->FinanceType(), slot->FinanceValue(),
                                                   startPos[0], startPos[1]);
            } else {
                finance->IncreaseFinanceWithEffect(slot->FinanceType(), slot->FinanceValue());
            }
        }
        PlaySound("Spin Coin Reward");
        GameAnalytics::GameAnalyticsManager::LogEvent("Spin_Coin_" +
                                                      std::to_string(slot->FinanceValue()));
        GameManager::SaveGameData_Handle();
        return;
    }
    // skinLeft was tested on the same list SetSpinSkin draws from, so there is a skin to draw and
    // the -1 for "none" does not come up.
    const int skinIndex = skins->SetSpinSkin(Skin::SkinType::Default);
    // With a popup the skin is not unlocked here: the hook gets the index, and SetSpinSkin has
    // also left it as the free skin, which UnlockFreeSkin hands out.
    if (hooks_.showSkinReward) {
        hooks_.showSkinReward(skinIndex);
    } else {
        // No popup to show it: the skin is still the player's.
        skins->UnlockSkin(skinIndex, Skin::SkinType::Default);
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", skinIndex);
    GameAnalytics::GameAnalyticsManager::LogEvent(std::string("Skin_Spin_") + digits);
    GameManager::SaveGameData_Handle();
}

void SpinRewardManager::PlaySound(std::string_view key) const {
    if (hooks_.playSound) {
        hooks_.playSound(key);
    }
}

}  // namespace MyManager::GameCore::Reward::SpinReward
