#pragma once

#include "platform/render/Affine.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/Paint.h"
#include "platform/render/Path.h"

namespace Engine::Render {

class Bitmap;
class TextLayout;

// Where the game draws. Coordinates are pixels of the target, y down, until a transform says
// otherwise. Save/Restore keep the transform, the clip and the global alpha on a stack.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void Save() = 0;
    virtual void Restore() = 0;

    virtual void Translate(double x, double y) = 0;
    virtual void Rotate(double radians) = 0;
    virtual void Scale(double sx, double sy) = 0;
    // Applies m before the current transform (like Translate/Rotate/Scale do).
    virtual void Transform(const Affine& m) = 0;
    virtual void SetTransform(const Affine& m) = 0;
    virtual Affine CurrentTransform() const = 0;

    // Multiplies the opacity of everything drawn until the matching Restore.
    virtual void SetGlobalAlpha(double alpha) = 0;
    virtual double GlobalAlpha() const = 0;

    // Replaces every pixel inside the clip with the colour (ignores global alpha).
    virtual void Clear(Color c) = 0;
    virtual void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero) = 0;
    virtual void Stroke(const Path& path, const Paint& paint, const StrokeStyle& style) = 0;
    // Narrows the clip to the inside of the path (until Restore).
    virtual void ClipPath(const Path& path) = 0;
    // Draws the whole bitmap stretched over dest, in user space.
    virtual void DrawBitmap(const Bitmap& bitmap, const Rect& dest,
                            const ImageStyle& style = {}) = 0;
    // Draws laid-out text with its top-left corner at (x, y); see TextLayout for alignment.
    virtual void DrawText(const TextLayout& text, double x, double y) = 0;

    // Starts drawing into an offscreen layer; the next EndLayer composites it.
    virtual void BeginLayer() = 0;
    virtual void EndLayer(double alpha = 1.0) = 0;
    // Composites the layer only where the mask bitmap (placed over maskDest) is opaque.
    virtual void EndLayerMasked(const Bitmap& mask, const Rect& maskDest) = 0;

    // Conveniences built on the calls above.
    void FillRect(const Rect& r, const Paint& paint) { Fill(Path::Rectangle(r), paint); }
    void FillRoundedRect(const Rect& r, double radius, const Paint& paint) {
        Fill(Path::RoundedRect(r, radius), paint);
    }
    void FillCircle(Point centre, double radius, const Paint& paint) {
        Fill(Path::Circle(centre, radius), paint);
    }
    void ClipRect(const Rect& r) { ClipPath(Path::Rectangle(r)); }
    void ClipRoundedRect(const Rect& r, double radius) { ClipPath(Path::RoundedRect(r, radius)); }
    // A straight line with round caps: the two-point line renderer.
    void DrawLine(Point a, Point b, double width, const Paint& paint) {
        Stroke(Path().MoveTo(a).LineTo(b), paint, {width, LineCap::Round, LineJoin::Round, {}});
    }
};

}  // namespace Engine::Render
