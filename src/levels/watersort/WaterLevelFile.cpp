/*
 * Converts water-sort levels between JSON text and WaterLevel, and replays a list of pours to see
 * whether it wins. ReadWaterLevel checks the tubes and the tutorial hand, and turns the JSON
 * library's exceptions into an error message, while WaterLevelText writes the same keys back in a
 * fixed layout. Both the tutorial check and SolutionWins work from StartingTubes, so a level's
 * extra tube stays out of play in each. Reading a stored solution does not play it; that takes a
 * separate call to SolutionWins.
 */
#include "levels/watersort/WaterLevelFile.h"

#include <nlohmann/json.hpp>

#include "levels/watersort/WaterPalette.h"

namespace WaterSort {

namespace {

using nlohmann::json;

std::string Fail(std::string& error, const std::string& file, const std::string& why) {
    error = file + ": " + why;
    return error;
}

}  // namespace

// The extra tube is the last one listed: five tubes with extraTube set give four in play. The
// result is a copy, so callers may pour in it without changing the level.
std::vector<TubeContents> WaterLevel::StartingTubes() const {
    std::vector<TubeContents> inPlay = tubes;
    if (extraTube && !inPlay.empty()) {
        inPlay.pop_back();
    }
    return inPlay;
}

std::string WaterLevelFileName(int32_t index) {
    return "Level (" + std::to_string(index + 1) + ").json";
}

std::optional<WaterLevel> ReadWaterLevel(const std::string& text, const std::string& file,
                                         std::string& error) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(error, file, "not a water-sort level (a JSON object is expected)");
        return std::nullopt;
    }
    WaterLevel level;
    // value falls back to its default only when the key is absent; a value of an unfit type, such
    // as text for index, throws and ends in the handler below.
    try {
        level.name = doc.value("name", std::string());
        level.index = doc.value("index", 0);
        level.capacity = doc.value("capacity", kDefaultCapacity);
        if (level.capacity != kDefaultCapacity) {
            Fail(error, file,
                 "capacity " + std::to_string(level.capacity) + " is not the tubes' " +
                     std::to_string(kDefaultCapacity) + " layers");
            return std::nullopt;
        }
        if (!doc.contains("tubes") || !doc.at("tubes").is_array() || doc.at("tubes").empty()) {
            Fail(error, file, "no tubes");
            return std::nullopt;
        }
        for (const json& tube : doc.at("tubes")) {
            const std::size_t t = level.tubes.size();
            if (!tube.is_array()) {
                Fail(error, file, "tube " + std::to_string(t) + " is not a list of colours");
                return std::nullopt;
            }
            if (tube.size() > static_cast<std::size_t>(level.capacity)) {
                Fail(error, file,
                     "tube " + std::to_string(t) + " holds " + std::to_string(tube.size()) +
                         " layers, more than " + std::to_string(level.capacity));
                return std::nullopt;
            }
            TubeContents contents;
            for (const json& colour : tube) {
                // The range is tested at 64 bits before the narrower read below. An unsigned
                // number too large for int64_t turns negative in the conversion and is refused by
                // the test against 0.
                if (!colour.is_number_integer() || colour.get<int64_t>() < 0 ||
                    colour.get<int64_t>() >= kWaterColourCount) {
                    Fail(error, file,
                         "tube " + std::to_string(t) + ": colour " + colour.dump() +
                             " is not in the colour table (0 to " +
                             std::to_string(kWaterColourCount - 1) + ")");
                    return std::nullopt;
                }
                contents.push_back(colour.get<int32_t>());
            }
            level.tubes.push_back(std::move(contents));
        }
        level.extraTube = doc.value("extraTube", false);
        if (level.extraTube && level.tubes.size() < 2) {
            Fail(error, file, "an extra tube needs at least one other tube");
            return std::nullopt;
        }
        level.hintType = static_cast<HintType>(doc.value("hintType", 2));
        level.isTutLevel = doc.value("isTutLevel", false);
        level.tutName = doc.value("tutName", std::string());
        level.tutFrom = doc.value("tutFrom", 0);
        level.tutTo = doc.value("tutTo", 0);
        const int32_t inPlay = static_cast<int32_t>(level.StartingTubes().size());
        // The hand may point only at tubes in play: with five tubes listed and the last one extra,
        // 0 to 3 are valid. Other levels skip the check.
        if (level.isTutLevel && (level.tutFrom < 0 || level.tutFrom >= inPlay || level.tutTo < 0 ||
                                 level.tutTo >= inPlay)) {
            Fail(error, file, "the tutorial hand points at a tube the level does not have");
            return std::nullopt;
        }
        // WaterLevelText writes null for an unknown count; null is not an integer, so minPours
        // stays empty and the round trip holds.
        if (doc.contains("minPours") && doc.at("minPours").is_number_integer()) {
            level.minPours = doc.at("minPours").get<int32_t>();
        }
        if (doc.contains("solution")) {
            for (const json& pour : doc.at("solution")) {
                // A pour is a [from, to] pair. An entry that is no array or is too short makes at
                // throw, which the handler reports as a malformed level.
                level.solution.push_back(
                    Pour{pour.at(0).get<int32_t>(), pour.at(1).get<int32_t>()});
            }
        }
        level.colours = doc.value("colours", 0);
        level.explored = doc.value("explored", uint64_t{0});
    } catch (const json::exception& e) {
        Fail(error, file, std::string("malformed level: ") + e.what());
        return std::nullopt;
    }
    return level;
}

