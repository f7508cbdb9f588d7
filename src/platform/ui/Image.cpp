/*
 * Draws an image in up to three steps under one saved canvas state: a clip for partial fills, then
 * the sprite or the colour panel, then the outline. Partial fill works purely by clipping, so the
 * sprite is not squeezed as the amount changes, and the outline is cut along with it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <numbers>

#include "platform/scene2d/RenderAssets.h"

namespace Engine::UI {

namespace {
Render::Rect ToRender(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The part of `area` (y down) a horizontal or vertical fill keeps.
Render::Rect FillPart(const Image& image, const Render::Rect& area) {
    // Clamped here as well because `fillAmount` is a public field that can be set without
    // SetFillAmount.
    const double f = std::clamp(static_cast<double>(image.fillAmount), 0.0, 1.0);
    Render::Rect r = area;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        r.width = area.width * f;
        if (image.fillOrigin == 1) {
            // Keeps the right edge fixed: a quarter of a box 200 wide at x 0 is 50 wide and starts
            // at 150.
            r.x = area.Right() - r.width;
        }
    } else {
        r.height = area.height * f;
        if (image.fillOrigin == 0) {  // from the bottom, which is the larger y here
            r.y = area.Bottom() - r.height;
        }
    }
    return r;
}

// A pie from the origin side sweeping the fill amount of a full turn.
Render::Path RadialPart(const Image& image, const Render::Rect& area) {
    constexpr double pi = std::numbers::pi;
    const double origins[4] = {pi / 2, 0.0, -pi / 2, pi};  // bottom, right, top, left (y down)
    const double start = origins[std::clamp(image.fillOrigin, 0, 3)];
    const double sweep = 2 * pi * std::clamp(static_cast<double>(image.fillAmount), 0.0, 1.0);
    const Render::Point c = area.Center();
    // The full diagonal reaches well past the corners, so only the pie's straight edges cut the
    // box, never its arc.
    const double radius = std::hypot(area.width, area.height);
    Render::Path pie;
    pie.MoveTo(c);
    // With y down, growing angles turn clockwise: a quarter from the bottom runs from pi/2 to pi,
    // which is the left side.
    if (image.fillClockwise) {
        pie.Arc(c, radius, start, start + sweep);
    } else {
        pie.ArcNegative(c, radius, start, start - sweep);
    }
    return pie.Close();
}
}  // namespace

void Image::DrawGraphic(DrawContext& context, const Rect& area, double deviceScale) {
    const Color c = drawColor();
    // A transparent image still goes on if it has an outline, which is drawn in its own colour.
    if (c.a <= 0.0f && outlineWidth <= 0.0f) {
        return;
    }
    if (type == Type::Filled && fillAmount <= 0.0f) {
        return;
    }
    Render::Canvas& canvas = context.canvas;
    Render::Rect box = ToRender(area);
    const std::string& name = activeSprite();
    Render::SpriteCache& sprites = RenderAssets::Sprites();
    if (!name.empty() && preserveAspect) {
        const Render::Size natural = sprites.NaturalSize(name);
        if (natural.width > 0 && natural.height > 0) {
            // The smaller ratio keeps the whole sprite inside: a 50 x 50 sprite in a 200 x 100 box
            // gets min(4, 2) = 2 and is drawn 100 x 100, centred.
            const double s = std::min(box.width / natural.width, box.height / natural.height);
            box = Render::Rect::Centered(box.Center(), {natural.width * s, natural.height * s});
        }
    }
    // The early returns all come before this, so each Save is matched by the Restore at the end.
    canvas.Save();
    if (type == Type::Filled) {
        if (fillMethod == FillMethod::Radial360) {
            canvas.ClipPath(RadialPart(*this, box));
        } else {
            canvas.ClipRect(FillPart(*this, box));
        }
    }
    if (!name.empty()) {
        // Rasterised for the larger stretch, so a widened button is never blown up.
        const Render::Size natural = sprites.NaturalSize(name);
        const double scale =
            natural.width > 0 && natural.height > 0
                ? std::max(box.width / natural.width, box.height / natural.height) * deviceScale
                : deviceScale;
        // With no bitmap the sprite is skipped, but the outline below is still drawn.
        if (auto bitmap = sprites.Get(name, scale)) {
            if (cornerRadius > 0.0f) {
                canvas.ClipRoundedRect(box, cornerRadius);
            }
            canvas.DrawBitmap(*bitmap, box, {c.a, TintOf(c), true});
        }
    } else if (c.a > 0.0f) {
        canvas.FillRoundedRect(box, cornerRadius, Engine::ToRender(c));
    }
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        // A stroke is centred on its path, so the path moves in by half the width to keep the
        // outer edge on the box. Width 4 moves it by 2, and a corner radius of 10 becomes 8 to
        // stay parallel.
        const double inset = outlineWidth / 2.0;
        const Render::Rect edge{box.x + inset, box.y + inset, box.width - 2 * inset,
                                box.height - 2 * inset};
        canvas.Stroke(Render::Path::RoundedRect(edge, std::max(0.0, cornerRadius - inset)),
                      Engine::ToRender(outlineColor),
                      {outlineWidth, Render::LineCap::Butt, Render::LineJoin::Round, {}});
    }
    canvas.Restore();
}

}  // namespace Engine::UI
