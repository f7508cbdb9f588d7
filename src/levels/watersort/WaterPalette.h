#pragma once

#include <cstdint>
#include <string_view>

namespace WaterSort {

// One colour of the liquid: a level's colour id indexes this table. The colours come from
// palettes made to stay apart for the common colour-vision deficiencies, and they differ in
// lightness as well as hue; where two still look alike to someone, the colour-blind setting adds
// each colour's own symbol on its layers.
struct WaterColour {
    int32_t id;
    std::string_view name;
    uint32_t rgb;             // 0xRRGGBB
    std::string_view symbol;  // name of the symbol drawn in colour-blind mode
};

// The colour table, indexed by colour id.
inline constexpr WaterColour kWaterColours[] = {
    {0, "vermilion", 0xD55E00, "circle"}, {1, "blue", 0x0072B2, "square"},
    {2, "yellow", 0xF0E442, "triangle"},  {3, "sky", 0x56B4E9, "diamond"},
    {4, "orange", 0xE69F00, "star"},      {5, "green", 0x009E73, "cross"},
    {6, "pink", 0xCC79A7, "heart"},       {7, "charcoal", 0x3A3A3A, "ring"},
    {8, "white", 0xF2F2F2, "bar"},        {9, "indigo", 0x332288, "chevron"},
    {10, "wine", 0x882255, "drop"},       {11, "olive", 0x999933, "leaf"},
    {12, "teal", 0x44AA99, "wave"},       {13, "sand", 0xDDCC77, "moon"},
    {14, "rose", 0xCC6677, "plus"},       {15, "ice", 0x88CCEE, "dot"},
};
inline constexpr int32_t kWaterColourCount =
    static_cast<int32_t>(sizeof(kWaterColours) / sizeof(kWaterColours[0]));

}  // namespace WaterSort
