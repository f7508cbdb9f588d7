#pragma once

#include <functional>

#include "platform/render/Bitmap.h"
#include "platform/render/Geometry.h"

namespace RenderTest {

// Counts the pixels of a region that satisfy a test.
inline int CountPixels(const Engine::Render::Bitmap& bitmap,
                       const std::function<bool(const Engine::Render::Color&)>& test,
                       Engine::Render::Rect region = {0, 0, 1e9, 1e9}) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (region.Contains({x + 0.5, y + 0.5}) && test(bitmap.ColorAt(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

// Mean x of the pixels with any coverage: where a drawing sits horizontally.
inline double InkCentreX(const Engine::Render::Bitmap& bitmap) {
    double sum = 0.0;
    double weight = 0.0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const double a = bitmap.ColorAt(x, y).a;
            sum += a * (x + 0.5);
            weight += a;
        }
    }
    return weight > 0.0 ? sum / weight : -1.0;
}

inline bool IsReddish(const Engine::Render::Color& c) {
    return c.a > 0.5 && c.r > 0.7 && c.g < 0.3 && c.b < 0.3;
}

}  // namespace RenderTest
