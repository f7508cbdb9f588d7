#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/watersort/TubeRules.h"

namespace WaterSort {

// An answer a level set may carry for a deal, checked by the solver tool.
struct ExpectedAnswer {
    bool hasSolvable = false;
    bool solvable = false;
    bool hasMinPours = false;
    std::optional<int32_t> minPours;  // null in the file: not given (or none)
};

// One deal of a level set: a JSON object with "name", "capacity" (4 when absent), "tubes" (colour
// ids bottom first, [] for an empty tube) and "extraTube" (the last tube is the level's extra
// tube, out of play until it is shown). Other fields are ignored.
struct WaterSetEntry {
    std::string name;
    int32_t capacity = kDefaultCapacity;
    std::vector<TubeContents> tubes;
    bool extraTube = false;
    ExpectedAnswer plain;      // "solvable", "min_pours"
    ExpectedAnswer withExtra;  // "solvable_with_extra", "min_pours_with_extra"
    bool hasWithExtra = false;

    // The tubes in play: the extra tube only when it is shown.
    std::vector<TubeContents> TubesInPlay(bool extraShown) const;
};

struct WaterSetReading {
    std::vector<WaterSetEntry> entries;
    // One line per deal that could not be read, naming it; the others are still read.
    std::vector<std::string> errors;
    // Set when the text is not a JSON array at all.
    std::optional<std::string> fatal;
};

WaterSetReading ReadWaterLevelSet(const std::string& text);

}  // namespace WaterSort
