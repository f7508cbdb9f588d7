/*
 * Paints the interface by walking each canvas's object tree recursively. DrawAll lays out every
 * canvas before painting, so Draw called alone uses whatever rectangles the last layout left. Each
 * object paints its own graphics first, then applies its clip, then descends, so a mask cuts the
 * children but not the graphics on its own object. Opacity and clip are held in saved drawing
 * state that covers the subtree and is restored on the way out.
 */
#include "platform/ui/InterfaceRenderer.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// Own space (y up, from the pivot) to a y-down space at the same origin.
constexpr Render::Affine kFlipY{1, 0, 0, -1, 0, 0};

void DrawObject(DrawContext& context, GameObject* object, const Render::Affine& screenToDevice) {
    if (!object->activeInHierarchy()) {
        return;
    }
    Render::Canvas& canvas = context.canvas;
    bool saved = false;
    if (const auto* group = object->GetComponent<CanvasGroup>();
        group != nullptr && group->isActiveAndEnabled() && group->alpha() < 1.0f) {
        // Returning before Save leaves nothing to restore, and the whole subtree is skipped.
        if (group->alpha() <= 0.0f) {
            return;
        }
        canvas.Save();
        saved = true;
        canvas.SetGlobalAlpha(group->alpha());
    }
    const RectTransform* rt = object->GetComponent<RectTransform>();
    if (rt != nullptr) {
        // Read right to left: y-down drawing space to own space, then to screen reference units,
        // then to device units.
        const Render::Affine local = screenToDevice * rt->LocalToScreen() * kFlipY;
        const double deviceScale = std::hypot(local.xx, local.yx);
        const Rect r = rt->rect();
        // The top edge becomes the smallest y: a rectangle spanning y -30 to 70 turns into one
        // spanning -70 to 30.
        const Rect area{r.x, -r.yMax(), r.width, r.height};
        for (Component* component : object->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component);
            if (graphic == nullptr || !graphic->isActiveAndEnabled()) {
                continue;
            }
            canvas.Save();
            canvas.SetTransform(local);
            graphic->DrawGraphic(context, area, deviceScale);
            canvas.Restore();
        }
        if (const auto* mask = object->GetComponent<RectMask2D>();
            mask && mask->isActiveAndEnabled()) {
            // One Save serves both the fade and the clip, matching the single Restore at the end.
            if (!saved) {
                canvas.Save();
                saved = true;
            }
            // The clip is set in this object's space, then the former transform is put back; the
            // clip itself lasts until Restore.
            const Render::Affine keep = canvas.CurrentTransform();
            canvas.SetTransform(local);
            canvas.ClipRect({area.x, area.y, area.width, area.height});
            canvas.SetTransform(keep);
        }
    }
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        DrawObject(context, t->GetChild(i)->gameObject(), screenToDevice);
    }
    if (saved) {
        canvas.Restore();
    }
}
}  // namespace

void InterfaceRenderer::DrawAll(DrawContext& context) {
    LayoutRebuilder::RebuildAll();
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        Draw(context, *canvas);
    }
}

void InterfaceRenderer::Draw(DrawContext& context, Canvas& canvas) {
    DrawObject(context, canvas.gameObject(), context.viewport.ReferenceToDevice());
}

}  // namespace Engine::UI
