/*
 * Works on tubes as plain vectors with the top layer at the back, so a pour is a series of
 * push_back and pop_back. CanPour only answers, while PourInto applies the same conditions itself
 * and changes both tubes. The count it returns, with the source's height before the pour, is what
 * UndoPour needs to reverse it.
 */
#include "rules/watersort/TubeRules.h"

namespace WaterSort {

std::optional<int32_t> TopColor(const TubeContents& tube) {
    if (tube.empty()) {
        return std::nullopt;
    }
    return tube.back();
}

int32_t TopRunLength(const TubeContents& tube) {
    int32_t run = 0;
    for (auto it = tube.rbegin(); it != tube.rend() && *it == tube.back(); ++it) {
        ++run;
    }
    return run;
}

bool IsFull(const TubeContents& tube, int32_t capacity) {
    return static_cast<int32_t>(tube.size()) >= capacity;
}

bool CanPour(const TubeContents& source, const TubeContents& target, int32_t capacity) {
    if (source.empty() || IsFull(target, capacity)) {
        return false;
    }
    return target.empty() || target.back() == source.back();
}

int32_t PourInto(TubeContents& source, TubeContents& target, int32_t capacity) {
    int32_t moved = 0;
    if (target.empty() && !source.empty() && capacity > 0) {
        target.push_back(source.back());
        source.pop_back();
        ++moved;
    }
    // Source {1, 2, 2} onto {2} at capacity 4 leaves {1} and {2, 2, 2}. IsFull must come before
    // target.back(), since the target is still empty here when capacity is 0.
    while (!source.empty() && !IsFull(target, capacity) && source.back() == target.back()) {
        target.push_back(source.back());
        source.pop_back();
        ++moved;
    }
    return moved;
}

int32_t UndoPour(TubeContents& source, TubeContents& target, int32_t preFrom, int32_t moved) {
    if (moved <= 0 || target.empty()) {
        return 0;
    }
    source.push_back(target.back());
    target.pop_back();
    int32_t returned = 1;
    // Stopping at moved keeps the target's own layers: undoing that pour with preFrom 3 and moved
    // 2 leaves {2} behind.
    while (returned < moved && !target.empty() && static_cast<int32_t>(source.size()) < preFrom &&
           target.back() == source.back()) {
        source.push_back(target.back());
        target.pop_back();
        ++returned;
    }
    return returned;
}

bool IsComplete(const TubeContents& tube, int32_t capacity) {
    // A tube above capacity passes IsFull but is not complete.
    return static_cast<int32_t>(tube.size()) == capacity && TopRunLength(tube) == capacity;
}

bool IsWon(const std::vector<TubeContents>& tubes, int32_t capacity) {
    for (const TubeContents& tube : tubes) {
        if (!tube.empty() && !IsComplete(tube, capacity)) {
            return false;
        }
    }
    return true;
}

}  // namespace WaterSort
