#include <algorithm>
#include <array>

#include "core/ManagerSteps.h"

namespace MyManager {
namespace {

// Managers named by the start sequences that the game does not have yet. Each entry goes when
// its manager lands (and the sequence gets a way to reach it); when the game is complete the
// list is empty and this file goes.
constexpr std::array<std::string_view, 9> kNotYetBuilt = {
    "GameRemoteDataManager",
    "GameRemoteManager",
    "CloudServicesManager",
    "IAPManager",
    "AdsManager",
    "NotificationManager",
    "SocialLoginManager",
    "AuthenticateManager",
    "InventoryResourcesManager",
};

// Managers that only GameCoreManager starts.
constexpr std::array<std::string_view, 2> kNotYetBuiltEconomy = {
    "ProfileManager",
    "InventoryManager",
};

// Managers that the gameplay manager starts, waits for or calls during a level.
constexpr std::array<std::string_view, 6> kNotYetBuiltGameplay = {
    "SkinManager", "SpinRewardManager",    "EffectManager",
    "UIManager",   "VirtualCameraManager", "UIEffectConfetti",
};

template <size_t A, size_t B>
constexpr std::array<std::string_view, A + B> Join(const std::array<std::string_view, A>& a,
                                                   const std::array<std::string_view, B>& b) {
    std::array<std::string_view, A + B> all{};
    std::copy(a.begin(), a.end(), all.begin());
    std::copy(b.begin(), b.end(), all.begin() + A);
    return all;
}

constexpr auto kAll = Join(Join(kNotYetBuilt, kNotYetBuiltEconomy), kNotYetBuiltGameplay);

}  // namespace

std::span<const std::string_view> ManagersNotYetBuilt() {
    return kAll;
}

bool IsManagerNotYetBuilt(std::string_view name) {
    return std::find(kAll.begin(), kAll.end(), name) != kAll.end();
}

}  // namespace MyManager
