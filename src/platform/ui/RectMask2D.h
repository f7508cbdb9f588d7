#pragma once

#include "platform/engine/Component.h"

namespace Engine::UI {

// Clips its children (drawing and pointer hits) to its own rectangle: the viewport of a
// scroll view.
class RectMask2D : public Component {
  public:
    std::string TypeName() const override { return "RectMask2D"; }
};

}  // namespace Engine::UI
