/*
 * One pass over a canvas that works in two spaces: reference units for the background and
 * interface, and world units seen through the camera for the renderers. Nothing is kept here
 * between calls, so SceneRedraw can run it on a recording canvas first and then on the real one.
 */
#include "platform/host/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/DrawContext.h"
#include "platform/scene2d/Renderer2D.h"
#include "platform/ui/InterfaceRenderer.h"

namespace Engine {

void SceneRenderer::Render(Render::Canvas& canvas, int pixelWidth, int pixelHeight) {
    const Viewport viewport = Viewport::Fit(pixelWidth, pixelHeight);
    DrawContext context{canvas, viewport};
    canvas.Save();
    canvas.SetTransform(Render::Affine::Identity());
    // Cleared before the clip below is set, so the colour also reaches the bars.
    canvas.Clear(ToRender(kLetterboxColor));
    canvas.SetTransform(viewport.ReferenceToDevice());
    canvas.ClipRect({0, 0, Viewport::kReferenceWidth, Viewport::kReferenceHeight});
    const Camera* camera = Camera::main();
    if (camera != nullptr && camera->clearBackground) {
        canvas.FillRect({0, 0, Viewport::kReferenceWidth, Viewport::kReferenceHeight},
                        ToRender(camera->backgroundColor));
    }
    // Without a main camera the world is skipped, but the interface is still drawn.
    if (camera != nullptr) {
        std::vector<Renderer2D*> renderers = Renderer2D::All();
        // Stable, so equal orders keep their order from All(): A(1), B(0), C(1) draw as B, A, C.
        std::stable_sort(renderers.begin(), renderers.end(),
                         [](const Renderer2D* a, const Renderer2D* b) {
                             return a->sortingOrder < b->sortingOrder;
                         });
        // Products apply right to left: local, world, reference, then device pixels.
        const Render::Affine worldToDevice = viewport.ReferenceToDevice() * camera->WorldToScreen();
        for (Renderer2D* renderer : renderers) {
            if (!renderer->isActiveAndEnabled()) {
                continue;
            }
            renderer->Draw(context, worldToDevice * renderer->LocalToWorld());
        }
    }
    canvas.SetTransform(viewport.ReferenceToDevice());
    UI::InterfaceRenderer::DrawAll(context);
    canvas.Restore();
}

}  // namespace Engine
