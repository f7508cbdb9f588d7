/*
 * Parses SVG text with librsvg and renders it through cairo at a requested scale. FromData creates
 * a sprite only when the document has a positive width and height, which Rasterise relies on when
 * it divides by the longer side. The sprite owns the handle and releases it in its destructor.
 */
#include "platform/render/SvgSprite.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace Engine::Render {

std::unique_ptr<SvgSprite> SvgSprite::FromData(std::string_view svg) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) {
        if (error != nullptr) {
            g_error_free(error);
        }
        return nullptr;
    }
    gdouble width = 0.0;
    gdouble height = 0.0;
    // Fails when the document gives no size that converts to pixels. The logical rectangle of the
    // whole document, chosen by the null id, then stands in.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        RsvgRectangle ink{};
        RsvgRectangle logical{};
        if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
            width = logical.width;
            height = logical.height;
        }
    }
    if (!(width > 0.0 && height > 0.0)) {
        g_object_unref(handle);
        return nullptr;
    }
    return std::unique_ptr<SvgSprite>(new SvgSprite(handle, {width, height}));
}

SvgSprite::~SvgSprite() {
    g_object_unref(handle_);
}

Bitmap SvgSprite::Rasterise(double scale) const {
    // No sprite is ever drawn bigger than a large screen; a wild scale must not ask for
    // gigabytes.
    constexpr double kMaxSide = 8192.0;
    // A 100 by 50 document at scale 200 is held to 81.92, giving 8192 by 4096.
    scale = std::min(scale, kMaxSide / std::max(size_.width, size_.height));
    // The small subtraction keeps rounding noise from adding a pixel: 30.0000001 stays 30 instead
    // of becoming 31.
    const int w = static_cast<int>(std::ceil(size_.width * scale - 1e-6));
    const int h = static_cast<int>(std::ceil(size_.height * scale - 1e-6));
    Bitmap bitmap(std::max(w, 1), std::max(h, 1));
    cairo_t* cr = cairo_create(bitmap.Surface());
    const RsvgRectangle viewport{0.0, 0.0, size_.width * scale, size_.height * scale};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle_, cr, &viewport, &error) && error != nullptr) {
        g_error_free(error);
    }
    cairo_destroy(cr);
    bitmap.MarkDirty();
    return bitmap;
}

}  // namespace Engine::Render
