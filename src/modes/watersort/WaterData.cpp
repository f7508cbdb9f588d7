/*
 * Builds the mode's default tables: each palette entry becomes a float colour with a symbol sprite
 * name, followed by three glass skins with their masks and prices.
 */
#include "modes/watersort/WaterData.h"

#include "levels/watersort/WaterPalette.h"

WaterData WaterData::Default() {
    WaterData data;
    for (const WaterSort::WaterColour& colour : WaterSort::kWaterColours) {
        // Packed as 0xRRGGBB: 0xFF8000 unpacks to 1.0, about 0.502 and 0.0, with alpha fixed at 1.
        const uint32_t rgb = colour.rgb;
        data.listTypeOfWaters.push_back(
            TypeOfWater{colour.id,
                        Engine::Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                                      static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                                      static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f},
                        "water_symbol_" + std::string(colour.symbol)});
    }
    data.listBgSprites = {"tube_glass_0", "tube_glass_1", "tube_glass_2"};
    data.listMaskSprites = {"tube_mask_0", "tube_mask_1", "tube_mask_2"};
    data.listTubes = {{0, "tube_glass_0", 0}, {1, "tube_glass_1", 500}, {2, "tube_glass_2", 900}};
    return data;
}
