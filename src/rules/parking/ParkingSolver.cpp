#include "rules/parking/ParkingSolver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>

#include "rules/parking/MapRecord.h"

namespace Gameplays::Lotrix {

namespace {

constexpr int kInitialTableBits = 12;
// The visited table is kept at most an eighth full: probes then nearly always end at the first
// slot, which costs less than the extra memory.
constexpr std::size_t kTableSlotsPerBoard = 8;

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

// Keys up to this many bits are tagged with the search's number in the bits above them.
constexpr int kTaggedKeyBits = 48;
constexpr uint64_t kLastEpoch = (uint64_t{1} << (64 - kTaggedKeyBits)) - 1;

void ParkingSolver::StartTable() {
    const bool tagged = board_.KeyBits() <= kTaggedKeyBits;
    // As large as the last search needed, but at most halved: the same board again never grows
    // it, a run of small boards after a large one does not spread their few keys over a large
    // table, and boards of mixed sizes do not make it shrink and grow all the time. Slots added
    // start empty; the others hold stale tags.
    const std::size_t wanted = std::max({std::size_t{1} << kInitialTableBits, table_.size() / 2,
                                         std::bit_ceil(nodeCount_ * kTableSlotsPerBoard)});
    if (table_.empty()) {
        epoch_ = 0;
        tableUntagged_ = false;
    }
    table_.resize(wanted, 0);
    const int bits = std::countr_zero(table_.size());
    tableMask_ = table_.size() - 1;
    tableShift_ = 64 - bits;
    if (!tagged) {
        std::fill(table_.begin(), table_.end(), CompactBoard::kNoKey);
        tableUntagged_ = true;
        tag_ = 0;
        tagMask_ = uint64_t{1} << 63;
        return;
    }
    if (tableUntagged_ || epoch_ == kLastEpoch) {
        std::fill(table_.begin(), table_.end(), 0);
        tableUntagged_ = false;
        epoch_ = 0;
    }
    ++epoch_;
    tag_ = epoch_ << kTaggedKeyBits;
    tagMask_ = kLastEpoch << kTaggedKeyBits;
}

void ParkingSolver::Grow() {
    const int bits = 64 - tableShift_ + 1;
    if (tag_ == 0) {
        table_.assign(std::size_t{1} << bits, CompactBoard::kNoKey);
    } else {
        // Every slot of the smaller table goes stale with the next number; the new slots start
        // empty.
        table_.resize(std::size_t{1} << bits, 0);
        if (epoch_ == kLastEpoch) {
            std::fill(table_.begin(), table_.end(), 0);
            epoch_ = 0;
        }
        ++epoch_;
        tag_ = epoch_ << kTaggedKeyBits;
    }
    tableMask_ = (uint64_t{1} << bits) - 1;
    tableShift_ = 64 - bits;
    for (std::size_t k = 0; k < nodeCount_; ++k) {
        Insert(nodes_[k].key);
    }
}

inline bool ParkingSolver::Insert(uint64_t key) {
    const uint64_t entry = key | tag_;
    uint64_t slot = Spread(key) >> tableShift_;
    for (;;) {
        const uint64_t held = table_[slot];
        if (held == entry) {
            return false;
        }
        if ((held & tagMask_) != tag_) {
            table_[slot] = entry;
            return true;
        }
        slot = (slot + 1) & tableMask_;
    }
}

template <bool movesOnly>
ParkingSolver::Found ParkingSolver::Search() {
    StartTable();
    nodeCount_ = 0;

    const uint64_t start = board_.StartKey();
    const uint64_t startCells = board_.Occupancy(start);
    Insert(start);
    if (nodes_.empty()) {
        nodes_.resize(1024);
    }
    nodes_[nodeCount_++] = {start,
                            startCells,
                            board_.TransposedOccupancy(start),
                            0,
                            -1,
                            0,
                            board_.SlidingCars(start, startCells, board_.MovableCars())};
    const auto exitDistance = [&](const Node& node) {
        if (movesOnly) {
            return board_.ShortExitDistance(node.key, node.cells, node.cellsT);
        }
        return board_.IsWinnable(node.key, node.cells) ? 1 : 0;
    };
    if (const int distance = exitDistance(nodes_[0]); distance != 0) {
        return {0, distance};
    }
    // The successors of one board, in the generator's order, before they are looked up.
    struct Pending {
        uint64_t key;
        int8_t car;
        int8_t from;
        int8_t to;
    };
    constexpr int kMaxSuccessors = CompactBoard::kMaxCars * CompactBoard::kMaxPositions;
    Pending next[kMaxSuccessors];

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
    for (std::size_t head = 0; head < nodeCount_; ++head) {
        const Node node = nodes_[head];
        int count = 0;
        const int moved = node.movedCar;
        uint32_t todo = node.sliding;
        if (moved >= 0) {
            // Cars after the one that moved, and the earlier ones whose line it crossed.
            const uint32_t earlierCars = (uint32_t{1} << moved) - 1;
            const uint32_t crossed =
                board_.CarsCrossing(moved, node.movedFrom, board_.Position(node.key, moved));
            todo &= (~earlierCars & ~(uint32_t{1} << moved)) | (crossed & earlierCars);
        }
        const int movedTo = moved < 0 ? 0 : board_.Position(node.key, moved);
        const uint64_t lastSwept =
            moved < 0 ? 0 : board_.SweptCells(moved, node.movedFrom, movedTo);
        const uint64_t lastSweptT =
            moved < 0 ? 0 : board_.TransposedSweptCells(moved, node.movedFrom, movedTo);
        for (; todo != 0; todo &= todo - 1) {
            const int i = std::countr_zero(todo);
            const int p = board_.Position(node.key, i);
            const bool earlier = i < moved;
            // The places the car can reach; for an earlier car only those whose slide meets the
            // last one.
            uint32_t to = board_.SlideTargets(i, p, node.cells, node.cellsT);
            if (earlier && to != 0) {
                to &= board_.SlidesMeeting(i, p, lastSwept, lastSweptT);
            }
            const auto add = [&](int q) {
                next[count++] = {board_.Moved(node.key, i, p, q), static_cast<int8_t>(i),
                                 static_cast<int8_t>(p), static_cast<int8_t>(q)};
            };
            if constexpr (movesOnly) {
                // The count does not depend on the order within a board.
                for (; to != 0; to &= to - 1) {
                    add(std::countr_zero(to));
                }
                continue;
            }
            // Horizontal: right then left; vertical: up then down; the farther slide first.
            uint32_t after = to & ~((uint32_t{2} << p) - 1);
            uint32_t before = to & ((uint32_t{1} << p) - 1);
            if (board_.IsHorizontal(i)) {
                for (; after != 0; after &= ~std::bit_floor(after)) {
                    add(std::bit_width(after) - 1);
                }
            }
            for (; before != 0; before &= before - 1) {
                add(std::countr_zero(before));
            }
            if (!board_.IsHorizontal(i)) {
                for (; after != 0; after &= ~std::bit_floor(after)) {
                    add(std::bit_width(after) - 1);
                }
            }
        }
        if ((nodeCount_ + static_cast<std::size_t>(count)) * kTableSlotsPerBoard > table_.size()) {
            Grow();
        }
        if (nodeCount_ + static_cast<std::size_t>(count) > nodes_.size()) {
            nodes_.resize(nodes_.size() * 2);
        }
        for (int j = 0; j < count; ++j) {
            __builtin_prefetch(&table_[Spread(next[j].key) >> tableShift_]);
        }
        for (int j = 0; j < count; ++j) {
            if (!Insert(next[j].key)) {
                continue;
            }
            const int i = next[j].car;
            const int p = next[j].from;
            const int q = next[j].to;
            // Only cars whose line meets the cells the slide swept can have started or stopped
            // being able to slide.
            const uint64_t cells = (node.cells & ~board_.CellsOf(i, p)) | board_.CellsOf(i, q);
            const uint32_t touched = board_.CarsCrossing(i, p, q) & board_.MovableCars();
            nodes_[nodeCount_++] = {
                next[j].key,
                cells,
                (node.cellsT & ~board_.TransposedCellsOf(i, p)) | board_.TransposedCellsOf(i, q),
                static_cast<uint32_t>(head),
                static_cast<int16_t>(i),
                static_cast<int16_t>(p),
                (node.sliding & ~touched) | board_.SlidingCars(next[j].key, cells, touched)};
            if (budget_ != 0 && nodeCount_ > budget_) {
                exhausted_ = true;
                return {-1, 0};
            }
            // Boards are found layer by layer, so the first one near the exit is on a shortest
            // way out: a board nearer to it would have a predecessor found earlier.
            const int distance = exitDistance(nodes_[nodeCount_ - 1]);
            if (distance != 0) {
                return {static_cast<int64_t>(nodeCount_) - 1, distance};
            }
        }
    }
    return {-1, 0};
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
    const int64_t found = Search<false>().index;
    result.explored = nodeCount_;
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

std::optional<int32_t> ParkingSolver::SolveMoves(const Map& initial, std::size_t* explored,
                                                 ExitRule rule) {
    exhausted_ = false;
    if (initial.IsAtExit() || !board_.Prepare(initial, rule)) {
        // A drag differs from the slides only where the player's car can already drive out:
        // later on, the slide that brings it to the edge column could have taken it out.
        if (rule == ExitRule::Drag && !initial.IsAtExit() && initial.CheckCanWin()) {
            if (explored) {
                *explored = 1;
            }
            return 1;
        }
        SolveResult result = Solve(initial);
        if (explored) {
            *explored = result.explored;
        }
        if (!result.solution) {
            return std::nullopt;
        }
        return result.solution->MoveCount;
    }
    if (board_.IsProvenStuck(board_.StartKey())) {
        if (explored) {
            *explored = 1;
        }
        return std::nullopt;
    }
    const Found found = Search<true>();
    if (explored) {
        *explored = nodeCount_;
    }
    if (found.index < 0) {
        return std::nullopt;
    }
    int32_t moves = found.distance;
    for (std::size_t at = static_cast<std::size_t>(found.index); at != 0; at = nodes_[at].parent) {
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
            if (budget != 0 && touched() > budget) {
                if (exhausted) {
                    *exhausted = true;
                }
                if (explored) {
                    *explored = touched();
                }
                return nullptr;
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
