#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Bitmap.h"
#include "platform/render/Geometry.h"

struct _RsvgHandle;

namespace Engine::Render {

// One parsed SVG document, ready to be rasterised at any scale.
class SvgSprite {
  public:
    // Parses SVG text; null when it is not a drawable SVG document.
    static std::unique_ptr<SvgSprite> FromData(std::string_view svg);
    ~SvgSprite();
    SvgSprite(const SvgSprite&) = delete;
    SvgSprite& operator=(const SvgSprite&) = delete;

    // The document's own size in pixels (its width/height, or its view box).
    Size NaturalSize() const { return size_; }
    // Renders at `scale` times the natural size into a new bitmap (rounded up to whole pixels;
    // at most 8192 pixels on the longer side).
    Bitmap Rasterise(double scale) const;

  private:
    SvgSprite(_RsvgHandle* handle, Size size) : handle_(handle), size_(size) {}
    _RsvgHandle* handle_ = nullptr;
    Size size_;
};

}  // namespace Engine::Render
