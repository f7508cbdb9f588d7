#pragma once

#include <cstdint>
#include <vector>

// A tube's starting contents in the level data: colour ids, bottom first.
struct InfoWt {
    std::vector<int32_t> listID;
};
