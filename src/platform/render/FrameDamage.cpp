/*
 * Reduces two frames' recorded drawings to one box of pixels that may differ. Identical marks at
 * the start and end are trimmed first, then a shortest edit script is searched over what is left,
 * and walking it back unions the boxes of the unmatched marks. Order counts: [A, B] turned into
 * [B, A] is one removal and one addition, and here the walk yields A's box.
 */
#include "platform/render/FrameDamage.h"

#include <algorithm>

namespace Engine::Render {

using Mark = RecordingCanvas::Mark;

std::optional<PixelBox> FrameDamage::Between(const std::vector<Mark>& before,
                                             const std::vector<Mark>& after) {
    // The same opening and closing drawings are common; only the middle is compared.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        ++head;
    }
    // Subtracting head keeps the two runs from overlapping: for [A, A] against [A], head is 1 and
    // tail must stay 0.
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const Mark* a = before.data() + head;
    const Mark* b = after.data() + head;
    const int n = static_cast<int>(before.size() - head - tail);
    const int m = static_cast<int>(after.size() - head - tail);
    if (n == 0 && m == 0) {
        return PixelBox{};
    }

    // Myers' greedy shortest edit script, keeping each round's furthest reaches so that the
    // path can be walked back and the unmatched drawings collected.
    const int most = std::min(n + m, kMaxEdits);
    // The extra slot at each end lets k - 1 and k + 1 be read without bounds checks; most = 2
    // gives offset 3 and diagonals -3 to 3.
    const int offset = most + 1;
    std::vector<int> reach(static_cast<std::size_t>(2 * offset + 1), 0);
    std::vector<std::vector<int>> rounds;
    int found = -1;
    for (int d = 0; d <= most && found < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            const int down = reach[static_cast<std::size_t>(offset + k + 1)];
            const int right = reach[static_cast<std::size_t>(offset + k - 1)];
            // Extends whichever neighbouring diagonal got further: down takes a drawing from after
            // and keeps x, right skips one of before. Round d writes only diagonals of d's parity,
            // so both neighbours still hold the previous round's values.
            int x = (k == -d || (k != d && right < down)) ? down : right + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            reach[static_cast<std::size_t>(offset + k)] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        rounds.push_back(reach);
    }
    if (found < 0) {
        return std::nullopt;
    }

    PixelBox damage;
    int x = n;
    int y = m;
    // For [B] against [X], found is 2: the walk takes X's box, then B's, and ends at the start.
    // Matched runs between edits add no box.
    for (int d = found; d > 0; --d) {
        const std::vector<int>& previous = rounds[static_cast<std::size_t>(d - 1)];
        const int k = x - y;
        const int down = previous[static_cast<std::size_t>(offset + k + 1)];
        const int right = previous[static_cast<std::size_t>(offset + k - 1)];
        const bool fromAbove = k == -d || (k != d && right < down);
        const int prevK = fromAbove ? k + 1 : k - 1;
        const int prevX = previous[static_cast<std::size_t>(offset + prevK)];
        const int prevY = prevX - prevK;
        if (fromAbove) {
            damage = damage.Union(b[prevY].box);  // drawn only after
        } else {
            damage = damage.Union(a[prevX].box);  // drawn only before
        }
        x = prevX;
        y = prevY;
    }
    return damage;
}

}  // namespace Engine::Render
