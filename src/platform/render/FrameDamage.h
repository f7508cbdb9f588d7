#pragma once

#include <optional>
#include <vector>

#include "platform/render/PixelBox.h"
#include "platform/render/RecordingCanvas.h"

namespace Engine::Render {

// Which pixels differ between two frames, from their recordings: the drawings both frames make
// in the same order paint the same pixels, so only the boxes of the drawings one frame has and
// the other lacks (moved, recoloured, added, removed) need repainting. The two recordings are
// matched as the shortest edit between them.
class FrameDamage {
  public:
    // At most this many drawings added or removed before the answer is "everything".
    static constexpr int kMaxEdits = 512;

    // The box holding every changed pixel (empty when the frames are the same), or nothing when
    // the frames differ too much to be worth comparing.
    static std::optional<PixelBox> Between(const std::vector<RecordingCanvas::Mark>& before,
                                           const std::vector<RecordingCanvas::Mark>& after);
};

}  // namespace Engine::Render
