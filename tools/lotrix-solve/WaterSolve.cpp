/*
 * Solves a file of water-sort deals and compares each answer with the one the file may give. The
 * arguments set the search, the file is read into entries, and each entry's tubes are laid out
 * before the clock starts. Deals, entries and results share one index, which ties an answer back
 * to its entry. Repeated passes only refine the time; the answers come from the first. Unreadable
 * input gives status 2, which outranks the 1 for differing answers.
 */
#include "WaterSolve.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "levels/watersort/WaterLevelSet.h"
#include "platform/engine/SafeFile.h"
#include "rules/watersort/WaterSortSolver.h"

namespace {

using namespace WaterSort;

int Usage() {
    std::fprintf(stderr,
                 "usage: lotrix-solve --mode water [--any] [--with-extra] [--path] [--repeat N]\n"
                 "                    [--max-states N] FILE\n"
                 "  FILE: a JSON array of {\"name\", \"capacity\", \"tubes\": [[colour, ...], "
                 "...], \"extraTube\"}\n");
    return 2;
}

bool ReadNumber(const char* text, unsigned long long high, unsigned long long& out) {
    char* end = nullptr;
    // strtoull skips leading spaces and wraps a negative number to a huge value, so the next line
    // insists that the first character is a digit. The test of end refuses trailing text such as
    // 12x. out is set even when the result is false.
    out = std::strtoull(text, &end, 10);
    return *text >= '0' && *text <= '9' && *end == '\0' && out >= 1 && out <= high;
}

// Why the answer differs from what the file expects, or nothing.
std::optional<std::string> Mismatch(const ExpectedAnswer& expected, const WaterSolveResult& got,
                                    bool any) {
    if (expected.hasSolvable && expected.solvable != got.solvable) {
        return std::string("solvable differs");
    }
    // A file that gives a count wants exactly that count, so a search that ends without one also
    // differs. With any the search is not for the minimum, so counts are not compared.
    if (!any && expected.hasMinPours && expected.minPours && expected.minPours != got.minPours) {
        return std::string("min_pours differs");
    }
    // A stored null speaks against a found count only when the file also calls the deal
    // unwinnable; for a winnable deal it is accepted.
    if (!any && expected.hasMinPours && !expected.minPours && got.minPours &&
        expected.hasSolvable && !expected.solvable) {
        return std::string("min_pours differs");
    }
    return std::nullopt;
}

}  // namespace

int WaterSolveMain(int argc, char** argv) {
    bool any = false;
    bool withExtra = false;
    bool wantPath = false;
    int repeat = 1;
    unsigned long long maxStates = 40'000'000;
    const char* path = nullptr;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        unsigned long long number = 0;
        if (arg == "--mode" && a + 1 < argc && std::strcmp(argv[a + 1], "water") == 0) {
            ++a;
        } else if (arg == "--any") {
            any = true;
        } else if (arg == "--with-extra") {
            withExtra = true;
        } else if (arg == "--path") {
            wantPath = true;
        } else if (arg == "--repeat" && a + 1 < argc && ReadNumber(argv[a + 1], 1000000, number)) {
            repeat = static_cast<int>(number);
            ++a;
        } else if (arg == "--max-states" && a + 1 < argc &&
                   ReadNumber(argv[a + 1], ~0ULL, number)) {
            maxStates = number;
            ++a;
        } else if (!path && !arg.empty() && arg[0] != '-') {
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
    const WaterSetReading reading = ReadWaterLevelSet(*text);
    if (reading.fatal) {
        std::fprintf(stderr, "lotrix-solve: %s: %s\n", path, reading.fatal->c_str());
        return 2;
    }
    // These faults do not stop the run: the entries that were read are still solved and printed,
    // and the status at the end is 2.
    for (const std::string& error : reading.errors) {
        std::fprintf(stderr, "lotrix-solve: %s\n", error.c_str());
    }

    std::vector<std::vector<TubeContents>> deals;
    for (const WaterSetEntry& entry : reading.entries) {
        deals.push_back(entry.TubesInPlay(withExtra));
    }
    WaterSortSolver solver;
    solver.SetMaxStates(maxStates);
    const WaterSearch search = any ? WaterSearch::AnyWin : WaterSearch::MinimumPours;
    std::vector<WaterSolveResult> results(deals.size());
    double best = 0;
    for (int r = 0; r < repeat; ++r) {
        double total = 0;
        for (std::size_t k = 0; k < deals.size(); ++k) {
            const auto begin = std::chrono::steady_clock::now();
            // The path is asked for in the first pass alone, since later results are thrown away.
            // With --repeat the best time can thus come from a pass without it.
            WaterSolveResult result =
                solver.Solve(deals[k], reading.entries[k].capacity, search, wantPath && r == 0);
            total +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                    .count();
            if (r == 0) {
                results[k] = std::move(result);
            }
        }
        // The first pass sets the value, as the initial 0 would win every min. Passes of 12, 9 and
        // 10 ms give 9.
        best = r == 0 ? total : std::min(best, total);
    }

    int mismatches = 0;
    std::string out;
    for (std::size_t k = 0; k < deals.size(); ++k) {
        const WaterSetEntry& entry = reading.entries[k];
        const WaterSolveResult& result = results[k];
        out += entry.name + "\t" + (result.solvable ? "true" : "false") + "\t" +
               (result.minPours ? std::to_string(*result.minPours) : "null") + "\t" +
               std::to_string(result.explored) + "\n";
        if (wantPath && result.solvable) {
            out += "#path\t";
            // Pours are pairs of tube indexes split by spaces, as in 0>3 2>0.
            for (std::size_t q = 0; q < result.path.size(); ++q) {
                out += (q ? " " : "") + std::to_string(result.path[q].from) + ">" +
                       std::to_string(result.path[q].to);
            }
            out += "\n";
        }
        // Without a stored answer for play with the extra tube, the plain one is compared even
        // under --with-extra.
        const ExpectedAnswer& expected =
            withExtra && entry.hasWithExtra ? entry.withExtra : entry.plain;
        if (auto why = Mismatch(expected, result, any)) {
            ++mismatches;
            std::fprintf(
                stderr,
                "lotrix-solve: MISMATCH %s: %s (expected solvable=%s min_pours=%s, got %s %s)\n",
                entry.name.c_str(), why->c_str(), expected.solvable ? "true" : "false",
                expected.minPours ? std::to_string(*expected.minPours).c_str() : "null",
                result.solvable ? "true" : "false",
                result.minPours ? std::to_string(*result.minPours).c_str() : "null");
        }
    }
    char total[64];
    std::snprintf(total, sizeof total, "total_ms\t%.3f\n", best);
    out += total;
    // Written by size, so a NUL byte in a name does not cut the output short.
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!reading.errors.empty()) {
        return 2;
    }
    return mismatches ? 1 : 0;
}
