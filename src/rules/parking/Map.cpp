/*
 * Implements the board's rules: how far a car slides, which boards follow from a slide, whether
 * the player can get out, and whether a board is well formed. SlideRange bounds a car's coordinate
 * and IsFree tests one position; FreeRun joins the two into the run of free positions on one side.
 * That run feeds the movement counts, the win check and the lazy successor generator. Successors
 * get their own car array, while AddNewStep and ChangeCar write into the shared one.
 */
#include "rules/parking/Map.h"

#include <algorithm>
#include <stdexcept>

#include "rules/parking/CarOverlaps.h"
#include "rules/parking/Extensions.h"

namespace Gameplays::Lotrix {

namespace {

// Takes the car by value, so the caller's car stays as it was. Only the coordinate along the car's
// own axis changes.
Car WithSlidingCoordinate(Car car, int32_t val) {
    if (car.IsHorizontal()) {
        car.column = val;
    } else {
        car.row = val;
    }
    return car;
}

}  // namespace

void Map::SlideRange(int32_t index, int32_t& lowest, int32_t& highest) const {
    const Car& car = cars->at(static_cast<std::size_t>(index));
    lowest = 0;
    if (car.IsHorizontal()) {
        // The player's car may go one column further: its last cell then sits past the edge.
        highest = width - car.length + (index == 0 ? 1 : 0);
    } else {
        // The last cell is at most height - 1: a car of length 3 on height 6 can have its row at 3
        // at the furthest.
        highest = height - car.length;
    }
}

// Tests this one position only: neither the cells between it and the car nor the edges of the
// board. FreeRun covers both by stepping one cell at a time within SlideRange.
bool Map::IsFree(int32_t index, int32_t val) const {
    // Every car but this one (what ExceptElement would give, without the copy).
    const std::size_t self = static_cast<std::size_t>(index);
    const Car candidate = WithSlidingCoordinate((*cars)[self], val);
    for (std::size_t j = 0; j < cars->size(); ++j) {
        // The car itself is skipped, because a slide shorter than its length overlaps the place it
        // is leaving.
        if (j != self && candidate.IsIntersect((*cars)[j])) {
            return false;
        }
    }
    return true;
}

namespace {

// Free run of car `index` from where it stands, nearest first, stopping at the first candidate
// that is not free. `towardsLow` walks left or up, otherwise right or down.
std::vector<int32_t> FreeRun(const Map& map, int32_t index, bool towardsLow) {
    std::vector<int32_t> run;
    const Car& car = (*map.cars)[static_cast<std::size_t>(index)];
    const int32_t from = car.SlidingCoordinate();
    int32_t lowest = 0;
    int32_t highest = 0;
    map.SlideRange(index, lowest, highest);
    if (towardsLow) {
        // Standing at 3 with a lowest of 0, this tries 2, 1, 0; standing at the lowest, the count
        // is 0 and nothing is tried.
        for (int32_t val : Extensions::ReverseRange(from - 1, from - lowest)) {
            // The first blocked position ends the run, since a car cannot jump over another to a
            // free place behind it.
            if (!map.IsFree(index, val)) {
                break;
            }
            run.push_back(val);
        }
    } else {
        for (int32_t val = from + 1; val <= highest; ++val) {
            if (!map.IsFree(index, val)) {
                break;
            }
            run.push_back(val);
        }
    }
    return run;
}

}  // namespace

// An index off the array, or a missing array, gives a default Movement. Otherwise the length of
// each free run is the number of cells the car can slide that way.
Movement Map::CalculateMovement(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= CarCount()) {
        return {};
    }
    const int32_t low = static_cast<int32_t>(FreeRun(*this, index, true).size());
    const int32_t high = static_cast<int32_t>(FreeRun(*this, index, false).size());
    if ((*cars)[static_cast<std::size_t>(index)].IsHorizontal()) {
        return Movement(low, high, 0, 0);
    }
    return Movement(0, 0, low, high);
}

LegalMoves Map::GetLegalMoves() const {
    return LegalMoves(*this);
}

bool Map::CheckCanWin() const {
    if (CarCount() == 0) {
        return false;
    }
    const Car& player = (*cars)[0];
    const int32_t run = static_cast<int32_t>(FreeRun(*this, 0, false).size());
    // On width 6 a player's car of length 2 at column 2 may try 3, 4 and 5. With all three free, 3
    // + 2 reaches 5 and the board is won; a car across column 4 stops the run at 0. A car already
    // at column 5 has no run but still passes.
    return run + player.column >= width - 1;
}

Car Map::AddNewStep(int32_t index, int32_t val) {
    // A missing array and a negative index are caught here; an index too large is thrown by at()
    // below.
    if (!cars || index < 0) {
        throw std::out_of_range("AddNewStep: no car " + std::to_string(index));
    }
    Car& car = cars->at(static_cast<std::size_t>(index));
    car = WithSlidingCoordinate(car, val);
    return car;
}

void Map::ChangeCar(int32_t index, const Car& car) {
    if (index < 0 || static_cast<std::size_t>(index) >= CarCount()) {
        return;
    }
    (*cars)[static_cast<std::size_t>(index)] = car;
}

// A missing array hashes to 0 like an empty one, in keeping with Equals, which counts both as no
// cars.
int32_t Map::GetHashCode() const {
    int32_t hash = 0;
    if (!cars) {
        return hash;
    }
    for (const Car& car : *cars) {
        hash ^= car.column ^ car.row ^ car.length ^ static_cast<int32_t>(car.orientation);
    }
    return hash;
}

