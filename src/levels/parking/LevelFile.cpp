/*
 * Turns parking levels into JSON text and back, checking field types and ranges as it reads.
 * Reading runs from ReadLevel through LevelFromText, which has MapFromJson build the start board
 * and then replays the stored slides on it to rebuild the solution's boards. Writing runs from
 * WriteLevel through LevelToText, which stores those slides instead of whole boards. A level is
 * handed over whole or not at all: a fault ends the read with nothing and a message in the
 * caller's error string.
 */
#include "levels/parking/LevelFile.h"

#include <limits>
#include <sstream>

#include "platform/engine/SafeFile.h"

namespace Gameplays::Lotrix::LevelFile {

namespace {

using nlohmann::json;

// A whole number of the JSON value within [low, high]. Unsigned values are compared as such:
// read as signed, 18446744073709551615 would pass as -1; a float is never cast (1e300 would
// not fit any integer).
bool IntegerInRange(const json& value, int64_t low, int64_t high, int64_t& out) {
    // The parser stores a number without a minus sign as unsigned, so 5 takes this branch and -5
    // the signed one below.
    if (value.is_number_unsigned()) {
        const auto wide = value.get<uint64_t>();
        // A negative high has to be ruled out before the cast, which would turn -1 into the
        // largest uint64_t and let anything through. Once wide is at most high it also fits
        // int64_t.
        if (high < 0 || wide > static_cast<uint64_t>(high)) {
            return false;
        }
        out = static_cast<int64_t>(wide);
        return out >= low;
    }
    if (!value.is_number_integer()) {
        return false;
    }
    out = value.get<int64_t>();
    return out >= low && out <= high;
}

// Takes its limits from the type of out, so one body bounds both an int32_t column and the int64_t
// reachable count: 3000000000 is refused for the first and accepted for the second. On failure out
// keeps its old value, and where is put in front of the message to name the part at fault.
template <class Int>
bool ReadInt(const json& object, const char* key, Int& out, std::string& error,
             const std::string& where) {
    if (!object.is_object() || !object.contains(key)) {
        error = where + "missing field '" + key + "'";
        return false;
    }
    const json& value = object.at(key);
    if (!value.is_number_integer()) {
        error = where + "field '" + key + "' is not an integer";
        return false;
    }
    int64_t wide = 0;
    if (!IntegerInRange(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(),
                        wide)) {
        error = where + "field '" + key + "' is out of range";
        return false;
    }
    out = static_cast<Int>(wide);
    return true;
}

// A field that may be left out (it then keeps `out`), but when given must be a fitting integer.
template <class Int>
bool ReadOptionalInt(const json& object, const char* key, Int& out, std::string& error,
                     const std::string& where) {
    // A key that is present with the value null counts as given and fails in ReadInt.
    return !object.contains(key) || ReadInt(object, key, out, error, where);
}

// A cell [column, row] of a tutorial pointer.
bool ReadCell(const json& object, const char* key, int32_t& column, int32_t& row) {
    // The type and the size are checked before the elements are fetched, because at would throw on
    // a mismatch rather than return false.
    if (!object.contains(key) || !object.at(key).is_array() || object.at(key).size() != 2) {
        return false;
    }
    int64_t c = 0;
    int64_t r = 0;
    if (!IntegerInRange(object.at(key).at(0), INT32_MIN, INT32_MAX, c) ||
        !IntegerInRange(object.at(key).at(1), INT32_MIN, INT32_MAX, r)) {
        return false;
    }
    column = static_cast<int32_t>(c);
    row = static_cast<int32_t>(r);
    return true;
}

json VectorToJson(const Vector2& v) {
    return json{{"x", v.x}, {"y", v.y}};
}

// Accepts whole numbers as well as fractions, so 1 and 1.0 read alike. The order of the tests
// matters: at throws on a missing key, so each contains stands before the at that relies on it.
bool VectorFromJson(const json& object, const char* key, Vector2& out, std::string& error) {
    if (!object.contains(key) || !object.at(key).is_object() || !object.at(key).contains("x") ||
        !object.at(key).contains("y") || !object.at(key).at("x").is_number() ||
        !object.at(key).at("y").is_number()) {
        error = std::string("missing or bad layout value '") + key + "'";
        return false;
    }
    out.x = object.at(key).at("x").get<double>();
    out.y = object.at(key).at("y").get<double>();
    return true;
}

}  // namespace

// Each check relies on those before it: the sides are bounded before they are multiplied, the car
// count before the list is walked, and TestMap gets only boards whose cars have passed the checks
// made here.
std::optional<Map> MapFromJson(const json& json, std::string& error) {
    if (!json.is_object()) {
        error = "map is not an object";
        return std::nullopt;
    }
    int32_t width = 0;
    int32_t height = 0;
    if (!ReadInt(json, "width", width, error, "map: ") ||
        !ReadInt(json, "height", height, error, "map: ")) {
        return std::nullopt;
    }
    if (width < 1 || height < 1) {
        error = "map: size " + std::to_string(width) + " x " + std::to_string(height) +
                " is not a board";
        return std::nullopt;
    }
    if (width > kMaxBoardSide || height > kMaxBoardSide) {
        error = "map: size " + std::to_string(width) + " x " + std::to_string(height) +
                " is larger than the game can show (" + std::to_string(kMaxBoardSide) + " x " +
                std::to_string(kMaxBoardSide) + ")";
        return std::nullopt;
    }
    if (!json.contains("cars") || !json.at("cars").is_array()) {
        error = "map: missing field 'cars'";
        return std::nullopt;
    }
    // A car covers at least one cell, so a 6 x 6 board can hold at most 36; a longer list is
    // refused before its cars are read.
    if (json.at("cars").size() >
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        error = "map: " + std::to_string(json.at("cars").size()) + " cars do not fit on " +
                std::to_string(width * height) + " cells";
        return std::nullopt;
    }
    std::vector<Car> cars;
    for (std::size_t i = 0; i < json.at("cars").size(); ++i) {
        // The parameter named json hides the type alias in this function, so the type is written
        // in full.
        const nlohmann::json& item = json.at("cars").at(i);
        const std::string where = "car " + std::to_string(i) + ": ";
        Car car;
        int32_t orientation = 0;
        if (!ReadInt(item, "column", car.column, error, where) ||
            !ReadInt(item, "row", car.row, error, where) ||
            !ReadInt(item, "length", car.length, error, where) ||
            !ReadInt(item, "orientation", orientation, error, where)) {
            return std::nullopt;
        }
        if (orientation != 0 && orientation != 1) {
            error = where + "orientation " + std::to_string(orientation) + " is neither 0 nor 1";
            return std::nullopt;
        }
        car.orientation = static_cast<Orientation>(orientation);
        if (car.length < 1) {
            error = where + "length " + std::to_string(car.length) + " is below 1";
            return std::nullopt;
        }
        cars.push_back(car);
    }
    // Car 0 is the player's. An empty list skips this rule and is left for TestMap to judge.
    if (!cars.empty() && (!cars[0].IsHorizontal() || cars[0].length != 2)) {
        error = "car 0: the player's car must be horizontal with length 2";
        return std::nullopt;
    }
    Map map(width, height, MakeCars(std::move(cars)));
    std::string faults;
    // TestMap may report several faults in one run; the lambda joins the error messages with
    // commas and drops messages of other kinds. They reach the caller only when the test as a
    // whole fails.
    if (!map.TestMap([&](MapLogKind kind, const std::string& message) {
            if (kind == MapLogKind::Error) {
                faults += (faults.empty() ? "" : ", ") + message;
            }
        })) {
        error = faults;
        return std::nullopt;
    }
    return map;
}

// A map without a car list gives an empty array, the type MapFromJson expects. That function does
// not read highlightIndex back.
json MapToJson(const Map& map, bool withHighlight) {
    json cars = json::array();
    if (map.cars) {
        for (const Car& car : *map.cars) {
            cars.push_back(json{{"column", car.column},
                                {"row", car.row},
                                {"length", car.length},
                                {"orientation", static_cast<int32_t>(car.orientation)}});
        }
    }
    json out{{"width", map.width}, {"height", map.height}, {"cars", cars}};
    if (withHighlight) {
        out["highlightIndex"] = map.highlightIndex;
    }
    return out;
}

// Reads level.map, so the board must be set first. A 6 x 6 board has a step of 1.05 and a
// centerPos of (2.625, -2.625), which puts cell (0, 0) at (-2.625, 2.625) and cell (5, 5) at
// (2.625, -2.625).
void SetDefaultLayout(Level& level) {
    level.cellSize = {1.0, 1.0};
    level.spaceDistance = {0.05, 0.05};
    const double stepX = level.cellSize.x + level.spaceDistance.x;
    const double stepY = level.cellSize.y + level.spaceDistance.y;
    // Cell (c, r) sits at (stepX * c, -stepY * r) - centerPos; this centres the grid.
    level.centerPos = {stepX * (level.map.width - 1) / 2.0, -stepY * (level.map.height - 1) / 2.0};
}

std::vector<TutPointer> TutPointersFor(const MapSolution& solution) {
    std::vector<TutPointer> pointers;
    // Moves[0] is the start board, so four boards give three pointers, and a solution with one
    // board or none gives an empty list.
    for (std::size_t k = 1; k < solution.Moves.size(); ++k) {
        const Map& before = solution.Moves[k - 1];
        const Map& after = solution.Moves[k];
        // The later board's highlightIndex names the car that was moved to reach it, so the same
        // index finds that car on both boards.
        const auto car = static_cast<std::size_t>(after.highlightIndex);
        const Car& from = before.cars->at(car);
        const Car& to = after.cars->at(car);
        pointers.push_back({after.highlightIndex, from.column, from.row, to.column, to.row});
    }
    return pointers;
}

// Lays the text out by hand, since dumping one json object would sort the keys by name and lose
// the form of one car per line. level.preMapSolution must point to a solution before the call.
std::string LevelToText(const Level& level) {
    std::ostringstream out;
    out << "{\n";
    out << "  \"name\": " << json(level.name).dump() << ",\n";
    out << "  \"index\": " << level.index << ",\n";
    out << "  \"pack\": " << level.pack << ",\n";
    out << "  \"map\": {\"width\": " << level.map.width << ", \"height\": " << level.map.height
        << ", \"cars\": [\n";
    // One car per line, its fields in the board's own order.
    const std::size_t count = level.map.CarCount();
    for (std::size_t i = 0; i < count; ++i) {
        const Car& car = (*level.map.cars)[i];
        out << "    {\"column\": " << car.column << ", \"row\": " << car.row
            << ", \"length\": " << car.length
            << ", \"orientation\": " << static_cast<int32_t>(car.orientation) << "}"
            << (i + 1 < count ? ",\n" : "\n");
    }
    out << "  ]},\n";
    out << "  \"bestMove\": " << level.bestMove << ",\n";
    out << "  \"star1\": " << level.star1 << ",\n";
    out << "  \"star2\": " << level.star2 << ",\n";
    out << "  \"difficulty\": " << level.difficulty << ",\n";
    out << "  \"isTutLevel\": " << (level.isTutLevel ? "true" : "false") << ",\n";
    out << "  \"tutPointers\": [";
    for (std::size_t k = 0; k < level.tutPointers.size(); ++k) {
        const TutPointer& p = level.tutPointers[k];
        // The library turns a brace list into an object only when each element is a pair that
        // starts with a string; the two numbers of a cell therefore become an array, [column,
        // row], as ReadCell expects.
        out << (k == 0 ? "\n" : ",\n") << "    "
            << json{{"car", p.car},
                    {"from", {p.fromColumn, p.fromRow}},
                    {"to", {p.toColumn, p.toRow}}}
                   .dump();
    }
    out << (level.tutPointers.empty() ? "],\n" : "\n  ],\n");
    out << "  \"cellSize\": " << VectorToJson(level.cellSize).dump() << ",\n";
    out << "  \"spaceDistance\": " << VectorToJson(level.spaceDistance).dump() << ",\n";
    out << "  \"centerPos\": " << VectorToJson(level.centerPos).dump() << ",\n";
    out << "  \"grade\": "
        << json{{"cars", level.grade.cars},
                {"carsMovedTwice", level.grade.carsMovedTwice},
                {"reachable", level.grade.reachable},
                {"carsToMove", level.grade.carsToMove},
                {"deadEnds", level.grade.deadEnds},
                {"startSlides", level.grade.startSlides},
                {"greedyPercent", level.grade.greedyPercent}}
               .dump()
        << ",\n";
    // The stored solution as its slides: board k is board k - 1 with car "car" moved to "to"
    // (its column when horizontal, its row when vertical).
    const MapSolution& solution = *level.preMapSolution;
    // A solution of three slides holds four boards; only boards 1 to 3 are written, as the first
    // is the map stored above. MoveCount must equal the number of slides, or LevelFromText refuses
    // the text.
    out << "  \"preMapSolution\": {\"MoveCount\": " << solution.MoveCount << ", \"Slides\": [";
    for (std::size_t k = 1; k < solution.Moves.size(); ++k) {
        const Map& board = solution.Moves[k];
        const Car& car = board.cars->at(static_cast<std::size_t>(board.highlightIndex));
        out << (k == 1 ? "\n" : ",\n") << "    "
            << json{{"car", board.highlightIndex}, {"to", car.SlidingCoordinate()}}.dump();
    }
    out << (solution.Moves.size() <= 1 ? "]}\n" : "\n  ]}\n");
    out << "}\n";
    return out.str();
}

std::optional<Level> LevelFromText(const std::string& text, std::string& error) {
    // The last argument turns parse exceptions off, so broken text comes back as a discarded value
    // and is reported like any other fault.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Level level;
    if (!doc.contains("name") || !doc.at("name").is_string()) {
        error = "missing field 'name'";
        return std::nullopt;
    }
    level.name = doc.at("name").get<std::string>();
    if (!ReadInt(doc, "index", level.index, error, "") ||
        !ReadInt(doc, "pack", level.pack, error, "") ||
        !ReadInt(doc, "bestMove", level.bestMove, error, "") ||
        !ReadInt(doc, "star1", level.star1, error, "") ||
        !ReadInt(doc, "star2", level.star2, error, "") ||
        !ReadOptionalInt(doc, "difficulty", level.difficulty, error, "")) {
        return std::nullopt;
    }
    // A file without the field keeps the default 0, which passes as not graded.
    if (level.difficulty < 0 || level.difficulty > 10) {
        error = "difficulty " + std::to_string(level.difficulty) + " is not between 0 and 10";
        return std::nullopt;
    }
    if (!doc.contains("map")) {
        error = "missing field 'map'";
        return std::nullopt;
    }
    std::optional<Map> map = MapFromJson(doc.at("map"), error);
    if (!map) {
        return std::nullopt;
    }
    level.map = *map;
    if (!doc.contains("isTutLevel") || !doc.at("isTutLevel").is_boolean()) {
        error = "missing field 'isTutLevel'";
        return std::nullopt;
    }
    level.isTutLevel = doc.at("isTutLevel").get<bool>();
    if (!doc.contains("tutPointers") || !doc.at("tutPointers").is_array()) {
        error = "missing field 'tutPointers'";
        return std::nullopt;
    }
    for (const json& p : doc.at("tutPointers")) {
        TutPointer pointer;
        // ReadCell sets no message, so one text serves all three reads and replaces whatever
        // ReadInt wrote.
        if (!ReadInt(p, "car", pointer.car, error, "tutorial pointer: ") ||
            !ReadCell(p, "from", pointer.fromColumn, pointer.fromRow) ||
            !ReadCell(p, "to", pointer.toColumn, pointer.toRow)) {
            error = "bad tutorial pointer";
            return std::nullopt;
        }
        level.tutPointers.push_back(pointer);
    }
    if (!VectorFromJson(doc, "cellSize", level.cellSize, error) ||
        !VectorFromJson(doc, "spaceDistance", level.spaceDistance, error) ||
        !VectorFromJson(doc, "centerPos", level.centerPos, error)) {
        return std::nullopt;
    }
    // The grade is for the record and may be left out; when it is there it must be sound.
    if (doc.contains("grade")) {
        const json& g = doc.at("grade");
        if (!g.is_object()) {
            error = "field 'grade' is not an object";
            return std::nullopt;
        }
        // Each count may be missing on its own and then keeps its default of 0.
        if (!ReadOptionalInt(g, "cars", level.grade.cars, error, "grade: ") ||
            !ReadOptionalInt(g, "carsMovedTwice", level.grade.carsMovedTwice, error, "grade: ") ||
            !ReadOptionalInt(g, "reachable", level.grade.reachable, error, "grade: ") ||
            !ReadOptionalInt(g, "carsToMove", level.grade.carsToMove, error, "grade: ") ||
            !ReadOptionalInt(g, "deadEnds", level.grade.deadEnds, error, "grade: ") ||
            !ReadOptionalInt(g, "startSlides", level.grade.startSlides, error, "grade: ") ||
            !ReadOptionalInt(g, "greedyPercent", level.grade.greedyPercent, error, "grade: ")) {
            return std::nullopt;
        }
    }
    if (!doc.contains("preMapSolution") || !doc.at("preMapSolution").is_object()) {
        error = "missing field 'preMapSolution'";
        return std::nullopt;
    }
    const json& stored = doc.at("preMapSolution");
    auto solution = std::make_shared<MapSolution>();
    if (!ReadInt(stored, "MoveCount", solution->MoveCount, error, "preMapSolution: ")) {
        return std::nullopt;
    }
    if (!stored.contains("Slides") || !stored.at("Slides").is_array()) {
        error = "preMapSolution: missing field 'Slides'";
        return std::nullopt;
    }
    // The start board comes first, so the first slide has a board to work on and a file with no
    // slides still yields one board.
    solution->Moves.push_back(level.map);
    for (const json& slide : stored.at("Slides")) {
        int32_t car = 0;
        int32_t to = 0;
        if (!ReadInt(slide, "car", car, error, "preMapSolution: ") ||
            !ReadInt(slide, "to", to, error, "preMapSolution: ")) {
            return std::nullopt;
        }
        // This refers into the vector that grows at the end of the pass, so it is taken anew each
        // time and must not be used after emplace_back.
        const Map& before = solution->Moves.back();
        if (car < 0 || static_cast<std::size_t>(car) >= before.CarCount()) {
            error = "preMapSolution: slide of unknown car " + std::to_string(car);
            return std::nullopt;
        }
        // Works on a copy of the cars, so earlier boards keep their positions. If car 3 is
        // horizontal at column 1, a slide with car 3 and to 4 sets its column to 4 and leaves its
        // row alone.
        std::vector<Car> cars = *before.cars;
        Car& moved = cars[static_cast<std::size_t>(car)];
        (moved.IsHorizontal() ? moved.column : moved.row) = to;
        solution->Moves.emplace_back(before.width, before.height, car, MakeCars(std::move(cars)));
    }
    // Three moves need four boards. A MoveCount of -1 becomes 0 after the cast and addition and is
    // refused too, since the start board alone makes the size 1.
    if (static_cast<std::size_t>(solution->MoveCount) + 1 != solution->Moves.size()) {
        error = "preMapSolution: MoveCount " + std::to_string(solution->MoveCount) +
                " does not match its " + std::to_string(solution->Moves.size() - 1) + " slides";
        return std::nullopt;
    }
    level.preMapSolution = std::move(solution);
    return level;
}

std::optional<Level> ReadLevel(const std::filesystem::path& path, std::string& error) {
    const Engine::FileRead read = Engine::ReadRegularFile(path, kMaxFileBytes);
    if (read.status != Engine::ReadStatus::Read) {
        error = "cannot read the file: " + read.error;
        return std::nullopt;
    }
    return LevelFromText(read.bytes, error);
}

std::optional<std::string> WriteLevel(const std::filesystem::path& path, const Level& level) {
    // The whole text is built before the write begins, so an exception in LevelToText leaves an
    // existing file as it was.
    return Engine::WriteFileAtomically(path, LevelToText(level));
}

std::string LevelFileName(int32_t index) {
    return "Level (" + std::to_string(index + 1) + ").json";
}

}  // namespace Gameplays::Lotrix::LevelFile
