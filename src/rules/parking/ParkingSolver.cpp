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
    for (const Node& node : nodes_) {
        uint64_t slot = Spread(node.key) >> tableShift_;
        while (table_[slot] != CompactBoard::kNoKey) {
            slot = (slot + 1) & tableMask_;
        }
        table_[slot] = node.key;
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
    nodes_.clear();
    table_.assign(std::size_t{1} << kInitialTableBits, CompactBoard::kNoKey);
    tableMask_ = (uint64_t{1} << kInitialTableBits) - 1;
    tableShift_ = 64 - kInitialTableBits;

    const uint64_t start = board_.StartKey();
    const uint64_t startCells = board_.Occupancy(start);
    Insert(start);
    nodes_.push_back({start, startCells, board_.TransposedOccupancy(start), 0, -1, 0});
    if (board_.IsWinnable(start, startCells)) {
        return 0;
    }
    const int carCount = board_.CarCount();
    // The successors of one board, in the generator's order, before they are looked up.
    constexpr int kMaxSuccessors = CompactBoard::kMaxCars * CompactBoard::kMaxPositions;
    Node next[kMaxSuccessors];

    // The queue is the list of boards in the order they were found. The first winnable board
    // found is the first the plain search dequeues among those that can drive out, and its
    // first successor (the player's car all the way right) is the goal the plain search
    // returns, so the search stops as soon as it finds one. A board being expanded is never
    // winnable, so its slides never include the one into the exit.
    //
    // Two kinds of successors are known to be found already and are not looked up:
    // - slides of the car that just moved: the parent found every one of them;
    // - slides of a car with a lower index than the one that just moved, when the two slides
    //   stay clear of each other: the parent made that slide first (lower cars come first in
    //   the generator), so the board it made is ahead in the queue and found this one already.
    for (std::size_t head = 0; head < nodes_.size(); ++head) {
        if (budget_ != 0 && nodes_.size() > budget_) {
            exhausted_ = true;
            return -1;
        }
        const Node node = nodes_[head];
        int count = 0;
        const int moved = node.movedCar;
        const uint64_t lastSwept =
            moved < 0 ? 0
                      : board_.SweptCells(moved, node.movedFrom, board_.Position(node.key, moved));
        for (int i = 0; i < carCount; ++i) {
            if (i == moved || board_.MaxPosition(i) == 0) {
                continue;
            }
            const bool earlier = i < moved;
            if (earlier && (board_.LineCells(i) & lastSwept) == 0) {
                continue;
            }
            const int p = board_.Position(node.key, i);
            const uint64_t others = node.cells & ~board_.CellsOf(i, p);
            const uint64_t othersT = node.cellsT & ~board_.TransposedCellsOf(i, p);
            const int reach = board_.Reach(i, p, others, othersT);
            const int low = reach & 0xFF;
            const int high = reach >> 8;
            if (low == high) {
                continue;
            }
            const auto add = [&](int q) {
                if (earlier && (board_.SweptCells(i, p, q) & lastSwept) == 0) {
                    return;
                }
                next[count++] = {board_.Moved(node.key, i, p, q),
                                 others | board_.CellsOf(i, q),
                                 othersT | board_.TransposedCellsOf(i, q),
                                 static_cast<uint32_t>(head),
                                 static_cast<int16_t>(i),
                                 static_cast<int16_t>(p)};
            };
            // Horizontal: right then left; vertical: up then down; the farther slide first.
            if (board_.IsHorizontal(i)) {
                for (int q = high; q > p; --q) {
                    add(q);
                }
                for (int q = low; q < p; ++q) {
                    add(q);
                }
            } else {
                for (int q = low; q < p; ++q) {
                    add(q);
                }
                for (int q = high; q > p; --q) {
                    add(q);
                }
            }
        }
        if ((nodes_.size() + static_cast<std::size_t>(count)) * 2 > table_.size()) {
            Grow();
        }
        for (int j = 0; j < count; ++j) {
            __builtin_prefetch(&table_[Spread(next[j].key) >> tableShift_]);
        }
        for (int j = 0; j < count; ++j) {
            if (!Insert(next[j].key)) {
                continue;
            }
            nodes_.push_back(next[j]);
            if (board_.IsWinnable(next[j].key, next[j].cells)) {
                return static_cast<int64_t>(nodes_.size()) - 1;
            }
        }
    }
    return -1;
}

SolveResult ParkingSolver::Solve(const Map& initial) {
    SolveResult result;
    exhausted_ = false;
    if (initial.IsAtExit()) {
        result.solution = SolutionOfStart(initial);
        result.explored = 1;
        return result;
    }
    if (!board_.Prepare(initial)) {
        result.solution = FindSolutionBFSStraight(initial, &result.explored, budget_, &exhausted_);
        result.exhausted = exhausted_;
        return result;
    }
    const int64_t found = Search();
    result.explored = nodes_.size();
    result.exhausted = exhausted_;
    if (found < 0) {
        return result;
    }
    std::vector<std::size_t> chain;
    for (std::size_t at = static_cast<std::size_t>(found); at != 0; at = nodes_[at].parent) {
        chain.push_back(at);
    }
    std::reverse(chain.begin(), chain.end());
    auto solution = std::make_shared<MapSolution>();
    solution->Moves.reserve(chain.size() + 2);
    solution->Moves.push_back(initial);
    for (std::size_t at : chain) {
        solution->Moves.push_back(board_.Decode(nodes_[at].key, nodes_[at].movedCar));
    }
    const uint64_t last = nodes_[static_cast<std::size_t>(found)].key;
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
    exhausted_ = false;
    const int64_t found = Search();
    if (explored) {
        *explored = nodes_.size();
    }
    if (found < 0) {
        return std::nullopt;
    }
    int32_t moves = 1;
    for (std::size_t at = static_cast<std::size_t>(found); at != 0; at = nodes_[at].parent) {
        ++moves;
    }
    return moves;
}

std::shared_ptr<MapSolution> FindSolutionBFSStraight(const Map& initial, std::size_t* explored,
                                                     std::size_t budget, bool* exhausted) {
    if (exhausted) {
        *exhausted = false;
    }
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
        if (budget != 0 && touched() > budget) {
            if (exhausted) {
                *exhausted = true;
            }
            break;
        }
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
