#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>

#include "rules/parking/ParkingSolver.h"
#include "rules/parking/ReachableBoards.h"

namespace Gameplays::Lotrix::Levels {

namespace {

constexpr int32_t kSize = 6;
constexpr int kLevelsPerPack = 30;

struct Candidate {
    Map start;
    int32_t moves = 0;
    int64_t reachable = 0;
    int32_t playerRow = 0;
    bool mixed = false;  // trucks and cars both present besides the player's car
    std::string id;      // family + canonical key: one candidate per set of reachable boards
};

int FixedOf(const Car& car) {
    return car.IsHorizontal() ? car.row : car.column;
}

bool Fits(const std::vector<Car>& cars, const Car& car, std::size_t skip) {
    if (!car.IsInMap(kSize, kSize)) {
        return false;
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (i != skip && cars[i].IsIntersect(car)) {
            return false;
        }
    }
    return true;
}

Car RandomCar(std::mt19937_64& random) {
    const int32_t length = random() % 3 == 0 ? 3 : 2;
    const bool horizontal = random() % 2 == 0;
    const int32_t along =
        static_cast<int32_t>(random() % static_cast<uint64_t>(kSize - length + 1));
    const int32_t across = static_cast<int32_t>(random() % kSize);
    return horizontal ? Car(along, across, length, Orientation::Horizontal)
                      : Car(across, along, length, Orientation::Vertical);
}

// A random car that fits, or nothing after a few tries.
bool AddRandomCar(std::vector<Car>& cars, std::mt19937_64& random) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        const Car car = RandomCar(random);
        // A horizontal car right of the player in its row would make the board unsolvable.
        if (car.IsHorizontal() && car.row == cars[0].row) {
            continue;
        }
        if (Fits(cars, car, cars.size())) {
            cars.push_back(car);
            return true;
        }
    }
    return false;
}

Map Mutate(const Map& map, std::mt19937_64& random) {
    std::vector<Car> cars = *map.cars;
    const int kind = static_cast<int>(random() % 3);
    if (kind == 0 && cars.size() < 15) {
        AddRandomCar(cars, random);
    } else if (kind == 1 && cars.size() > 3) {
        cars.erase(cars.begin() + 1 + static_cast<long>(random() % (cars.size() - 1)));
    } else if (cars.size() > 1) {
        const std::size_t i = 1 + random() % (cars.size() - 1);
        for (int attempt = 0; attempt < 40; ++attempt) {
            const Car car = RandomCar(random);
            if (!(car.IsHorizontal() && car.row == cars[0].row) && Fits(cars, car, i)) {
                cars[i] = car;
                break;
            }
        }
    }
    return Normalised(Map(kSize, kSize, MakeCars(std::move(cars))));
}

Map RandomBoard(std::mt19937_64& random, int32_t playerRow) {
    std::vector<Car> cars;
    cars.emplace_back(static_cast<int32_t>(random() % 3), playerRow, 2, Orientation::Horizontal);
    const int wanted = 3 + static_cast<int>(random() % 10);
    for (int k = 0; k < wanted; ++k) {
        AddRandomCar(cars, random);
    }
    return Normalised(Map(kSize, kSize, MakeCars(std::move(cars))));
}

// Explores the board's set of reachable boards; fills the candidate of its farthest board.
bool Evaluate(ReachableBoards& component, const Map& map, std::size_t limit, Candidate& out) {
    if (!component.Explore(map, limit, ExitRule::Drag) || component.Farthest() < 0) {
        return false;
    }
    out.start = component.BoardAt(static_cast<std::size_t>(component.Farthest()));
    out.moves = component.Distance(static_cast<std::size_t>(component.Farthest()));
    out.reachable = static_cast<int64_t>(component.Size());
    out.playerRow = (*out.start.cars)[0].row;
    bool truck = false;
    bool car = false;
    for (std::size_t i = 1; i < out.start.CarCount(); ++i) {
        ((*out.start.cars)[i].length == 3 ? truck : car) = true;
    }
    out.mixed = truck && car;
    out.id = FamilyOf(map) + "#" + std::to_string(component.Canonical());
    return true;
}

