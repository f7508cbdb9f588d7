/*
 * Collects the boards reachable from a start board by breadth-first search, then runs a second
 * search outwards from the boards that can drive out to give each one its distance. A board's
 * index in keys_ is its identity: distance_ runs parallel to it, and table_ is an open-addressing
 * hash table holding those indices. Find and Add work only once Explore has set up the table.
 */
#include "Component.h"

#include <algorithm>

namespace Gameplays::Lotrix::Levels {

namespace {
// The product wraps modulo 2^64; the shift drops its low 20 bits, so the slot comes from better
// mixed bits.
inline uint64_t Spread(uint64_t key) {
    return (key * 0x9E3779B97F4A7C15ULL) >> 20;
}
}  // namespace

// Linear probing: a negative slot ends the search, so the table must always keep a free one.
int64_t Component::Find(uint64_t key) const {
    for (uint64_t slot = Spread(key) & mask_;; slot = (slot + 1) & mask_) {
        const int64_t at = table_[slot];
        if (at < 0) {
            return -1;
        }
        if (keys_[static_cast<std::size_t>(at)] == key) {
            return at;
        }
    }
}

// Does not look for duplicates, so callers check with Find first.
void Component::Add(uint64_t key) {
    // Keeps the table at most half full: with 1024 slots, the 513th key doubles it to 2048. The
    // size stays a power of two, as mask_ requires.
    if ((keys_.size() + 1) * 2 > table_.size()) {
        table_.assign(table_.size() * 2, -1);
        mask_ = table_.size() - 1;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            uint64_t slot = Spread(keys_[i]) & mask_;
            while (table_[slot] >= 0) {
                slot = (slot + 1) & mask_;
            }
            table_[slot] = static_cast<int64_t>(i);
        }
    }
    uint64_t slot = Spread(key) & mask_;
    while (table_[slot] >= 0) {
        slot = (slot + 1) & mask_;
    }
    table_[slot] = static_cast<int64_t>(keys_.size());
    keys_.push_back(key);
}

bool Component::Explore(const Map& start, std::size_t limit) {
    keys_.clear();
    distance_.clear();
    table_.assign(1024, -1);
    mask_ = table_.size() - 1;
    farthest_ = -1;
    if (!board_.Prepare(start)) {
        return false;
    }
    const int exit = board_.ExitPosition();
    Add(board_.StartKey());
    for (std::size_t head = 0; head < keys_.size(); ++head) {
        // A copy, because Add may reallocate keys_ during the loop.
        const uint64_t key = keys_[head];
        board_.ForEachSuccessor(key, board_.Occupancy(key), -1,
                                [&](int car, int to, uint64_t next) {
                                    // Driving out ends the game, so it adds no board.
                                    if ((car == 0 && to == exit) || Find(next) >= 0) {
                                        return;
                                    }
                                    Add(next);
                                });
        // Tested after a board's successors are all added, so keys_ can end up somewhat over the
        // limit.
        if (keys_.size() > limit) {
            return false;
        }
    }
    canonical_ = *std::min_element(keys_.begin(), keys_.end());
    // Distances grow outwards from the boards that can drive straight out (distance 1).
    distance_.assign(keys_.size(), -1);
    std::vector<uint32_t> queue;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (board_.IsWinnable(keys_[i], board_.Occupancy(keys_[i]))) {
            distance_[i] = 1;
            queue.push_back(static_cast<uint32_t>(i));
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const uint32_t at = queue[head];
        const uint64_t key = keys_[at];
        // Successors stand in for predecessors here, which relies on every slide being reversible.
        board_.ForEachSuccessor(
            key, board_.Occupancy(key), -1, [&](int car, int to, uint64_t next) {
                if (car == 0 && to == exit) {
                    return;
                }
                const int64_t found = Find(next);
                if (found >= 0 && distance_[static_cast<std::size_t>(found)] < 0) {
                    distance_[static_cast<std::size_t>(found)] = distance_[at] + 1;
                    queue.push_back(static_cast<uint32_t>(found));
                }
            });
    }
    int32_t best = 0;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // The strict comparison keeps the first of equals; unreached boards hold -1 and never
        // count.
        if (distance_[i] > best) {
            best = distance_[i];
            farthest_ = static_cast<int64_t>(i);
        }
    }
    return true;
}

}  // namespace Gameplays::Lotrix::Levels
