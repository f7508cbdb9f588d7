#pragma once

#include <optional>
#include <string>
#include <string_view>

// A second, deliberately plain reader of the save files, sharing no code with the game's codec:
// it expects exactly the single-string stream the game writes and inflates with zlib directly.
// Tests use it to check what the game wrote, so that a fault shared by the writer and the
// game's own reader cannot hide.
namespace TestSaveDecoder {

// The root string of a single-string stream laid out byte for byte as the game writes it.
std::optional<std::string> RootString(std::string_view bytes);

// Base64 (standard alphabet, padded) to bytes.
std::optional<std::string> FromBase64(std::string_view text);

// Raw DEFLATE to bytes.
std::optional<std::string> Inflate(std::string_view deflated);

// The JSON text of a file: RootString, then for a compressed file FromBase64 and Inflate.
std::optional<std::string> FileText(std::string_view bytes, bool compressed);

}  // namespace TestSaveDecoder
