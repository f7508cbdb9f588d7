#pragma once

#include <memory>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Canvas.h"

struct _cairo;

namespace Engine::Render {

// The cairo back end: draws, anti-aliased, into a Bitmap. The bitmap must outlive the canvas.
// A window host wraps its locked texture in a Bitmap (Bitmap::WrapPixels) and draws through
// this same class.
class CairoCanvas final : public Canvas {
  public:
    explicit CairoCanvas(Bitmap& target);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void Save() override;
    void Restore() override;
    void Translate(double x, double y) override;
    void Rotate(double radians) override;
    void Scale(double sx, double sy) override;
    void Transform(const Affine& m) override;
    void SetTransform(const Affine& m) override;
    Affine CurrentTransform() const override;
    void SetGlobalAlpha(double alpha) override;
    double GlobalAlpha() const override { return alpha_.back(); }

    void Clear(Color c) override;
    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero) override;
    void Stroke(const Path& path, const Paint& paint, const StrokeStyle& style) override;
    void ClipPath(const Path& path) override;
    void DrawBitmap(const Bitmap& bitmap, const Rect& dest, const ImageStyle& style = {}) override;
    void DrawText(const TextLayout& text, double x, double y) override;
    void BeginLayer() override;
    void EndLayer(double alpha = 1.0) override;
    void EndLayerMasked(const Bitmap& mask, const Rect& maskDest) override;

    // Flushes pending drawing into the target's pixels (before reading or presenting them).
    void Flush();
    // The cairo context, for the text layer and a window host.
    _cairo* Context() const { return cr_; }

  private:
    void SetPath(const Path& path);
    // Closes saves left open inside the innermost layer; false when no layer is open.
    bool UnwindToLayer();
    void SetSource(const Paint& paint, double alpha);
    const Bitmap& TintedCopy(const Bitmap& bitmap, const Color& tint);

    _cairo* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<double> alpha_{1.0};
    std::vector<std::size_t> layerDepths_;  // state-stack depth where each open layer began
    std::unique_ptr<Bitmap> scratch_;       // reused for tinted bitmaps
};

}  // namespace Engine::Render
