#include "economy/Profile/PlayerName.h"

#include <cstdint>
#include <vector>

namespace MyManager::GameCore::Profile {
namespace {

// One decoded character: its code point and its bytes in the text.
struct Character {
    char32_t code = 0;
    std::string_view bytes;
};

// The characters of `text`; a byte that starts no valid UTF-8 sequence is skipped.
std::vector<Character> Decode(std::string_view text) {
    std::vector<Character> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        }
        bool valid = length > 0 && at + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            valid = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and code points past Unicode's end are no characters.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (!valid || overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            ++at;
            continue;
        }
        characters.push_back({code, text.substr(at, length)});
        at += length;
    }
    return characters;
}

// The C0 and C1 controls, and the bidirectional controls that would turn the rest of a line
// around wherever the name is shown.
bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n' || code == U'\r' || code == U'\v' ||
           code == U'\f' || code == 0xA0 || code == 0x3000;
}

}  // namespace

std::string CleanPlayerName(std::string_view typed) {
    std::string name;
    std::size_t count = 0;
    bool pendingSpace = false;
    for (const Character& c : Decode(typed)) {
        if (IsSpace(c.code)) {
            pendingSpace = !name.empty();
            continue;
        }
        if (IsControl(c.code)) {
            continue;
        }
        const std::size_t needed = pendingSpace ? 2 : 1;
        if (count + needed > kPlayerNameMaxLength) {
            break;
        }
        if (pendingSpace) {
            name += ' ';
            ++count;
            pendingSpace = false;
        }
        name += c.bytes;
        ++count;
    }
    return name;
}

}  // namespace MyManager::GameCore::Profile
