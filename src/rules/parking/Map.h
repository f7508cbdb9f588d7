#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/parking/Car.h"
#include "rules/parking/Movement.h"

namespace Gameplays::Lotrix {

// The cars of a board. Boards share it by reference: a copy of a Map sees the in-place writes
// of AddNewStep and ChangeCar made through any other copy.
using CarArray = std::shared_ptr<std::vector<Car>>;

// Makes a fresh car array holding the given cars.
inline CarArray MakeCars(std::vector<Car> cars) {
    return std::make_shared<std::vector<Car>>(std::move(cars));
}

// Kind of a message TestMap reports: the game sends errors to the error log, infos to the log.
enum class MapLogKind { Info, Error };
using MapLog = std::function<void(MapLogKind kind, const std::string& message)>;

class LegalMoves;

// A parking board: its size and its cars. Car 0 is the player's car; it is horizontal, has
// length 2 and leaves through the right edge of its row.
class Map {
  public:
    int32_t width = 0;
    int32_t height = 0;
    CarArray cars;
    // Index of the car whose move produced this board; -1 when the generator did not make it.
    int32_t highlightIndex = -1;

    Map() = default;
    Map(int32_t width, int32_t height, int32_t highlightIndex, CarArray cars)
        : width(width), height(height), cars(std::move(cars)), highlightIndex(highlightIndex) {}
    Map(int32_t width, int32_t height, CarArray cars) : Map(width, height, -1, std::move(cars)) {}

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    const CarArray& Cars() const { return cars; }
    int32_t HighlightIndex() const { return highlightIndex; }
    // Number of cars (0 when the array is missing).
    std::size_t CarCount() const { return cars ? cars->size() : 0; }

    // Free cells of car `index` in each direction. The player's car counts the exit position
    // when its row is clear, so a drag can take it out even from the edge column.
    Movement CalculateMovement(int32_t index) const;
    // Every board one slide away, lazily: cars by index; for a vertical car the up slides then
    // the down slides, for a horizontal car the right slides then the left slides, the farther
    // slide first. Each successor has a fresh car array and highlightIndex = the moved car.
    LegalMoves GetLegalMoves() const;
    // The player's car has a free run to the exit.
    bool CheckCanWin() const;
    // In place, in the shared array: sets the sliding coordinate of car `index` to `val`
    // (column when horizontal, row when vertical) and returns the updated car. The caller keeps
    // `val` within the car's Movement; an index off the array throws std::out_of_range.
    Car AddNewStep(int32_t index, int32_t val);
    // In place, in the shared array: replaces car `index`; an index off the array does nothing.
    void ChangeCar(int32_t index, const Car& car);
    // XOR of every car's column, row, length and orientation. The order of cars does not
    // matter, so permuted boards collide and Equals tells them apart.
    int32_t GetHashCode() const;
    // Same number of cars and, index by index, equal cars. Size and highlightIndex are ignored.
    bool Equals(const Map& other) const;
    // Validates the board: faults go to `log` as errors ("Map Error: cars", "Map Error:
    // IsIntersect i _ j" for an overlapping pair, both ways round, "Map Error: IsInMap i" for a
    // car off the board). The first kNamedFaults pairs and cars off the board are named and
    // the rest counted in one line each ("Map Error: IsIntersect and N more overlapping
    // pairs"), so that a board of thousands of cars is checked and reported at once. A
    // player's car already at the exit is no fault; it reports the info "Solution 0".
    bool TestMap(const MapLog& log = {}) const;
    static constexpr std::size_t kNamedFaults = 8;

    // The player's car stands at the exit position (the goal of a solution).
    bool IsAtExit() const;
    // Coordinates car `index` may take when sliding, in the generator's candidate ranges.
    void SlideRange(int32_t index, int32_t& lowest, int32_t& highest) const;
    // The candidate of car `index` at sliding coordinate `val` overlaps no other car.
    bool IsFree(int32_t index, int32_t val) const;
};

// Hash and equality for sets of boards (the solver's visited set).
// The hash mixes every field of every car in order (GetHashCode's XOR fold makes permuted and
// mirrored boards collide, which makes large searches crawl).
struct MapHasher {
    std::size_t operator()(const Map& map) const {
        uint64_t hash = 0x9E3779B97F4A7C15ULL;
        if (map.cars) {
            for (const Car& car : *map.cars) {
                for (const int32_t field :
                     {car.column, car.row, car.length, static_cast<int32_t>(car.orientation)}) {
                    hash ^= static_cast<uint32_t>(field);
                    hash *= 0xBF58476D1CE4E5B9ULL;
                    hash ^= hash >> 31;
                }
            }
        }
        return static_cast<std::size_t>(hash);
    }
};
struct MapEquality {
    bool operator()(const Map& a, const Map& b) const { return a.Equals(b); }
};

// The lazy successor sequence of a board, in the generator's order. It reads the board's car
// array as it goes, so that array must not be written while the sequence is walked.
class LegalMoves {
  public:
    explicit LegalMoves(Map source);

    // The next successor, or nothing once every car has been walked.
    std::optional<Map> Next();

    class iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Map;
        using difference_type = std::ptrdiff_t;
        using pointer = const Map*;
        using reference = const Map&;

        iterator() = default;
        explicit iterator(LegalMoves* owner) : owner_(owner) { Advance(); }
        const Map& operator*() const { return *current_; }
        const Map* operator->() const { return &*current_; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator==(const iterator& other) const {
            return current_.has_value() == other.current_.has_value();
        }

      private:
        void Advance() { current_ = owner_ ? owner_->Next() : std::nullopt; }
        LegalMoves* owner_ = nullptr;
        std::optional<Map> current_;
    };

    iterator begin() { return iterator(this); }
    iterator end() { return iterator(); }

  private:
    void LoadCar();

    Map source_;
    std::size_t carIndex_ = 0;
    bool loaded_ = false;
    // Sliding coordinates of the current car, in emission order, and the next one to emit.
    std::vector<int32_t> pending_;
    std::size_t next_ = 0;
};

}  // namespace Gameplays::Lotrix
