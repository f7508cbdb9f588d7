/*
 * Works out at start how long the game was away and whether that earns a reward. Start waits for
 * the core save, then LateStart compares the stored close time with the current UTC time and
 * subscribes to focus loss, which stamps a new close time for the next run.
 */
#include "economy/OfflineReward/OfflineRewardManager.h"

#include "core/GameManager.h"
#include "core/Utilities/DateTimeTicks.h"
#include "persistence/GameCore/GameCoreData.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "platform/engine/Waits.h"
#include "services/Networking/CheckRealTime.h"

namespace MyManager::GameCore::OfflineReward {
namespace {
std::int64_t NowTicks() {
    return ToTicks(Networking::CheckRealTime::GetDateTime_UTC_Handle());
}
}  // namespace

std::shared_ptr<OfflineRewardData> OfflineRewardManager::OfflineRewardData() {
    return Instance() != nullptr ? Instance()->_offlineRewardData : nullptr;
}

void OfflineRewardManager::LateAwake() {
    _isRewardable = false;
    _isInitialized = false;
}

void OfflineRewardManager::Start() {
    if (Instance() != this || _isInitialized) {
        return;
    }
    // Runs once the core record is there (the start order loads it).
    StartCoroutine([](OfflineRewardManager* self) -> Engine::Routine {
        // The instance comes in as a parameter because a capture would live in the lambda object,
        // which is destroyed at the end of this statement.
        while (!GameCoreDataManager::IsInitialized()) {
            co_await Engine::WaitForFrame{};
        }
        self->LateStart();
    }(this));
}

void OfflineRewardManager::LateStart() {
    if (_isInitialized) {
        return;
    }
    // _isInitialized stays false here, so a manager disabled at this point does not report itself
    // ready.
    if (!_isEnable) {
        SetEnabled(false);
        return;
    }
    const std::int64_t now = NowTicks();
    _offlineRewardData = GameCoreData::OfflineRewardData();
    if (!_offlineRewardData) {
        _offlineRewardData =
            std::make_shared<::MyManager::GameCore::OfflineReward::OfflineRewardData>();
        // A new record counts as closed just now, so the first run measures 0 seconds away.
        _offlineRewardData->_lastTimeCloseGame_Ticks = now;
        GameCoreData::SetOfflineRewardData(_offlineRewardData);
    }
    const std::int64_t away = now - _offlineRewardData->_lastTimeCloseGame_Ticks;
    // Fractions of a second are dropped before the test: 3599.9 seconds become 3599 and earn
    // nothing, 3600 are enough.
    _offlineTime = std::chrono::seconds(away / kTicksPerSecond);
    _isRewardable = _offlineTime >= std::chrono::hours(1);
    _rewardItem = _isRewardable ? std::make_shared<OfflineRewardItem>() : nullptr;
    focusToken_ = GameManager::OnApplicationFocus_False.Subscribe(
        [this] { _offlineRewardData->_lastTimeCloseGame_Ticks = NowTicks(); });
    _isInitialized = true;
}

}  // namespace MyManager::GameCore::OfflineReward
