/*
 * Applies size fitting and group layout from the top of each canvas down, so a group divides its
 * rectangle after its parent has set it.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace Engine::UI {

void LayoutRebuilder::RebuildAll() {
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        Rebuild(canvas->gameObject());
    }
}

void LayoutRebuilder::Rebuild(GameObject* root) {
    // An inactive object ends the descent, and its subtree keeps its present rectangles.
    if (root == nullptr || !root->activeInHierarchy()) {
        return;
    }
    if (auto* fitter = root->GetComponent<ContentSizeFitter>();
        fitter && fitter->isActiveAndEnabled()) {
        fitter->SetLayout();
    }
    // A disabled group places nothing, but the walk still continues into its children.
    if (auto* group = root->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
        group->SetLayout();
    }
    Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Rebuild(t->GetChild(i)->gameObject());
    }
}

}  // namespace Engine::UI
