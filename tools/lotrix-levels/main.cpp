// lotrix-levels: makes and checks the parking levels.
//   lotrix-levels generate [--seed N] [--packs N] [--climbs N] [--steps N] [--deep-climbs N]
//                          [--deep-steps N] [--rounds N] [--pool-board N] [--limit N]
//                          [--threads N] [--keep DIR] --out DIR
//   lotrix-levels check [--threads N] [--prove FIRST-LAST] --levels DIR
//                        (exit status 2 when any level has a fault)
// With --mode water they make and check the water-sort levels instead (WaterCommands.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "Checker.h"
#include "CommandLine.h"
#include "Generator.h"
#include "LevelFile.h"
#include "WaterCommands.h"

namespace {

using namespace Gameplays::Lotrix;

// Returns the status as well as printing, so a parser can leave with one return statement.
int Usage() {
    std::fprintf(stderr,
                 "usage: lotrix-levels generate [--seed N] [--packs N] [--climbs N] [--steps N]\n"
                 "                              [--deep-climbs N] [--deep-steps N] [--rounds N]\n"
                 "                              [--pool-board N] [--limit N] [--threads N]\n"
                 "                              [--keep DIR] --out DIR\n"
                 "       lotrix-levels check [--threads N] [--prove FIRST-LAST] --levels DIR\n");
    return 2;
}

using LevelTools::ReadNumber;

// Reads the options, gathers the levels to keep, generates, and only then writes. With a bad
// option or too few levels it returns before its first write, while a failed write leaves the
// files written before it in place.
int Generate(int argc, char** argv) {
    Levels::GeneratorOptions options;
    std::filesystem::path out;
    std::filesystem::path keep;
    for (int a = 2; a < argc; ++a) {
        const std::string flag = argv[a];
        if (a + 1 >= argc) {
            return Usage();
        }
        const char* value = argv[++a];
        long number = 0;
        if (flag == "--out") {
            out = value;
        } else if (flag == "--keep") {
            keep = value;
        } else if (flag == "--seed" && ReadNumber(value, 0, 1L << 40, number)) {
            // The range is tested as part of choosing the branch, so a number outside it falls
            // through to the usage text.
            options.seed = static_cast<uint64_t>(number);
        } else if (flag == "--packs" && ReadNumber(value, 1, 100, number)) {
            options.packs = static_cast<int>(number);
        } else if (flag == "--climbs" && ReadNumber(value, 1, 1000000, number)) {
            options.climbs = static_cast<int>(number);
        } else if (flag == "--steps" && ReadNumber(value, 0, 1000000, number)) {
            options.steps = static_cast<int>(number);
        } else if (flag == "--deep-climbs" && ReadNumber(value, 0, 1000000, number)) {
            options.deepClimbs = static_cast<int>(number);
        } else if (flag == "--deep-steps" && ReadNumber(value, 0, 1000000, number)) {
            options.deepSteps = static_cast<int>(number);
        } else if (flag == "--limit" && ReadNumber(value, 1000, 100000000, number)) {
            options.limit = static_cast<std::size_t>(number);
        } else if (flag == "--pool-board" && ReadNumber(value, 6, 8, number)) {
            options.poolBoard = static_cast<int32_t>(number);
        } else if (flag == "--rounds" && ReadNumber(value, 0, 1000000, number)) {
            options.rounds = static_cast<int>(number);
        } else if (flag == "--threads" && ReadNumber(value, 1, 64, number)) {
            options.threads = static_cast<int>(number);
        } else {
            return Usage();
        }
    }
    if (out.empty()) {
        return Usage();
    }
    // The levels to keep are read in full before anything is written (the folder may be --out).
    for (int32_t index = 0; !keep.empty(); ++index) {
        const std::filesystem::path path = keep / LevelFile::LevelFileName(index);
        std::error_code ec;
        // The first number without a file ends the reading, so levels after a gap in the numbering
        // are not kept.
        if (!std::filesystem::exists(path, ec)) {
            break;
        }
        std::string error;
        std::optional<LevelFile::Level> level = LevelFile::ReadLevel(path, error);
        if (!level) {
            std::fprintf(stderr, "lotrix-levels: %s: %s (made anew)\n", path.string().c_str(),
                         error.c_str());
            // Unlike a missing file, one that cannot be read only drops its own level, and the
            // reading goes on with the next number.
            continue;
        }
        // The place in the folder decides the index, whatever the file gave. Skipped files leave
        // holes: if the second of three cannot be read, options.keep holds indexes 0 and 2, so
        // position and index differ.
        level->index = index;
        options.keep.push_back(std::move(*level));
    }
    const std::vector<LevelFile::Level> levels = Levels::GenerateLevels(options);
    // A pack is 30 levels, so --packs 4 must yield exactly 120. Testing this before the first
    // write keeps a short set from replacing a full one.
    if (levels.size() != static_cast<std::size_t>(options.packs) * 30) {
        std::fprintf(stderr, "lotrix-levels: only %zu levels found; try more climbs\n",
                     levels.size());
        return 1;
    }
    for (const LevelFile::Level& level : levels) {
        if (auto error =
                LevelFile::WriteLevel(out / LevelFile::LevelFileName(level.index), level)) {
            std::fprintf(stderr, "lotrix-levels: %s\n", error->c_str());
            return 1;
        }
    }
    // Level files past the new last one would otherwise be read as more levels.
    for (int32_t index = static_cast<int32_t>(levels.size());; ++index) {
        std::error_code ignored;
        // Both a missing file and a failed removal give false and end the loop, so it cannot run
        // forever on a file that stays.
        if (!std::filesystem::remove(out / LevelFile::LevelFileName(index), ignored)) {
            break;
        }
    }
    std::fprintf(stderr, "wrote %zu levels to %s (optimal moves %d to %d)\n", levels.size(),
                 out.string().c_str(), levels.front().bestMove, levels.back().bestMove);
    return 0;
}

int Check(int argc, char** argv) {
    std::filesystem::path folder;
    long threads = 4;
    int32_t proveFrom = 0;
    // Together with proveFrom this spans every level index when --prove is not given.
    int32_t proveTo = INT32_MAX;
    for (int a = 2; a < argc; ++a) {
        const std::string flag = argv[a];
        if (a + 1 >= argc) {
            return Usage();
        }
        const char* value = argv[++a];
        if (flag == "--levels") {
            folder = value;
        } else if (flag == "--prove") {
            // FIRST-LAST, level numbers from 1.
            long first = 0;
            long last = 0;
            const std::string range = value;
            const std::size_t dash = range.find('-');
            // The dash is tested first because the substr calls depend on it, and FIRST is read
            // before LAST because it is LAST's lower bound: 5-3 is refused and 5-5 names one
            // level. The substr temporaries live until the whole condition has been evaluated, so
            // their c_str pointers hold during the calls.
            if (dash == std::string::npos ||
                !ReadNumber(range.substr(0, dash).c_str(), 1, INT32_MAX, first) ||
                !ReadNumber(range.substr(dash + 1).c_str(), first, INT32_MAX, last)) {
                return Usage();
            }
            // The checker is given indexes from 0, so 1-30 becomes 0 to 29.
            proveFrom = static_cast<int32_t>(first - 1);
            proveTo = static_cast<int32_t>(last - 1);
        } else if (flag != "--threads" || !ReadNumber(value, 1, 64, threads)) {
            // The condition is turned round: a good --threads value has already been stored by
            // ReadNumber and needs no body, and everything else ends here.
            return Usage();
        }
    }
    if (folder.empty()) {
        return Usage();
    }
    std::vector<std::string> report;
    const std::vector<std::string> faults =
        Levels::CheckLevels(folder, &report, static_cast<int>(threads), proveFrom, proveTo);
    for (const std::string& line : report) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& fault : faults) {
        std::fprintf(stderr, "lotrix-levels: %s\n", fault.c_str());
    }
    if (!faults.empty()) {
        // Like a bad option: the input is at fault, not the tool.
        return 2;
    }
    std::printf("levels ok\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The pair is looked for anywhere on the line, because --mode may follow the command word.
    // This must come before the parking commands, whose parsers do not know --mode and would
    // answer with the usage text.
    for (int a = 1; a + 1 < argc; ++a) {
        if (std::strcmp(argv[a], "--mode") == 0 && std::strcmp(argv[a + 1], "water") == 0) {
            return WaterLevelsMain(argc, argv);
        }
    }
    if (argc >= 2 && std::strcmp(argv[1], "generate") == 0) {
        return Generate(argc, argv);
    }
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0) {
        return Check(argc, argv);
    }
    return Usage();
}
