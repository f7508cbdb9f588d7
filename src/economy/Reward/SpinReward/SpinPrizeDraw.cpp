/*
 * Adds up slot weights and turns a number within that sum into a slot index; both functions count
 * negative weights as 0, so their totals agree.
 */
#include "economy/Reward/SpinReward/SpinPrizeDraw.h"

#include <algorithm>

namespace MyManager::GameCore::Reward::SpinReward {

float SpinWeightSum(const std::vector<float>& weights) {
    float sum = 0.0f;
    for (float weight : weights) {
        sum += std::max(weight, 0.0f);
    }
    return sum;
}

int SpinPrizeSlot(const std::vector<float>& weights, float r) {
    float running = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float weight = std::max(weights[i], 0.0f);
        running += weight;
        // With weights 1, 0, 3 and r = 1.5 the totals run 1, 1, 4, so slot 2 wins.
        if (running >= r && (weight > 0.0f || (i == 0 && r <= 0.0f))) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace MyManager::GameCore::Reward::SpinReward
