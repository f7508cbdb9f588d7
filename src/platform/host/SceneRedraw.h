#pragma once

#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/PixelBox.h"
#include "platform/render/RecordingCanvas.h"

namespace Engine {

// Draws frames of the running scene into a picture that keeps its pixels from one frame to
// the next, repainting only what changed: each frame is first recorded (no pixels), compared
// with the last one, and only the rows holding the changes are drawn again, clipped, through the
// same canvas and renderer as a full frame. The whole picture is drawn on the first frame,
// after Invalidate (resize, scene change, a lost picture) and when the changes cover much of it.
class SceneRedraw {
  public:
    // Changes covering more than this share of the picture redraw all of it.
    static constexpr double kFullRedrawShare = 0.5;

    struct Frame {
        Render::PixelBox drawn;  // what was repainted (and must be presented); may be empty
        bool full = false;
    };

    // Draws the current scene into `target`, which must hold this object's last frame unless
    // it is the first call, the size changed or Invalidate was called.
    Frame Draw(Render::Bitmap& target);
    // The next Draw repaints everything.
    void Invalidate() { valid_ = false; }

  private:
    std::vector<Render::RecordingCanvas::Mark> previous_;
    int width_ = 0;
    int height_ = 0;
    bool valid_ = false;
};

}  // namespace Engine
