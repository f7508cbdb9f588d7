/*
 * Turns the generate and check command lines for water levels into calls to the generator and the
 * checker, and their outcome into an exit status. Generate writes the new set into the folder and
 * then deletes the numbered files that follow it. Check prints each fault on stderr. A bad command
 * line or a faulty level set gives 2, a failed write gives 1.
 */
#include "WaterCommands.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CommandLine.h"
#include "WaterChecker.h"
#include "WaterGenerator.h"
#include "platform/engine/SafeFile.h"

namespace {

using namespace WaterSort;

int Usage() {
    std::fprintf(stderr,
                 "usage: lotrix-levels generate --mode water [--seed N] [--levels N] "
                 "[--threads N] --out DIR\n"
                 "       lotrix-levels check --mode water [--expect N] [--threads N] "
                 "--levels DIR\n");
    return 2;
}

using LevelTools::ReadNumber;

int Generate(int argc, char** argv) {
    Levels::WaterGeneratorOptions options;
    std::filesystem::path out;
    for (int a = 2; a < argc; ++a) {
        const std::string flag = argv[a];
        // Each flag takes a value, so a last word without one is refused before it is even looked
        // at.
        if (a + 1 >= argc) {
            return Usage();
        }
        const char* value = argv[++a];
        long number = 0;
        if (flag == "--mode") {
            // The mode was settled by the caller; its value is passed over.
            continue;
        } else if (flag == "--out") {
            out = value;
        } else if (flag == "--seed" && ReadNumber(value, 0, 1L << 40, number)) {
            options.seed = static_cast<uint64_t>(number);
        } else if (flag == "--levels" && ReadNumber(value, 1, 10000, number)) {
            options.levels = static_cast<int>(number);
        } else if (flag == "--threads" && ReadNumber(value, 1, 64, number)) {
            options.threads = static_cast<int>(number);
        } else {
            // Also reached by a known number flag whose value ReadNumber refuses, as with
            // --threads 65: the failed condition falls through the whole chain.
            return Usage();
        }
    }
    if (out.empty()) {
        return Usage();
    }
    const std::vector<WaterLevel> levels = Levels::GenerateWaterLevels(options);
    for (const WaterLevel& level : levels) {
        if (auto error = Engine::WriteFileAtomically(out / WaterLevelFileName(level.index),
                                                     WaterLevelText(level))) {
            std::fprintf(stderr, "lotrix-levels: %s\n", error->c_str());
            return 1;
        }
    }
    // Level files past the new last one would otherwise be read as more levels.
    for (int32_t index = static_cast<int32_t>(levels.size());; ++index) {
        std::error_code ignored;
        // remove gives false for a file that is not there, which ends the loop at the first gap.
        // With 300 levels written over 320, indexes 300 to 319 go and 320 stops it.
        if (!std::filesystem::remove(out / WaterLevelFileName(index), ignored)) {
            break;
        }
    }
    std::fprintf(stderr, "wrote %zu water-sort levels to %s (%d to %d colours)\n", levels.size(),
                 out.string().c_str(), levels.front().colours, levels.back().colours);
    return 0;
}

int Check(int argc, char** argv) {
    std::filesystem::path folder;
    long expected = 1;
    long threads = 4;
    for (int a = 2; a < argc; ++a) {
        const std::string flag = argv[a];
        if (a + 1 >= argc) {
            return Usage();
        }
        const char* value = argv[++a];
        if (flag == "--mode") {
            continue;
        } else if (flag == "--levels") {
            folder = value;
        } else if (flag == "--expect" && ReadNumber(value, 1, 100000, expected)) {
        } else if (flag == "--threads" && ReadNumber(value, 1, 64, threads)) {
        } else {
            // An accepted --expect or --threads needs no body above, since ReadNumber stores the
            // number while the condition is tested.
            return Usage();
        }
    }
    if (folder.empty()) {
        return Usage();
    }
    const std::vector<std::string> faults =
        Levels::CheckWaterLevels(folder, static_cast<int>(expected), static_cast<int>(threads));
    for (const std::string& fault : faults) {
        std::fprintf(stderr, "lotrix-levels: %s\n", fault.c_str());
    }
    if (!faults.empty()) {
        return 2;
    }
    std::printf("water levels ok\n");
    return 0;
}

}  // namespace

int WaterLevelsMain(int argc, char** argv) {
    // The command must be the first word, so --mode water placed before it ends in the usage text.
    if (argc >= 2 && std::string(argv[1]) == "generate") {
        return Generate(argc, argv);
    }
    if (argc >= 2 && std::string(argv[1]) == "check") {
        return Check(argc, argv);
    }
    return Usage();
}
