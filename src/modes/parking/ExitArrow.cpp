#include "modes/parking/ExitArrow.h"

namespace Gameplays::Lotrix {

void ExitArrow::SetTrigger(std::string_view trigger) {
    lastTrigger_ = std::string(trigger);
}

}  // namespace Gameplays::Lotrix
