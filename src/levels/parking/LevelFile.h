#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "rules/parking/Map.h"
#include "rules/parking/MapSolution.h"

// Reading and writing parking boards and level files as JSON. Self-contained (one .h/.cpp
// pair) so that the level tools and the game's level builder share one format.
namespace Gameplays::Lotrix::LevelFile {

// A 2D value of the level layout, in scene units.
struct Vector2 {
    double x = 0;
    double y = 0;
    bool operator==(const Vector2&) const = default;
};

// One tutorial pointer: the car to drag at that step, from its cell to the target cell.
struct TutPointer {
    int32_t car = 0;
    int32_t fromColumn = 0;
    int32_t fromRow = 0;
    int32_t toColumn = 0;
    int32_t toRow = 0;
    bool operator==(const TutPointer&) const = default;
};

// What makes a level hard for people, kept beside the optimum for grading and for the record.
struct Grade {
    int32_t cars = 0;
    int32_t carsMovedTwice = 0;  // cars the solution moves more than once
    int64_t reachable = 0;       // boards reachable from the start
    // What the difficulty score is made of (besides the optimum, bestMove): cars a shortest
    // solution moves, slides of the start board that bring the player no closer (of all its
    // slides), and how far a greedy player gets, in percent of the way out.
    int32_t carsToMove = 0;
    int32_t deadEnds = 0;
    int32_t startSlides = 0;
    int32_t greedyPercent = 0;
    bool operator==(const Grade&) const = default;
};

// One parking level as stored in "Level (N).json".
struct Level {
    std::string name;                             // "Level (N)"
    int32_t index = 0;                            // 0-based level index
    int32_t pack = 0;                             // index / 30
    Map map;                                      // the start board
    std::shared_ptr<MapSolution> preMapSolution;  // the solver's solution of the start board
    int32_t bestMove = 0;                         // 3 stars up to this many moves (the optimum)
    int32_t star1 = 0;                            // 2 stars up to this many moves
    int32_t star2 = 0;                            // 1 star up to this many moves
    int32_t difficulty = 0;                       // 1 (easiest) to 10; 0 when not graded
    bool isTutLevel = false;
    std::vector<TutPointer> tutPointers;  // one per solution step on tutorial levels
    Vector2 cellSize;
    Vector2 spaceDistance;
    Vector2 centerPos;  // subtracted from every cell position: centres the grid
    Grade grade;
};

// The largest board side the game shows.
inline constexpr int32_t kMaxBoardSide = 16;

// A board from its JSON form {"width", "height", "cars": [{"column", "row", "length",
// "orientation"}]}. Nothing, with the fault in `error`, when a field is missing or not an
// integer, the board is larger than kMaxBoardSide on a side or holds more cars than cells, the
// player's car is not horizontal of length 2, a car has length below 1 or an
// unknown orientation, or the board fails TestMap (its messages go into `error`).
std::optional<Map> MapFromJson(const nlohmann::json& json, std::string& error);
// The JSON form of a board; `withHighlight` adds "highlightIndex".
nlohmann::json MapToJson(const Map& map, bool withHighlight = false);

// The level layout values for a board of this size: unit cells, a small gap, centred grid.
void SetDefaultLayout(Level& level);
// Tutorial pointers that follow the level's stored solution.
std::vector<TutPointer> TutPointersFor(const MapSolution& solution);

// The level as human-readable JSON text (one car or one slide per line).
std::string LevelToText(const Level& level);
// A level from JSON text; nothing, with the fault in `error`, when anything is missing or
// inconsistent (the stored slides must replay on the start board).
std::optional<Level> LevelFromText(const std::string& text, std::string& error);

// A level file is a few kilobytes; a larger one than this is not read.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// Reads a level file (a regular file of at most kMaxFileBytes); nothing, with the fault in
// `error`.
std::optional<Level> ReadLevel(const std::filesystem::path& path, std::string& error);
// Writes a level file atomically; the fault in words on failure.
std::optional<std::string> WriteLevel(const std::filesystem::path& path, const Level& level);

// "Level (N).json" for the 0-based level index.
std::string LevelFileName(int32_t index);

}  // namespace Gameplays::Lotrix::LevelFile