bool Map::Equals(const Map& other) const {
    if (CarCount() != other.CarCount()) {
        return false;
    }
    // Past the count check, a nonzero count means both arrays exist, so the comparison below may
    // dereference them. Boards sharing one array are equal without a look at the cars.
    if (CarCount() == 0 || cars == other.cars) {
        return true;
    }
    return *cars == *other.cars;
}

bool Map::IsAtExit() const {
    return CarCount() > 0 && (*cars)[0].column >= width - 1;
}

bool Map::TestMap(const MapLog& log) const {
    const auto report = [&](MapLogKind kind, const std::string& message) {
        if (log) {
            log(kind, message);
        }
    };
    if (CarCount() == 0) {
        report(MapLogKind::Error, "Map Error: cars");
        return false;
    }
    bool ok = true;
    const std::vector<Car>& all = *cars;
    // Each overlapping pair named both ways round, in car order, the first few only.
    const CarOverlaps overlaps = FindCarOverlaps(all, kNamedFaults);
    // Sorting both directions together groups the messages by first car: pairs 0-4 and 1-4 are
    // reported as 0 _ 4, 1 _ 4, 4 _ 0, 4 _ 1.
    std::vector<std::pair<std::size_t, std::size_t>> ordered;
    for (const auto& [i, j] : overlaps.named) {
        ordered.emplace_back(i, j);
        ordered.emplace_back(j, i);
    }
    std::sort(ordered.begin(), ordered.end());
    for (const auto& [i, j] : ordered) {
        report(MapLogKind::Error,
               "Map Error: IsIntersect " + std::to_string(i) + " _ " + std::to_string(j));
        ok = false;
    }
    // With 11 overlapping pairs and 8 of them named, this line reports 3 more.
    if (overlaps.total > overlaps.named.size()) {
        report(MapLogKind::Error, "Map Error: IsIntersect and " +
                                      std::to_string(overlaps.total - overlaps.named.size()) +
                                      " more overlapping pairs");
    }
    std::size_t offBoard = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].IsInMap(width, height)) {
            continue;
        }
        // Only car 0 may stand off the board, and only at or past the last column. The info does
        // not clear an overlap found earlier, so ok keeps its value.
        if (i == 0 && all[0].column >= width - 1 && all[0].length >= 1) {
            report(MapLogKind::Info, "Solution 0");
            continue;
        }
        ok = false;
        // The count goes on after the naming stops, so that the summary below can give the rest:
        // 10 cars off the board are 8 named and 2 more.
        if (++offBoard <= kNamedFaults) {
            report(MapLogKind::Error, "Map Error: IsInMap " + std::to_string(i));
        }
    }
    if (offBoard > kNamedFaults) {
        report(MapLogKind::Error, "Map Error: IsInMap and " +
                                      std::to_string(offBoard - kNamedFaults) +
                                      " more cars off the board");
    }
    return ok;
}

LegalMoves::LegalMoves(Map source) : source_(std::move(source)) {}

// Fills the queue of coordinates for the current car and rewinds it. Next calls this once per car,
// when loaded_ is false.
void LegalMoves::LoadCar() {
    pending_.clear();
    next_ = 0;
    loaded_ = true;
    const Car& car = (*source_.cars)[carIndex_];
    const int32_t index = static_cast<int32_t>(carIndex_);
    // Whole directions drop at the edges; for the player's car on the edge column this drops
    // the slide into the exit, so the generator only reaches the exit from further left.
    const bool lowEdge = car.SlidingCoordinate() == 0;
    const int32_t size = car.IsHorizontal() ? source_.width : source_.height;
    // The edge tests change the outcome only for car 0, whose range is one column longer; for
    // other cars the run at an edge is empty anyway.
    const bool highEdge = car.SlidingCoordinate() + car.length == size;
    // Vertical: up then down; horizontal: right then left. Farther slides first.
    const auto append = [&](bool towardsLow) {
        const std::vector<int32_t> run = FreeRun(source_, index, towardsLow);
        // FreeRun lists the nearest position first, so it is copied backwards: a run of 3, 4, 5 is
        // queued as 5, 4, 3.
        pending_.insert(pending_.end(), run.rbegin(), run.rend());
    };
    if (car.IsHorizontal()) {
        if (!highEdge) {
            append(false);
        }
        if (!lowEdge) {
            append(true);
        }
    } else {
        if (!lowEdge) {
            append(true);
        }
        if (!highEdge) {
            append(false);
        }
    }
}

// Hands out one queued coordinate per call and moves on to the next car when the queue is used up.
// A car that cannot move is passed over within the same call, so an empty result means the whole
// board is done.
std::optional<Map> LegalMoves::Next() {
    while (carIndex_ < source_.CarCount()) {
        if (!loaded_) {
            LoadCar();
        }
        if (next_ < pending_.size()) {
            const int32_t val = pending_[next_++];
            const Car& car = (*source_.cars)[carIndex_];
            Car moved = car;
            if (moved.IsHorizontal()) {
                moved.column = val;
            } else {
                moved.row = val;
            }
            // ReplaceElement copies the cars, so the source array stays unchanged for the slides
            // still to come.
            return Map(source_.width, source_.height, static_cast<int32_t>(carIndex_),
                       MakeCars(Extensions::ReplaceElement(*source_.cars, carIndex_, moved)));
        }
        ++carIndex_;
        loaded_ = false;
    }
    return std::nullopt;
}

}  // namespace Gameplays::Lotrix
