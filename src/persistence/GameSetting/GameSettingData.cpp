/*
 * Gives static access to the fields of one shared settings record. Getters and setters ask
 * Instance() for it on each call, and Instance() passes the request on to GameSettingDataManager,
 * which owns the record. Without a record, getters return a fixed fallback and setters do nothing,
 * so neither fails before the manager has started. Setters change memory only; the values reach
 * the disk when GameSettingDataManager::SaveData writes the record.
 */
#include "persistence/GameSetting/GameSettingData.h"

#include "persistence/GameSetting/GameSettingDataManager.h"
#include "platform/engine/Application.h"

namespace MyManager::GameSetting {

// Asks the manager each time instead of keeping a pointer, because the manager replaces its record
// when it loads.
std::shared_ptr<GameSettingData> GameSettingData::Instance() {
    return GameSettingDataManager::GameSettingData();
}

// Assigning a default-built object resets every field at once, so a field added later needs only
// its initializer in the class. It also drops the shared audio and graphics parts, leaving both
// pointers null.
void GameSettingData::ResetData() {
    *this = GameSettingData{};
    // Must follow the assignment, which empties the version. A new record thus carries the running
    // build, and GameSettingManager finds no update on the first start.
    _game_Version = Engine::Application::version();
}

std::string GameSettingData::Game_Version() {
    // The local shared pointer keeps the record alive until the value has been copied out.
    const auto record = Instance();
    return record ? record->_game_Version : std::string();
}
void GameSettingData::SetGame_Version(std::string value) {
    if (const auto record = Instance()) {
        record->_game_Version = std::move(value);
    }
}

std::int32_t GameSettingData::Game_ActiveTime_Count() {
    const auto record = Instance();
    return record ? record->_game_ActiveTime_Count : 0;
}
void GameSettingData::SetGame_ActiveTime_Count(std::int32_t value) {
    if (const auto record = Instance()) {
        record->_game_ActiveTime_Count = value;
    }
}

std::int32_t GameSettingData::Game_PlayTime_Count() {
    const auto record = Instance();
    return record ? record->_game_PlayTime_Count : 0;
}
void GameSettingData::SetGame_PlayTime_Count(std::int32_t value) {
    if (const auto record = Instance()) {
        record->_game_PlayTime_Count = value;
    }
}

std::int32_t GameSettingData::Game_PlayLevel() {
    const auto record = Instance();
    return record ? record->_game_PlayLevel : 0;
}
void GameSettingData::SetGame_PlayLevel(std::int32_t value) {
    if (const auto record = Instance()) {
        record->_game_PlayLevel = value;
    }
}

std::shared_ptr<Audio::AudioSettingData> GameSettingData::AudioSettingData() {
    const auto record = Instance();
    return record ? record->_audioSettingData : nullptr;
}
// Replaces the pointer, not the contents: code still holding the former part goes on editing an
// object that the record no longer refers to.
void GameSettingData::SetAudioSettingData(std::shared_ptr<Audio::AudioSettingData> value) {
    if (const auto record = Instance()) {
        record->_audioSettingData = std::move(value);
    }
}

bool GameSettingData::IsEnable_Vibration() {
    const auto record = Instance();
    // The fallback repeats the field's initializer; change both together, or callers see different
    // values before and after the record exists.
    return record ? record->_isEnable_Vibration : true;
}
void GameSettingData::SetIsEnable_Vibration(bool value) {
    if (const auto record = Instance()) {
        record->_isEnable_Vibration = value;
    }
}

std::shared_ptr<Graphic::GraphicSettingData> GameSettingData::GraphicSettingData() {
    const auto record = Instance();
    return record ? record->_graphicSettingData : nullptr;
}
// GraphicSettingManager takes its pointer from the record in LateStart. A part set after that is
// saved with the record, but ChangeQuality applies the earlier one until LateStart runs again.
void GameSettingData::SetGraphicSettingData(std::shared_ptr<Graphic::GraphicSettingData> value) {
    if (const auto record = Instance()) {
        record->_graphicSettingData = std::move(value);
    }
}

bool GameSettingData::Ads_Enable() {
    const auto record = Instance();
    return record ? record->_ads_Enable.Value() : true;
}
void GameSettingData::SetAds_Enable(bool value) {
    if (const auto record = Instance()) {
        record->_ads_Enable.SetValue(value);
    }
}

std::int32_t GameSettingData::Ads_InterShowCount() {
    const auto record = Instance();
    return record ? record->_ads_InterShowCount : 0;
}
void GameSettingData::SetAds_InterShowCount(std::int32_t value) {
    if (const auto record = Instance()) {
        record->_ads_InterShowCount = value;
    }
}

std::int32_t GameSettingData::Ads_RewardedShowCount() {
    const auto record = Instance();
    return record ? record->_ads_RewardedShowCount : 0;
}
void GameSettingData::SetAds_RewardedShowCount(std::int32_t value) {
    if (const auto record = Instance()) {
        record->_ads_RewardedShowCount = value;
    }
}

bool GameSettingData::User_Free() {
    const auto record = Instance();
    return record ? record->_user_Free.Value() : true;
}
void GameSettingData::SetUser_Free(bool value) {
    if (const auto record = Instance()) {
        record->_user_Free.SetValue(value);
    }
}

bool GameSettingData::User_AdsRewarded() {
    const auto record = Instance();
    return record ? record->_user_AdsRewarded.Value() : false;
}
void GameSettingData::SetUser_AdsRewarded(bool value) {
    if (const auto record = Instance()) {
        record->_user_AdsRewarded.SetValue(value);
    }
}

bool GameSettingData::User_AdsBlock() {
    const auto record = Instance();
    return record ? record->_user_AdsBlock.Value() : false;
}
void GameSettingData::SetUser_AdsBlock(bool value) {
    if (const auto record = Instance()) {
        record->_user_AdsBlock.SetValue(value);
    }
}

bool GameSettingData::User_IAP() {
    const auto record = Instance();
    return record ? record->_user_IAP.Value() : false;
}
void GameSettingData::SetUser_IAP(bool value) {
    if (const auto record = Instance()) {
        record->_user_IAP.SetValue(value);
    }
}

float GameSettingData::Rate_Value() {
    const auto record = Instance();
    // -1 means not rated, so a missing record is not mistaken for a rating of 0.
    return record ? record->_rate_Value : -1.0f;
}
void GameSettingData::SetRate_Value(float value) {
    if (const auto record = Instance()) {
        record->_rate_Value = value;
    }
}

}  // namespace MyManager::GameSetting
