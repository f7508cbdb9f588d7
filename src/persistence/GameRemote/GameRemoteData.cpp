/*
 * Builds remote configuration records in two ways and gives access to the one held by the manager.
 * NewFileDefaults fills a record with fixed numbers, while FromRemoteText reads the given text
 * over a default-constructed record and does not draw on those numbers.
 */
#include "persistence/GameRemote/GameRemoteData.h"

#include "persistence/GameRemote/GameRemoteDataManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonLenient.h"

namespace MyManager::GameRemote {

std::shared_ptr<GameRemoteData> GameRemoteData::Instance() {
    return GameRemoteDataManager::GameRemoteData();
}

std::shared_ptr<GameRemoteData> GameRemoteData::NewFileDefaults() {
    auto record = std::make_shared<GameRemoteData>();
    // Lists of one group can differ in length: the iap group has five levels, five plays and six
    // times. An index must be checked against the list it is used on.
    record->adRequire_level = {{10, 50, 100}};
    record->adRequire_showAdsTime = {{1, 3, 7}};
    record->adSetting_level_free = {{3, 10, 25, 50, 100, 150}};
    record->adSetting_play_free = {{2, 2, 2, 2, 2}};
    record->adSetting_time_free = {{50, 50, 50, 50, 50, 50}};
    record->adSetting_level_adsrewarded = {{3, 10, 25, 50, 100, 150}};
    record->adSetting_play_adsrewarded = {{5, 4, 3, 2, 2}};
    record->adSetting_time_adsrewarded = {{80, 70, 60, 50, 40, 30}};
    record->adSetting_level_adsblock = {{10, 25, 50, 75, 150, 300}};
    record->adSetting_play_adsblock = {{6, 5, 4, 3, 2}};
    record->adSetting_time_adsblock = {{90, 80, 70, 60, 50, 40}};
    record->adSetting_level_iap = {{3, 20, 50, 100, 150}};
    record->adSetting_play_iap = {{6, 5, 4, 3, 2}};
    record->adSetting_time_iap = {{80, 70, 60, 50, 40, 30}};
    record->adsOffline_icon_level = 20;
    record->adsOffline_icon_change_count = 3;
    record->adsOffline_icon_change_time = 180;
    record->adsOffline_banner_change_time = 180;
    record->adsOffline_inter_show_time = 60;
    record->adsOffline_inter_change_count = 3;
    record->adsOffline_inter_change_time = 240;
    record->adsOffline_rewarded_change_count = 2;
    record->adsOffline_rewarded_change_time = 240;
    return record;
}

std::shared_ptr<GameRemoteData> GameRemoteData::FromRemoteText(std::string_view text,
                                                               std::string& error) {
    // Parse is handed the caller's error string, so this branch writes no message of its own.
    std::optional<Engine::Json::Value> json = Engine::Json::Parse(text, error);
    if (!json) {
        return nullptr;
    }
    // Text such as [1] is valid JSON but has no named fields, so it is refused with its own
    // message.
    if (!json->is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto record = std::make_shared<GameRemoteData>();
    // A problem reported while reading fields is only logged and the record is still returned;
    // null comes just from the two checks above.
    Engine::Json::ReadLeniently(*json, *record, [](const std::string& warning) {
        Engine::Debug::LogWarning("remote configuration: " + warning);
    });
    return record;
}

}  // namespace MyManager::GameRemote
