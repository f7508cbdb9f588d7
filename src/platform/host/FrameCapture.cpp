/*
 * Draws the current scene off screen into a bitmap, which is either handed back or written
 * straight to a PNG file, with any write error passed to the caller.
 */
#include "platform/host/FrameCapture.h"

#include "platform/host/SceneRenderer.h"
#include "platform/render/CairoCanvas.h"

namespace Engine {

Render::Bitmap FrameCapture::Draw(int pixelWidth, int pixelHeight) {
    Render::Bitmap picture(pixelWidth, pixelHeight);
    {
        Render::CairoCanvas canvas(picture);
        SceneRenderer::Render(canvas, pixelWidth, pixelHeight);
        // Flushed before the picture is returned, so no pending drawing is missing.
        canvas.Flush();
    }
    return picture;
}

WriteError FrameCapture::WritePng(const std::filesystem::path& path, int pixelWidth,
                                  int pixelHeight) {
    return Draw(pixelWidth, pixelHeight).WritePng(path);
}

}  // namespace Engine
