#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Affine.h"

namespace Engine {

// The interface is laid out at 1080 x 1920 reference units and scaled to fit the drawable,
// centred with bars on the long side (letterboxed). Pointer positions, scene dumps and input
// scripts are in reference units with the origin at the top left.
struct Viewport {
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    int pixelWidth = 540;
    int pixelHeight = 960;
    double scale = 0.5;    // device pixels per reference unit
    double offsetX = 0.0;  // left edge of the reference area, device pixels
    double offsetY = 0.0;

    static Viewport Fit(int pixelWidth, int pixelHeight);
    // Reference units to device pixels.
    Render::Affine ReferenceToDevice() const {
        return Render::Affine::Translation(offsetX, offsetY) *
               Render::Affine::Scaling(scale, scale);
    }
    Vector2 DeviceToReference(double x, double y) const {
        return {static_cast<float>((x - offsetX) / scale),
                static_cast<float>((y - offsetY) / scale)};
    }
};

inline Viewport Viewport::Fit(int pixelWidth, int pixelHeight) {
    Viewport v;
    v.pixelWidth = pixelWidth;
    v.pixelHeight = pixelHeight;
    const double sx = pixelWidth / static_cast<double>(kReferenceWidth);
    const double sy = pixelHeight / static_cast<double>(kReferenceHeight);
    v.scale = sx < sy ? sx : sy;
    if (v.scale <= 0.0) {
        v.scale = 1e-3;
    }
    v.offsetX = (pixelWidth - kReferenceWidth * v.scale) / 2.0;
    v.offsetY = (pixelHeight - kReferenceHeight * v.scale) / 2.0;
    return v;
}

}  // namespace Engine
