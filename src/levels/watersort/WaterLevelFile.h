#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/watersort/TubeRules.h"
#include "rules/watersort/WaterSortSolver.h"

namespace WaterSort {

// What a level's hint panel shows (level data the game does not read yet).
enum class HintType : int32_t { Text = 0, Image = 1, NoHint = 2, Other = 3 };

// One water-sort level, as stored at "Gameplay/WaterMode/Levels/Level (n).json".
struct WaterLevel {
    std::string name;   // "Level (n)"
    int32_t index = 0;  // n - 1
    int32_t capacity = kDefaultCapacity;
    // Starting contents in tube order (InfoWt.listID of each tube, bottom first). With
    // `extraTube` the last one is the extra tube, hidden until the player adds it.
    std::vector<TubeContents> tubes;
    bool extraTube = false;
    HintType hintType = HintType::NoHint;
    // A tutorial level shows its overlay once (remembered under `tutName`) and a hand that moves
    // from tube `tutFrom` to tube `tutTo`.
    bool isTutLevel = false;
    std::string tutName;
    int32_t tutFrom = 0;
    int32_t tutTo = 0;
    // Proof of solvability without the extra tube: the fewest pours when the full search ran,
    // and a winning sequence (the shortest when `minPours` is given).
    std::optional<int32_t> minPours;
    std::vector<Pour> solution;
    int32_t colours = 0;  // distinct colours
    uint64_t explored = 0;

    // The tubes in play before the extra tube is shown.
    std::vector<TubeContents> StartingTubes() const;
};

// File name of level index `index`: "Level (index + 1).json".
std::string WaterLevelFileName(int32_t index);

// Reads a level file's text. Refused, with a message naming `file`: text that is not a level, a
// capacity other than the tubes' four layers, a colour outside the colour table, a tube over
// capacity, no tubes, a tutorial hand between tubes that do not exist.
std::optional<WaterLevel> ReadWaterLevel(const std::string& text, const std::string& file,
                                         std::string& error);
// The level as file text (one tube per line, so that a diff shows the changed tubes).
std::string WaterLevelText(const WaterLevel& level);

// Plays `solution` on the level's starting tubes with the game's pour rules; true when every
// pour is legal and the last one wins.
bool SolutionWins(const WaterLevel& level, const std::vector<Pour>& solution);

}  // namespace WaterSort
