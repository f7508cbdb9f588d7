#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Utilities/SafeValue/SafeBool.h"
#include "persistence/GameSetting/Audio/AudioSettingData.h"
#include "persistence/GameSetting/Graphic/GraphicSettingData.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameSetting {

// The device's settings and counters ("SettingData.bin"): start and level counters, the
// audio and graphics settings, vibration, the advert and purchase flags and the rating.
class GameSettingData {
  public:
    using SafeBool = Utilities::SafeValue::SafeBool;

    // The live record of the settings data manager (null before it has started). The static
    // properties below read and write it; without it they read the new-record values and
    // ignore writes.
    static std::shared_ptr<GameSettingData> Instance();
    static std::string Game_Version();
    static void SetGame_Version(std::string value);
    static std::int32_t Game_ActiveTime_Count();
    static void SetGame_ActiveTime_Count(std::int32_t value);
    static std::int32_t Game_PlayTime_Count();
    static void SetGame_PlayTime_Count(std::int32_t value);
    static std::int32_t Game_PlayLevel();
    static void SetGame_PlayLevel(std::int32_t value);
    static std::shared_ptr<Audio::AudioSettingData> AudioSettingData();
    static void SetAudioSettingData(std::shared_ptr<Audio::AudioSettingData> value);
    static bool IsEnable_Vibration();
    static void SetIsEnable_Vibration(bool value);
    static std::shared_ptr<Graphic::GraphicSettingData> GraphicSettingData();
    static void SetGraphicSettingData(std::shared_ptr<Graphic::GraphicSettingData> value);
    static bool Ads_Enable();
    static void SetAds_Enable(bool value);
    static std::int32_t Ads_InterShowCount();
    static void SetAds_InterShowCount(std::int32_t value);
    static std::int32_t Ads_RewardedShowCount();
    static void SetAds_RewardedShowCount(std::int32_t value);
    static bool User_Free();
    static void SetUser_Free(bool value);
    static bool User_AdsRewarded();
    static void SetUser_AdsRewarded(bool value);
    static bool User_AdsBlock();
    static void SetUser_AdsBlock(bool value);
    static bool User_IAP();
    static void SetUser_IAP(bool value);
    static float Rate_Value();
    static void SetRate_Value(float value);

    // The new-record values: this build's version, counters 0, vibration and adverts on, not
    // rated; the audio and graphics parts stay absent until their managers start.
    void ResetData();

    std::string _game_Version;
    std::int32_t _game_ActiveTime_Count = 0;
    std::int32_t _game_PlayTime_Count = 0;
    std::int32_t _game_PlayLevel = 0;
    std::shared_ptr<Audio::AudioSettingData> _audioSettingData;
    bool _isEnable_Vibration = true;
    std::shared_ptr<Graphic::GraphicSettingData> _graphicSettingData;
    SafeBool _ads_Enable = true;
    std::int32_t _ads_InterShowCount = 0;
    std::int32_t _ads_RewardedShowCount = 0;
    SafeBool _user_Free = true;  // reserved: nothing changes or reads it after creation
    SafeBool _user_AdsRewarded = false;
    SafeBool _user_AdsBlock = false;  // reserved: nothing changes or reads it after creation
    SafeBool _user_IAP = false;
    float _rate_Value = -1.0f;  // -1: not rated

    LOTRIX_RECORD_FIELDS(_game_Version, _game_ActiveTime_Count, _game_PlayTime_Count,
                         _game_PlayLevel, _audioSettingData, _isEnable_Vibration,
                         _graphicSettingData, _ads_Enable, _ads_InterShowCount,
                         _ads_RewardedShowCount, _user_Free, _user_AdsRewarded, _user_AdsBlock,
                         _user_IAP, _rate_Value)
};

}  // namespace MyManager::GameSetting
