// lotrix-solve: solves every board of a JSON file and prints, per board,
// name<TAB>moves<TAB>explored, then total_ms<TAB>X (the solving time alone).
// With --mode water it solves water-sort deals instead (WaterSolve.h); --mode parking is the
// default.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "../lotrix-levels/LevelFile.h"
#include "WaterSolve.h"
#include "platform/engine/SafeFile.h"
#include "rules/parking/ParkingSolver.h"

namespace {

using namespace Gameplays::Lotrix;

struct Entry {
    std::string name;
    Map map;
    std::optional<int32_t> moves;
    std::size_t explored = 0;
    // The known optimum when the file gives one ("optimal_moves": a number or null).
    bool hasExpected = false;
    std::optional<int32_t> expected;
    // The search would need more boards than a solve may take: no answer.
    bool refused = false;
};

// A solve takes at most this many boards, which keeps every board the game can show (up to
// 16 x 16 with 40 cars) under a second and a few hundred megabytes: the packed search, and the
// plain search for boards it does not cover.
constexpr std::size_t kPackedBoardLimit = 1000000;
constexpr std::size_t kPlainBoardLimit = 100000;

// A board's name as one field of a line: tabs, line breaks, NULs and other control bytes (and
// the backslash that starts an escape) are written as \t, \n, \x00..., so that a name can
// neither end early nor split its line.
std::string Printable(const std::string& name) {
    std::string out;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: lotrix-solve [--mode parking] [--repeat N] FILE\n"
        "       lotrix-solve --mode water [--any] [--with-extra] [--path] [--repeat N] FILE\n"
        "  FILE: a JSON array of {\"name\", \"map\": {\"width\", \"height\", "
        "\"cars\": [...]}}\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    for (int a = 1; a + 1 < argc; ++a) {
        if (std::strcmp(argv[a], "--mode") == 0 && std::strcmp(argv[a + 1], "water") == 0) {
            return WaterSolveMain(argc, argv);
        }
    }
    int repeat = 1;
    const char* path = nullptr;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--mode") == 0 && a + 1 < argc &&
            std::strcmp(argv[a + 1], "parking") == 0) {
            ++a;
        } else if (std::strcmp(argv[a], "--repeat") == 0 && a + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++a], &end, 10);
            if (*end != '\0' || n < 1 || n > 1000000) {
                return Usage();
            }
            repeat = static_cast<int>(n);
        } else if (!path && argv[a][0] != '-') {
            path = argv[a];
        } else {
            return Usage();
        }
    }
    if (!path) {
        return Usage();
    }
    const std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) {
        std::fprintf(stderr, "lotrix-solve: cannot read %s\n", path);
        return 2;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        std::fprintf(stderr, "lotrix-solve: %s: not a JSON array of boards\n", path);
        return 2;
    }
    bool faults = false;
    std::vector<Entry> entries;
    for (std::size_t k = 0; k < doc.size(); ++k) {
        const nlohmann::json& item = doc[k];
        std::string name = "#" + std::to_string(k);
        if (item.is_object() && item.contains("name") && item.at("name").is_string()) {
            name = Printable(item.at("name").get<std::string>());
        } else {
            std::fprintf(stderr, "lotrix-solve: board %s: missing field 'name'\n", name.c_str());
            faults = true;
            continue;
        }
        if (!item.contains("map")) {
            std::fprintf(stderr, "lotrix-solve: board %s: missing field 'map'\n", name.c_str());
            faults = true;
            continue;
        }
        std::string error;
        std::optional<Map> map = LevelFile::MapFromJson(item.at("map"), error);
        if (!map) {
            std::fprintf(stderr, "lotrix-solve: board %s: %s\n", name.c_str(), error.c_str());
            faults = true;
            continue;
        }
        Entry entry{std::move(name), *map, std::nullopt, 0, false, std::nullopt};
        if (item.contains("optimal_moves")) {
            // A number of slides or null; anything else is a fault of the file, never a number
            // cut down to 32 bits.
            const nlohmann::json& known = item.at("optimal_moves");
            const bool count = known.is_number_unsigned() &&
                               known.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
            const bool negative = known.is_number_integer() && !known.is_number_unsigned();
            if (!known.is_null() && (!count || negative)) {
                std::fprintf(stderr,
                             "lotrix-solve: board %s: optimal_moves %s is not a move count\n",
                             entry.name.c_str(), known.dump().c_str());
                faults = true;
                continue;
            }
            entry.hasExpected = true;
            if (count) {
                entry.expected = static_cast<int32_t>(known.get<uint64_t>());
            }
        }
        entries.push_back(std::move(entry));
    }

    ParkingSolver solver;
    double best = 0;
    for (int r = 0; r < repeat; ++r) {
        const auto begin = std::chrono::steady_clock::now();
        for (Entry& entry : entries) {
            solver.SetStateBudget(entry.map.width * entry.map.height <= 64 ? kPackedBoardLimit
                                                                           : kPlainBoardLimit);
            entry.moves = solver.SolveMoves(entry.map, &entry.explored);
            entry.refused = solver.Exhausted();
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count();
        best = r == 0 ? ms : std::min(best, ms);
    }
    for (const Entry& entry : entries) {
        if (entry.refused) {
            std::fprintf(stderr,
                         "lotrix-solve: board %s: more boards to search than a solve may take "
                         "(%zu); not solved\n",
                         entry.name.c_str(), entry.explored);
            faults = true;
        } else if (entry.moves) {
            std::printf("%s\t%d\t%zu\n", entry.name.c_str(), *entry.moves, entry.explored);
        } else {
            std::printf("%s\tnull\t%zu\n", entry.name.c_str(), entry.explored);
        }
    }
    std::printf("total_ms\t%.3f\n", best);
    int mismatches = 0;
    for (const Entry& entry : entries) {
        if (entry.hasExpected && !entry.refused && entry.expected != entry.moves) {
            ++mismatches;
            std::fprintf(stderr, "lotrix-solve: board %s: optimal_moves says %s, solved in %s\n",
                         entry.name.c_str(),
                         entry.expected ? std::to_string(*entry.expected).c_str() : "null",
                         entry.moves ? std::to_string(*entry.moves).c_str() : "null");
        }
    }
    if (faults) {
        return 2;
    }
    return mismatches ? 1 : 0;
}
