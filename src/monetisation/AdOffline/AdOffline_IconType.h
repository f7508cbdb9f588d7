/*
 * Gives icon advert places fixed integer values and lists them in a compile-time array for
 * looping.
 */
#pragma once

#include <array>
#include <cstdint>

// Where an icon advert sits.
enum class AdOffline_IconType : std::int32_t {
    Home = 0,
    Play = 1,
    Pause = 2,
    Lose = 3,
    Win = 4,
    Setting = 5,
    Quit = 6,
};

// Must stay in step with the enum: an added place needs an entry here and a larger size than 7.
inline constexpr std::array<AdOffline_IconType, 7> kAdOffline_IconTypes = {
    AdOffline_IconType::Home, AdOffline_IconType::Play, AdOffline_IconType::Pause,
    AdOffline_IconType::Lose, AdOffline_IconType::Win,  AdOffline_IconType::Setting,
    AdOffline_IconType::Quit,
};
