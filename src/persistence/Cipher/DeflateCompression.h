#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace MyManager::Utilities::Cipher {

// The core save file's text codec: Base64 of the raw DEFLATE data (no zlib or gzip header) of the
// text's UTF-8 bytes. Empty text stays empty both ways.
class DeflateCompression {
  public:
    // Inflating stops with an error beyond this many bytes, so that a crafted file of a few
    // kilobytes cannot make the game allocate gigabytes. A real save is far smaller.
    static constexpr std::size_t MaxDecompressedSize = std::size_t{64} << 20;

    // Deflates at the default level and returns the Base64 text.
    static std::string Compress(std::string_view text);

    // Empty with `error` set when the text is not Base64, not complete DEFLATE data, or inflates
    // past MaxDecompressedSize; a partly inflated text is never returned.
    static std::optional<std::string> Decompress(std::string_view text, std::string& error);
};

}  // namespace MyManager::Utilities::Cipher
