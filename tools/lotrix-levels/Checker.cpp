#include "Checker.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <map>
#include <optional>
#include <string_view>

#include "Generator.h"
#include "LevelFile.h"
#include "rules/parking/ParkingSolver.h"
#include "rules/parking/ReachableBoards.h"

namespace Gameplays::Lotrix::Levels {

namespace {

constexpr int kLevelsPerPack = 30;

bool SameBoards(const MapSolution& a, const MapSolution& b) {
    if (a.MoveCount != b.MoveCount || a.Moves.size() != b.Moves.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.Moves.size(); ++k) {
        if (!a.Moves[k].Equals(b.Moves[k]) ||
            (k > 0 && a.Moves[k].highlightIndex != b.Moves[k].highlightIndex)) {
            return false;
        }
    }
    return true;
}

// The level numbers of the "Level (N).json" files of a folder, 0-based and ascending; other
// files are no levels. Nothing, with the fault in `error`, when the folder cannot be listed.
std::optional<std::vector<int32_t>> LevelIndicesIn(const std::filesystem::path& folder,
                                                   std::string& error) {
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder, ec);
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::vector<int32_t> indices;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view kPrefix = "Level (";
        if (!name.starts_with(kPrefix)) {
            continue;
        }
        const char* first = name.data() + kPrefix.size();
        int32_t number = 0;
        const auto [end, fault] = std::from_chars(first, name.data() + name.size(), number);
        // Only the names the game opens: "Level (7).json", not "Level (07).json".
        if (fault == std::errc() && number >= 1 && name == LevelFile::LevelFileName(number - 1)) {
            indices.push_back(number - 1);
        }
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}

}  // namespace

std::vector<std::string> CheckLevels(const std::filesystem::path& folder) {
    std::vector<std::string> faults;
    std::string error;
    const std::optional<std::vector<int32_t>> indices = LevelIndicesIn(folder, error);
    if (!indices) {
        faults.push_back(error);
        return faults;
    }
    if (indices->empty()) {
        faults.push_back("no level files in " + folder.string());
        return faults;
    }
    // Every level keeps its own file's number, so that a file that is missing or cannot be read
    // is reported once and the levels after it are still checked as themselves.
    const std::size_t count = static_cast<std::size_t>(indices->back()) + 1;
    std::vector<std::optional<LevelFile::Level>> levels(count);
    for (std::size_t k = 0, next = 0; k < count; ++k) {
        const std::string name = LevelFile::LevelFileName(static_cast<int32_t>(k));
        if ((*indices)[next] != static_cast<int32_t>(k)) {
            faults.push_back(name + ": missing");
            continue;
        }
        ++next;
        try {
            levels[k] = LevelFile::ReadLevel(folder / name, error);
        } catch (const std::exception& thrown) {
            error = thrown.what();  // reported against this file; the others are still checked
        }
        if (!levels[k]) {
            faults.push_back(name + ": " + error);
        }
    }
    if (count % kLevelsPerPack != 0) {
        faults.push_back(std::to_string(count) + " levels do not make whole packs of " +
                         std::to_string(kLevelsPerPack));
    }
    ParkingSolver solver;
    std::map<std::string, std::vector<std::size_t>> families;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (!levels[k]) {
            continue;
        }
        const LevelFile::Level& level = *levels[k];
        const std::string where = LevelFile::LevelFileName(static_cast<int32_t>(k)) + ": ";
        const auto fault = [&](const std::string& what) { faults.push_back(where + what); };
        if (level.index != static_cast<int32_t>(k) ||
            level.name != "Level (" + std::to_string(k + 1) + ")" ||
            level.pack != level.index / kLevelsPerPack) {
            fault("name, index or pack out of order");
        }
        if (!level.map.TestMap()) {
            fault("the board fails TestMap");
            continue;
        }
        const SolveResult solved = solver.Solve(level.map);
        if (!solved.solution) {
            fault("the board has no way out");
            continue;
        }
        if (!SameBoards(*solved.solution, *level.preMapSolution)) {
            fault("the stored solution is not the solver's");
        }
        if (level.bestMove != solved.solution->MoveCount) {
            fault("bestMove " + std::to_string(level.bestMove) + " is not the optimum " +
                  std::to_string(solved.solution->MoveCount));
        }
        if (!(level.bestMove < level.star1 && level.star1 < level.star2)) {
            fault("move limits do not rise: " + std::to_string(level.bestMove) + ", " +
                  std::to_string(level.star1) + ", " + std::to_string(level.star2));
        }
        const std::vector<LevelFile::TutPointer> pointers =
            level.isTutLevel ? LevelFile::TutPointersFor(*solved.solution)
                             : std::vector<LevelFile::TutPointer>{};
        if (level.tutPointers != pointers) {
            fault(level.isTutLevel ? "tutorial pointers do not follow the solution"
                                   : "pointers on a level that is no tutorial");
        }
        if (level.cellSize.x <= 0 || level.cellSize.y <= 0 || level.spaceDistance.x < 0 ||
            level.spaceDistance.y < 0) {
            fault("bad layout values");
        }
        if (k % kLevelsPerPack != 0 && levels[k - 1] && level.bestMove < levels[k - 1]->bestMove) {
            fault("easier than the level before it in its pack");
        }
        families[FamilyOf(level.map)].push_back(k);
    }
    // Only boards of one car family can reach each other; compare their sets of boards.
    ReachableBoards component;
    for (const auto& [family, members] : families) {
        if (members.size() < 2) {
            continue;
        }
        std::map<uint64_t, std::size_t> seen;
        for (std::size_t k : members) {
            if (!component.Explore(Normalised(levels[k]->map), 5000000)) {
                faults.push_back(LevelFile::LevelFileName(static_cast<int32_t>(k)) +
                                 ": cannot explore its boards");
                continue;
            }
            const auto [at, fresh] = seen.emplace(component.Canonical(), k);
            if (!fresh) {
                faults.push_back(LevelFile::LevelFileName(static_cast<int32_t>(k)) + ": reaches " +
                                 LevelFile::LevelFileName(static_cast<int32_t>(at->second)));
            }
        }
    }
    return faults;
}

}  // namespace Gameplays::Lotrix::Levels
