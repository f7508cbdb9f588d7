#include "platform/host/SceneRedraw.h"

#include <optional>

#include "platform/host/SceneRenderer.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/FrameDamage.h"
#include "platform/scene2d/RenderAssets.h"

namespace Engine {

SceneRedraw::Frame SceneRedraw::Draw(Render::Bitmap& target) {
    const int width = target.Width();
    const int height = target.Height();
    const bool wholeAhead = !valid_ || width != width_ || height != height_;
    // The recording finds the sprites the frame needs and have not been made at their scale
    // yet (many at once when a scene or a level appears): they are made side by side, then the
    // frame is recorded again with them.
    Render::SpriteCache& sprites = RenderAssets::Sprites();
    sprites.BeginGathering();
    std::optional<Render::RecordingCanvas> recorder;
    recorder.emplace(width, height);
    SceneRenderer::Render(*recorder, width, height);
    if (sprites.RasteriseGathered() > 0) {
        recorder.emplace(width, height);
        SceneRenderer::Render(*recorder, width, height);
    }
    std::vector<Render::RecordingCanvas::Mark> marks = recorder->TakeMarks();

    const Render::PixelBox whole{0, 0, width, height};
    Frame frame;
    if (wholeAhead) {
        frame = {whole, true};
    } else if (std::optional<Render::PixelBox> damage =
                   Render::FrameDamage::Between(previous_, marks)) {
        // Whole rows: a scaled image is sampled along each row from where its row starts, so
        // a row drawn in part could round a shade differently from the same row drawn whole.
        frame.drawn = damage->Empty()
                          ? Render::PixelBox{}
                          : Render::PixelBox{0, damage->y0, width, damage->y1}.Intersect(whole);
        if (static_cast<double>(frame.drawn.Area()) >
            kFullRedrawShare * static_cast<double>(whole.Area())) {
            frame = {whole, true};
        }
    } else {
        frame = {whole, true};
    }
    previous_ = std::move(marks);
    width_ = width;
    height_ = height;
    valid_ = true;
    if (frame.drawn.Empty()) {
        return frame;
    }
    Render::CairoCanvas canvas(target);
    if (!frame.full) {
        canvas.Save();
        canvas.SetTransform(Render::Affine::Identity());
        const Render::PixelBox& b = frame.drawn;
        canvas.ClipRect({static_cast<double>(b.x0), static_cast<double>(b.y0),
                         static_cast<double>(b.Width()), static_cast<double>(b.Height())});
    }
    SceneRenderer::Render(canvas, width, height);
    if (!frame.full) {
        canvas.Restore();
    }
    canvas.Flush();
    return frame;
}

}  // namespace Engine
