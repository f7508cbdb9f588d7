#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/JsonFields.h"

namespace MyManager::GameRemote {

// The remotely tuned values: advert pacing, house-advert timings, rate-popup levels and the
// latest published version. Its JSON keys are its field names; every field is also a static
// property that reads and writes the live record of the remote data manager. Keys the game does
// not read travel through the file and the remote text unchanged.
class GameRemoteData {
  public:
    using IntList = std::optional<std::vector<int>>;

    // The live record (null before the remote data manager has started).
    static std::shared_ptr<GameRemoteData> Instance();

    // A record with the values of a brand-new installation (no file and no remote text yet).
    static std::shared_ptr<GameRemoteData> NewFileDefaults();

    // Reads remote (untrusted) JSON text over construction defaults: keys present replace the
    // defaults, absent keys keep them, a key of the wrong kind keeps its default and an unknown
    // key is ignored, each with a warning. Null, with `error` set, when the text is not a JSON
    // object.
    static std::shared_ptr<GameRemoteData> FromRemoteText(std::string_view text,
                                                          std::string& error);

    std::optional<std::string> version;
    bool ads_inter_allow_home = true;
    bool ads_inter_allow_shop = true;
    bool ads_inter_allow_setting = false;
    bool ads_inter_allow_losegame = true;
    bool ads_inter_allow_wingame = true;
    bool ads_inter_allow_replay = true;
    bool ads_inter_allow_offline = true;
    IntList adRequire_level;
    IntList adRequire_showAdsTime;
    IntList adSetting_level_free;
    IntList adSetting_play_free;
    IntList adSetting_time_free;
    IntList adSetting_level_adsrewarded;
    IntList adSetting_play_adsrewarded;
    IntList adSetting_time_adsrewarded;
    IntList adSetting_level_adsblock;
    IntList adSetting_play_adsblock;
    IntList adSetting_time_adsblock;
    IntList adSetting_level_iap;
    IntList adSetting_play_iap;
    IntList adSetting_time_iap;
    int adsOffline_icon_level = 0;
    int adsOffline_icon_change_count = 0;
    int adsOffline_icon_change_time = 0;
    int adsOffline_banner_change_time = 0;
    int adsOffline_inter_show_time = 0;
    int adsOffline_inter_change_count = 0;
    int adsOffline_inter_change_time = 0;
    int adsOffline_rewarded_change_count = 0;
    int adsOffline_rewarded_change_time = 0;
    IntList level_show_rate = std::vector<int>{10, 20};
    IntList AdSetting_time_normal_gateplay;
    IntList AdSetting_play_gateplay;

    LOTRIX_RECORD_FIELDS(version, ads_inter_allow_home, ads_inter_allow_shop,
                         ads_inter_allow_setting, ads_inter_allow_losegame, ads_inter_allow_wingame,
                         ads_inter_allow_replay, ads_inter_allow_offline, adRequire_level,
                         adRequire_showAdsTime, adSetting_level_free, adSetting_play_free,
                         adSetting_time_free, adSetting_level_adsrewarded,
                         adSetting_play_adsrewarded, adSetting_time_adsrewarded,
                         adSetting_level_adsblock, adSetting_play_adsblock, adSetting_time_adsblock,
                         adSetting_level_iap, adSetting_play_iap, adSetting_time_iap,
                         adsOffline_icon_level, adsOffline_icon_change_count,
                         adsOffline_icon_change_time, adsOffline_banner_change_time,
                         adsOffline_inter_show_time, adsOffline_inter_change_count,
                         adsOffline_inter_change_time, adsOffline_rewarded_change_count,
                         adsOffline_rewarded_change_time, level_show_rate,
                         AdSetting_time_normal_gateplay, AdSetting_play_gateplay)

// The static properties over the live record: a getter named after the field with its first
// letter in upper case, and a setter Set + that name. Without a live record a getter gives the
// construction default and a setter does nothing.
#define LOTRIX_REMOTE_PROPERTY(Type, Property, field)           \
    static Type Property() {                                    \
        const auto record = Instance();                         \
        return record ? record->field : GameRemoteData{}.field; \
    }                                                           \
    static void Set##Property(Type value) {                     \
        if (const auto record = Instance()) {                   \
            record->field = std::move(value);                   \
        }                                                       \
    }
    LOTRIX_REMOTE_PROPERTY(std::optional<std::string>, Version, version)
    LOTRIX_REMOTE_PROPERTY(bool, Ads_inter_allow_home, ads_inter_allow_home)
    LOTRIX_REMOTE_PROPERTY(bool, Ads_inter_allow_shop, ads_inter_allow_shop)
    LOTRIX_REMOTE_PROPERTY(bool, Ads_inter_allow_setting, ads_inter_allow_setting)
    LOTRIX_REMOTE_PROPERTY(bool, Ads_inter_allow_losegame, ads_inter_allow_losegame)
    LOTRIX_REMOTE_PROPERTY(bool, Ads_inter_allow_wingame, ads_inter_allow_wingame)
    LOTRIX_REMOTE_PROPERTY(bool, Ads_inter_allow_replay, ads_inter_allow_replay)
    LOTRIX_REMOTE_PROPERTY(bool, Ads_inter_allow_offline, ads_inter_allow_offline)
    LOTRIX_REMOTE_PROPERTY(IntList, AdRequire_level, adRequire_level)
    LOTRIX_REMOTE_PROPERTY(IntList, AdRequire_showAdsTime, adRequire_showAdsTime)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_level_free, adSetting_level_free)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_play_free, adSetting_play_free)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_time_free, adSetting_time_free)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_level_adsrewarded, adSetting_level_adsrewarded)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_play_adsrewarded, adSetting_play_adsrewarded)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_time_adsrewarded, adSetting_time_adsrewarded)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_level_adsblock, adSetting_level_adsblock)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_play_adsblock, adSetting_play_adsblock)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_time_adsblock, adSetting_time_adsblock)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_level_iap, adSetting_level_iap)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_play_iap, adSetting_play_iap)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_time_iap, adSetting_time_iap)
    LOTRIX_REMOTE_PROPERTY(int, AdsOffline_icon_level, adsOffline_icon_level)
    LOTRIX_REMOTE_PROPERTY(int, AdsOffline_icon_change_count, adsOffline_icon_change_count)
    LOTRIX_REMOTE_PROPERTY(int, AdsOffline_icon_change_time, adsOffline_icon_change_time)
    LOTRIX_REMOTE_PROPERTY(int, AdsOffline_banner_change_time, adsOffline_banner_change_time)
    LOTRIX_REMOTE_PROPERTY(int, AdsOffline_inter_show_time, adsOffline_inter_show_time)
    LOTRIX_REMOTE_PROPERTY(int, AdsOffline_inter_change_count, adsOffline_inter_change_count)
    LOTRIX_REMOTE_PROPERTY(int, AdsOffline_inter_change_time, adsOffline_inter_change_time)
    LOTRIX_REMOTE_PROPERTY(int, AdsOffline_rewarded_change_count, adsOffline_rewarded_change_count)
    LOTRIX_REMOTE_PROPERTY(int, AdsOffline_rewarded_change_time, adsOffline_rewarded_change_time)
    LOTRIX_REMOTE_PROPERTY(IntList, Level_show_rate, level_show_rate)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_time_normal_gateplay_, AdSetting_time_normal_gateplay)
    LOTRIX_REMOTE_PROPERTY(IntList, AdSetting_play_gateplay_, AdSetting_play_gateplay)
#undef LOTRIX_REMOTE_PROPERTY
};

}  // namespace MyManager::GameRemote
