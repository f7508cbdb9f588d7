#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace MyManager::Plugin::Notification {

// A notification channel as set in the scene.
struct INotificationChannel {
    bool _enabled = true;
    std::string _id = "Channel_Id";
    std::string _name = "Default Channel";
    std::string _description = "Generic notifications";
    int _importance = 3;  // None 0, Low 2, Default 3, High 4
    int _lockScreenVisibility = 1;
    bool _canBypassDnd = false;
    bool _canShowBadge = false;
    bool _enableLights = false;
    bool _enableVibration = true;
    std::vector<std::int64_t> _vibrationPattern;
};

// One reminder as set in the scene.
struct INotification {
    std::int32_t _identifier = -1;  // the service's id while scheduled
    std::string _channel_Id = "Channel_id";
    std::string _title = "SomeTitle";
    bool _use_RandomContent = true;
    std::string _text = "SomeText";
    std::string _intentData;
    std::string _fireTime_Str;  // "yyyy-MM-ddTHH:mm:ss", local
    bool _use_CustomTimestamp = false;
    std::string _custom_Timestamp_Str;  // "d.hh:mm:ss" after now
    bool _use_RepeatInterval = false;
    std::string _repeatInterval_Str;
    bool _use_NotDistrurb = true;
    std::string _smallIcon;
    std::string _largeIcon;
    bool _shouldAutoCancel = false;
};

}  // namespace MyManager::Plugin::Notification
