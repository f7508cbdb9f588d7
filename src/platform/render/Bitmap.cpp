/*
 * Keeps a 32-bit image in a cairo image surface and gives out its pixels, colours and PNG bytes.
 * The sizing constructor and WrapPixels both end in the constructor that takes over a surface and
 * reads its size and stride back. Calls that may write pixels take a fresh version number from one
 * process-wide counter, while const reads leave the number alone. A moved-from bitmap has no
 * surface, size 0 and version 0.
 */
#include "platform/render/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace Engine::Render {

namespace {

// Cairo may deliver the PNG in several pieces, so each is appended to the string that closure
// points to.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Starts at 1, which leaves 0 for moved-from bitmaps. Relaxed order is enough because only
// uniqueness matters.
std::atomic<std::uint64_t> nextVersion{1};

}  // namespace

void Bitmap::Renew() {
    version_ = nextVersion.fetch_add(1, std::memory_order_relaxed);
}

Bitmap::Bitmap(int width, int height)
    : Bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 0),
                                        std::max(height, 0))) {}

Bitmap::Bitmap(_cairo_surface* surface) : surface_(surface) {
    // If cairo could not create the surface, it returns an error surface that reports 0 here, so
    // the bitmap becomes 0 x 0.
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    Renew();
}

Bitmap Bitmap::WrapPixels(std::uint8_t* pixels, int width, int height, int stride) {
    return Bitmap(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride));
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      stride_(std::exchange(other.stride_, 0)),
      version_(std::exchange(other.version_, 0)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        if (surface_ != nullptr) {
            cairo_surface_destroy(surface_);
        }
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        stride_ = std::exchange(other.stride_, 0);
        version_ = std::exchange(other.version_, 0);
    }
    return *this;
}

Bitmap::~Bitmap() {
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
}

std::uint8_t* Bitmap::Pixels() {
    Renew();  // the caller may write through the pointer
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

const std::uint8_t* Bitmap::Pixels() const {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

std::uint32_t Bitmap::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    const std::uint8_t* row = Pixels() + static_cast<std::ptrdiff_t>(y) * stride_;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

Color Bitmap::ColorAt(int x, int y) const {
    const std::uint32_t p = PixelAt(x, y);
    const double a = ((p >> 24) & 0xFF) / 255.0;
    // The division below needs a positive alpha. For 0x80400000, a is 128/255 and red is (64/255)
    // / a = 0.5.
    if (a <= 0.0) {
        return Color::Transparent();
    }
    auto channel = [&](int shift) { return std::min(1.0, ((p >> shift) & 0xFF) / 255.0 / a); };
    return {channel(16), channel(8), channel(0), a};
}

void Bitmap::MarkDirty() {
    // Pixels() renewed the version before the caller wrote anything; a second number catches a
    // redraw that looked in between.
    Renew();
    cairo_surface_mark_dirty(surface_);
}

void Bitmap::Fill(Color c) {
    Renew();
    cairo_t* cr = cairo_create(surface_);
    // SOURCE replaces alpha as well, so filling with a transparent colour clears the image instead
    // of leaving it unchanged.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_paint(cr);
    cairo_destroy(cr);
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    if (width_ == 0 || height_ == 0 ||
        cairo_surface_write_to_png_stream(surface_, AppendToString, &bytes) !=
            CAIRO_STATUS_SUCCESS) {
        return {};
    }
    return bytes;
}

WriteError Bitmap::WritePng(const std::filesystem::path& path) const {
    const std::string bytes = EncodePng();
    if (bytes.empty()) {
        return "could not encode a " + std::to_string(width_) + "x" + std::to_string(height_) +
               " image as PNG";
    }
    return WriteFileAtomically(path, bytes);
}

}  // namespace Engine::Render
