#pragma once

#include <cstdint>
#include <string>

namespace MyManager::UI::Popup {

// How serious a message is; kept with the message, shown the same way.
enum class UINotificationType : std::int32_t { Infomation = 0, Warning = 1, Error = 2 };

// One queued message of the notification popup.
struct UINotificationStruct {
    std::string _title;
    std::string _message;
    UINotificationType _type = UINotificationType::Infomation;

    const std::string& Title() const { return _title; }
    const std::string& Message() const { return _message; }
    UINotificationType Type() const { return _type; }
};

}  // namespace MyManager::UI::Popup