// Target optimal moves of position i in pack p: a saw-tooth that climbs through each pack
// and starts every pack a little higher than the one before.
int32_t TargetMoves(int pack, int position, int packs) {
    const double progress = packs > 1 ? static_cast<double>(pack) / (packs - 1) : 0.0;
    const double low = 1.0 + 27.0 * progress;
    const double high = 14.0 + 28.0 * progress;
    return static_cast<int32_t>(
        std::lround(low + (high - low) * position / static_cast<double>(kLevelsPerPack - 1)));
}

int CarsMovedTwice(const MapSolution& solution) {
    std::map<int32_t, int> moves;
    for (std::size_t k = 1; k < solution.Moves.size(); ++k) {
        ++moves[solution.Moves[k].highlightIndex];
    }
    return static_cast<int>(std::count_if(moves.begin(), moves.end(),
                                          [](const auto& entry) { return entry.second > 1; }));
}

// How hard the board is for people beyond its optimum: more cars, more cars that must move
// more than once, more boards to get lost in.
double Hardness(const LevelFile::Grade& grade) {
    return grade.cars + 2.0 * grade.carsMovedTwice +
           std::log2(static_cast<double>(std::max<int64_t>(grade.reachable, 1)));
}

void Progress(const char* what, int done, int total) {
    const int width = 40;
    const int filled = total > 0 ? done * width / total : width;
    std::fprintf(stderr, "\r%-10s [%s%s] %d/%d", what, std::string(filled, '#').c_str(),
                 std::string(width - filled, ' ').c_str(), done, total);
    if (done == total) {
        std::fprintf(stderr, "\n");
    }
    std::fflush(stderr);
}

}  // namespace

