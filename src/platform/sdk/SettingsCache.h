#pragma once

#include <filesystem>
#include <optional>

#include "platform/engine/Application.h"

namespace Sdk {

// A stand-in's settings, read from `Settings::kFileName` in the player's data folder: read once,
// and again when the folder moves (another profile, the next test), unless a caller pinned its
// own settings.
template <class Settings>
class SettingsCache {
  public:
    Settings& Get() {
        const std::filesystem::path from =
            Engine::Application::persistentDataPath() / Settings::kFileName;
        if (!settings_ || (!pinned_ && from != from_)) {
            settings_ = Settings::Read();
            from_ = from;
        }
        return *settings_;
    }

    // These settings stay, whatever the file says, until Forget.
    void Pin(const Settings& settings) {
        settings_ = settings;
        pinned_ = true;
    }

    // The next Get reads the file again.
    void Forget() {
        settings_.reset();
        from_.clear();
        pinned_ = false;
    }

  private:
    std::optional<Settings> settings_;
    std::filesystem::path from_;
    bool pinned_ = false;
};

}  // namespace Sdk
