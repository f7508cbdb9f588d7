// The parking solver on the studio's reference boards: the whole set, the 51-move board and the
// largest board with no way out. Before the Google Benchmark runs, the reference solver is run
// as a child process on the same boards, alternating with ours, and the time ratio is printed
// (absolute times drift on shared machines; the ratio in one run does not).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/SafeFile.h"
#include "rules/parking/ParkingSolver.h"

// Times ParkingSolver on three board sets taken from one JSON file, first against a reference
// program and then under Google Benchmark. LoadSets fills the global sets and writes each one to a
// temporary file, because the reference runs as a separate process and reads its boards from disk.
// CompareWithReference alternates ReferenceMs and OursMs on the same set and prints the ratios.
// The registered benchmarks then pick a set by its index, so LoadSets must succeed first and the
// order of sets must match the arguments in main.
extern char** environ;

namespace {

using namespace Gameplays::Lotrix;

// Holds the same boards twice: boards for our solver, json for the file given to the reference.
// Both must be changed together, or the two sides would be timed on different work.
struct BoardSet {
    std::string name;
    std::vector<Map> boards;
    nlohmann::json json = nlohmann::json::array();
    std::filesystem::path file;
};

std::vector<BoardSet> sets;

// The at() calls throw on a missing key, so a malformed board stops the run and is not measured as
// something else.
Map MapOf(const nlohmann::json& json) {
    std::vector<Car> cars;
    for (const nlohmann::json& car : json.at("cars")) {
        cars.emplace_back(car.at("column").get<int32_t>(), car.at("row").get<int32_t>(),
                          car.at("length").get<int32_t>(),
                          static_cast<Orientation>(car.at("orientation").get<int32_t>()));
    }
    return Map(json.at("width").get<int32_t>(), json.at("height").get<int32_t>(),
               MakeCars(std::move(cars)));
}

bool LoadSets() {
    const std::filesystem::path file =
        std::filesystem::path(LOTRIX_SHARED_DATA_DIR) / "parking-boards.json";
    std::ifstream in(file);
    if (!in) {
        return false;
    }
    const nlohmann::json all = nlohmann::json::parse(in);
    BoardSet whole{"whole set", {}, nlohmann::json::array(), {}};
    BoardSet longest{"51-move board", {}, nlohmann::json::array(), {}};
    BoardSet unsolvable{"largest unsolvable", {}, nlohmann::json::array(), {}};
    // Starts below any count, so the first board without a solution is taken even if its count is
    // 0.
    int64_t largest = -1;
    for (const nlohmann::json& entry : all) {
        whole.boards.push_back(MapOf(entry.at("map")));
        whole.json.push_back(entry);
        // Assigns rather than appends: the set holds one board, and if several need 51 moves the
        // last one is kept.
        if (entry.at("optimal_moves") == 51) {
            longest.boards = {whole.boards.back()};
            longest.json = nlohmann::json::array({entry});
        }
        // A null optimal_moves marks a board with no solution. Among these the highest
        // states_reachable wins; on a tie the earlier board stays.
        if (entry.at("optimal_moves").is_null() &&
            entry.at("states_reachable").get<int64_t>() > largest) {
            largest = entry.at("states_reachable").get<int64_t>();
            unsolvable.boards = {whole.boards.back()};
            unsolvable.json = nlohmann::json::array({entry});
        }
    }
    // These positions, 0, 1 and 2, are the benchmark arguments used in main and the index in
    // SolveWithBoards.
    sets = {whole, longest, unsolvable};
    // The process id keeps two runs at the same time from overwriting each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lotrix-bench-" + std::to_string(::getpid()));
    for (std::size_t k = 0; k < sets.size(); ++k) {
        sets[k].file = folder / ("set" + std::to_string(k) + ".json");
        // A true result means the write failed.
        if (Engine::WriteFileAtomically(sets[k].file, sets[k].json.dump())) {
            return false;
        }
    }
    return true;
}

// Our time for one pass over the set, best of `repeat` passes, in milliseconds.
double OursMs(ParkingSolver& solver, const BoardSet& set, int repeat) {
    double best = 1e300;
    for (int r = 0; r < repeat; ++r) {
        // The clock covers only the solving; the solver is built by the caller and reused over all
        // passes. Taking the lowest pass drops those slowed by other work on the machine.
        const auto begin = std::chrono::steady_clock::now();
        for (const Map& board : set.boards) {
            benchmark::DoNotOptimize(solver.SolveMoves(board));
        }
        best = std::min(best, std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - begin)
                                  .count());
    }
    return best;
}

