#pragma once

#include <algorithm>

namespace Engine::Render {

// A box of whole device pixels, [x0, x1) x [y0, y1): the part of a picture a drawing touches
// or a redraw repaints. Empty when it holds no pixel.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    constexpr bool Empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr int Width() const { return Empty() ? 0 : x1 - x0; }
    constexpr int Height() const { return Empty() ? 0 : y1 - y0; }
    constexpr long Area() const { return static_cast<long>(Width()) * Height(); }

    // The smallest box holding both (an empty box adds nothing).
    constexpr PixelBox Union(const PixelBox& o) const {
        if (Empty()) {
            return o;
        }
        if (o.Empty()) {
            return *this;
        }
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    constexpr PixelBox Intersect(const PixelBox& o) const {
        const PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1),
                         std::min(y1, o.y1)};
        return r.Empty() ? PixelBox{} : r;
    }
    constexpr bool operator==(const PixelBox&) const = default;
};

}  // namespace Engine::Render
