#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/engine/SafeFile.h"
#include "platform/render/Color.h"

struct _cairo_surface;

namespace Engine::Render {

// A 32-bit image in memory (premultiplied ARGB, native byte order), the target and source of
// all drawing. It either owns its pixels or wraps memory someone else owns, such as a locked
// window texture, so the same canvas can draw into a window or into a picture.
class Bitmap {
  public:
    // A transparent image; 0 x 0 is allowed and draws nothing.
    Bitmap(int width, int height);
    // Wraps pixels the caller keeps alive for the bitmap's life; stride in bytes, a multiple of 4.
    static Bitmap WrapPixels(std::uint8_t* pixels, int width, int height, int stride);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap();

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }
    std::uint8_t* Pixels();
    const std::uint8_t* Pixels() const;
    // Bytes held by the pixels, for cache budgets.
    std::size_t ByteSize() const { return static_cast<std::size_t>(stride_) * height_; }

    // The raw premultiplied pixel 0xAARRGGBB; 0 outside the image.
    std::uint32_t PixelAt(int x, int y) const;
    // The pixel as a straight colour; transparent outside the image.
    Color ColorAt(int x, int y) const;
    // Call after writing Pixels() directly, before drawing the bitmap again.
    void MarkDirty();
    // A number unique to this picture's content in the process: renewed whenever its pixels
    // may have been written, so a redraw can tell an unchanged image from a changed one.
    std::uint64_t Version() const { return version_; }
    void Fill(Color c);

    // The image as PNG bytes (empty on failure).
    std::string EncodePng() const;
    // Writes a PNG through the game's atomic file writer.
    WriteError WritePng(const std::filesystem::path& path) const;

    // The cairo surface behind the bitmap (for the cairo back end only).
    _cairo_surface* Surface() const { return surface_; }

  private:
    explicit Bitmap(_cairo_surface* surface);
    _cairo_surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::uint64_t version_ = 0;
    void Renew();
};

}  // namespace Engine::Render
