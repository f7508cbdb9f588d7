#include "Checker.h"

#include <map>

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

}  // namespace

std::vector<std::string> CheckLevels(const std::filesystem::path& folder) {
    std::vector<std::string> faults;
    std::vector<LevelFile::Level> levels;
    for (int32_t index = 0;; ++index) {
        const std::filesystem::path path = folder / LevelFile::LevelFileName(index);
        if (!std::filesystem::exists(path)) {
            break;
        }
        std::string error;
        std::optional<LevelFile::Level> level = LevelFile::ReadLevel(path, error);
        if (!level) {
            faults.push_back(path.filename().string() + ": " + error);
            continue;
        }
        levels.push_back(std::move(*level));
    }
    if (levels.empty() && faults.empty()) {
        faults.push_back("no level files in " + folder.string());
        return faults;
    }
    if (levels.size() % kLevelsPerPack != 0) {
        faults.push_back(std::to_string(levels.size()) + " levels do not make whole packs of " +
                         std::to_string(kLevelsPerPack));
    }
    ParkingSolver solver;
    std::map<std::string, std::vector<std::size_t>> families;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const LevelFile::Level& level = levels[k];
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
        if (k % kLevelsPerPack != 0 && level.bestMove < levels[k - 1].bestMove) {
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
            if (!component.Explore(Normalised(levels[k].map), 5000000)) {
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
