#pragma once

// The twenty sprites of the busy level-sized scene both frame benchmarks draw.
inline constexpr const char* kBusySceneSprites[20] = {
    "car_2_a",        "car_2_b",      "car_2_c",        "car_2_blue",  "truck_3_a",
    "truck_3_b",      "car_2_yellow", "truck_3_orange", "player_car",  "car_2_green",
    "truck_3_purple", "car_2_a",      "car_2_b",        "coin",        "coin",
    "star_filled",    "star_filled",  "star_empty",     "exit_active", "hand_pointer"};
