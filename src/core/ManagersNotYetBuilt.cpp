#include <algorithm>
#include <array>
#include <string_view>

#include "core/ManagerSteps.h"

namespace MyManager {
namespace {

// Managers named by the start sequences that the game does not have yet. Each entry goes when
// its manager lands (and the sequence gets a way to reach it); when the game is complete the
// list is empty and this file goes.
constexpr std::array<std::string_view, 0> kNotYetBuilt{};

}  // namespace

std::span<const std::string_view> ManagersNotYetBuilt() {
    return kNotYetBuilt;
}

bool IsManagerNotYetBuilt(std::string_view name) {
    return std::find(std::begin(kNotYetBuilt), std::end(kNotYetBuilt), name) !=
           std::end(kNotYetBuilt);
}

}  // namespace MyManager
