/*
 * Resizes its own rect to its preferred size along each axis set to PreferredSize, and leaves the
 * other axes alone.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr) {
        return;
    }
    if (horizontalFit == FitMode::PreferredSize) {
        rt->SetSizeWithCurrentAnchors(0, LayoutGroup::PreferredSizeOf(*rt).x);
    }
    // Measured after the width has been set, so the height is asked of the already resized rect.
    if (verticalFit == FitMode::PreferredSize) {
        rt->SetSizeWithCurrentAnchors(1, LayoutGroup::PreferredSizeOf(*rt).y);
    }
}

}  // namespace Engine::UI
