/*
 * Works out a pack button's count, bar, texts and icon from its arguments, keeping no state.
 */
#include "ui/Menu/PackButtonFace.h"

#include <algorithm>
#include <cmath>

namespace MyManager::UI::Menu {
namespace {

constexpr int32_t kPackSize = 30;

// At least two digits, as "#00" writes them.
std::string TwoDigits(int32_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

PackButtonFace PackButtonFaceOf(int32_t packIndex, bool available, bool unlocked,
                                int32_t highestPackLevelIndex) {
    // Widened before multiplying, so a large packIndex cannot overflow 32 bits.
    const int64_t first = static_cast<int64_t>(packIndex) * kPackSize;
    // Pack 2 starts at level index 60, so a highest index of 72 gives 12 done, a fill of 0.4,
    // "12/30" and "40%". Index 89, the pack's last, gives 29; 30 needs an index beyond it.
    const int64_t reached = static_cast<int64_t>(highestPackLevelIndex) - first;
    PackButtonFace face;
    face.done = static_cast<int32_t>(std::clamp<int64_t>(reached, 0, kPackSize));
    face.fill = static_cast<float>(face.done) / static_cast<float>(kPackSize);
    face.progressText = TwoDigits(face.done) + "/" + std::to_string(kPackSize);
    const bool open = available && unlocked;
    face.showPercent = face.done < kPackSize && open;
    const auto percent = static_cast<int32_t>(std::lround(face.fill * 100.0f));
    face.percentText = TwoDigits(percent) + "%";
    face.unlockedIcon = open;
    return face;
}

}  // namespace MyManager::UI::Menu
