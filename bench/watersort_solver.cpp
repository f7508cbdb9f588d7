// The water-sort solver on the studio's reference level set, in both searches (fewest pours and
// any win). Before the Google Benchmark runs, the reference solver is run as a child process on
// the same file, alternating with ours; the answers are compared line by line and the time ratio
// is printed (absolute times drift on shared machines; the ratio in one run does not).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "levels/watersort/WaterLevelSet.h"
#include "platform/engine/SafeFile.h"
#include "rules/watersort/WaterSortSolver.h"

// POSIX leaves this declaration to the program; it is passed on so that the child inherits our
// environment.
extern char** environ;

namespace {

using namespace WaterSort;

const std::filesystem::path kSetFile =
    std::filesystem::path(LOTRIX_SHARED_DATA_DIR) / "watersort-levels.json";

// Filled once by main before anything is solved, then only read. Lists of deals built from it
// share its indexes.
std::vector<WaterSetEntry> entries;

// Our answer lines for the set, in the reference's format without the time line.
std::string OursLines(WaterSortSolver& solver, WaterSearch search) {
    std::string out;
    for (const WaterSetEntry& entry : entries) {
        // The explored count goes into the line as well, so a search with the same answers but a
        // different count still compares as different.
        const WaterSolveResult r = solver.Solve(entry.TubesInPlay(false), entry.capacity, search);
        out += entry.name + "\t" + (r.solvable ? "true" : "false") + "\t" +
               (r.minPours ? std::to_string(*r.minPours) : "null") + "\t" +
               std::to_string(r.explored) + "\n";
    }
    return out;
}

// Our time for one pass over the set, best of `repeat` passes, in milliseconds.
double OursMs(WaterSortSolver& solver, WaterSearch search, int repeat) {
    // The deals are laid out beforehand so that only the solving is timed.
    std::vector<std::vector<TubeContents>> deals;
    for (const WaterSetEntry& entry : entries) {
        deals.push_back(entry.TubesInPlay(false));
    }
    double best = 1e300;
    for (int r = 0; r < repeat; ++r) {
        double total = 0;
        for (std::size_t k = 0; k < deals.size(); ++k) {
            const auto begin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(solver.Solve(deals[k], entries[k].capacity, search));
            total +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                    .count();
        }
        // The minimum is taken over whole passes, not per level: passes of 12, 10 and 11 ms give
        // 10.
        best = std::min(best, total);
    }
    return best;
}

// The reference's whole output for the set; nothing when it is not built or fails.
std::optional<std::string> ReferenceOutput(bool any, int repeat) {
#ifdef LOTRIX_WSREF_PATH
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its standard output into the pipe and drops its copy of the read end.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // posix_spawn takes pointers to writable characters, so each argument lives in a named string
    // that outlasts the call.
    std::string program = LOTRIX_WSREF_PATH;
    std::string anyFlag = "--any";
    std::string repeatFlag = "--repeat";
    std::string repeatCount = std::to_string(repeat);
    std::string path = kSetFile.string();
    std::vector<char*> argv{program.data()};
    if (any) {
        argv.push_back(anyFlag.data());
    }
    argv.insert(argv.end(), {repeatFlag.data(), repeatCount.data(), path.data(), nullptr});
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string output;
    char buffer[4096];
    // Reading ends once no write end is open, which is why ours is closed first. The pipe is
    // emptied before waiting for the child, because a child blocked on a full pipe would never
    // exit.
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    // posix_spawn returns its error directly; it is checked only here so that a failed start also
    // closes both pipe ends.
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The time line marks a usable run; output without it is treated as no reference.
    if (output.rfind("total_ms\t") == std::string::npos) {
        return std::nullopt;
    }
    return output;
#else
    (void)any;
    (void)repeat;
    return std::nullopt;
#endif
}

void CompareWithReference() {
    WaterSortSolver solver;
    const int rounds = 5;
    const int repeat = 3;
    std::printf("%-14s %6s %12s %12s %10s %10s %10s\n", "search", "levels", "ours ms", "ref ms",
                "ratio", "best", "answers");
    for (const bool any : {false, true}) {
        const WaterSearch search = any ? WaterSearch::AnyWin : WaterSearch::MinimumPours;
        const std::string mine = OursLines(solver, search);
        std::vector<double> ratios;
        double ours = 1e300;
        double reference = 1e300;
        std::string answers = "no ref";
        for (int round = 0; round < rounds; ++round) {
            // The two programs run back to back in each round, so slow drift of the machine
            // affects both sides of a ratio alike.
            const std::optional<std::string> ref = ReferenceOutput(any, repeat);
            const double ms = OursMs(solver, search, repeat);
            ours = std::min(ours, ms);
            if (ref) {
                const std::size_t at = ref->rfind("total_ms\t");
                // Skips the nine characters of "total_ms" and its tab; the text before that
                // position is what gets compared with our lines.
                const double refMs = std::stod(ref->substr(at + 9));
                reference = std::min(reference, refMs);
                ratios.push_back(ms / refMs);
                answers = ref->substr(0, at) == mine ? "identical" : "DIFFER";
            }
        }
        std::sort(ratios.begin(), ratios.end());
        // With five ratios this is the third smallest; with an even number it is the upper of the
        // middle two.
        const double median = ratios.empty() ? 0 : ratios[ratios.size() / 2];
        // Without a reference the columns that depend on it print 0 rather than the 1e300 starting
        // value.
        std::printf("%-14s %6zu %12.3f %12.3f %10.3f %10.3f %10s\n",
                    any ? "any win" : "fewest pours", entries.size(), ours,
                    ratios.empty() ? 0.0 : reference, median,
                    ratios.empty() ? 0.0 : ours / reference, answers.c_str());
    }
    std::printf(
        "ratio = our time / the reference's time on the same levels (median of %d alternating "
        "rounds, each the best of %d passes); best = best of ours / best of the reference\n\n",
        rounds, repeat);
}

void SolveSet(benchmark::State& state) {
    const WaterSearch search = state.range(0) ? WaterSearch::AnyWin : WaterSearch::MinimumPours;
    WaterSortSolver solver;
    std::vector<std::vector<TubeContents>> deals;
    for (const WaterSetEntry& entry : entries) {
        deals.push_back(entry.TubesInPlay(false));
    }
    for (auto _ : state) {
        for (std::size_t k = 0; k < deals.size(); ++k) {
            benchmark::DoNotOptimize(solver.Solve(deals[k], entries[k].capacity, search));
        }
    }
    // Each iteration solves the whole set, so 50 iterations over 200 levels in 2 s report 5000
    // levels per second.
    state.counters["levels/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * deals.size()), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::string> text = Engine::ReadWholeFile(kSetFile);
    if (!text) {
        std::fprintf(stderr, "no reference level set at %s; nothing to measure\n",
                     kSetFile.string().c_str());
        // A missing level file ends the program with success, so it does not count as a failed
        // run.
        return 0;
    }
    WaterSetReading reading = ReadWaterLevelSet(*text);
    entries = std::move(reading.entries);
    // Runs before the benchmark flags are parsed, so a filter on the command line does not skip
    // it.
    CompareWithReference();
    benchmark::RegisterBenchmark("WaterSortSolver/fewest_pours", SolveSet)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WaterSortSolver/any_win", SolveSet)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
