#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/PixelBox.h"

namespace Engine::Render {

// A canvas that paints nothing: for every drawing call it notes the box of device pixels the
// call can touch and a fingerprint of everything that decides those pixels (the shape, the
// paint, the transform, the clip, the opacity, the image's version, the text). Two frames'
// notes, compared in order, tell which part of the picture changed (FrameDamage).
class RecordingCanvas final : public Canvas {
  public:
    struct Mark {
        PixelBox box;
        std::uint64_t print = 0;
        bool operator==(const Mark&) const = default;
    };

    RecordingCanvas(int width, int height);

    const std::vector<Mark>& Marks() const { return marks_; }
    std::vector<Mark> TakeMarks() { return std::move(marks_); }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Save() override;
    void Restore() override;
    void Translate(double x, double y) override;
    void Rotate(double radians) override;
    void Scale(double sx, double sy) override;
    void Transform(const Affine& m) override;
    void SetTransform(const Affine& m) override;
    Affine CurrentTransform() const override { return state_.back().transform; }
    void SetGlobalAlpha(double alpha) override;
    double GlobalAlpha() const override { return state_.back().alpha; }
    void Clear(Color c) override;
    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero) override;
    void Stroke(const Path& path, const Paint& paint, const StrokeStyle& style) override;
    void ClipPath(const Path& path) override;
    void DrawBitmap(const Bitmap& bitmap, const Rect& dest, const ImageStyle& style = {}) override;
    void DrawText(const TextLayout& text, double x, double y) override;
    void BeginLayer() override;
    void EndLayer(double alpha = 1.0) override;
    void EndLayerMasked(const Bitmap& mask, const Rect& maskDest) override;

  private:
    struct State {
        Affine transform;
        double alpha = 1.0;
        PixelBox clip;
        std::uint64_t clipPrint = 0;
        std::size_t layerDepth = 0;
    };
    // The device box of a user-space rectangle under the current transform, grown by `grow`
    // pixels for anti-aliasing, inside the clip.
    PixelBox DeviceBox(const Rect& user, double grow) const;
    // Notes one drawing: `print` is the call's own fingerprint; the state's is mixed in.
    void Note(const PixelBox& box, std::uint64_t print);
    void CloseLayer(std::uint64_t print, const PixelBox* limit);

    int width_;
    int height_;
    std::vector<State> state_;
    std::vector<std::size_t> layers_;  // index of each open layer's first mark
    std::vector<Mark> marks_;
};

}  // namespace Engine::Render
