/*
 * Converts between raw bytes and Base64 by gathering 24 bits at a time in an integer: three bytes
 * on one side, four 6-bit values (sextets) on the other. Encoding indexes the alphabet; decoding
 * uses a reverse table built from that same alphabet at compile time, so the two cannot drift
 * apart.
 */
#include "persistence/Cipher/Base64.h"

#include <array>
#include <cstdint>

namespace MyManager::Utilities::Cipher {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeSextets() {
    std::array<std::int8_t, 256> sextets{};
    // -1 marks a byte outside the alphabet; 0 cannot, as it is the value of 'A'.
    sextets.fill(-1);
    for (int index = 0; index < 64; ++index) {
        sextets[static_cast<unsigned char>(kAlphabet[index])] = static_cast<std::int8_t>(index);
    }
    return sextets;
}

constexpr auto kSextets = MakeSextets();

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3) {
        // The unsigned cast matters where char is signed: a byte from 0x80 up would otherwise
        // extend its sign over the other bytes of the group.
        const std::uint32_t group = static_cast<std::uint8_t>(bytes[at]) << 16 |
                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
                                    static_cast<std::uint8_t>(bytes[at + 2]);
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += kAlphabet[group >> 6 & 63];
        text += kAlphabet[group & 63];
    }
    const auto rest = bytes.size() - at;
    if (rest > 0) {
        // One or two bytes are left, padded with zero bits. The single byte "M" (77) gives sextets
        // 19 and 16, so "TQ==".
        std::uint32_t group = static_cast<std::uint8_t>(bytes[at]) << 16;
        if (rest == 2) {
            group |= static_cast<std::uint8_t>(bytes[at + 1]) << 8;
        }
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += rest == 2 ? kAlphabet[group >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text, std::string& error) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int filled = 0;   // sextets in the current group
    int padding = 0;  // '=' seen; only blanks and more '=' may follow
    for (const char c : text) {
        if (IsBlank(c)) {
            continue;
        }
        if (c == '=') {
            // A byte needs at least two sextets, so '=' cannot come earlier in a group, nor after
            // the group is full.
            if (filled < 2 || filled + padding >= 4) {
                error = "Base64 padding in the wrong place";
                return std::nullopt;
            }
            ++padding;
            continue;
        }
        const auto sextet = kSextets[static_cast<unsigned char>(c)];
        if (sextet < 0 || padding > 0) {
            error = sextet < 0 ? "not a Base64 character" : "Base64 text after padding";
            return std::nullopt;
        }
        group = group << 6 | static_cast<std::uint32_t>(sextet);
        if (++filled == 4) {
            bytes += static_cast<char>(group >> 16 & 0xFF);
            bytes += static_cast<char>(group >> 8 & 0xFF);
            bytes += static_cast<char>(group & 0xFF);
            group = 0;
            filled = 0;
        }
    }
    if (filled == 0 && padding == 0) {
        return bytes;
    }
    // Past this check there are two sextets with two '=' or three with one; unpadded text such as
    // "TQ" is refused.
    if (filled + padding != 4) {
        error = "Base64 text of a length that is not a multiple of four";
        return std::nullopt;
    }
    // Moves the sextets to where a full group would have them. For "TQ==" the group 1232 shifted
    // by 12 has 77, "M", in its top byte.
    group <<= 6 * padding;
    bytes += static_cast<char>(group >> 16 & 0xFF);
    if (filled == 3) {
        bytes += static_cast<char>(group >> 8 & 0xFF);
    }
    return bytes;
}

}  // namespace MyManager::Utilities::Cipher
