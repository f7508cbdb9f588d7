#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MyManager::GameCore {

// The outer layer of every save file: a .NET remoting binary stream (MS-NRBF) whose root object
// is one string, so that files move between the phone build and this one unchanged.
class SaveFileEnvelope {
  public:
    // The stream holding `text` as its root string: header, the string record with its 7-bit
    // length prefix, message end.
    static std::string Write(std::string_view text);

    // The root string of a stream. Empty with `error` empty when the stream is sound but its root
    // is not a string (the file holds no text); empty with `error` set when the stream is
    // malformed (truncated, unknown record, a length past the end or over five bytes long).
    static std::optional<std::string> Read(std::string_view bytes, std::string& error);
};

}  // namespace MyManager::GameCore
