#include "rules/parking/ParkingSolver.h"

#include <algorithm>
#include <deque>

#include "rules/parking/MapRecord.h"

namespace Gameplays::Lotrix {

namespace {

constexpr int kInitialTableBits = 10;

inline uint64_t Spread(uint64_t key) {
    return key * 0x9E3779B97F4A7C15ULL;
}

std::shared_ptr<MapSolution> SolutionOfStart(const Map& initial) {
    auto solution = std::make_shared<MapSolution>();
    solution->MoveCount = 0;
    solution->Moves.push_back(initial);
    return solution;
}

}  // namespace

void ParkingSolver::Grow() {
    const int bits = 64 - tableShift_ + 1;
    table_.assign(std::size_t{1} << bits, CompactBoard::kNoKey);
    tableMask_ = (uint64_t{1} << bits) - 1;
    tableShift_ = 64 - bits;
    for (uint64_t key : keys_) {
        uint64_t slot = Spread(key) >> tableShift_;
        while (table_[slot] != CompactBoard::kNoKey) {
            slot = (slot + 1) & tableMask_;
        }
        table_[slot] = key;
    }
}

inline bool ParkingSolver::Insert(uint64_t key) {
    uint64_t slot = Spread(key) >> tableShift_;
    for (;;) {
        const uint64_t held = table_[slot];
        if (held == key) {
            return false;
        }
        if (held == CompactBoard::kNoKey) {
            table_[slot] = key;
            return true;
        }
        slot = (slot + 1) & tableMask_;
    }
}

int64_t ParkingSolver::Search() {
    keys_.clear();
    occupancy_.clear();
    parent_.clear();
    movedCar_.clear();
    table_.assign(std::size_t{1} << kInitialTableBits, CompactBoard::kNoKey);
    tableMask_ = (uint64_t{1} << kInitialTableBits) - 1;
    tableShift_ = 64 - kInitialTableBits;

    const uint64_t start = board_.StartKey();
    const uint64_t startCells = board_.Occupancy(start);
    Insert(start);
    keys_.push_back(start);
    occupancy_.push_back(startCells);
    parent_.push_back(0);
    movedCar_.push_back(-1);
    if (board_.IsWinnable(start, startCells)) {
        return 0;
    }
    // The queue is the list of boards in the order they were found. The first winnable board
    // found is the first the plain search dequeues among those that can drive out, and its
    // first successor (the player's car all the way right) is the goal the plain search
    // returns, so the search stops as soon as it finds one.
    int64_t found = -1;
    for (std::size_t head = 0; head < keys_.size() && found < 0; ++head) {
        const uint64_t key = keys_[head];
        const uint64_t cells = occupancy_[head];
        // The slides of the car that just moved all lead to boards its parent already found.
        board_.ForEachSuccessor(key, cells, movedCar_[head], [&](int car, int to, uint64_t next) {
            if (found >= 0) {
                return;
            }
            if ((keys_.size() + 1) * 2 > table_.size()) {
                Grow();
            }
            if (!Insert(next)) {
                return;
            }
            const int from = board_.Position(key, car);
            const uint64_t nextCells =
                (cells & ~board_.CellsOf(car, from)) | board_.CellsOf(car, to);
            keys_.push_back(next);
            occupancy_.push_back(nextCells);
            parent_.push_back(static_cast<uint32_t>(head));
            movedCar_.push_back(static_cast<int8_t>(car));
            if (board_.IsWinnable(next, nextCells)) {
                found = static_cast<int64_t>(keys_.size()) - 1;
            }
        });
    }
    return found;
}

SolveResult ParkingSolver::Solve(const Map& initial) {
    SolveResult result;
    if (initial.IsAtExit()) {
        result.solution = SolutionOfStart(initial);
        result.explored = 1;
        return result;
    }
    if (!board_.Prepare(initial)) {
        result.solution = FindSolutionBFSStraight(initial, &result.explored);
        return result;
    }
    const int64_t found = Search();
    result.explored = keys_.size();
    if (found < 0) {
        return result;
    }
    std::vector<std::size_t> chain;
    for (std::size_t at = static_cast<std::size_t>(found); at != 0; at = parent_[at]) {
        chain.push_back(at);
    }
    std::reverse(chain.begin(), chain.end());
    auto solution = std::make_shared<MapSolution>();
    solution->Moves.reserve(chain.size() + 2);
    solution->Moves.push_back(initial);
    for (std::size_t at : chain) {
        solution->Moves.push_back(board_.Decode(keys_[at], movedCar_[at]));
    }
    const uint64_t last = keys_[static_cast<std::size_t>(found)];
    const uint64_t out = board_.Moved(last, 0, board_.Position(last, 0), board_.ExitPosition());
    solution->Moves.push_back(board_.Decode(out, 0));
    solution->MoveCount = static_cast<int32_t>(solution->Moves.size()) - 1;
    result.solution = std::move(solution);
    return result;
}

std::optional<int32_t> ParkingSolver::SolveMoves(const Map& initial, std::size_t* explored) {
    if (initial.IsAtExit() || !board_.Prepare(initial)) {
        SolveResult result = Solve(initial);
        if (explored) {
            *explored = result.explored;
        }
        if (!result.solution) {
            return std::nullopt;
        }
        return result.solution->MoveCount;
    }
    const int64_t found = Search();
    if (explored) {
        *explored = keys_.size();
    }
    if (found < 0) {
        return std::nullopt;
    }
    int32_t moves = 1;
    for (std::size_t at = static_cast<std::size_t>(found); at != 0; at = parent_[at]) {
        ++moves;
    }
    return moves;
}

std::shared_ptr<MapSolution> FindSolutionBFSStraight(const Map& initial, std::size_t* explored) {
    std::deque<std::shared_ptr<MapRecord>> queue;
    MapSet visited;
    bool startSeen = false;
    const auto touched = [&] { return visited.size() + (startSeen ? 0 : 1); };

    auto start = std::make_shared<MapRecord>();
    start->Map = initial;
    start->MoveCount = 0;
    start->KnownBoards = std::make_shared<MapSet>();
    queue.push_back(start);
    while (!queue.empty()) {
        std::shared_ptr<MapRecord> node = queue.front();
        queue.pop_front();
        if (node->Map.IsAtExit()) {
            auto solution = std::make_shared<MapSolution>();
            solution->MoveCount = node->MoveCount;
            for (const MapRecord* at = node.get(); at; at = at->PreviousMove.get()) {
                solution->Moves.push_back(at->Map);
            }
            std::reverse(solution->Moves.begin(), solution->Moves.end());
            if (explored) {
                *explored = touched();
            }
            return solution;
        }
        for (const Map& next : node->Map.GetLegalMoves()) {
            if (!visited.insert(next).second) {
                continue;
            }
            startSeen = startSeen || next.Equals(initial);
            auto record = std::make_shared<MapRecord>();
            record->Map = next;
            record->MoveCount = node->MoveCount + 1;
            record->PreviousMove = node;
            queue.push_back(std::move(record));
        }
    }
    if (explored) {
        *explored = touched();
    }
    return nullptr;
}

std::shared_ptr<MapSolution> FindSolutionBFS(const Map& initial) {
    ParkingSolver solver;
    return solver.Solve(initial).solution;
}

}  // namespace Gameplays::Lotrix
