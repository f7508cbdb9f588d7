/*
 * Reads a text script into a list of timed events, one line at a time, and stops at the first line
 * it cannot accept. Each line goes through the same steps: time, action, the action's own
 * operands, then a check that nothing is left over. The finished list is sorted by time because
 * the player walks it with a single index. Loading from disk adds the file's path in front of the
 * parser's message.
 */
#include "platform/host/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/engine/SafeFile.h"

namespace Engine {

namespace {
// stod accepts a number followed by other text, so the length check is what refuses "0.5s". It
// throws on "abc" or a value out of range, and it accepts "inf" and "nan", which the finite check
// then refuses.
bool ReadNumber(std::istringstream& in, double& value) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    size_t used = 0;
    try {
        value = std::stod(word, &used);
    } catch (...) {
        return false;
    }
    return used == word.size() && std::isfinite(value);
}

// `p` is left alone unless both numbers are good.
bool ReadPoint(std::istringstream& in, Vector2& p) {
    double x = 0;
    double y = 0;
    if (!ReadNumber(in, x) || !ReadNumber(in, y)) {
        return false;
    }
    p = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Tries to read one more word, so trailing spaces and a carriage return do not count as leftovers.
bool AtEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

// The key's name as the window reports it ("escape" becomes "Escape"), or nothing for a name
// SDL does not know: a script with a misspelt key would otherwise press nothing, unnoticed.
std::optional<std::string> KeyName(const std::string& name) {
    // The name goes to a key code and back, which gives one spelling whatever case the script
    // used.
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) {
        return std::nullopt;
    }
    const char* canonical = SDL_GetKeyName(key);
    if (canonical == nullptr || canonical[0] == '\0') {
        return std::nullopt;
    }
    return std::string(canonical);
}
}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The carriage return is in the set so that a blank line in a file with CRLF endings is
        // still blank.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::istringstream in(line);
        // Returns nullopt so that a caller can report and leave in one statement. It quotes the
        // line as read and counts from 1, including blank and comment lines.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why + " in '" + line + "'";
            return std::nullopt;
        };
        std::string word;
        ScriptEvent event;
        event.line = number;
        in >> word;
        if (word != "at") {
            return fail("expected 'at TIME ACTION ...'");
        }
        if (!ReadNumber(in, event.at) || event.at < 0) {
            return fail("the time must be a number of seconds, not negative");
        }
        std::string action;
        in >> action;
        if (action == "tap") {
            event.kind = ScriptEvent::Kind::Tap;
            if (!ReadPoint(in, event.from)) {
                return fail("tap needs X Y");
            }
            // A tap presses and releases at one point, so both ends are the same.
            event.to = event.from;
        } else if (action == "drag") {
            event.kind = ScriptEvent::Kind::Drag;
            if (!ReadPoint(in, event.from) || !ReadPoint(in, event.to) ||
                !ReadNumber(in, event.seconds) || event.seconds < 0) {
                return fail("drag needs X1 Y1 X2 Y2 SECONDS");
            }
        } else if (action == "key" || action == "screenshot" || action == "dump") {
            event.kind = action == "key"          ? ScriptEvent::Kind::Key
                         : action == "screenshot" ? ScriptEvent::Kind::Screenshot
                                                  : ScriptEvent::Kind::Dump;
            // Reads a single word, so a file name with a space in it is refused below as having
            // unexpected words.
            if (!(in >> event.argument)) {
                return fail(action + (action == "key" ? " needs a key name" : " needs a file"));
            }
            if (event.kind == ScriptEvent::Kind::Key) {
                std::optional<std::string> name = KeyName(event.argument);
                if (!name) {
                    return fail("unknown key '" + event.argument +
                                "' (keys as SDL names them: Escape, Z, Return, Left...)");
                }
                event.argument = std::move(*name);
            }
        } else {
            return fail("unknown action '" + action + "' (tap, drag, key, screenshot, dump)");
        }
        if (!AtEnd(in)) {
            return fail("unexpected words after the " + action);
        }
        script.events.push_back(std::move(event));
    }
    // Lines may be written in any order. With times 2, 1 and 1, the two events at 1 come first and
    // keep their order in the file.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path,
                                             std::string& error) {
    // The status is tested rather than the bytes, since an empty file that was read properly is a
    // valid script with no events.
    const FileRead read = ReadRegularFile(path, kMaxFileBytes);
    if (read.status != ReadStatus::Read) {
        error = "cannot read the input file '" + path.string() + "': " + read.error;
        return std::nullopt;
    }
    std::string why;
    auto script = Parse(read.bytes, why);
    if (!script) {
        error = path.string() + ": " + why;
    }
    return script;
}

}  // namespace Engine