// The reference's own "total_ms" for the set, best of `repeat` passes; nothing when it is not
// built or fails.
std::optional<double> ReferenceMs(const BoardSet& set, int repeat) {
#ifdef LOTRIX_REFBFS_PATH
    // The local array hides the function of the same name, hence the :: in the call below.
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, which is how its report
    // reaches the read loop below.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // argv needs writable char pointers, so the arguments are kept in named strings that outlive
    // the spawn call.
    std::string program = LOTRIX_REFBFS_PATH;
    std::string repeatFlag = "--repeat";
    std::string repeatCount = std::to_string(repeat);
    std::string path = set.file.string();
    char* argv[] = {program.data(), repeatFlag.data(), repeatCount.data(), path.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string output;
    char buffer[4096];
    // Reading ends only when no write end is open, which is why the parent closes its own copy
    // first. Reading to the end before waiting also matters: a child with more output than the
    // pipe holds would block, and waiting for it would never finish.
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::size_t at = output.rfind("total_ms\t");
    // Also covers a program that could not be executed: posix_spawn may still report success then,
    // and the child exits without printing a total.
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // 9 is the length of "total_ms" and its tab. rfind picks the last such entry, and stod stops
    // at the first character after the number.
    return std::stod(output.substr(at + 9));
#else
    (void)set;
    (void)repeat;
    return std::nullopt;
#endif
}

void CompareWithReference() {
    ParkingSolver solver;
    const int rounds = 5;
    std::printf("%-20s %6s %12s %12s %10s %10s %12s\n", "set", "boards", "ours ms", "ref ms",
                "ratio", "best", "boards/s");
    for (const BoardSet& set : sets) {
        // A single board is solved quickly, so it gets 200 passes per round where the whole set
        // gets 5.
        const int repeat = set.boards.size() > 1 ? 5 : 200;
        std::vector<double> ratios;
        double ours = 1e300;
        double reference = 1e300;
        for (int round = 0; round < rounds; ++round) {
            const std::optional<double> ref = ReferenceMs(set, repeat);
            // Run right after the reference in the same round, so both sides see much the same
            // machine load and their ratio stays meaningful.
            const double mine = OursMs(solver, set, repeat);
            ours = std::min(ours, mine);
            if (ref) {
                reference = std::min(reference, *ref);
                ratios.push_back(mine / *ref);
            }
        }
        std::sort(ratios.begin(), ratios.end());
        // With 5 ratios this is the third smallest, so one disturbed round cannot shift it far. It
        // stays 0 when the reference gave no times.
        const double median = ratios.empty() ? 0 : ratios[ratios.size() / 2];
        // ours is in milliseconds, hence the factor 1000: 200 boards in 50 ms print as 4000
        // boards/s. A column that depends on the reference prints 0 when there is none.
        std::printf("%-20s %6zu %12.3f %12.3f %10.3f %10.3f %12.0f\n", set.name.c_str(),
                    set.boards.size(), ours, ratios.empty() ? 0.0 : reference, median,
                    ratios.empty() ? 0.0 : ours / reference, set.boards.size() / ours * 1000.0);
    }
    std::printf(
        "ratio = our time / the reference's time on the same boards (median of %d "
        "alternating rounds); best = best of ours / best of the reference\n\n",
        rounds);
}

void SolveSet(benchmark::State& state) {
    const BoardSet& set = sets[static_cast<std::size_t>(state.range(0))];
    ParkingSolver solver;
    for (auto _ : state) {
        for (const Map& board : set.boards) {
            benchmark::DoNotOptimize(solver.SolveMoves(board));
        }
    }
    state.SetLabel(set.name);
    // kIsRate divides the total number of boards solved by the elapsed time, so sets of different
    // sizes can be compared.
    state.counters["boards/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * set.boards.size()), benchmark::Counter::kIsRate);
    // The same rate inverted, which gives seconds per board; the console output shortens it with a
    // unit prefix such as u for micro.
    state.counters["per_board_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * set.boards.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// The full answer the game uses (the boards of the solution), on the 51-move board.
void SolveWithBoards(benchmark::State& state) {
    const BoardSet& set = sets[1];
    ParkingSolver solver;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.Solve(set.boards[0]));
    }
    state.SetLabel("51-move board, with the solution's boards");
}

}  // namespace

int main(int argc, char** argv) {
    if (!LoadSets()) {
        std::fprintf(stderr, "no reference boards in %s; nothing to measure\n",
                     LOTRIX_SHARED_DATA_DIR);
        // Exits with 0, so an absent data file does not count as a failed run.
        return 0;
    }
    // Runs before Initialize reads the command line, so benchmark flags such as a filter do not
    // affect the comparison.
    CompareWithReference();
    benchmark::RegisterBenchmark("ParkingSolver/whole_set", SolveSet)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ParkingSolver/board_51", SolveSet)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ParkingSolver/largest_unsolvable", SolveSet)
        ->Arg(2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ParkingSolver/board_51_with_boards", SolveWithBoards)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // The three files share one folder, so removing the parent of the first clears them all. It
    // comes last because the reference reads them, and a failed removal is ignored.
    std::filesystem::remove_all(sets[0].file.parent_path(), ignored);
    return 0;
}