std::vector<LevelFile::Level> GenerateLevels(const GeneratorOptions& options) {
    // Each climb has its own random source from the seed and its number, and the pool is
    // merged in climb order, so threads do not change the outcome.
    std::vector<std::vector<Candidate>> found(static_cast<std::size_t>(options.climbs));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex progressLock;
    const auto work = [&] {
        ReachableBoards component;
        for (int climb = next++; climb < options.climbs; climb = next++) {
            std::mt19937_64 random(options.seed * 0x9E3779B97F4A7C15ULL +
                                   static_cast<uint64_t>(climb));
            const int32_t row = climb % kSize;
            Candidate current;
            Map board = RandomBoard(random, row);
            int attempts = 0;
            while (!Evaluate(component, board, options.limit, current) && attempts++ < 50) {
                board = RandomBoard(random, row);
            }
            std::vector<Candidate>& out = found[static_cast<std::size_t>(climb)];
            // A climb keeps at most two candidates of each optimum, which bounds the memory.
            std::map<int32_t, int> kept;
            const auto keep = [&](const Candidate& candidate) {
                if (kept[candidate.moves]++ < 2) {
                    out.push_back(candidate);
                }
            };
            if (attempts <= 50) {
                keep(current);
                for (int step = 0; step < options.steps; ++step) {
                    const Map trial = Mutate(board, random);
                    Candidate candidate;
                    if (!Evaluate(component, trial, options.limit, candidate)) {
                        continue;
                    }
                    keep(candidate);
                    if (candidate.moves >= current.moves) {
                        board = trial;
                        current = candidate;
                    }
                }
            }
            const int finished = ++done;
            std::lock_guard<std::mutex> lock(progressLock);
            Progress("exploring", finished, options.climbs);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, options.threads); ++t) {
        pool.emplace_back(work);
    }
    for (std::thread& thread : pool) {
        thread.join();
    }

    // One candidate per set of reachable boards; by optimal moves.
    std::map<std::string, Candidate> unique;
    for (const std::vector<Candidate>& climb : found) {
        for (const Candidate& candidate : climb) {
            unique.emplace(candidate.id, candidate);
        }
    }
    std::map<int32_t, std::vector<const Candidate*>> byMoves;
    for (const auto& [id, candidate] : unique) {
        byMoves[candidate.moves].push_back(&candidate);
    }
    std::fprintf(stderr, "found %zu distinct sets of boards; deepest %d moves\n", unique.size(),
                 byMoves.empty() ? 0 : byMoves.rbegin()->first);

    const int total = options.packs * kLevelsPerPack;
    std::vector<const Candidate*> chosen;
    std::map<std::string, bool> used;
    // The two tutorial levels are made by hand: one slide out past a truck that stays out of
    // the way, then one car that must make way first. (The farthest board of a set is never one
    // slide out, since the player's car can always reach the edge column, so these are the
    // start boards that are not the farthest of their sets.)
    std::vector<Candidate> tutorials(2);
    const std::vector<std::vector<Car>> tutorialCars = {
        {Car(0, 2, 2, Orientation::Horizontal), Car(3, 3, 3, Orientation::Vertical),
         Car(1, 0, 3, Orientation::Horizontal)},
        {Car(1, 2, 2, Orientation::Horizontal), Car(3, 1, 2, Orientation::Vertical),
         Car(0, 4, 3, Orientation::Horizontal)},
    };
    for (std::size_t k = 0; k < tutorials.size(); ++k) {
        ReachableBoards component;
        const Map board = Normalised(Map(kSize, kSize, MakeCars(tutorialCars[k])));
        Evaluate(component, board, options.limit, tutorials[k]);
        tutorials[k].start = board;
        tutorials[k].moves = static_cast<int32_t>(k) + 1;
        used[tutorials[k].id] = true;
        chosen.push_back(&tutorials[k]);
    }
    for (int level = 2; level < total; ++level) {
        const int pack = level / kLevelsPerPack;
        const int position = level % kLevelsPerPack;
        int32_t target = TargetMoves(pack, position, options.packs);
        const int32_t preferredRow = static_cast<int32_t>((level * 5 + 2) % kSize);
        const Candidate* pick = nullptr;
        int bestScore = 1 << 30;
        for (const auto& [moves, list] : byMoves) {
            for (const Candidate* candidate : list) {
                if (used.count(candidate->id)) {
                    continue;
                }
                // Nearest optimum first (a shortfall costs more than an excess), then the
                // preferred row of the player's car, then trucks and cars mixed.
                const int gap = moves >= target ? (moves - target) * 4 : (target - moves) * 5;
                const int score = gap * 100 + (candidate->playerRow == preferredRow ? 0 : 10) +
                                  (candidate->mixed ? 0 : 5);
                if (score < bestScore) {
                    bestScore = score;
                    pick = candidate;
                }
            }
        }
        if (!pick) {
            break;
        }
        used[pick->id] = true;
        chosen.push_back(pick);
    }

    std::vector<LevelFile::Level> levels;
    ParkingSolver solver;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        LevelFile::Level level;
        level.map = chosen[k]->start;
        SolveResult solved = solver.Solve(level.map);
        if (!solved.solution || solved.solution->MoveCount != chosen[k]->moves) {
            std::fprintf(stderr, "\nlotrix-levels: candidate %s does not solve as explored\n",
                         chosen[k]->id.c_str());
            continue;
        }
        level.preMapSolution = solved.solution;
        level.bestMove = solved.solution->MoveCount;
        level.grade.cars = static_cast<int32_t>(level.map.CarCount());
        level.grade.carsMovedTwice = CarsMovedTwice(*solved.solution);
        level.grade.reachable = chosen[k]->reachable;
        levels.push_back(std::move(level));
        Progress("solving", static_cast<int>(k + 1), static_cast<int>(chosen.size()));
    }
    // Within a pack: by optimal moves, ties by how hard the board is for people.
    // The two tutorial levels stay first.
    for (std::size_t begin = 0; begin < levels.size(); begin += kLevelsPerPack) {
        const auto first = levels.begin() + static_cast<long>(begin == 0 ? 2 : begin);
        const auto last =
            levels.begin() + static_cast<long>(std::min(levels.size(), begin + kLevelsPerPack));
        std::stable_sort(first, last, [](const LevelFile::Level& a, const LevelFile::Level& b) {
            if (a.bestMove != b.bestMove) {
                return a.bestMove < b.bestMove;
            }
            return Hardness(a.grade) < Hardness(b.grade);
        });
    }
    for (std::size_t k = 0; k < levels.size(); ++k) {
        LevelFile::Level& level = levels[k];
        level.index = static_cast<int32_t>(k);
        level.pack = level.index / kLevelsPerPack;
        level.name = "Level (" + std::to_string(k + 1) + ")";
        level.star1 = level.bestMove + std::max(2, (level.bestMove + 3) / 4);
        level.star2 = level.star1 + std::max(3, (level.bestMove + 2) / 3);
        level.isTutLevel = k < 2;
        if (level.isTutLevel) {
            level.tutPointers = LevelFile::TutPointersFor(*level.preMapSolution);
        }
        LevelFile::SetDefaultLayout(level);
    }
    return levels;
}

}  // namespace Gameplays::Lotrix::Levels
