#include "LevelFileFuzzInput.h"

#include <exception>
#include <memory>
#include <string_view>

#include "levels/parking/LevelFile.h"
#include "rules/parking/CompactBoard.h"
#include "rules/parking/ParkingSolver.h"

namespace LevelFileFuzz {
namespace {

using namespace Gameplays::Lotrix;

// The same boards, made by the same cars, in the same order.
bool SameSolution(const MapSolution* a, const MapSolution* b) {
    if ((a == nullptr) != (b == nullptr)) {
        return false;
    }
    if (a == nullptr) {
        return true;
    }
    if (a->MoveCount != b->MoveCount || a->Moves.size() != b->Moves.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a->Moves.size(); ++k) {
        if (!a->Moves[k].Equals(b->Moves[k]) ||
            a->Moves[k].highlightIndex != b->Moves[k].highlightIndex) {
            return false;
        }
    }
    return true;
}

// Every board of the solution is one slide from the one before it, and the last is out.
bool Legal(const MapSolution& solution, const Map& start) {
    if (solution.Moves.empty() || !solution.Moves[0].Equals(start) ||
        solution.Moves.size() != static_cast<std::size_t>(solution.MoveCount) + 1) {
        return false;
    }
    for (std::size_t k = 1; k < solution.Moves.size(); ++k) {
        bool found = false;
        for (const Map& next : solution.Moves[k - 1].GetLegalMoves()) {
            found = found || next.Equals(solution.Moves[k]);
        }
        if (!found) {
            return false;
        }
    }
    return solution.Moves.back().IsAtExit();
}

bool CheckLevel(const LevelFile::Level& level, Outcomes& counts) {
    ++counts.levels;
    const Map& map = level.map;
    if (!map.TestMap() || map.CarCount() == 0 || !(*map.cars)[0].IsHorizontal() ||
        (*map.cars)[0].length != 2) {
        return false;  // the reader let a board through that the board check refuses
    }
    if (!level.preMapSolution ||
        level.preMapSolution->Moves.size() !=
            static_cast<std::size_t>(level.preMapSolution->MoveCount) + 1 ||
        !level.preMapSolution->Moves[0].Equals(map)) {
        return false;
    }
    // What the writer makes of it reads back as the same level.
    std::string error;
    const auto again = LevelFile::LevelFromText(LevelFile::LevelToText(level), error);
    if (!again || !again->map.Equals(map) || again->bestMove != level.bestMove ||
        again->grade != level.grade || again->tutPointers != level.tutPointers ||
        !SameSolution(again->preMapSolution.get(), level.preMapSolution.get())) {
        return false;
    }

    thread_local ParkingSolver solver;
    solver.SetStateBudget(kStateBudget);
    const SolveResult fast = solver.Solve(map);
    if (fast.exhausted) {
        ++counts.exhausted;
        return !fast.solution && fast.explored > kStateBudget;
    }
    if (fast.solution && !Legal(*fast.solution, map)) {
        return false;
    }
    ++(fast.solution ? counts.solved : counts.noWayOut);
    // Where the packed search took the board, the plain search answers the same. Only on small
    // searches: the plain one costs far more per board, and the small ones are where the two
    // part ways if they ever do.
    thread_local CompactBoard packed;
    if (fast.explored > kComparedStates || !packed.Prepare(map)) {
        return true;
    }
    std::size_t explored = 0;
    bool plainExhausted = false;
    const auto plain = FindSolutionBFSStraight(map, &explored, kStateBudget, &plainExhausted);
    return plainExhausted || SameSolution(fast.solution.get(), plain.get());
}

}  // namespace

bool RunOne(const std::uint8_t* data, std::size_t size, Outcomes* outcomes) {
    Outcomes ignored;
    auto& counts = outcomes ? *outcomes : ignored;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        std::string error;
        const auto level = LevelFile::LevelFromText(text, error);
        if (!level) {
            ++counts.refused;
            return !error.empty();  // a refusal always says why
        }
        return CheckLevel(*level, counts);
    } catch (const std::exception&) {
        return false;  // the reader must answer, never throw
    }
}

std::vector<std::string> Seeds() {
    const auto H = [](int32_t column, int32_t row, int32_t length = 2) {
        return Car(column, row, length, Orientation::Horizontal);
    };
    const auto V = [](int32_t column, int32_t row, int32_t length = 2) {
        return Car(column, row, length, Orientation::Vertical);
    };
    const std::vector<Map> boards = {
        Map(6, 6, MakeCars({H(0, 2), V(3, 1, 3), H(3, 5, 2)})),
        Map(6, 6,
            MakeCars({H(1, 2), V(0, 0, 3), H(1, 0), V(3, 0, 2), H(4, 0), V(2, 3), H(3, 3, 3),
                      V(5, 1, 2), H(0, 5, 3), V(4, 4)})),
        Map(8, 8, MakeCars({H(0, 3), V(2, 2, 3), V(5, 0, 3), H(6, 1), V(7, 3, 3), H(0, 6, 3)})),
        Map(9, 6, MakeCars({H(0, 2), V(2, 1, 3), V(3, 0), H(4, 0), V(7, 2)})),
        Map(6, 6, MakeCars({H(0, 2), V(4, 0, 3), V(4, 3, 3), H(0, 0)})),  // no way out
    };
    std::vector<std::string> seeds;
    for (std::size_t k = 0; k < boards.size(); ++k) {
        LevelFile::Level level;
        level.index = static_cast<int32_t>(k);
        level.name = "Level (" + std::to_string(k + 1) + ")";
        level.map = boards[k];
        level.preMapSolution = FindSolutionBFS(level.map);
        if (!level.preMapSolution) {
            level.preMapSolution = std::make_shared<MapSolution>();
            level.preMapSolution->Moves.push_back(level.map);
        }
        level.bestMove = level.preMapSolution->MoveCount;
        level.star1 = level.bestMove + 2;
        level.star2 = level.bestMove + 5;
        level.isTutLevel = k == 0;
        if (level.isTutLevel) {
            level.tutPointers = LevelFile::TutPointersFor(*level.preMapSolution);
        }
        LevelFile::SetDefaultLayout(level);
        level.grade = {static_cast<int32_t>(level.map.CarCount()), 1, 40};
        seeds.push_back(LevelFile::LevelToText(level));
    }
    return seeds;
}

}  // namespace LevelFileFuzz
