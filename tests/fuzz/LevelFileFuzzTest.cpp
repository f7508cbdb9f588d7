#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "LevelFileFuzzInput.h"

// Level files damaged every way a careless edit, a cut-off copy or a hostile author can damage
// them: numbers swapped for extreme or wrongly typed values, cars added, dropped and stacked,
// boards resized, bytes flipped and cut. None may crash, throw, hang the solver or get an
// answer from it that the plain search contradicts.
namespace {

using nlohmann::json;

constexpr int kInputsPerCase = 4000;

class Mutator {
  public:
    explicit Mutator(std::uint32_t seed) : random_(seed), seeds_(LevelFileFuzz::Seeds()) {}

    // Most inputs stay JSON so that the damage reaches the board check and the solver; some
    // are damaged as bytes.
    std::string Next() {
        const std::string& seed = seeds_[Below(seeds_.size())];
        if (Below(5) == 0) {
            std::string bytes = seed;
            for (auto rounds = 1 + Below(4); rounds > 0; --rounds) {
                MutateBytes(bytes);
            }
            return bytes;
        }
        json doc = json::parse(seed);
        for (auto rounds = 1 + Below(3); rounds > 0; --rounds) {
            try {
                MutateJson(doc);
            } catch (const json::exception&) {
                // An earlier change took away what this one edits (a map that is a number now).
            }
        }
        return doc.dump();
    }

  private:
    std::size_t Below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

    json Telling() {
        static const std::vector<json> values = {0,
                                                 1,
                                                 -1,
                                                 2,
                                                 3,
                                                 7,
                                                 8,
                                                 9,
                                                 16,
                                                 17,
                                                 64,
                                                 65,
                                                 -2,
                                                 INT_MAX,
                                                 INT_MIN,
                                                 2147483648LL,
                                                 -2147483649LL,
                                                 99999999999LL,
                                                 18446744073709551615ULL,
                                                 1e300,
                                                 -1e300,
                                                 0.5,
                                                 "7",
                                                 nullptr,
                                                 json::array(),
                                                 json::object(),
                                                 true};
        return values[Below(values.size())];
    }

    // Every number, object and array of the document, for picking one to change.
    static void Collect(json& node, std::vector<json*>& out) {
        out.push_back(&node);
        if (node.is_object() || node.is_array()) {
            for (auto& child : node) {
                Collect(child, out);
            }
        }
    }

    void MutateJson(json& doc) {
        json& cars = doc["map"]["cars"];
        switch (Below(9)) {
            case 0: {  // one value replaced
                std::vector<json*> nodes;
                Collect(doc, nodes);
                *nodes[Below(nodes.size())] = Telling();
                break;
            }
            case 1:
            case 2:  // a car field pushed a little
                if (cars.is_array() && !cars.empty()) {
                    json& car = cars[Below(cars.size())];
                    static const char* kFields[] = {"column", "row", "length", "orientation"};
                    json& field = car[kFields[Below(4)]];
                    if (field.is_number_integer()) {
                        field = field.get<long long>() + static_cast<long long>(Below(5)) - 2;
                    }
                }
                break;
            case 3:  // a car more, anywhere
                if (cars.is_array()) {
                    const int span = Below(4) == 0 ? 70 : 9;
                    cars.push_back({{"column", static_cast<int>(Below(span)) - 1},
                                    {"row", static_cast<int>(Below(span)) - 1},
                                    {"length", 1 + static_cast<int>(Below(4))},
                                    {"orientation", static_cast<int>(Below(2))}});
                }
                break;
            case 4:  // a car less
                if (cars.is_array() && !cars.empty()) {
                    cars.erase(Below(cars.size()));
                }
                break;
            case 5:  // the board resized
                doc["map"][Below(2) ? "width" : "height"] = static_cast<int>(Below(20));
                break;
            case 6:  // a slide of the stored solution changed
                if (doc["preMapSolution"]["Slides"].is_array() &&
                    !doc["preMapSolution"]["Slides"].empty()) {
                    json& slide = doc["preMapSolution"]["Slides"]
                                     [Below(doc["preMapSolution"]["Slides"].size())];
                    slide[Below(2) ? "car" : "to"] = Telling();
                }
                break;
            case 7:  // many cars stacked on one spot
                if (cars.is_array() && !cars.empty()) {
                    const json car = cars[Below(cars.size())];
                    for (auto count = 1 + Below(200); count > 0; --count) {
                        cars.push_back(car);
                    }
                }
                break;
            default:  // two cars swapped: the same board to the eye, another to the solver
                if (cars.is_array() && cars.size() > 2) {
                    std::swap(cars[1 + Below(cars.size() - 1)], cars[1 + Below(cars.size() - 1)]);
                }
                break;
        }
    }

    void MutateBytes(std::string& bytes) {
        const auto at = Below(bytes.size() + 1);
        switch (Below(4)) {
            case 0:
                if (at < bytes.size()) {
                    bytes[at] = static_cast<char>(Below(256));
                }
                break;
            case 1:
                bytes.resize(at);
                break;
            case 2:
                bytes.erase(at, 1 + Below(16));
                break;
            default:
                if (at < bytes.size()) {
                    bytes.insert(Below(bytes.size() + 1), bytes.substr(at, 1 + Below(32)));
                }
                break;
        }
    }

    std::mt19937 random_;
    std::vector<std::string> seeds_;
};

class LevelFileFuzzRun : public testing::TestWithParam<std::uint32_t> {};

TEST_P(LevelFileFuzzRun, DamagedLevelsAreRefusedOrReadCheckedAndSolvedSoundly) {
    Mutator mutator(GetParam());
    LevelFileFuzz::Outcomes outcomes;
    for (int input = 0; input < kInputsPerCase; ++input) {
        const std::string text = mutator.Next();
        ASSERT_TRUE(LevelFileFuzz::RunOne(reinterpret_cast<const std::uint8_t*>(text.data()),
                                          text.size(), &outcomes))
            << "input " << input << ": " << text;
    }
    // The damage must reach every stage, or the run proves little.
    EXPECT_GT(outcomes.refused, kInputsPerCase / 10);
    EXPECT_GT(outcomes.levels, kInputsPerCase / 10);
    EXPECT_GT(outcomes.solved, kInputsPerCase / 20);
    EXPECT_GT(outcomes.noWayOut, 10);
    std::printf("refused %ld, levels %ld, solved %ld, no way out %ld, gave up %ld\n",
                outcomes.refused, outcomes.levels, outcomes.solved, outcomes.noWayOut,
                outcomes.exhausted);
}

// Four runs of different seeds, so that CTest can spread them over the machine's cores.
INSTANTIATE_TEST_SUITE_P(Seeds, LevelFileFuzzRun, testing::Range<std::uint32_t>(1, 5));

TEST(LevelFileFuzzTest, SeedsReadBackAndSolve) {
    LevelFileFuzz::Outcomes outcomes;
    for (const auto& seed : LevelFileFuzz::Seeds()) {
        EXPECT_TRUE(LevelFileFuzz::RunOne(reinterpret_cast<const std::uint8_t*>(seed.data()),
                                          seed.size(), &outcomes))
            << seed;
    }
    EXPECT_EQ(outcomes.refused, 0);
    EXPECT_EQ(outcomes.levels, 5);
    EXPECT_EQ(outcomes.noWayOut, 1);
}

}  // namespace
