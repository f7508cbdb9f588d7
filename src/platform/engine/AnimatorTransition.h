#pragma once

#include <string>
#include <vector>

namespace Engine {

// A test on an animator parameter: bools with If / IfNot, integers against `threshold`.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
    std::string parameter{};
    Mode mode = Mode::If;
    int threshold = 0;
};

// A switch from state `from` (empty: from any state) to state `to`, taken when the trigger
// (if any) is set, every condition holds, and, with `atEnd`, the state has played to its end.
// The switch is immediate; a trigger it uses is consumed.
struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::string trigger{};
    std::vector<AnimatorCondition> conditions{};
    bool atEnd = false;
};

}  // namespace Engine
