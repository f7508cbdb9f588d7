#include "rules/parking/SolutionStep.h"

#include <algorithm>
#include <vector>

namespace Gameplays::Lotrix {

namespace {

const std::vector<Car>& CarsOf(const Map& map) {
    static const std::vector<Car> none;
    return map.cars ? *map.cars : none;
}

std::optional<Car> FirstMissing(const std::vector<Car>& from, const std::vector<Car>& in) {
    for (const Car& car : from) {
        if (std::find(in.begin(), in.end(), car) == in.end()) {
            return car;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<SolutionStep> DiffSolutionStep(const Map& live, const Map& target) {
    const std::vector<Car>& liveCars = CarsOf(live);
    const std::vector<Car>& targetCars = CarsOf(target);
    const std::optional<Car> newCar = FirstMissing(targetCars, liveCars);
    if (!newCar) {
        return std::nullopt;
    }
    SolutionStep step;
    step.newCar = *newCar;
    // A well-formed step always has an old state; without one the new state stands for both,
    // and no live car matches it.
    step.oldCar = FirstMissing(liveCars, targetCars).value_or(*newCar);
    const auto found = std::find(liveCars.begin(), liveCars.end(), step.oldCar);
    step.carIndex = found == liveCars.end() ? -1 : static_cast<int32_t>(found - liveCars.begin());
    return step;
}

}  // namespace Gameplays::Lotrix
