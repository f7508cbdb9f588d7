#pragma once

#include <vector>

namespace MyManager::GameCore::Reward::SpinReward {

// The wheel's weighted draw as a plain function: with the slots' weights and a number r drawn
// uniformly from [0, sum of weights], the first slot whose running total reaches r. A slot of
// weight 0 never wins (but a first one when r is exactly 0); no slots, or no slot reached (float
// sums), give slot 0.
int SpinPrizeSlot(const std::vector<float>& weights, float r);

// The sum of the weights, negative ones counted as 0.
float SpinWeightSum(const std::vector<float>& weights);

}  // namespace MyManager::GameCore::Reward::SpinReward