std::string WaterLevelText(const WaterLevel& level) {
    // Dumps one tube as a compact array, so each tube takes a single line of the text.
    const auto list = [](const TubeContents& tube) { return json(tube).dump(); };
    std::string out = "{\n";
    out += "  \"name\": " + json(level.name).dump() + ",\n";
    out += "  \"index\": " + std::to_string(level.index) + ",\n";
    out += "  \"capacity\": " + std::to_string(level.capacity) + ",\n";
    out += "  \"colours\": " + std::to_string(level.colours) + ",\n";
    out += "  \"tubes\": [\n";
    for (std::size_t t = 0; t < level.tubes.size(); ++t) {
        out += "    " + list(level.tubes[t]) + (t + 1 < level.tubes.size() ? ",\n" : "\n");
    }
    out += "  ],\n";
    out += std::string("  \"extraTube\": ") + (level.extraTube ? "true" : "false") + ",\n";
    out += "  \"hintType\": " + std::to_string(static_cast<int32_t>(level.hintType)) + ",\n";
    out += std::string("  \"isTutLevel\": ") + (level.isTutLevel ? "true" : "false") + ",\n";
    // The tutorial keys are left out for other levels, and the reader then falls back to an empty
    // name and tube 0.
    if (level.isTutLevel) {
        out += "  \"tutName\": " + json(level.tutName).dump() + ",\n";
        out += "  \"tutFrom\": " + std::to_string(level.tutFrom) + ",\n";
        out += "  \"tutTo\": " + std::to_string(level.tutTo) + ",\n";
    }
    out += "  \"minPours\": " + (level.minPours ? std::to_string(*level.minPours) : "null") + ",\n";
    out += "  \"explored\": " + std::to_string(level.explored) + ",\n";
    out += "  \"solution\": [";
    for (std::size_t q = 0; q < level.solution.size(); ++q) {
        // The explicit std::string makes this a string concatenation; two plain literals cannot be
        // added.
        out += (q ? "," : "") + std::string("[") + std::to_string(level.solution[q].from) + "," +
               std::to_string(level.solution[q].to) + "]";
    }
    out += "]\n}\n";
    return out;
}

// Plays the pours in order on a copy of the starting tubes, so each is judged by the state the
// earlier ones left. The first impossible pour ends the replay with false.
bool SolutionWins(const WaterLevel& level, const std::vector<Pour>& solution) {
    std::vector<TubeContents> tubes = level.StartingTubes();
    const int32_t n = static_cast<int32_t>(tubes.size());
    for (const Pour& pour : solution) {
        // The index tests stand before CanPour because the tubes are indexed without bounds
        // checks.
        if (pour.from < 0 || pour.from >= n || pour.to < 0 || pour.to >= n ||
            pour.from == pour.to || !CanPour(tubes[pour.from], tubes[pour.to], level.capacity)) {
            return false;
        }
        PourInto(tubes[pour.from], tubes[pour.to], level.capacity);
    }
    // An empty solution never counts as a win, even on tubes that are already sorted.
    return !solution.empty() && IsWon(tubes, level.capacity);
}

}  // namespace WaterSort
