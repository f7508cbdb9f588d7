/*
 * Weighs the live remote record against local settings and the running build. The record comes in
 * through Update_GameRemoteData and is read afresh for each question, so a replacement counts from
 * the next call. A missing or unreadable version reads as up to date, while a missing rate list
 * keeps the popup away.
 */
#include "services/GameRemote/GameRemoteManager.h"

#include <algorithm>

#include "persistence/GameRemote/GameRemoteDataManager.h"
#include "persistence/GameSetting/DottedVersion.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Application.h"
#include "services/GameRemote/AdInterPacing.h"

namespace MyManager::GameRemote {

bool GameRemoteManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

void GameRemoteManager::LateAwake() {
    _isInitialized = false;
}

void GameRemoteManager::LateStart() {
    // CanShowAdInter_Handle refuses until this has run; the version and rate questions do not look
    // at the flag.
    _isInitialized = true;
}

void GameRemoteManager::Update_GameRemoteData(std::shared_ptr<GameRemoteData> gameRemoteData) {
    auto* data = GameRemoteDataManager::Instance();
    if (!gameRemoteData || data == nullptr) {
        return;
    }
    // The record is replaced before the save, so that the save finds the new one in place.
    data->OverrideExitingData(std::move(gameRemoteData));
    GameRemoteDataManager::SaveData_Handle();
}

bool GameRemoteManager::IsLasestVersion(std::string_view applicationVersion,
                                        const std::optional<std::string>& remoteVersion) {
    if (!remoteVersion) {
        return true;
    }
    const auto remote = GameSetting::DottedVersion::TryParse(*remoteVersion);
    const auto local = GameSetting::DottedVersion::TryParse(applicationVersion);
    if (!remote || !local) {
        return true;
    }
    // A local 1.2 against a remote 1.3 gives false; equal versions, or a local build ahead of the
    // remote one, give true.
    return !(*local < *remote);
}

bool GameRemoteManager::IsLasestVersion() const {
    return IsLasestVersion(Engine::Application::version(), GameRemoteData::Version());
}

bool GameRemoteManager::CanShowRatePopup(int levelIndex, bool modeHasUnplayedLevels) const {
    const auto levels = GameRemoteData::Level_show_rate();
    // A negative rate value stands for not rated yet.
    if (!levels || GameSetting::GameSettingData::Rate_Value() >= 0.0f || !modeHasUnplayedLevels) {
        return false;
    }
    // The list holds level numbers counted from 1, so index 4 is looked up as 5.
    return std::find(levels->begin(), levels->end(), levelIndex + 1) != levels->end();
}

bool GameRemoteManager::CanShowAdInter_Handle(double secondsSinceLastShow, bool gameplayReady) {
    using GameSetting::GameSettingData;
    if (!IsInitialized() || !GameSettingData::Ads_Enable() || !gameplayReady) {
        return false;
    }
    const int level = GameSettingData::Game_PlayLevel();
    const int plays = GameSettingData::Game_PlayTime_Count();
    // The order matters: a buyer who has also watched a rewarded advert is paced by the buyers'
    // tables.
    if (GameSettingData::User_IAP()) {
        return AdInterPacing::Allows(
            GameRemoteData::AdSetting_level_iap(), GameRemoteData::AdSetting_play_iap(),
            GameRemoteData::AdSetting_time_iap(), level, plays, secondsSinceLastShow);
    }
    if (GameSettingData::User_AdsRewarded()) {
        return AdInterPacing::Allows(GameRemoteData::AdSetting_level_adsrewarded(),
                                     GameRemoteData::AdSetting_play_adsrewarded(),
                                     GameRemoteData::AdSetting_time_adsrewarded(), level, plays,
                                     secondsSinceLastShow);
    }
    // With levels {1, 10}, plays {3, 2} and times {60, 30}, level 12 with 2 plays passes at the
    // second tier. Level 5 with 2 plays after 45 seconds skips that tier and fails the first, as 2
    // < 3 and 45 < 60.
    return AdInterPacing::Allows(
        GameRemoteData::AdSetting_level_free(), GameRemoteData::AdSetting_play_free(),
        GameRemoteData::AdSetting_time_free(), level, plays, secondsSinceLastShow);
}

}  // namespace MyManager::GameRemote
