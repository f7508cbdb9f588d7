#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

// A timed input to replay, one line each: "at 0.5 tap X Y", "at 1.0 drag X1 Y1 X2 Y2 SECONDS",
// "at 2.0 key NAME", "at 3.0 screenshot FILE", "at 3.0 dump FILE". Times are seconds from
// the start of the run, coordinates reference units (1080 x 1920, origin top left).
struct ScriptEvent {
    enum class Kind { Tap, Drag, Key, Screenshot, Dump };
    Kind kind = Kind::Tap;
    double at = 0.0;
    Vector2 from;
    Vector2 to;
    double seconds = 0.0;  // drag length
    std::string argument;  // key name or file
    int line = 0;
};

class InputScript {
  public:
    // Blank lines and lines starting with '#' are skipped. A malformed line is an error that
    // names the line ("line 3: ..."); so is a key SDL does not know. Key names are kept as the
    // window reports them ("escape" becomes "Escape").
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // The script in a regular file of at most kMaxFileBytes; a folder, a pipe or a device is
    // an error, not an empty script.
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    // Events by time (stable for equal times).
    std::vector<ScriptEvent> events;
};

}  // namespace Engine
