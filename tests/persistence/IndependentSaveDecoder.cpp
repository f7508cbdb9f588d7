/*
 * Turns the bytes of a save file into text. FileText drives the other three functions in order:
 * the frame comes off first, then a compressed file's string is decoded from Base64 and inflated.
 * A step that fails ends the chain with an empty optional and gives no reason. No state is kept
 * between calls.
 */
#include "IndependentSaveDecoder.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace TestSaveDecoder {

std::optional<std::string> RootString(std::string_view bytes) {
    static const unsigned char kHead[] = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0,
                                          0, 0, 0, 0, 0, 0,    6,    1,    0,    0, 0};
    // The extra 2 covers the shortest possible rest: one length byte and the closing 11. Checking
    // the size first keeps memcmp inside the input.
    if (bytes.size() < sizeof(kHead) + 2 || std::memcmp(bytes.data(), kHead, sizeof(kHead)) != 0) {
        return std::nullopt;
    }
    std::size_t at = sizeof(kHead);
    std::uint64_t length = 0;
    // The length comes in groups of seven bits, lowest first, and a set high bit means another
    // byte follows: 0x80 0x01 gives 0 + (1 << 7) = 128.
    for (int shift = 0; at < bytes.size(); shift += 7) {
        const auto part = static_cast<unsigned char>(bytes[at++]);
        length += static_cast<std::uint64_t>(part & 0x7F) << shift;
        if (!(part & 0x80)) {
            break;
        }
        if (shift > 28) {
            return std::nullopt;
        }
    }
    // Text and closing 11 must use up the input exactly, so trailing bytes are refused.
    if (at + length + 1 != bytes.size() || bytes.back() != 11) {
        return std::nullopt;
    }
    return std::string(bytes.substr(at, length));
}

std::optional<std::string> FromBase64(std::string_view text) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    std::vector<int> quad;
    for (std::size_t at = 0; at < text.size(); at += 4) {
        quad.clear();
        int padding = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = text[at + i];
            if (c == '=') {
                ++padding;
                quad.push_back(0);
                continue;
            }
            const auto found = alphabet.find(c);
            if (found == std::string::npos || padding) {
                return std::nullopt;
            }
            quad.push_back(static_cast<int>(found));
        }
        if (padding > 2 || (padding && at + 4 != text.size())) {
            return std::nullopt;
        }
        // "Zg==" gives 25, 32, 0, 0, so triple is 6684672 and its top byte is 102, 'f'. The two
        // padding marks hold back the other two bytes.
        const int triple = quad[0] << 18 | quad[1] << 12 | quad[2] << 6 | quad[3];
        bytes.push_back(static_cast<char>(triple >> 16));
        if (padding < 2) {
            bytes.push_back(static_cast<char>(triple >> 8 & 0xFF));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<char>(triple & 0xFF));
        }
    }
    return bytes;
}

std::optional<std::string> Inflate(std::string_view deflated) {
    z_stream stream{};
    // Negative window bits tell zlib to expect bare DEFLATE data, with no zlib header or checksum.
    if (inflateInit2(&stream, -15) != Z_OK) {
        return std::nullopt;
    }
    std::vector<Bytef> input(deflated.begin(), deflated.end());
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    std::string out;
    unsigned char buffer[4096];
    int status = Z_OK;
    // Cut-off input ends the loop too: once inflate can make no progress it returns Z_BUF_ERROR,
    // not Z_OK.
    do {
        stream.next_out = buffer;
        stream.avail_out = sizeof(buffer);
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(reinterpret_cast<char*>(buffer), sizeof(buffer) - stream.avail_out);
    } while (status == Z_OK);
    const bool complete = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return complete ? std::optional<std::string>(out) : std::nullopt;
}

std::optional<std::string> FileText(std::string_view bytes, bool compressed) {
    auto root = RootString(bytes);
    if (!root || !compressed) {
        return root;
    }
    auto deflated = FromBase64(*root);
    return deflated ? Inflate(*deflated) : std::nullopt;
}

}  // namespace TestSaveDecoder
