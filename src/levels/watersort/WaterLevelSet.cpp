/*
 * Turns the text of a JSON array into water-sort deals, keeping the readable ones and collecting
 * one error line for each of the others. ReadWaterLevelSet parses the text and hands each object
 * to ReadEntry, which fills the entry step by step and stops at the first problem by returning its
 * message; an empty optional means success. Capacity and tubes are read before the solver is asked
 * whether it can search the deal, because that check takes both. The expected answers come last
 * and are only stored here, not compared with anything.
 */
#include "levels/watersort/WaterLevelSet.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "rules/watersort/WaterSortSolver.h"

namespace WaterSort {

namespace {

using nlohmann::json;

// A float counts as whole when it has no fraction: 4.0 reads as 4, 4.5 is refused. On failure
// `out` keeps its old value.
bool ReadInt(const json& value, int64_t& out) {
    if (value.is_number_integer()) {
        out = value.get<int64_t>();
        return true;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (d == static_cast<double>(static_cast<int64_t>(d))) {
            out = static_cast<int64_t>(d);
            return true;
        }
    }
    return false;
}

// Reads "solvable"/"min_pours" style answers; an error text when they are malformed.
std::optional<std::string> ReadExpected(const json& item, const char* solvableKey,
                                        const char* minKey, ExpectedAnswer& answer) {
    // A missing key is not an error: its has-flag stays false, so "not stated" can be told from
    // "false".
    if (item.contains(solvableKey)) {
        if (!item.at(solvableKey).is_boolean()) {
            return std::string(solvableKey) + " must be true or false";
        }
        answer.hasSolvable = true;
        answer.solvable = item.at(solvableKey).get<bool>();
    }
    if (item.contains(minKey)) {
        // Set before the null test, so a null leaves hasMinPours true with minPours empty, while a
        // missing key leaves both unset.
        answer.hasMinPours = true;
        const json& value = item.at(minKey);
        if (value.is_null()) {
            return std::nullopt;
        }
        int64_t n = 0;
        if (!ReadInt(value, n) || n < 0 || n > std::numeric_limits<int32_t>::max()) {
            return std::string(minKey) + " must be a whole number or null";
        }
        answer.minPours = static_cast<int32_t>(n);
    }
    return std::nullopt;
}

std::optional<std::string> ReadEntry(const json& item, WaterSetEntry& entry) {
    if (item.contains("capacity")) {
        int64_t capacity = 0;
        if (!ReadInt(item.at("capacity"), capacity)) {
            return std::string("capacity must be a whole number");
        }
        // Tested while still 64 bits wide, so the narrowing below cannot change the value.
        if (capacity < 1 || capacity > 64) {
            return "capacity " + std::to_string(capacity) + " is outside 1..64";
        }
        entry.capacity = static_cast<int32_t>(capacity);
    }
    if (!item.contains("tubes") || !item.at("tubes").is_array() || item.at("tubes").empty()) {
        return std::string("no tubes");
    }
    for (const json& tube : item.at("tubes")) {
        if (!tube.is_array()) {
            // Only finished tubes have been appended, so the size is the zero-based number of the
            // tube being read.
            return "tube " + std::to_string(entry.tubes.size()) + " is not a list of colours";
        }
        TubeContents contents;
        for (const json& colour : tube) {
            int64_t id = 0;
            if (!ReadInt(colour, id) || id < 0 || id > std::numeric_limits<int32_t>::max()) {
                return "tube " + std::to_string(entry.tubes.size()) + ": colour " + colour.dump() +
                       " is not a colour id";
            }
            contents.push_back(static_cast<int32_t>(id));
        }
        entry.tubes.push_back(std::move(contents));
    }
    if (item.contains("extraTube")) {
        if (!item.at("extraTube").is_boolean()) {
            return std::string("extraTube must be true or false");
        }
        entry.extraTube = item.at("extraTube").get<bool>();
    }
    // The extra tube is the last of the list; with a single tube, TubesInPlay(false) would be
    // empty.
    if (entry.extraTube && entry.tubes.size() < 2) {
        return std::string("an extra tube needs at least one other tube");
    }
    if (auto why = WaterSortSolver::Unsearchable(entry.tubes, entry.capacity)) {
        return why;
    }
    if (auto why = ReadExpected(item, "solvable", "min_pours", entry.plain)) {
        return why;
    }
    // True even when the value is null: it tells that the file mentions the extra-tube case at
    // all.
    entry.hasWithExtra =
        item.contains("solvable_with_extra") || item.contains("min_pours_with_extra");
    return ReadExpected(item, "solvable_with_extra", "min_pours_with_extra", entry.withExtra);
}

}  // namespace

std::vector<TubeContents> WaterSetEntry::TubesInPlay(bool extraShown) const {
    std::vector<TubeContents> inPlay = tubes;
    if (extraTube && !extraShown && !inPlay.empty()) {
        inPlay.pop_back();
    }
    return inPlay;
}

WaterSetReading ReadWaterLevelSet(const std::string& text) {
    WaterSetReading reading;
    // The false turns exceptions off: malformed text yields a discarded value, tested next,
    // instead of a throw.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        reading.fatal = "not a JSON array of levels";
        return reading;
    }
    for (std::size_t k = 0; k < doc.size(); ++k) {
        const json& item = doc[k];
        WaterSetEntry entry;
        // The zero-based position stands in until a string "name" is found, so errors can always
        // name the deal.
        entry.name = "#" + std::to_string(k);
        if (!item.is_object()) {
            reading.errors.push_back("level " + entry.name + ": not an object");
            continue;
        }
        if (item.contains("name") && item.at("name").is_string()) {
            entry.name = item.at("name").get<std::string>();
        }
        // A failed entry is dropped half filled, so positions in `entries` can differ from those
        // in the array: if the second of three fails, entries[1] is the third.
        if (auto why = ReadEntry(item, entry)) {
            reading.errors.push_back("level " + entry.name + ": " + *why);
            continue;
        }
        reading.entries.push_back(std::move(entry));
    }
    return reading;
}

}  // namespace WaterSort
