#pragma once

#include "platform/render/Canvas.h"
#include "platform/scene2d/Viewport.h"

namespace Engine {

// What a drawing component gets: the canvas (its transform maps reference units to device
// pixels when the call begins) and the viewport, so sprites and text can be rasterised at the
// device scale and stay crisp.
struct DrawContext {
    Render::Canvas& canvas;
    Viewport viewport;
};

// Converts engine colours to the drawing layer's.
inline Render::Color ToRender(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
// The colour's channels without its alpha: how a sprite is tinted (alpha applies separately).
inline Render::Color TintOf(const Color& c) {
    return {c.r, c.g, c.b, 1.0};
}

}  // namespace Engine
