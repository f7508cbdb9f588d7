#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

// A colour of the liquid: a level's colour ids index the table of these.
struct TypeOfWater {
    int32_t id = 0;
    Engine::Color color;
    std::string symbol;  // sprite drawn on the layer in colour-blind mode
};

// A tube skin a shop may offer.
struct ItemInShop {
    int32_t id = 0;
    std::string sprite;
    int32_t price = 0;
};

// The water-sort mode's data: the colour table and the tube skins (glass body and the mask that
// clips the liquid to the glass's inside, by skin index).
struct WaterData {
    std::vector<TypeOfWater> listTypeOfWaters;
    std::vector<float> listXpos;  // layout data, not read by the game
    std::vector<std::string> listBgSprites;
    std::vector<std::string> listMaskSprites;
    std::vector<ItemInShop> listTubes;

    const std::vector<ItemInShop>& Get() const { return listTubes; }

    // The game's own table: the level format's colours and the three glass skins.
    static WaterData Default();
};
