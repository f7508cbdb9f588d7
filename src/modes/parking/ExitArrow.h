#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace Gameplays::Lotrix {

// The arrow painted at the exit. It answers the triggers "Active" (the way out is clear: lit)
// and "Deactive" (blocked: dim).
class ExitArrow : public Engine::Component {
  public:
    void SetTrigger(std::string_view trigger);
    // The last trigger it was given; empty before the first.
    const std::string& LastTrigger() const { return lastTrigger_; }
    bool IsLit() const { return lastTrigger_ == "Active"; }
    // The sprite the arrow shows now.
    const char* SpriteName() const { return IsLit() ? "exit_active" : "exit_deactive"; }

    std::string TypeName() const override { return "ExitArrow"; }

  private:
    std::string lastTrigger_;
};

}  // namespace Gameplays::Lotrix
