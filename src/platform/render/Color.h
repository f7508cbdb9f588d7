#pragma once

#include <cstdint>

namespace Engine::Render {

// A straight (not premultiplied) colour, each channel 0..1.
struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    // 0xRRGGBB with full opacity, as colours are written in the art notes.
    static constexpr Color FromRgb(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
    }
    static constexpr Color White() { return {1.0, 1.0, 1.0, 1.0}; }
    static constexpr Color Black() { return {0.0, 0.0, 0.0, 1.0}; }
    static constexpr Color Transparent() { return {0.0, 0.0, 0.0, 0.0}; }

    constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Channel-wise product: how a tint colours a sprite.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    // True when multiplying by this colour changes nothing.
    constexpr bool IsWhite() const { return r >= 1.0 && g >= 1.0 && b >= 1.0 && a >= 1.0; }
};

}  // namespace Engine::Render
