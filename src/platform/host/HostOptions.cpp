/*
 * Turns the command line into one options value, walking the words from left to right. A known
 * option is checked and stored at once, and a bad value ends the parse with a message. Other words
 * are passed on to the game untouched and in order. When an option is repeated, the later value
 * replaces the earlier one.
 */
#include "platform/host/HostOptions.h"

#include <charconv>
#include <string_view>

namespace Engine {

namespace {
// The number must fill the whole text: "12" and "-3" pass, while "", "12x", "+5" and a value too
// large for a long fail.
bool ParseWhole(std::string_view text, long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// Splits at the first 'x', so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is not a number. Each side must be 16 to 16384, and the outputs change only on success.
bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    long w = 0;
    long h = 0;
    if (!ParseWhole(text.substr(0, x), w) || !ParseWhole(text.substr(x + 1), h) || w < 16 ||
        h < 16 || w > 16384 || h > 16384) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
}  // namespace

std::optional<HostOptions> HostOptions::Parse(int argc, const char* const* argv,
                                              std::string& error) {
    HostOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // "--name=value" and "--name value" are both accepted for options with a value.
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so "--input=a=b" has the value "a=b".
        if (arg.starts_with("--") && arg.find('=') != std::string_view::npos) {
            name = arg.substr(0, arg.find('='));
            inlineValue = arg.substr(arg.find('=') + 1);
        }
        // Call this once per option: without an inline value it moves `i` on, so that the loop
        // does not read the value again as an option. The next word is taken even if it starts
        // with "--".
        auto value = [&](std::string_view& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        // Takes no value, so "--headless=1" falls through to the game's arguments.
        if (name == "--headless" && !inlineValue) {
            options.headless = true;
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--frames") {
            if (!value(v)) {
                return std::nullopt;
            }
            long frames = 0;
            if (!ParseWhole(v, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (name == "--window") {
            if (!value(v)) {
                return std::nullopt;
            }
            if (!ParseSize(v, options.windowWidth, options.windowHeight)) {
                error = "--window needs a size such as 540x960, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (name == "--data-dir" || name == "--screenshot" || name == "--dump-scene" ||
                   name == "--input") {
            if (!value(v)) {
                return std::nullopt;
            }
            // Reached by "--input=" or an empty word; an empty string in the options means that
            // the file was not asked for.
            if (v.empty()) {
                error = std::string(name) + " needs a file or folder name";
                return std::nullopt;
            }
            std::string& target = name == "--data-dir"     ? options.dataDir
                                  : name == "--screenshot" ? options.screenshot
                                  : name == "--dump-scene" ? options.dumpScene
                                                           : options.inputFile;
            target = std::string(v);
        } else {
            // Keeps the whole word, not just `name`, so the game still sees the value in
            // "--level=3".
            options.gameArguments.emplace_back(arg);
        }
    }
    return options;
}

std::string HostOptions::Usage() {
    return "  --headless          no window: fixed 60 Hz steps, as fast as the machine runs\n"
           "  --frames N          stop after N frames\n"
           "  --data-dir DIR      keep saves and preferences in DIR\n"
           "  --window WxH        window (or headless picture) size in pixels, default 540x960\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --dump-scene FILE   write the scene as JSON after the last frame\n"
           "  --input FILE        replay timed input (tap, drag, key, screenshot, dump)\n";
}

}  // namespace Engine
